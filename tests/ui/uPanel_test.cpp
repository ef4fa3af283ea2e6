// Generated input panels: controls made from their descriptions and laid
// out on the grid of rows and columns, the kinds a panel makes, the
// telephone edit, pick boxes from list texts, empty required fields,
// wrapped controls.
#include <QComboBox>
#include <QFrame>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

// A panel 640 wide with paddings of 5, three columns, rows 40 high.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.setObjectName("pnlInput");
    panel.setContentsMargins(5, 5, 5, 5);
    panel.resize(640, 200);
    Skin::SetSection(&panel, section::Panel);
    pnl = std::make_unique<TUPanel>(&panel, 3, 40);
  }
  const bool app = EnsureGuiApp() != nullptr;  // before any widget
  QFrame panel;
  std::unique_ptr<TUPanel> pnl;
};

TEST_F(PanelTest, KindsMadeAndTheirPlaces) {
  pnl->AddCtrl("edtName", ctrEdit, "名称", "cn_Name", "", 0, 1, 0, 2, "必填", true);
  pnl->AddCtrl("dteDate", ctrDateBox, "日期", "sr_Date", "", 0, 1, 2, 1);  // made by the screen itself
  pnl->AddCtrl("edtTel", ctrEditTel, "电话", "cn_Tel", "", 0, 1, 2, 1);
  pnl->AddCtrl("cbxPay", ctrComBox, "结算", "cn_Pay", "1=现金,2=银行", 1, 1, 0, 1);
  pnl->AddCtrl("bvl", ctrLine, "", "", "", 1, 1, 1, 2, "", false, tctlNotCaption);
  pnl->AddCtrl("edtNote", ctrEdit, "备注", "cn_Note", "", 2, 2, 0, 3, "", false, tctlNotCaption);
  pnl->AddCtrl("rich", ctrRich, "说明", "cn_Memo", "", 2, 1, 0, 1);
  EXPECT_EQ(pnl->Count(), 0) << "nothing is made before CreatCtrls";
  pnl->CreatCtrls();
  ASSERT_EQ(pnl->Count(), 5);
  std::vector<std::string> flds;
  for (int i = 0; i < pnl->Count(); ++i) flds.push_back(pnl->GetFld(i));
  EXPECT_EQ(flds, (std::vector<std::string>{"cn_Name", "cn_Tel", "cn_Pay", "", "cn_Note"}));

  // rows 0 to 2, 40 high, paddings of 5
  EXPECT_EQ(pnl->GetPnlHeight(), 130);
  const int colW = (640 - 10) / 3;
  EXPECT_EQ(pnl->ColWidth(), colW);
  const int cptW = pnl->CptWidth();
  EXPECT_EQ(cptW, TCon::GetTextWidth(&panel, "题文字宽度"));
  const QRect nameBox = pnl->GetInputBox("cn_Name")->Ctrl()->geometry();
  const QRect telBox = pnl->GetInputBox("cn_Tel")->Ctrl()->geometry();
  const QRect payBox = pnl->GetInputBox("cn_Pay")->Ctrl()->geometry();
  const QRect noteBox = pnl->GetInputBox("cn_Note")->Ctrl()->geometry();
  TICBase* line = pnl->GetItem(3);
  EXPECT_TRUE(line->IsLine());
  const QRect lineBox = line->Ctrl()->geometry();
  // row 0: the name over two columns, then the telephone; each control
  // begins after the caption at the left of its cell
  EXPECT_TRUE(SameRow(nameBox, telBox));
  EXPECT_TRUE(LeftOf(nameBox, telBox, cptW));
  EXPECT_GE(nameBox.left(), cptW);
  EXPECT_EQ(nameBox.width(), telBox.width() + colW) << "two columns against one";
  // row 1: the settlement under the name, in its column; the line across
  // the other two columns, ending where the row above ends
  EXPECT_TRUE(Below(payBox, nameBox));
  EXPECT_TRUE(SameColumn(payBox, nameBox));
  EXPECT_EQ(payBox.width(), telBox.width());
  EXPECT_TRUE(SameRow(lineBox, payBox));
  EXPECT_TRUE(RightOf(lineBox, payBox));
  EXPECT_EQ(lineBox.right(), telBox.right());
  EXPECT_LT(lineBox.height(), payBox.height()) << "a thin line";
  // rows 2 and 3: the note without a caption, the whole width, two rows high
  EXPECT_TRUE(Below(noteBox, payBox));
  EXPECT_LE(noteBox.left() + cptW, nameBox.left()) << "no caption room before the note";
  EXPECT_EQ(noteBox.right(), telBox.right());
  EXPECT_GT(noteBox.height(), 2 * nameBox.height());
  // all on the panel, none over another
  const std::vector<QRect> all = {nameBox, telBox, payBox, lineBox, noteBox};
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Inside(all[i], panel.contentsRect()));
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(Overlaps(all[i], all[j])) << j;
  }

  // the layout follows the panel (a shown one gets its resize at once)
  panel.show();
  panel.resize(940, 200);
  EXPECT_EQ(pnl->ColWidth(), (940 - 10) / 3);
  EXPECT_EQ(pnl->GetInputBox("cn_Note")->Ctrl()->width(), 3 * pnl->ColWidth() - 10);

  // the description's members are the control's
  TICBase* name = pnl->GetInputBox("cn_Name");
  EXPECT_EQ(name->Name(), "edtName");
  EXPECT_EQ(name->GetCpt(), "名称");
  EXPECT_EQ(name->GetTextHint(), "必填");
  EXPECT_TRUE(name->Check());
  EXPECT_EQ(CtrlTag(name->Ctrl()), cTagRequired);
  EXPECT_FALSE(pnl->GetInputBox("cn_Note")->Check());
  EXPECT_EQ(CtrlTag(pnl->GetInputBox("cn_Note")->Ctrl()), cTagOptional);
  EXPECT_EQ(pnl->GetInputBox("sr_Date"), nullptr);
}

