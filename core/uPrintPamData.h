#pragma once
// TPrintPamData: the print parameters of a document, one labelled value each,
// printed in the header or the footer of the document. A parameter is the JSON
// object {"Field", "Caption", "Value", "IsShow"}: "Field" names the member of
// the document row that fills the value, "Caption" is the label and the name
// of the template parameter that carries the value, "IsShow" says whether the
// default layout shows it.
//
// The document objects of the stock and funds folders own one each, and the
// print preview of reports/ takes the parameters they make: the class stands
// in core/, below all three, defined in full here (inline).

#include <string>
#include <string_view>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TPrintPamData {
public:
  TPrintPamData() : FPrintPam(ISuperObject::Array()) {}

  // The parameters (owned; callers read the array, they do not replace it).
  const ISuperObject& PrintPam() const { return FPrintPam; }

  void AddPrintPam(std::string_view zField, std::string_view zCaption, std::string_view zValue, bool IsShow) {
    ISuperObject p = ISuperObject::Object();
    p.SetS("Field", zField);
    p.SetS("Caption", zCaption);
    p.SetS("Value", zValue);
    p.SetB("IsShow", IsShow);
    FPrintPam.Add(p);
  }
  // The value of a date as "yyyy-mm-dd".
  void AddPrintPamD(std::string_view zField, std::string_view zCaption, TDateTime zValue, bool IsShow) {
    AddPrintPam(zField, zCaption, TFun::DateToStrA(zValue), IsShow);
  }
  void ClearPrintPam() { FPrintPam.Clear(); }

  // "Value" of the first parameter of that field; "" when there is none.
  std::string GetValue(std::string_view zField) const {
    ISuperObject p = Find(zField);
    return p ? p.S("Value") : std::string();
  }
  // Sets "Value" of the first parameter of that field; nothing when none.
  void SetValue(std::string_view zField, std::string_view zValue) {
    if (ISuperObject p = Find(zField)) p.SetS("Value", zValue);
  }
  // For every member of the row: the first parameter of that field takes the
  // member's text; parameters whose field the row lacks keep their value.
  void SetPrintPamData(const ISuperObject& pRow) {
    if (!pRow.IsObject()) return;
    for (const auto& [name, value] : pRow.Members()) {
      (void)value;
      if (ISuperObject p = Find(name)) p.SetS("Value", TJons::S(pRow, name));
    }
  }

private:
  ISuperObject Find(std::string_view zField) const {
    for (const ISuperObject& p : FPrintPam)
      if (p.IsObject() && p.S("Field") == zField) return p;
    return ISuperObject();
  }

  ISuperObject FPrintPam;
};
