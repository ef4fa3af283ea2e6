// Batch and serial tracking of the lines of a document grid, offscreen over
// documents saved and posted through the save route: the tracked rows (height,
// the drawn "..." button, the second line, alignment), the dialog each line
// gets by its stock direction, and the four dialogs driven by clicks and keys.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "masterdata/uDepots.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uIMEIGrid.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "stock/uPurChelInput.h"
#include "stock/uPurChelSel.h"
#include "stock/uPurSNInput.h"
#include "stock/uPurSNSel.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/WorkbookMaker.h"
#include "ui/uBaseC.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridEditBtn.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uMessDlg.h"

using namespace savefx;

namespace {

// Columns of the test's line grid (as the editor's, shortened).
enum { cNo, cCmNM, cNum, cUnit, cPrice, cNode, cState };

using TSns = std::vector<std::string>;

std::string Str(const QString& s) { return s.toStdString(); }

// A tracked line of the editor.
ISuperObject EdLine(const std::string& cm, int kind, const std::string& sn = "", double num = 1, double price = 10) {
  ISuperObject l = ISuperObject::Object();
  l.SetS("sre_CmID", cm);
  l.SetS("sre_CmNM", cm == kCm1 ? "螺丝" : "螺母");
  l.SetI("sre_IsIMEI", kind);
  l.SetS("sre_IMEI", sn);
  l.SetD("sre_Num", num);
  l.SetD("sre_Price", price);
  l.SetD("sre_Amount", num * price);
  l.SetS("sre_Unit", "个");
  l.SetS("sre_DepotID", "");
  l.SetS("sre_Node", "");
  l.SetI("State", 1);
  return l;
}

// Answers the dialogs: message boxes are recorded and confirmed; the
// tracking dialog goes to the test's driver.
class TDialogs {
 public:
  std::function<int(QDialog*)> Drive;
  std::vector<std::string> Mess;
  std::vector<std::string> Shown;  // object names of the tracking dialogs

  TDialogs()
      : FDriver([this](QDialog* d) {
          if (auto* box = qobject_cast<TFMessDlg*>(d)) {
            Mess.push_back(Str(box->lbl_Mess->text()));
            return 1;
          }
          Shown.push_back(Str(d->objectName()));
          ShowForDriving(d);
          const int r = Drive ? Drive(d) : 7;
          d->hide();
          return r;
        }) {}

 private:
  TModalDriver FDriver;
};

class Tracking : public SaveFixture {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }

  void SetUp() override {
    SaveFixture::SetUp();
    catalog.CheckDB();
    RecCatalog = &catalog;
    ISuperObject dps = ISuperObject::Array();
    for (const auto& [id, name] : {std::pair{kDepotA, "主仓"}, std::pair{kDepotB, "分仓"}}) {
      ISuperObject d = ISuperObject::Object();
      d.SetS("dp_ID", id);
      d.SetS("dp_Name", name);
      d.SetI("State", 1);
      dps.Add(d);
    }
    depots.FillData(dps);
    Depots = &depots;
  }
  void TearDown() override {
    Close();
    Depots = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  // Frees the document and its grid.
  void Close() {
    imei.reset();
    ge.reset();
    delete form;
    form = nullptr;
    delete srE;
    srE = nullptr;
    delete sr;
    sr = nullptr;
    re.reset();
  }
  // A document of the type with the lines in the grid, header depot zDepot.
  void Open(int type, const std::vector<ISuperObject>& lines, const std::string& zDepot = kDepotA) {
    re = std::make_unique<TBaseC>(type);
    sr = new TInvSR(re.get(), type);
    sr->SetDepotID(zDepot);
    sr->SetDepotNM(zDepot.empty() ? "" : depots.GetIDToName(zDepot));
    srE = new TInvSrE(&sr);
    ISuperObject arr = ISuperObject::Array();
    for (const ISuperObject& l : lines) {
      l.SetI("sre_TypeID", type);
      if (!zDepot.empty()) l.SetS("sre_DepotID", zDepot);
      arr.Add(l);
    }
    srE->SetSreData(arr);
    rows = srE->SreData();

    form = new QWidget;
    form->resize(900, 330);
    grid = new hsp::DataGrid(form);
    grid->setGeometry(0, 0, 900, 330);
    ge = std::make_unique<TGridEdit>(grid, "");
    ge->AddCol("", "序", 35, taCenter, {}, false);
    ge->AddCol("sre_CmNM", "商品名称", 200, taLeftJustify, {}, true);
    ge->AddCol("sre_Num", "数量", 100, taRightJustify, {tctNum}, true);
    ge->AddCol("sre_Unit", "单位", 60, taCenter, {}, false);
    ge->AddCol("sre_Price", "单价", 100, taRightJustify, {tctNum}, true);
    ge->AddCol("sre_Node", "备注", 200, taLeftJustify, {}, true);
    ge->AddCol("State", "", 0, taCenter, {tctState}, false);
    ge->FillGridHeader();
    ge->SetDataRow(&rows);
    imei = std::make_unique<TIMEIGrid>(ge.get(), &sr, &srE);
    imei->OnChanged = [this](bool depot) {
      ++changed;
      depotSet = depot;
    };
    ge->FillGridData();
    imei->UpdeteAllRowState();
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  }
  int Row(int idx) const { return grid->FirstDataRow() + idx; }
  // A click at a point of a cell (viewport coordinates).
  void ClickAt(const QPoint& p) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, p); }
  ISuperObject LineAt(size_t i) const { return srE->SreData().At(i); }
  void SavePurchase(int cmKind, const std::vector<std::pair<std::string, double>>& sns, const std::string& cm,
                    const std::string& depot = kDepotA) {
    std::vector<TLine> ls;
    for (const auto& [sn, num] : sns) {
      TLine l;
      l.ID = Id('E', ++lineNo);
      l.Cm = cm;
      l.Num = num;
      l.Amount = 10 * num;
      l.Depot = depot;
      ls.push_back(l);
    }
    ISuperObject p = Doc(102, Id('1', ++docNo), Day(0), kSupp, ls);
    for (size_t i = 0; i < sns.size(); ++i) {
      ISuperObject l = p.A("SRE").At(i);
      l.SetS("sre_IMEI", sns[i].first);
      l.SetI("sre_IsIMEI", cmKind);
      l.SetS("sre_ShelEDate", cmKind == 1 ? "2030-0" + std::to_string(i + 1) + "-01" : "");
    }
    ISuperObject ans = Run("ExSave", p);
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  }

  TRecNo catalog;
  TDepots depots;
  std::unique_ptr<TBaseC> re;
  TInvSR* sr = nullptr;
  TInvSrE* srE = nullptr;
  ISuperObject rows;
  QWidget* form = nullptr;
  hsp::DataGrid* grid = nullptr;
  std::unique_ptr<TGridEdit> ge;
  std::unique_ptr<TIMEIGrid> imei;
  int changed = 0;
  bool depotSet = false;
  int lineNo = 0, docNo = 0;
};

}  // namespace

