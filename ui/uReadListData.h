#pragma once
// TReadListData: the pick lists of the program.
//
// Every pick box and condition box offers the rows of one list kind (a
// TDcItem): a JSON array of rows {"ID": text, "Text": text}, some with more
// members (the tree members ct_PID, ct_Layer and ct_Type of the dictionary
// kinds, ab_IsMain of the account books, cu_Unt of the unit groups). The rows
// come from the local database (one query per list), from the fixed lists
// below, or from a list text (StrTolist).
//
// Database lists are scoped: the valid rows (State 1) of the signed-on
// company and account book; the account books are scoped by company only,
// the write-off kinds not at all. Identifiers stored as blobs read as 32
// hexadecimal digits.

#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TReadListData {
public:
  // The pick list of a kind. A kind without a list stops with "无此列表".
  ISuperObject ReadData(TDcItem DataType);

  // A pick list from a list text: items separated by "," or blanks, an item
  // that holds either in double quotes ("" inside stands for one quote). When
  // the text holds "=" anywhere each item is name=value and gives
  // {"ID": name, "Text": value} (an item without "=" gives its text as both);
  // otherwise {"ID": item, "Text": item}. An empty text gives an empty array.
  static ISuperObject StrTolist(const std::string& zListStr);

  // The text shown for a unit string in the unit-group list. The master-data
  // layer installs its unit reader at start-up; until then the unit string is
  // shown as stored.
  using TUnitTextFn = std::function<std::string(const std::string& zUnits)>;
  static void SetUnitTextFn(TUnitTextFn fn);
};

// ReadData of a TReadListData made for the call.
ISuperObject ReadListData(TDcItem DataType);

// The type-ahead lookup of a kind of partner or commodity (TDataItemType):
// the route ("CmmdtDBRead" for commodities, "CustDBRead" for customers,
// suppliers, users and their mixes) and the request of its "ExTipData":
// {"Text", "IsIMEI"} or {"Text", "TypeID": the kind's ordinal}. The route
// matches the text anywhere in the code, the name or the mnemonic. False,
// with nothing set, for a kind without a lookup.
bool TipLookupRequest(TDataItemType zKind, const std::string& zText, std::string& zRoute, ISuperObject& zReq);
