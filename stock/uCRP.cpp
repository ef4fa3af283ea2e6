/*
 * Joins the proposal page to its controller. Init builds the controller and then the form; the
 * Next button makes the form turn its boxes into a query, and a valid answer goes to the grid as
 * rows. The controller keeps the query and rows, while the form adds the input boxes and a plain
 * pointer back to the frame.
 */
#include "stock/uCRP.h"

#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "stock/uCRPC.h"
#include "ui/uComboxTo.h"
#include "ui/uControlFun.h"
#include "ui/uDepotTo.h"

TFrCRP::TFrCRP(QWidget* AOwner) : TFrProposalPage(AOwner) {}

TFrCRP::~TFrCRP() {
  // The form goes first because it was built with a pointer to the controller.
  FSTPF.reset();
  FSTPC.reset();
}

void TFrCRP::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  FSTPC = std::make_unique<TCRPC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  // Must follow the controller: the TCRPF constructor takes STPC() from the frame, which is still
  // null before that.
  FSTPF = std::make_unique<TCRPF>(this);
  FSTPF->Init();
}

void TFrCRP::SBtn_NextClick() {
  if (FSTPF) FSTPF->ReadFromDataBase();
}

TCRPF::TCRPF(TFrCRP* zFrame) : TProposalF(zFrame, zFrame->STPC()), FFrame(zFrame) {}

TCRPF::~TCRPF() = default;

void TCRPF::LayoutControl() {
  QWidget* panel = FFrame->spnl_Input;
  FDepotBox = std::make_unique<TDepotTo>(panel, false, "仓库", "DepotID", "", "");
  FCmmTypeBox = std::make_unique<TComboxTo>(panel, diCmType, "商品类别", "CmTypeID");
}

void TCRPF::ReadFromDataBase() {
  const std::string depot = FDepotBox->DepotID();
  // marked and told; the mark goes with a depot
  if (TCon::InputErr(depot.empty(), FDepotBox->DepotBox(), TCRPC::cNoDepot)) return;
  ISuperObject q = ISuperObject::Object();
  q.SetS("CmID", CmID());
  q.SetS("CmTypeID", FCmmTypeBox->ID());
  q.SetS("DepotID", depot);
  q.SetS("DepotNM", FDepotBox->DepotNM());
  // A refused query skips FillData, so the grid is not refilled.
  if (FFrame->STPC()->Submit(q)) FillData(FFrame->STPC()->DataRows());
}

double TCRPF::OrderSum() const { return FFrame->STPC() ? FFrame->STPC()->SelSum() : 0; }

bool TCRPF::ToInvEdit(std::string& zMess) { return FFrame->STPC()->ToInvEdit(zMess); }

void TCRPF::SumCell(const std::string& zField, const ISuperObject& zRow, bool zChecked, double zNum) {
  if (zField == "Sel") zRow.SetB("Sel", zChecked);
  // a typed quantity replaces the proposal
  if (zField == "NumSumT") zRow.SetD("NumSumT", zNum);
}

void TCRPF::CellColor(const ISuperObject& zRow, int, hsp::GridCellStyle& AStyle) {
  if (TJons::BV(zRow, "Sel")) AStyle.Text = QColor(Qt::red);
}