// Input for lines that receive stock, pick for lines that issue it, by the
// line's record type and not by the side: a sale return types its batches
// and serials in, a purchase return and a transfer pick them from stock.
TEST_F(Tracking, DialogChosenByStockDirectionOfTheLinesType) {
  struct Case {
    int type;
    int kind;
    TIMEIDlg want;
  };
  const Case cases[] = {
      {103, 1, TIMEIDlg::ChelInput}, {103, 2, TIMEIDlg::SNInput}, {102, 1, TIMEIDlg::ChelInput},
      {203, 1, TIMEIDlg::ChelSel},   {203, 2, TIMEIDlg::SNSel},   {202, 2, TIMEIDlg::SNSel},
      {222, 1, TIMEIDlg::ChelInput}, {222, 2, TIMEIDlg::SNInput}, {223, 2, TIMEIDlg::SNInput},
      {122, 1, TIMEIDlg::ChelSel},   {122, 2, TIMEIDlg::SNSel},   {123, 1, TIMEIDlg::ChelSel},
      {299, 2, TIMEIDlg::SNSel},     {104, 1, TIMEIDlg::ChelInput}, {204, 2, TIMEIDlg::SNSel},
      {205, 1, TIMEIDlg::ChelSel},   {105, 2, TIMEIDlg::SNInput}, {203, 0, TIMEIDlg::None},
      {101, 1, TIMEIDlg::None},  // orders track nothing
  };
  for (const Case& c : cases) {
    Open(c.type, {EdLine(kCm1, c.kind)});
    EXPECT_EQ(imei->DlgOfRow(Row(0)), c.want) << c.type << " kind " << c.kind;
    Close();
  }
}

