#pragma once
// What a user does on a stock document editor page, for the tests of the
// editor's screens (header only): the user signed on as the handler
// "测试员", a line added with a commodity, typing into a cell of the line
// grid, choosing in a list box, clicking a tool button.

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "platform/DataGrid.h"
#include "shell/uUserMain.h"
#include "stock/uInvEditC.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock/uPurGrid.h"
#include "support/StockPageDriver.h"
#include "ui/uGridEdit.h"

namespace editorpage {

// The user zUserID signed on into the book as "测试员", a main user.
inline void SignOnHandler(TUserMain& zBook, const std::string& zUserID) {
  ISuperObject reply = ISuperObject::Object();
  ISuperObject user = ISuperObject::Object();
  user.SetS("au_ID", zUserID);
  user.SetS("us_CNID", zUserID);
  user.SetS("cn_Name", "测试员");
  user.SetI("us_IsMain", 1);
  reply.SetO("User", user);
  zBook.SwitchUser(reply);
}

// The user zUserID as staff of the branch zAffltID (the handler list offers it).
inline void StaffOfBranch(const std::string& zUserID, int64_t zAffltID) {
  SQLiteDB->Ignore(diUser, ISuperObject::Parse(R"({"us_ID":"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB1","us_CNID":")" + zUserID +
                                               R"(","us_AffltID":)" + std::to_string(zAffltID) + "}"));
}

// A new line with the commodity, as the picker fills it (the empty last
// line when there is one); its row.
inline int AddCmmdt(TFrPurEdit* p, const std::string& cm) {
  TInvSrE* e = p->PIC()->SreObj();
  if (!(e->CountAll() > 0 && e->IsLastRowEmpty())) p->GridE()->AddGridRow();
  const int row = p->ASG_Data->LastDataRow();
  EXPECT_TRUE(p->PIF()->PurGrid()->SetCmmdt(row, cm));
  return row;
}

// Types into the cell of the field on the row (replacing its text) and leaves it.
using stockpage::Cell;

// A choice of the user in a list box (support/GuiTest.h).
using ::Choose;

// The tool button of the page, or null.
inline QAbstractButton* ToolButton(TFrPurEdit* p, const char* name) {
  return p->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// A click on the enabled tool button of the page.
inline void Tool(TFrPurEdit* p, const char* name) { stockpage::Tool(p->spnl_TopTool, name); }

}  // namespace editorpage