TEST_F(PanelTest, TelephoneEditCountsItsCharacters) {
  pnl->AddCtrl("edtTel", ctrEditTel, "电话", "cn_Tel", "", 0, 1, 0, 1);
  pnl->AddCtrl("edtName", ctrEdit, "名称", "cn_Name", "", 0, 1, 1, 1);
  pnl->CreatCtrls();
  TICBase* tel = pnl->GetInputBox("cn_Tel");
  auto* edit = qobject_cast<QLineEdit*>(tel->Ctrl());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->maxLength(), 12);
  struct Case {
    std::string typed, caption;
    int limit;
  } cases[] = {
      {"13812345678", "电话(11)", 11},
      {"0571-8888", "电话(9)", 20},
      {"", "电话", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(c.typed));
    EXPECT_EQ(tel->GetCpt(), c.caption);
    EXPECT_EQ(edit->maxLength(), c.limit);
  }
  // a mobile number is cut at 11 digits
  edit->clear();
  QTest::keyClicks(edit, "138123456789");
  EXPECT_EQ(tel->GetText(), "13812345678");
  // a plain edit takes 50 characters until its kind is set, then any number
  TICBase* name = pnl->GetInputBox("cn_Name");
  EXPECT_EQ(qobject_cast<QLineEdit*>(name->Ctrl())->maxLength(), 32767);
  TICEdit plain(&panel);
  EXPECT_EQ(plain.Edit()->maxLength(), 50);
  plain.SetText(std::string(60 * 3 / 3, 'x'));
  EXPECT_EQ(plain.GetText().size(), 50u);
  std::string chinese;
  for (int i = 0; i < 60; ++i) chinese += "喆";
  plain.SetText(chinese);
  EXPECT_EQ(plain.GetText(), chinese.substr(0, 50 * 3)) << "50 characters, none cut in half";
  // the handler hears every change
  int changes = 0;
  name->SetOnChange([&](QObject*) { ++changes; });
  name->SetText("张三");
  EXPECT_EQ(changes, 1);
}