// Tracked rows are 1.5 × the default height with the "..." button at the
// lower right of the quantity cell and the second line across the remark
// column and the one before it; untracked rows keep the default height, no
// button, and their usual alignment. A click on the button opens the dialog;
// a click beside it edits the quantity.
TEST_F(Tracking, TrackedRowsAreTallerWithTheirButtonSecondLineAndAlignment) {
  ISuperObject batch = EdLine(kCm1, 1, "20260105", 2);
  batch.SetI("sre_ShelDays", TFun::ShelMonthTo(6, 0));
  batch.SetS("sre_ShelSDate", "2026-01-05");
  batch.SetS("sre_ShelEDate", "2026-07-05");
  ISuperObject plain = EdLine(kCm1, 0);
  Open(203, {plain, batch, EdLine(kCm2, 2, "SN-7"), EdLine(kCm2, 2)});
  const int def = grid->DefaultRowHeight();
  EXPECT_EQ(grid->RowHeights(Row(0)), def);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(grid->RowHeights(Row(i)), static_cast<int>(std::lround(def * 1.5))) << i;

  EXPECT_TRUE(grid->InnerButtonRect(cNum, Row(0)).isEmpty());
  EXPECT_TRUE(grid->InnerButtonRect(cPrice, Row(1)).isEmpty());
  const QRect cell = grid->ViewCellRect(cNum, Row(1));
  const QRect btn = grid->InnerButtonRect(cNum, Row(1));
  // the button in the cell's bottom-right corner, leaving the number room
  EXPECT_FALSE(btn.isEmpty());
  EXPECT_TRUE(Inside(btn, cell));
  EXPECT_EQ(btn.bottomRight(), cell.bottomRight());
  EXPECT_LT(btn.width(), cell.width() / 2);

  EXPECT_EQ(IMEISecondLine(batch), "20260105[2026-01-05生产->2026-07-05到期]");
  EXPECT_EQ(IMEISecondLine(LineAt(2)), "SN:SN-7");
  EXPECT_EQ(IMEISecondLine(LineAt(3)), "请点击<数量>所在列的按钮，录入批号/序列号");
  const QRect second = imei->SecondLineRect(Row(1));
  EXPECT_EQ(second.left(), grid->ViewCellRect(cPrice, Row(1)).left());
  EXPECT_GE(second.right(), grid->ViewCellRect(cNode, Row(1)).right() - 1);
  EXPECT_TRUE(imei->SecondLineRect(Row(0)).isEmpty());

  Qt::Alignment a = Qt::AlignRight | Qt::AlignVCenter;
  imei->GetAlignment(cNum, Row(0), a);
  EXPECT_EQ(a, Qt::AlignRight | Qt::AlignVCenter);
  imei->GetAlignment(cNum, Row(1), a);
  EXPECT_EQ(a & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  a = Qt::AlignLeft | Qt::AlignVCenter;
  imei->GetAlignment(cNode, Row(1), a);
  EXPECT_EQ(a, Qt::AlignLeft | Qt::AlignTop);
  a = Qt::AlignRight | Qt::AlignVCenter;
  imei->GetAlignment(cPrice, Row(2), a);
  EXPECT_EQ(a, Qt::AlignRight | Qt::AlignTop);
  a = Qt::AlignLeft | Qt::AlignVCenter;
  imei->GetAlignment(cNode, Row(0), a);
  EXPECT_EQ(a, Qt::AlignLeft | Qt::AlignVCenter);

  // the second line is drawn in the selection colours over both cells
  grid->SetShowSelection(false);
  const QImage img = GrabPng(form, "st", "tracked_rows.png");
  const QColor bg = TDm::BGColor(cltSelect);
  auto pixel = [&](int col) {
    const QRect r = grid->ViewCellRect(col, Row(2));
    const QPoint p =
        grid->viewport()->mapTo(form, QPoint(r.right() - 8, imei->SecondLineRect(Row(2)).bottom() - 1));
    return img.pixelColor(p * img.devicePixelRatio());
  };
  EXPECT_EQ(pixel(cPrice).rgb(), bg.rgb());
  EXPECT_EQ(pixel(cNode).rgb(), bg.rgb());

  ASSERT_TRUE(grid->EditCell(cNum, Row(1)));
  // the editor leaves the button free
  ASSERT_NE(grid->EditorWidget(), nullptr);
  EXPECT_LT(grid->EditorWidget()->geometry().right(), btn.left());
  grid->CancelEdit();

  // the button of the current cell (a click on a selected cell would
  // otherwise open its editor once the double-click time has passed)
  ASSERT_TRUE(grid->SetCurrent(cNum, Row(1)));
  TDialogs dialogs;
  ClickAt(btn.center());
  ASSERT_EQ(dialogs.Shown, TSns{"FPurChelSel"});
  EXPECT_FALSE(grid->IsEditing());
  EXPECT_EQ(changed, 0);  // cancelled: nothing changed
  EXPECT_TRUE(grid->MayEdit(cNum, Row(1)));
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  EXPECT_FALSE(grid->IsEditing()) << "the quantity cell stays closed after the cancelled dialog";
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, btn.center());
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  EXPECT_FALSE(grid->IsEditing()) << "a double click on the button opens no editor either";
  const size_t shown = dialogs.Shown.size();
  ClickAt(QPoint(cell.left() + 10, cell.top() + 10));
  EXPECT_EQ(dialogs.Shown.size(), shown);  // beside the button: no dialog
}

