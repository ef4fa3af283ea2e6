/*
 * Carries the closing or reopening of a month to the server and brings the answered book back to
 * this computer. The controller sends its requests through DataPostEx; the route methods get the
 * server's answer as pDataS and hand it back as it came, after storing the book row where there is
 * one. GetInitData builds the rows that IsCheckout judges; Start does not look at them again, so
 * its caller must have asked. UserMain's current period ties both halves together, as Start reads
 * it before and after the request.
 */
#include "stock/uMonthlyCheckoutDB.h"

#include <mutex>

#include "core/uColsCompany.h"
#include "core/uDBStats.h"
#include "core/uDataPostEx.h"
#include "core/uRouteRegistry.h"
#include "core/uServerSync.h"
#include "core/uTypeUnits.h"
#include "shell/uUserMain.h"

namespace {

constexpr const char* cPath = "MonthlyCheckoutDB";

ISuperObject Row(const std::string& zName, const std::string& zNode, int zImg) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("Name", zName);
  r.SetS("Node", zNode);
  r.SetI("ImgIdx", zImg);
  return r;
}

// The count of rows this computer has not uploaded yet, as the synchroniser
// reads it; -1 when it cannot be read.
int64_t NotSyncNum() {
  ISuperObject r = DataPostEx.Exe("HomeDBRead", "ExNotSyncNum", nullptr, false);
  // A missing Num or a Result of false gives -1 rather than 0, so that an unreadable count is not
  // taken for "nothing left to upload".
  if (!r.IsObject() || !r.Has("Num") || (r.Has("Result") && !r.B("Result"))) return -1;
  return r.I("Num");
}

}  // namespace

// ---------------------------------------------------------------- route

ISuperObject TMonthlyCheckoutDB::GetDataState(const ISuperObject&, const ISuperObject& pDataS) { return pDataS; }

ISuperObject TMonthlyCheckoutDB::GetUnDataState(const ISuperObject&, const ISuperObject& pDataS) { return pDataS; }

ISuperObject TMonthlyCheckoutDB::Checkout(const ISuperObject&, const ISuperObject& pDataS) {
  // The book is stored first, so the statistics requested below are planned on the new period.
  ISuperObject r = TakeBook(pDataS);
  // a closed month is where the book's reports start from: their plans
  // follow the book as it is now
  if (pDataS.IsObject() && (!pDataS.Has("Result") || pDataS.B("Result")) && pDataS.O("AccBook").IsObject())
    RequestDBStats();
  return r;
}

ISuperObject TMonthlyCheckoutDB::UnCheckout(const ISuperObject&, const ISuperObject& pDataS) {
  return TakeBook(pDataS);
}

ISuperObject TMonthlyCheckoutDB::TakeBook(const ISuperObject& pDataS) {
  // An answer without Result counts as accepted; only an explicit false is a refusal, and then
  // nothing is written here.
  if (!pDataS.IsObject() || (pDataS.Has("Result") && !pDataS.B("Result"))) return pDataS;
  ISuperObject book = pDataS.O("AccBook");
  if (!book.IsObject() || book.I(col::ab_ID) <= 0) return pDataS;
  // the row as the server sent it: the next logon here, offline too, starts
  // from the new period
  UpdateToDB(book, diAccBook);
  // and both logon contexts follow it now
  TUserMain* done = nullptr;
  // Both pointers may name the same context; done keeps it from being updated twice. A context
  // signed on to another book is left alone, and each updated one gets its own copy of the row.
  for (TUserMain* ctx : {UserMain, UserMainDB}) {
    if (!ctx || ctx == done || ctx->B_ID() != book.I(col::ab_ID)) continue;
    ctx->UpdateBooks(book.Clone());
    done = ctx;
  }
  return pDataS;
}

// ---------------------------------------------------------------- rows

bool IsCheckoutBlockRow(const ISuperObject& zRow) {
  if (!zRow.IsObject() || !zRow.Has("ImgIdx")) return true;
  // An ImgIdx that is present but null says no more than a missing one, so it blocks too.
  if (zRow.O("ImgIdx").DataType() == stNull) return true;
  return zRow.I("ImgIdx") == cImgBlock;
}

ISuperObject CompleteCheckoutRows(int zTypeGID, const ISuperObject& zAnswer, int64_t zNotSyncNum) {
  const bool closing = zTypeGID == cGroupCheckout;
  ISuperObject rows = ISuperObject::Array();
  const bool valid = TJons::IsValid(zAnswer) && zAnswer.IsArray();
  if (valid) {
    // Copies, so the list shares no row with the server's answer.
    for (size_t i = 0; i < zAnswer.Length(); ++i) rows.Add(zAnswer.At(i).Clone());
  } else {
    rows.Add(Row("读取服务器数据失败！", "请检查网络..", cImgErr));
  }
  // The server judges the period from what it received: rows still here
  // would be judged after the period is closed.
  if (closing && zNotSyncNum != 0) {
    const std::string what = zNotSyncNum < 0 ? "无法确认本机数据是否已全部上传到服务器"
                                             : "本机还有" + std::to_string(zNotSyncNum) + "条数据未上传到服务器";
    rows.Add(Row(what, "请先同步数据", cImgBlock));
  }
  if (!valid) return rows;
  bool blocked = false;
  // Looks at the server's rows and the upload row together, so either source can turn the verdict
  // to refusal.
  for (size_t i = 0; i < rows.Length() && !blocked; ++i) blocked = IsCheckoutBlockRow(rows.At(i));
  if (blocked) {
    rows.Add(closing ? Row("暂未满足月结条件，请处理完后再执行月结..", "请处理后再月结", cImgErr)
                     : Row("不能反月结..", "", cImgErr));
  } else {
    rows.Add(Row("其他用户确定已经联网并数据同步，且已暂停录入工作", "提醒", cImgNote));
    rows.Add(closing ? Row("月结条件满足，现在即可执行月结..", "", cImgNote) : Row("现在即可反月结...", "", cImgNote));
  }
  return rows;
}

