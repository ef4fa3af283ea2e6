#pragma once
// A test-only oracle of the production reports: every figure of the project,
// plan and assembly reports worked out from the base rows (projects, plans,
// document headers and lines, record types, cost links, fund headers and
// entries, subjects) by loops of its own, without the production views or
// the report classes. Ids are upper-case hexadecimal.

#include <map>
#include <string>

namespace productionoracle {

// A project the report lists (customer and person responsible both exist,
// State above 0).
struct TProject {
  double OutAmount = 0;  // cost drawn from the project's own depot, returns off
  double Budget = 0;     // the material budget document's sum
  double Money = 0;      // expense entries naming the project
  double Ratio = 0;      // OutAmount / Budget, 0 for no budget
  int Num = 0, NNum = 0, DNum = 0, SNum = 0;  // submitted plans: all, open, done, stopped
};
std::map<std::string, TProject> Projects(long long zCompany, long long zBook);

// A submitted plan (State 1).
struct TPlan {
  double Planned = 0;
  double Done = 0;  // base quantity of the posted documents' product lines
  int IsEnd = 0;    // as stored
  std::string CmID;
};
std::map<std::string, TPlan> Plans(long long zCompany, long long zBook);

// A valid assembly or disassembly document with its handler.
struct TGroupDoc {
  int TypeID = 0;
  std::string CmID, ProdDepot;  // its valid product line
  double ProdNum = 0;
  std::string PartsDepot, Parts;  // the first part line's depot name; "name qty unit" joined by ","
  std::string ScrapDepot, Scrap;
  std::string Expenses;  // "payee:category amount元account" joined by ","
  double Money = 0;
  bool HasExpenses = false;
};
std::map<std::string, TGroupDoc> GroupDocs(long long zCompany, long long zBook);

// A number with at most 2 decimals and no trailing zeros ("2", "2.5", "1.26").
std::string Short(double zValue);

}  // namespace productionoracle