// A sale without a header depot: the batch pick asks for a depot first, lists
// the depot's batches oldest expiry first, refuses "确定" without a batch and
// a quantity of 0, and the chosen depot becomes the header's so that the save
// issues the batch where it was picked.
TEST_F(Tracking, BatchPickInTwoStepsAndItsDepotBecomesTheHeaders) {
  SavePurchase(1, {{"B1", 10}, {"B2", 5}}, kCm1);
  SavePurchase(1, {{"B9", 7}}, kCm1, kDepotB);
  Open(203, {EdLine(kCm1, 1, "", 1, 12.5)}, "");
  TDialogs dialogs;
  dialogs.Drive = [&](QDialog* d) {
    auto* dlg = qobject_cast<TFPurChelSel*>(d);
    if (!dlg) return 7;
    QCoreApplication::processEvents();  // the list is read once shown
    EXPECT_EQ(dialogs.Mess, TSns{"请先选择仓库！"});
    EXPECT_TRUE(dlg->cbb_Depot->isEnabled());
    EXPECT_TRUE(dlg->lbl_NoData->isVisible());
    const int a = dlg->cbb_Depot->findData(QString::fromStdString(kDepotA));
    dlg->cbb_Depot->setCurrentIndex(a);
    emit dlg->cbb_Depot->activated(a);
    EXPECT_FALSE(dlg->lbl_NoData->isVisible());
    EXPECT_EQ(dlg->grd_Shel->DataRowCount(), 2);
    EXPECT_EQ(Str(dlg->grd_Shel->Cells(1, 1)), "B1");
    EXPECT_EQ(Str(dlg->grd_Shel->Cells(1, 2)), "B2");
    GrabPng(dlg, "st", "batch_pick_list.png");
    QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
    EXPECT_EQ(dialogs.Mess.back(), "请选择列表中的批号！");
    const QRect r = dlg->grd_Shel->ViewCellRect(1, 1);
    QTest::mouseClick(dlg->grd_Shel->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(dlg->stk_Steps->currentWidget(), dlg->pnl_Num);
    EXPECT_EQ(Str(dlg->lbl_Range->text()), "数量范围 0 ~ 10");
    EXPECT_EQ(Str(dlg->edt_Num->text()), "10");
    EXPECT_EQ(Str(dlg->cbb_Unit->currentText()), "个");
    dlg->edt_Num->setText("0");
    QTest::mouseClick(dlg->btn_NumOk, Qt::LeftButton);
    EXPECT_EQ(Str(dlg->lbl_Mess->text()), "数量需要大于0！");
    dlg->edt_Num->setText("11");
    QTest::mouseClick(dlg->btn_NumOk, Qt::LeftButton);
    EXPECT_FALSE(dlg->lbl_Mess->text().isEmpty());
    QTest::mouseClick(dlg->btn_Back, Qt::LeftButton);
    EXPECT_NE(dlg->stk_Steps->currentWidget(), dlg->pnl_Num);
    QTest::mouseClick(dlg->grd_Shel->viewport(), Qt::LeftButton, {}, r.center());
    dlg->edt_Num->setText("4");
    GrabPng(dlg, "st", "batch_pick_quantity.png");
    QTest::mouseClick(dlg->btn_NumOk, Qt::LeftButton);
    return dlg->result();
  };
  ClickAt(grid->InnerButtonRect(cNum, Row(0)).center());
  ASSERT_EQ(dialogs.Shown, TSns{"FPurChelSel"});
  const ISuperObject l = LineAt(0);
  EXPECT_EQ(l.S("sre_IMEI"), "B1");
  EXPECT_DOUBLE_EQ(l.D("sre_Num"), 4);
  EXPECT_DOUBLE_EQ(l.D("sre_Amount"), 50);  // the price stays, the amount follows
  EXPECT_EQ(l.S("sre_DepotID"), kDepotA);
  EXPECT_EQ(sr->DepotID(), kDepotA);  // the header takes the picked depot
  EXPECT_EQ(sr->DepotNM(), "主仓");
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(depotSet);
  EXPECT_EQ(Str(grid->Cells(cNum, Row(0))), "4");
  EXPECT_EQ(grid->Col(), cNum);
  EXPECT_EQ(grid->RowHeights(Row(0)), static_cast<int>(std::lround(grid->DefaultRowHeight() * 1.5)));
}

// The serial input of a purchase: generated serials inserted, a serial
// another line of the document carries and one already in stock are
// unchecked with their counts; the rest become one line each.
TEST_F(Tracking, SerialInputGeneratesAndUnchecksSerialsOnOtherLinesAndInStock) {
  SavePurchase(2, {{"S1", 1}}, kCm2);
  Open(103, {EdLine(kCm2, 2, "", 1, 8), EdLine(kCm2, 2, "A0100", 1, 8), EdLine(kCm1, 2, "A0101")});
  TDialogs dialogs;
  dialogs.Drive = [&](QDialog* d) {
    auto* dlg = qobject_cast<TFPurSNInput*>(d);
    if (!dlg) return 7;
    EXPECT_DOUBLE_EQ(dlg->edt_Price->value(), 8);
    QTest::keyClicks(dlg->edt_Start, "A0099");
    EXPECT_EQ(dlg->edt_Pos->value(), 5);
    dlg->edt_Count->setValue(3);
    EXPECT_EQ(dlg->lst_Gen->All(), (TSns{"A0099", "A0100", "A0101"}));
    QTest::keyClicks(dlg->edt_Hand, "S1");
    QTest::mouseClick(dlg->btn_Hand, Qt::LeftButton);
    QTest::mouseClick(dlg->btn_Insert, Qt::LeftButton);
    EXPECT_EQ(dlg->lst_Sel->Checked(), (TSns{"A0099", "A0100", "A0101", "S1"}));
    QTest::mouseClick(dlg->btn_Insert, Qt::LeftButton);  // nothing new
    EXPECT_EQ(dialogs.Mess, TSns{"请选择上表项目！"});
    GrabPng(dlg, "st", "serial_input.png");
    dialogs.Mess.clear();
    QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
    EXPECT_EQ(dialogs.Mess, (TSns{"有1个序列号已存在本单其它记录中，已自动取消选择！",
                                  "有1个序列号已在库存中，已自动取消选择！"}));
    return dlg->result();
  };
  ClickAt(grid->InnerButtonRect(cNum, Row(0)).center());
  ASSERT_EQ(dialogs.Shown, TSns{"FPurSNInput"});
  std::vector<std::string> got;
  for (const ISuperObject& l : srE->SreData())
    if (l.S("sre_CmID") == kCm2) got.push_back(l.S("sre_IMEI") + "x" + TFun::FloatToStrB(l.D("sre_Num")));
  EXPECT_EQ(got, (TSns{"A0099x1", "A0100x1", "A0101x1"}));
  EXPECT_EQ(grid->DataRowCount(), 4);
  EXPECT_EQ(grid->RowHeights(Row(3)), static_cast<int>(std::lround(grid->DefaultRowHeight() * 1.5)));
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(depotSet);
}

// Refusals of the serial input, and the import from a text file (one serial
// per line); a file that is not there gets a message and changes nothing.
TEST_F(Tracking, SerialInputRefusesNothingValidAndImportsTextFiles) {
  TDialogs dialogs;
  TFPurSNInput dlg;
  dlg.SetData("X1", 5, {"X1"}, kCm2, "");
  EXPECT_EQ(dlg.lst_Sel->Checked(), TSns{"X1"});
  EXPECT_FALSE(dlg.CheckInput());
  EXPECT_EQ(dialogs.Mess, (TSns{"有1个序列号已存在本单其它记录中，已自动取消选择！", "请在下边列表中，选择有效的序列号！"}));

  QTemporaryDir dir;
  const QString txt = dir.filePath("sn.txt");
  QFile f(txt);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\xEF\xBB\xBF" "序列1\r\n  X2 \n\nX2\n");
  f.close();
  TFPurSNInput::SetOpenFileHook([&](QWidget*, const QString& filter) {
    EXPECT_EQ(Str(filter), "表格或文本(*.xls *.xlsx *.txt);;表格(*.xls *.xlsx);;文本文件(*.txt)");
    return txt;
  });
  QTest::mouseClick(dlg.btn_Import, Qt::LeftButton);
  TFPurSNInput::SetOpenFileHook(nullptr);
  EXPECT_EQ(dlg.lst_Gen->Checked(), (TSns{"序列1", "X2"}));
  dialogs.Mess.clear();
  EXPECT_FALSE(dlg.ImportFile(dir.filePath("sn.xlsx")));
  EXPECT_EQ(dialogs.Mess.size(), 1u);
  EXPECT_EQ(dlg.lst_Gen->All().size(), 2u);

  dlg.lst_Sel->SetChecked("X1", true);
  dlg.lst_Sel->Add("X3", false);
  QTest::mouseClick(dlg.btn_Remove, Qt::LeftButton);
  EXPECT_EQ(dlg.lst_Sel->All(), TSns{"X1"});
  QTest::mouseClick(dlg.lst_Sel->btn_Inv, Qt::LeftButton);
  EXPECT_TRUE(dlg.lst_Sel->Checked().empty());
  QTest::mouseClick(dlg.lst_Sel->btn_All, Qt::LeftButton);
  EXPECT_EQ(dlg.lst_Sel->CheckedText(), "X1");
}

// Serials from workbooks: the first sheet's column A, trimmed, empty cells
// and other columns and sheets left out, a serial typed as a number kept
// whole; ".xls" and ".xlsx" alike, told by content (an ".xlsx" named
// ".xls" too). A damaged workbook is refused with its message and the list
// stays as it was.
TEST_F(Tracking, SerialInputImportsTheFirstColumnOfWorkbooks) {
  TDialogs dialogs;
  QTemporaryDir dir;
  const std::vector<TWbSheet> sheets = {
      {"序列号", {WbText(1, 1, " SN-01 "), WbText(2, 1, "备注"), WbNum(1, 2, 13800000000.0), WbText(1, 5, "序列3"),
                  WbText(3, 6, "不读")}},
      {"其它", {WbText(1, 1, "X9")}}};
  const std::string xlsx = dir.filePath("sn.xlsx").toStdString(), xls = dir.filePath("sn.xls").toStdString(),
                    named = dir.filePath("实为xlsx.xls").toStdString();
  ASSERT_TRUE(MakeXlsx(xlsx, sheets));
  ASSERT_TRUE(MakeXlsx(named, sheets, true));
  std::string err;
  ASSERT_TRUE(MakeXls(xls, sheets, &err)) << err;
  for (const std::string& file : {xlsx, xls, named}) {
    SCOPED_TRACE(file);
    TFPurSNInput dlg;
    dlg.SetData("", 5, {}, kCm2, "");
    TFPurSNInput::SetOpenFileHook([&](QWidget*, const QString&) { return QString::fromStdString(file); });
    QTest::mouseClick(dlg.btn_Import, Qt::LeftButton);
    TFPurSNInput::SetOpenFileHook(nullptr);
    EXPECT_EQ(dlg.lst_Gen->Checked(), (TSns{"SN-01", "13800000000", "序列3"}));
    EXPECT_TRUE(dialogs.Mess.empty()) << dialogs.Mess.front();
    if (file == xls) {
      dlg.show();
      QTest::mouseClick(dlg.btn_Insert, Qt::LeftButton);
      EXPECT_EQ(dlg.lst_Sel->Checked(), (TSns{"SN-01", "13800000000", "序列3"}));
      GrabPng(&dlg, "st", "serial_input_workbook.png");
    }
  }

  TFPurSNInput dlg;
  dlg.SetData("", 5, {}, kCm2, "");
  ASSERT_TRUE(dlg.ImportFile(QString::fromStdString(xlsx)));
  const std::string damaged = dir.filePath("damaged.xlsx").toStdString();
  const std::string bytes = [&] {
    QFile f(QString::fromStdString(xlsx));
    f.open(QIODevice::ReadOnly);
    return f.readAll().left(600).toStdString();
  }();
  QFile out(QString::fromStdString(damaged));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  out.close();
  EXPECT_FALSE(dlg.ImportFile(QString::fromStdString(damaged)));
  EXPECT_EQ(dialogs.Mess, TSns{"文件损坏或格式与内容不符！"});
  EXPECT_EQ(dlg.lst_Gen->All(), (TSns{"SN-01", "13800000000", "序列3"}));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(damaged)));
}