TEST_F(PanelTest, ComboBoxesIdsAndTexts) {
  pnl->AddCtrl("cbxPay", ctrComBox, "结算", "cn_Pay", "1=现金,2=银行", 0, 1, 0, 1);
  pnl->AddCtrl("cbxReq", ctrComBox, "方式", "cn_Way", "A=自提,B=快递", 0, 1, 1, 1, "", true);
  pnl->AddCtrl("edtName", ctrEdit, "名称", "cn_Name", "", 0, 1, 2, 1);
  pnl->CreatCtrls();
  auto* pay = qobject_cast<CapComboBoxEx*>(pnl->GetItem(0)->Ctrl());
  auto* way = qobject_cast<CapComboBoxEx*>(pnl->GetItem(1)->Ctrl());
  ASSERT_TRUE(pay && way);
  EXPECT_EQ(pay->itemText(0).toStdString(), "<不选>") << "an optional box offers no choice";
  EXPECT_EQ(way->count(), 2) << "a required one does not";
  EXPECT_EQ(pnl->GetItem(0)->GetList(), "<不选>,现金,银行");

  pnl->SetTextOrID(0, "2");
  pnl->SetTextOrID(2, "李四");
  EXPECT_EQ(pnl->GetTextOrID(0), "2");
  EXPECT_EQ(pnl->GetValue(0), "银行");
  EXPECT_EQ(pnl->GetTextOrID(2), "李四");
  pnl->SetID(1, "B");
  EXPECT_EQ(pnl->GetID(1), "B");
  pnl->SetValue(1, "自提");
  EXPECT_EQ(pnl->GetID(1), "A");

  // a list kind of its own replaces the list text
  TICBase* payBox = pnl->GetItem(0);
  payBox->SetList("X=甲");
  EXPECT_EQ(payBox->GetList(), "<不选>,甲");
  payBox->SetCheck(true);
  payBox->SetList("X=甲,Y=乙");
  EXPECT_EQ(payBox->GetList(), "甲,乙");
  EXPECT_EQ(payBox->Box()->ID(), "X");
}

