/*
 * Connects the inputs and grid of the proposal page to its controller. A click on the query button
 * gathers the inputs into one object, which the controller submits, and the grid is filled from
 * the controller's rows. Grid edits go through SumCell to the controller's setters, and the total
 * and the new order are taken from the controller.
 */
#include "stock/uSaleToPur.h"

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "platform/CaptionedControls.h"
#include "stock/uSaleToPurC.h"
#include "ui/uComboxTo.h"
#include "ui/uDateTo.h"
#include "ui/uDepotTo.h"

TFrSaleToPur::TFrSaleToPur(QWidget* AOwner) : TFrProposalPage(AOwner) {}

TFrSaleToPur::~TFrSaleToPur() {
  // The form goes first because it was built with the controller's pointer.
  FSTPF.reset();
  FSTPC.reset();
}

void TFrSaleToPur::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  // Must come before the form, whose constructor passes STPC() on to its base.
  FSTPC = std::make_unique<TSaleToPurC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  FSTPF = std::make_unique<TSaleToPurF>(this);
  FSTPF->Init();
}

void TFrSaleToPur::SBtn_NextClick() {
  if (FSTPF) FSTPF->ReadFromDataBase();
}

TSaleToPurF::TSaleToPurF(TFrSaleToPur* zFrame) : TProposalF(zFrame, zFrame->STPC()), FFrame(zFrame) {}

TSaleToPurF::~TSaleToPurF() = default;

void TSaleToPurF::LayoutControl() {
  QWidget* panel = FFrame->spnl_Input;
  FCmTypeBox = std::make_unique<TComboxTo>(panel, diCmType, "品类", "CmTypeID");
  FDepotBox = std::make_unique<TDepotTo>(panel, false, "仓库", "DepotID", "", "");
  FDateTo = std::make_unique<TDateTo>(panel, false, "日期", col::sr_Date, "", "", false);
  // room for a whole range
  if (hsp::CapPopupBox* box = FDateTo->DateBox()) box->resize(200, box->height());
  // the month so far
  const TDateTime today = Today();
  // The first eight characters keep year and month, so 2024-05-17 becomes 2024-05-01.
  FDateTo->SetDateValue(TFun::DateTwoToStr(TFun::StrToDateA(TFun::DateToStrA(today).substr(0, 8) + "01"), today));
}

void TSaleToPurF::ReadFromDataBase() {
  ISuperObject q = ISuperObject::Object();
  q.SetS("CmID", CmID());
  q.SetS("SDate", FDateTo->SDateS());
  q.SetS("EDate", FDateTo->EDateS());
  q.SetS("CmTypeID", FCmTypeBox->ID());
  q.SetS("DepotID", FDepotBox->DepotID());
  q.SetS("DepotNM", FDepotBox->DepotID().empty() ? "" : FDepotBox->DepotNM());
  FFrame->STPC()->Submit(q);
  // Runs after a refused query too: rows and line counts are empty then, so no former result stays
  // in the grid.
  FillData(FFrame->STPC()->DataRows(), &FFrame->STPC()->RowLineCounts());
}

double TSaleToPurF::OrderSum() const { return FFrame->STPC() ? FFrame->STPC()->SumNum() : 0; }

bool TSaleToPurF::ToInvEdit(std::string& zMess) { return FFrame->STPC()->ToInvEdit(zMess); }

int TSaleToPurF::RowLines(const ISuperObject& zRow) const { return TSaleToPurC::RowLines(zRow); }

// Only these two fields lead to a change, and each setter also adjusts the other field.
void TSaleToPurF::SumCell(const std::string& zField, const ISuperObject& zRow, bool zChecked, double zNum) {
  if (zField == "Sel")
    TSaleToPurC::SetSel(zRow, zChecked);
  else if (zField == "NumSumT")
    TSaleToPurC::SetNumSumT(zRow, zNum);
}