// The serial pick of a sale in the header's depot: the serials other lines
// carry are hidden, the line's own is shown checked; the choice becomes one
// line per serial.
TEST_F(Tracking, SerialPickHidesOtherLinesSerialsAndChecksTheLinesOwn) {
  SavePurchase(2, {{"S1", 1}, {"S2", 1}, {"S3", 1}}, kCm2);
  Open(203, {EdLine(kCm2, 2, "S1", 1, 15), EdLine(kCm2, 2, "S2", 1, 15)});
  TDialogs dialogs;
  dialogs.Drive = [&](QDialog* d) {
    auto* dlg = qobject_cast<TFPurSNSel*>(d);
    if (!dlg) return 7;
    QCoreApplication::processEvents();
    EXPECT_FALSE(dlg->cbb_Depot->isEnabled());
    EXPECT_EQ(dlg->lst_SN->All(), (TSns{"S1", "S3"}));
    EXPECT_EQ(dlg->lst_SN->Checked(), TSns{"S1"});
    QTest::mouseClick(dlg->lst_SN->btn_None, Qt::LeftButton);
    QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
    EXPECT_EQ(dialogs.Mess, TSns{"请在列表中选择序列号！"});
    QTest::mouseClick(dlg->lst_SN->btn_All, Qt::LeftButton);
    GrabPng(dlg, "st", "serial_pick.png");
    QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
    return dlg->result();
  };
  ClickAt(grid->InnerButtonRect(cNum, Row(0)).center());
  ASSERT_EQ(dialogs.Shown, TSns{"FPurSNSel"});
  TSns got;
  for (const ISuperObject& l : srE->SreData()) got.push_back(l.S("sre_IMEI"));
  EXPECT_EQ(got, (TSns{"S1", "S2", "S3"}));
  EXPECT_EQ(sr->DepotID(), kDepotA);
  EXPECT_FALSE(depotSet);
}

