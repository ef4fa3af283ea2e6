#pragma once
// The spreadsheet templates of the imports, one per import group: the
// commodity list (9004, four sheets), customers (8001), suppliers (8002) and
// CRM resources (8010). Each sheet holds its code in cell A1, the column
// titles in row 2 from column B on, and one example row in row 3, which the
// importers' row check skips by its example text (cImportExampleCmmdt for
// commodities, cImportExamplePerson for the others).
//
// The build tool db/mktemplates writes these workbooks; the importers check
// the codes and the example texts against the same description. Plain C++,
// no Qt: the tool compiles this unit on its own.

#include <string>
#include <vector>

// The commodity name of the commodity templates' example rows.
inline constexpr const char* cImportExampleCmmdt = "举例商品";
// The person of the customer, supplier and CRM templates' example rows (name
// and mobile number cells both carry it as the row check's example text).
inline constexpr const char* cImportExamplePerson = "举例张三";

struct TImportColumn {
  std::string Title;    // row 2; a required column ends with "*"
  bool Required = false;
  std::string Example;  // row 3
};

struct TImportSheet {
  std::string Code;  // A1
  std::string Name;  // the sheet's name
  // Columns[i] is column i + 1 counted from 0, so "B" is Columns[0]
  // (column A holds only the code).
  std::vector<TImportColumn> Columns;
};

struct TImportTemplate {
  int Group = 0;          // the record group, also the download's name
  std::string TypeName;   // "商品", "客户", "供应商", "资源"
  std::vector<TImportSheet> Sheets;
};

// Every template, in group order 8001, 8002, 8010, 9004.
const std::vector<TImportTemplate>& ImportTemplates();
// The template of a group; nullptr for a group without one.
const TImportTemplate* FindImportTemplate(int zGroup);
// The note of cell B1 of every sheet.
std::string ImportTemplateNote();