TEST_F(PanelTest, CheckNullMarksAnEmptyField) {
  pnl->AddCtrl("edtName", ctrEdit, "名称", "cn_Name", "", 0, 1, 0, 1, "", true);
  pnl->AddCtrl("cbxPay", ctrComBox, "结算", "cn_Pay", "1=现金,2=银行", 0, 1, 1, 1);
  pnl->CreatCtrls();
  QWidget* name = pnl->GetInputBox("cn_Name")->Ctrl();
  struct Case {
    std::string fld, value;
    bool empty;
    std::string tip;
  } cases[] = {
      {"cn_Name", "", true, "请输入 名称 内容!"},
      {"cn_Name", "张三", false, ""},
      {"cn_Pay", "", true, "请输入 结算 内容!"},  // "<不选>" is no text
      {"cn_Pay", "现金", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fld + " " + c.value);
    TipLog log;
    TICBase* box = pnl->GetInputBox(c.fld);
    box->SetText(c.value);
    EXPECT_EQ(pnl->CheckNull(c.fld), c.empty);
    EXPECT_EQ(TCon::IsEditErr(box->Ctrl()), c.empty);
    EXPECT_EQ(log.tips, c.empty ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
  }
  EXPECT_EQ(Raised([&] { pnl->CheckNull("无此字段"); }), "错误");

  // the first enabled input takes the focus
  panel.show();
  QApplication::setActiveWindow(&panel);
  name->setEnabled(false);
  pnl->SetFocus();
  EXPECT_TRUE(pnl->GetInputBox("cn_Pay")->Ctrl()->hasFocus());
}

TEST_F(PanelTest, WrappedControls) {
  auto* date = new CapDateEdit(&panel);
  date->setObjectName("dteBegin");
  date->SetCaption("开始");
  date->SetDateText("2026-01-05");
  auto* combo = new CapComboEdit(&panel);
  combo->setObjectName("cedCust");
  combo->setText("旧值");
  TICBase* d = pnl->AddCtrl(date, 0, 1, 0, 1, true);
  TICBase* c = pnl->AddCtrl(combo, "sr_CustID", 1, 1, 1, 1, false, tctlNotCaption);
  EXPECT_EQ(d->Fld(), "dteBegin");
  EXPECT_EQ(d->GetText(), "") << "wrapping empties the text";
  EXPECT_EQ(c->GetText(), "");
  EXPECT_EQ(d->GetCpt(), "开始");
  d->SetText("2026-02-03");
  EXPECT_EQ(d->GetText(), "2026-02-03");
  c->SetText("张三");
  EXPECT_EQ(c->GetText(), "张三");
  EXPECT_EQ(d->CType(), ctrOther);
  EXPECT_TRUE(d->Check());
  EXPECT_EQ(Raised([&] { c->SetOnChange([](QObject*) {}); }), "不能复制给OnChange");
  EXPECT_EQ(pnl->GetPnlHeight(), 40 * 2 + 10);
  pnl->Layout();
  // the combo in row 1 of the second column, without caption room: its cell
  // less the padding
  EXPECT_TRUE(Below(combo, date));
  EXPECT_TRUE(RightOf(combo, date));
  EXPECT_EQ(combo->width(), pnl->ColWidth() - 10);
  EXPECT_TRUE(Inside(combo, &panel));
}

// A toned caption (rich text, as the amount paid now gets when it falls
// short) takes the room of its words, not of its markup: the box beside it
// keeps its width, as wide as the plain caption's would be give or take the
// bigger type.
TEST_F(PanelTest, ARichCaptionTakesTheRoomOfItsWords) {
  auto* plain = new CapEdit(&panel);
  plain->setObjectName("edt_Plain");
  plain->SetCaption(" 本次收款");
  auto* toned = new CapEdit(&panel);
  toned->setObjectName("edt_Toned");
  toned->SetCaption(R"(<b><font Color="#FF0000"  size=13> 本次收款</font></b>)");
  pnl->AddCtrl(plain, 0, 1, 0, 1, false);
  pnl->AddCtrl(toned, 1, 1, 0, 1, false);
  pnl->Layout();
  EXPECT_GT(toned->width(), plain->width() / 2) << "plain " << plain->width() << ", toned " << toned->width();
  EXPECT_TRUE(Inside(toned, &panel));
  // its label, as wide as it lays out, fits left of the box inside the cell
  const QWidget* label = CaptionOf(toned)->BoundLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_GE(toned->x() - BoundCaption::kLabelGap - label->sizeHint().width(), 0)
      << "box at " << toned->x() << ", label " << label->sizeHint().width() << " wide";
}

TEST_F(PanelTest, TwoRowInputPanelPicture) {
  QWidget form;
  Skin::SetSection(&form, section::Dialog);
  form.resize(660, 110);
  auto* inputs = new QFrame(&form);
  inputs->setObjectName("pnlCust");
  Skin::SetSection(inputs, section::Panel);
  inputs->setContentsMargins(5, 5, 5, 5);
  inputs->setGeometry(10, 10, 640, 90);
  pnl = std::make_unique<TUPanel>(inputs, 3, 40);
  pnl->AddCtrl("edtName", ctrEdit, "客户名称", "cn_Name", "", 0, 1, 0, 2, "请输入客户全称", true);
  pnl->AddCtrl("edtTel", ctrEditTel, "电话", "cn_Tel", "", 0, 1, 2, 1);
  pnl->AddCtrl("cbxPay", ctrComBox, "结算方式", "cn_Pay", "1=现金,2=银行转账", 1, 1, 0, 1);
  pnl->AddCtrl("edtAddr", ctrEdit, "地址", "cn_Addr", "", 1, 1, 1, 2);
  pnl->CreatCtrls();
  pnl->GetInputBox("cn_Tel")->SetText("13812345678");
  pnl->GetInputBox("cn_Pay")->SetID("2");
  pnl->GetInputBox("cn_Addr")->SetText("浙江省杭州市西湖区文三路 90 号");
  TCon::SetEditErr(pnl->GetInputBox("cn_Name")->Ctrl(), "", false);
  form.show();
  EXPECT_EQ(pnl->GetPnlHeight(), 90);
  // every caption stays inside the panel and left of its input
  for (int i = 0; i < pnl->Count(); ++i) {
    QWidget* w = pnl->GetItem(i)->Ctrl();
    CaptionLabel* lbl = CaptionOf(w)->BoundLabel();
    ASSERT_NE(lbl, nullptr);
    EXPECT_TRUE(lbl->isVisible());
    EXPECT_GE(lbl->x(), 0) << pnl->GetFld(i);
    EXPECT_LE(lbl->geometry().right(), w->x());
    EXPECT_LE(w->geometry().right(), inputs->width());
  }
  EXPECT_TRUE(form.grab().save(PngDir("leaves-c") + "input-panel.png"));
  pnl.reset();  // before its panel goes
}

}  // namespace