// The batch input of a receipt: the production date of a commodity with
// shelf life gives the batch number and the expiry, and an expiry that is
// not after today is refused; without shelf life a batch number is needed.
TEST_F(Tracking, BatchInputChecksQuantityBatchAndExpiry) {
  const int shel = TFun::ShelMonthTo(6, 0);
  struct Case {
    double num;
    int shelDays;
    std::string sn;
    int daysBack;  // production date before today
    std::string mess;
  };
  const Case cases[] = {
      {0, 0, "L1", 0, "请输入商品数量！"},
      {2, 0, "", 0, "请输入批号！"},
      {2, 0, "L1", 0, ""},
      {2, shel, "", 200, "请输入正确的生产日期（漏输入或加上保质期当前已经过期）！"},
      {2, shel, "", 10, ""},
  };
  for (const Case& c : cases) {
    ISuperObject l = EdLine(kCm1, 1, c.sn, c.num);
    l.SetI("sre_ShelDays", c.shelDays);
    TFPurChelInput dlg;
    dlg.SetLine(l);
    EXPECT_EQ(dlg.edt_Date->isHidden(), c.shelDays == 0);
    EXPECT_EQ(dlg.edt_SN->isReadOnly(), c.shelDays > 0);
    const QDate made = QDate::currentDate().addDays(-c.daysBack);
    dlg.edt_Date->setDate(made);
    emit dlg.edt_Date->editingFinished();
    EXPECT_EQ(dlg.CheckInput(), c.mess.empty()) << c.mess;
    EXPECT_EQ(Str(dlg.lbl_Mess->text()), c.mess);
    if (!c.mess.empty() || c.shelDays == 0) continue;
    const ISuperObject r = dlg.RtnData();
    EXPECT_EQ(r.S("sre_IMEI"), Str(made.toString("yyyyMMdd")));
    EXPECT_EQ(r.S("sre_ShelSDate"), Str(made.toString("yyyy-MM-dd")));
    EXPECT_EQ(r.S("sre_ShelEDate"), Str(made.addMonths(6).toString("yyyy-MM-dd")));
    dlg.show();
    GrabPng(&dlg, "st", "batch_input.png");
  }
}