// ---------------------------------------------------------------- controller

TMonthlyCheckoutC::TMonthlyCheckoutC(int zTypeGID) : FTypeGID(zTypeGID), FListData(ISuperObject::Array()) {}

void TMonthlyCheckoutC::GetInitData() {
  ISuperObject ans = DataPostEx.Exe(cPath, IsClosing() ? "GetDataState" : "GetUnDataState", nullptr, true);
  // The local count is read only for a closing; a reopening passes 0, which adds no row.
  FListData = CompleteCheckoutRows(FTypeGID, ans, IsClosing() ? NotSyncNum() : 0);
}

std::string TMonthlyCheckoutC::GetTip() const { return IsClosing() ? "月结" : "反月结"; }

bool TMonthlyCheckoutC::IsCheckout() const {
  for (size_t i = 0; i < FListData.Length(); ++i)
    if (IsCheckoutBlockRow(FListData.At(i))) return false;
  return true;
}

std::string EarlyCloseQuestion(TDateTime zLastDay, TDateTime zToday) {
  // Compares whole days, so the last day itself still asks: with a period ending on the 31st, the
  // 31st at 18:00 gives the question and the 1st at 00:00 gives none.
  if (DateOf(zToday) > DateOf(zLastDay)) return "";
  return "本月尚未结束（本期至" + TFun::DateToStrA(zLastDay) +
         "），月结后本期的单据不能再录入或修改，新单据将记入下一期。\n确定要提前月结吗？";
}

std::string TMonthlyCheckoutC::EarlyQuestion(TDateTime zToday) const {
  if (!IsClosing() || !UserMain || UserMain->B_PerNow() <= 0) return "";
  try {
    return EarlyCloseQuestion(UserMain->PeriodEnd(0), zToday);
  } catch (const std::exception&) {
    return "";  // no valid current period: the server refuses the closing itself
  }
}

bool TMonthlyCheckoutC::Start() {
  // Cleared before the request, so a failed run does not leave the text of an earlier one.
  FOutcome.clear();
  ISuperObject data = ISuperObject::Object();
  // the period the user saw the conditions of: the server refuses another
  const int64_t before = UserMain ? UserMain->B_PerNow() : 0;
  if (UserMain) data.SetI("PerNow", before);
  ISuperObject ans = DataPostEx.Exe(cPath, IsClosing() ? "Checkout" : "UnCheckout", data, true);
  if (!TJons::IsValid(ans, true)) return false;
  // UserMain is read anew here for the period after the operation; without a logon both periods
  // are 0 and the text stays at its first sentence.
  FOutcome = CheckoutOutcome(IsClosing(), before, UserMain ? UserMain->B_PerNow() : before,
                             UserMain ? UserMain->BoolAccPerCn() : std::string());
  if (ServerSync) ServerSync->ImmedSync(true);
  return true;
}

std::string CheckoutOutcome(bool zClosing, int64_t zPerBefore, int64_t zPerNow, const std::string& zRange) {
  std::string text = zClosing ? "月结完成！" : "反月结完成！";
  if (zPerNow == zPerBefore || zPerNow <= 0) return text;
  // Splits yyyymm: 202701 gives month "1", padded to "01", and year 2027, so the text reads
  // "2027年01月".
  const std::string month = std::to_string(zPerNow % 100);
  text += "当前会计期间：" + std::to_string(zPerNow / 100) + "年" + (month.size() < 2 ? "0" : "") + month + "月";
  if (!zRange.empty()) text += "（" + zRange + "）";
  return text;
}

void RegisterMonthlyCheckoutDB() {
  static std::once_flag once;
  // Repeated calls register the route once. The Op names are the strings GetInitData and Start
  // send, so a renamed one must change in both places.
  std::call_once(once, [] {
    RouteRegistry()
        .Class<TMonthlyCheckoutDB>("TMonthlyCheckoutDB")
        .Op("GetDataState", &TMonthlyCheckoutDB::GetDataState)
        .Op("GetUnDataState", &TMonthlyCheckoutDB::GetUnDataState)
        .Op("Checkout", &TMonthlyCheckoutDB::Checkout)
        .Op("UnCheckout", &TMonthlyCheckoutDB::UnCheckout);
  });
}