// The batch input through the grid's button: the line takes the typed
// quantity and batch, its price stays and its amount follows the quantity.
// A production date typed whole, as a clerk reads it off the package: the
// box moves on by itself once a part is full, so the separator typed after
// it must not move on a second time (2026-11-01 became 2026-12-11, today's
// month kept, and the batch number made of it was wrong).
TEST_F(Tracking, ABatchsProductionDateTypedWithOrWithoutSeparators) {
  const struct {
    const char* typed;
    const char* date;
  } cases[] = {
      {"2026-11-01", "2026-11-01"}, {"20261101", "2026-11-01"}, {"2026/11/01", "2026-11-01"},
      {"2026.11.01", "2026-11-01"}, {"2026-1-5", "2026-01-05"}, {"2025-12-31", "2025-12-31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ISuperObject l = EdLine(kCm1, 1, "", 2);
    l.SetI("sre_ShelDays", 180);
    TFPurChelInput dlg;
    dlg.SetLine(l);
    ShowForDriving(&dlg);
    dlg.edt_Num->setFocus();
    QTest::keyClick(dlg.edt_Num, Qt::Key_Return);  // on to the date, as a clerk goes
    ASSERT_EQ(QApplication::focusWidget(), dlg.edt_Date);
    QTest::keyClicks(dlg.edt_Date, QString::fromLatin1(c.typed));
    QTest::keyClick(dlg.edt_Date, Qt::Key_Return);
    EXPECT_EQ(Str(dlg.edt_Date->date().toString("yyyy-MM-dd")), c.date);
    EXPECT_EQ(Str(dlg.edt_SN->text()), Str(QDate::fromString(c.date, "yyyy-MM-dd").toString("yyyyMMdd")))
        << "the batch number is the date";
  }
}

TEST_F(Tracking, BatchInputFromTheGridFillsTheLine) {
  Open(103, {EdLine(kCm1, 1, "", 1, 10)});
  TDialogs dialogs;
  dialogs.Drive = [&](QDialog* d) {
    auto* dlg = qobject_cast<TFPurChelInput*>(d);
    if (!dlg) return 7;
    EXPECT_EQ(Str(dlg->windowTitle()), "螺丝->批号/保质期");
    dlg->edt_Num->setText("3");
    QTest::keyClicks(dlg->edt_SN, "L7");
    QTest::mouseClick(dlg->btn_Ok, Qt::LeftButton);
    return dlg->result();
  };
  ClickAt(grid->InnerButtonRect(cNum, Row(0)).center());
  ASSERT_EQ(dialogs.Shown, TSns{"FPurChelInput"});
  const ISuperObject l = LineAt(0);
  EXPECT_EQ(l.S("sre_IMEI"), "L7");
  EXPECT_DOUBLE_EQ(l.D("sre_Num"), 3);
  EXPECT_DOUBLE_EQ(l.D("sre_Amount"), 30);
  EXPECT_EQ(Str(grid->Cells(cNum, Row(0))), "3");
  EXPECT_EQ(changed, 1);
}

// The serial dialogs worked by keys, as a clerk does without the mouse: a
// serial inserted (receipt) or checked by Space (issue) puts the focus on
// the price with its text selected, the price typed replaces the one shown
// (it went in front of it: 1500 over 8.000000 made 15008), and Enter on the
// price takes the checked serials only (on the pick it pressed 全选, so a
// sale took every serial in stock).
TEST_F(Tracking, SerialDialogsByKeysTakeTheTypedPriceAndOnlyTheCheckedSerials) {
  SavePurchase(2, {{"S1", 1}, {"S2", 1}, {"S3", 1}}, kCm2);
  struct Case {
    int type;
    const char* price;
    TSns lines;  // serial@price of the commodity's lines after the dialog
  };
  const Case cases[] = {
      {103, "1500", {"A01@1500"}},
      {203, "1800", {"S3@1800"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Open(c.type, {EdLine(kCm2, 2, "", 1, c.type == 103 ? 8 : 2000)});
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      QDoubleSpinBox* price = nullptr;
      if (auto* in = qobject_cast<TFPurSNInput*>(d)) {
        QTest::keyClicks(in->edt_Start, "A01");
        QTest::mouseClick(in->btn_Insert, Qt::LeftButton);
        price = in->edt_Price;
      } else if (auto* pick = qobject_cast<TFPurSNSel*>(d)) {
        QCoreApplication::processEvents();  // the list is read once shown
        EXPECT_EQ(pick->lst_SN->All(), (TSns{"S1", "S2", "S3"}));
        pick->lst_SN->List->setFocus();
        pick->lst_SN->List->setCurrentRow(2);
        QTest::keyClick(pick->lst_SN->List, Qt::Key_Space);
        price = pick->edt_Price;
      }
      if (!price) return 7;
      EXPECT_TRUE(price->hasFocus());
      QTest::keyClicks(price, QString::fromLatin1(c.price));
      EXPECT_EQ(Str(price->text()).substr(0, 4), c.price);
      QTest::keyClick(price, Qt::Key_Return);
      if (d->isVisible()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on 确定
      return d->isVisible() ? 7 : d->result();
    };
    ClickAt(grid->InnerButtonRect(cNum, Row(0)).center());
    EXPECT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_TRUE(dialogs.Mess.empty()) << ::testing::PrintToString(dialogs.Mess);
    TSns got;
    for (const ISuperObject& l : srE->SreData())
      if (l.S("sre_CmID") == kCm2) got.push_back(l.S("sre_IMEI") + "@" + TFun::FloatToStrB(l.D("sre_Price")));
    EXPECT_EQ(got, c.lines);
    Close();
  }
}

// The batch pick by keys: the batches take the keys as the dialog opens
// (they went nowhere, the depot box being disabled), the first arrow chooses
// the batch the list stands on (the only batch listed could not be chosen by
// keys), the next ones move, Enter goes on to its quantity, and Enter there
// takes it.
TEST_F(Tracking, BatchPickByKeysChoosesABatchAndItsQuantity) {
  struct Case {
    std::vector<std::pair<std::string, double>> batches;
    int downs;        // arrows down pressed
    std::string sn;   // the batch taken
    const char* range;
  };
  const Case cases[] = {
      {{{"B1", 10}}, 1, "B1", "数量范围 0 ~ 10"},
      {{{"B1", 10}, {"B2", 5}}, 2, "B2", "数量范围 0 ~ 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sn);
    SavePurchase(1, c.batches, kCm1);
    Open(203, {EdLine(kCm1, 1, "", 1, 12.5)});
    TDialogs dialogs;
    dialogs.Drive = [&](QDialog* d) {
      auto* dlg = qobject_cast<TFPurChelSel*>(d);
      if (!dlg) return 7;
      QCoreApplication::processEvents();  // the list is read once shown
      EXPECT_EQ(dlg->grd_Shel->DataRowCount(), static_cast<int>(c.batches.size()));
      QWidget* at = QApplication::focusWidget();
      EXPECT_TRUE(at == dlg->grd_Shel || dlg->grd_Shel->isAncestorOf(at));
      QTest::keyClick(dlg->grd_Shel, Qt::Key_Return);  // nothing chosen yet
      EXPECT_EQ(dialogs.Mess, TSns{"请选择列表中的批号！"});
      EXPECT_NE(dlg->stk_Steps->currentWidget(), dlg->pnl_Num);
      // the list stands on its first batch without choosing it, as it does
      // once its window is active
      dlg->grd_Shel->SetCurrent(1, dlg->grd_Shel->FirstDataRow());
      dlg->grd_Shel->ClearRowSelection();
      EXPECT_LT(dlg->SelRow(), 0);
      QTest::keyClick(dlg->grd_Shel, Qt::Key_Down);
      EXPECT_EQ(dlg->SelRow(), 0) << "the first arrow chooses the batch the list stands on";
      for (int i = 1; i < c.downs; ++i) QTest::keyClick(dlg->grd_Shel, Qt::Key_Down);
      QTest::keyClick(dlg->grd_Shel, Qt::Key_Return);
      EXPECT_EQ(dlg->stk_Steps->currentWidget(), dlg->pnl_Num);
      EXPECT_EQ(Str(dlg->lbl_Range->text()), c.range);
      EXPECT_TRUE(dlg->edt_Num->hasFocus());
      QTest::keyClicks(dlg->edt_Num, "3");
      QTest::keyClick(dlg->edt_Num, Qt::Key_Return);
      return d->isVisible() ? 7 : dlg->result();
    };
    ClickAt(grid->InnerButtonRect(cNum, Row(0)).center());
    ASSERT_EQ(dialogs.Shown, TSns{"FPurChelSel"});
    const ISuperObject l = LineAt(0);
    EXPECT_EQ(l.S("sre_IMEI"), c.sn);
    EXPECT_DOUBLE_EQ(l.D("sre_Num"), 3);
    Close();
  }
}

// A line that becomes tracked when its commodity is taken grows to one and a
// half rows: "+ 新增行" goes under it (it stood over the row's lower half,
// over its number and name).
TEST_F(Tracking, AddButtonGoesUnderARowGrownByTracking) {
  Open(103, {EdLine(kCm1, 0, "", 1, 10)});
  ge->SetAddDataRow([](QObject*, int, int) { return true; });  // the editor's grid has the button
  ge->SetAddBtnPost();
  ASSERT_NE(ge->AddBtn(), nullptr);
  QPushButton* add = ge->AddBtn()->FAddBtn;
  ASSERT_NE(add, nullptr);
  auto rowBottom = [&] {
    return grid->mapTo(form, grid->ViewCellRect(cCmNM, Row(0)).bottomLeft() + grid->viewport()->pos()).y();
  };
  EXPECT_GE(add->geometry().top(), rowBottom());
  srE->SreData().At(0).SetI("sre_IsIMEI", 1);
  imei->SetRowState(Row(0));
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->RowHeights(Row(0)), static_cast<int>(std::lround(grid->DefaultRowHeight() * 1.5)));
  EXPECT_GE(add->geometry().top(), rowBottom()) << "the button stands over the grown row";
}
