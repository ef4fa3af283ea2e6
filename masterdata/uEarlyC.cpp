/*
 * Runs a fixed sequence of set-up pages. Each move first collects what the shown page returns, and
 * a move forward past the saving step also posts everything collected so far. FSaveData gathers
 * the parts while FOldSaveData holds the copy last accepted, and comparing their JSON texts tells
 * whether there is anything to send. Opening the accounts is a separate post that takes its ids
 * from the logon context and not from the collected parts.
 */
#include "masterdata/uEarlyC.h"

#include "shell/uLocalIni.h"


#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "shell/uMainMenu.h"
#include "shell/uUserMain.h"

// The index of a row is its step number, so cEarlySaveStep must stay the index of the row before
// the opening step when rows are moved. Keys must differ, since each one names a member of
// FSaveData and a repeated key would overwrite another step's part.
const std::array<TEarlyStep, cEarlyStepCount> cEarlySteps = {{
    {"企业信息", "TFrParamEnInfo", diCcen},
    {"网络设置", "TFrIPConn", diNet},
    {"商品管理方式", "TFrEarlyCmmdt", diBookCmmdt},
    {"账目核算方式", "TFrEarlyBooks", diAccBook},
    {"账户期初", "TFrInitialAcc", diFnAcc},
    {"参数设置", "TFrParamL", diNode},
    {"立即开账", "TFrEnd", diOpenAcc},
}};

namespace {

// The keys of the personal part written to section "Main" of the local
// settings file.
constexpr TLocalIntKey cNodeKeys[] = {LocalKey::Zoom, LocalKey::Period, LocalKey::GridDefRow,
                                      LocalKey::GridDefRowNum};

bool IsGiven(const ISuperObject& o) { return !TJons::IsNull(o, true); }

}  // namespace

TEarlyC::TEarlyC()
    : FSaveData(ISuperObject::Object()),
      FOldSaveData(ISuperObject::Object()),
      FIniFile(TLocalIni::DefaultFile()) {}

bool TEarlyC::IsEmpty() const { return FSaveData.Members().empty(); }

bool TEarlyC::HasUnsaved() const { return !IsEmpty() && FSaveData.AsJSon() != FOldSaveData.AsJSon(); }

ISuperObject TEarlyC::PageParam(int n) const {
  // A negative n becomes a huge size_t, so at() throws for it just as for an n past the end.
  const TEarlyStep& step = cEarlySteps.at(static_cast<size_t>(n));
  ISuperObject p = ISuperObject::Object();
  p.SetS("Name", step.Caption);
  p.SetI("TypeID", step.Key);
  p.SetI("MaxLayer", 0);
  ISuperObject part = FSaveData.O(TDcItemName(step.Key));
  // The page gets its own copy, so its edits reach FSaveData only through Collect.
  p.SetO("Data", part.IsObject() ? part.Clone() : ISuperObject::Object());
  return p;
}

TEarlyButtons TEarlyC::Buttons(int n) {
  TEarlyButtons b;
  b.PrevEnabled = n > 0;
  b.NextCaption = n == cEarlySaveStep ? "保存" : "下一步";
  b.NextPictureLeft = n == cEarlySaveStep;
  b.NextEnabled = n < cEarlyStepCount - 1;
  return b;
}

void TEarlyC::Collect(const ISuperObject& zPart) {
  FSaveData.SetO(TDcItemName(cEarlySteps.at(static_cast<size_t>(FCurrentTag)).Key), zPart.Clone());
}

bool TEarlyC::MoveTo(int n, const TReturnFn& zReturn) {
  if (n < 0 || n >= cEarlyStepCount) return false;
  if (zReturn) {
    // Collecting comes before the save so that the data of the page being left are sent too. If
    // the save fails, the part stays collected although the step does not change.
    ISuperObject part = zReturn();
    if (TJons::IsNull(part)) return false;
    Collect(part);
  }
  // FCurrentTag still names the step being left: 5 to 6 saves, 5 to 4 does not.
  if (FCurrentTag == cEarlySaveStep && n > cEarlySaveStep && !Save()) return false;
  FCurrentTag = n;
  return true;
}

// A key missing from the part leaves the stored setting untouched.
void TEarlyC::WriteNode(const ISuperObject& zNode) const {
  const TLocalIni ini(FIniFile);
  for (const TLocalIntKey& key : cNodeKeys)
    if (zNode.Has(key.Name)) ini.Write(key, zNode.I(key.Name));
}

bool TEarlyC::Save() {
  if (IsEmpty()) return false;
  // Returning true lets the wizard go on to its last step. FOldSaveData is not updated, so the tip
  // appears again on the next forward pass.
  if (TMainMenu::IsDome(false)) {
    TJons::ShowTip(cMsgEarlyDemo);
    return true;
  }
  if (FSaveData.AsJSon() == FOldSaveData.AsJSon()) return true;

  // The destructor closes the overlay on each return below and also when a call throws.
  struct TWaitScope {
    const TWaitFn& Fn;
    explicit TWaitScope(const TWaitFn& f) : Fn(f) {
      if (Fn) Fn(true);
    }
    ~TWaitScope() {
      if (Fn) Fn(false);
    }
  } wait(FWait);

  // The snapshot must not share members with FSaveData, or a later Collect would change both and
  // the comparison would find nothing to send.
  const ISuperObject sent = FSaveData.Clone();
  ISuperObject net = sent.O(TDcItemName(diNet));
  // The local settings are written before the post, so they remain when the server refuses; the
  // next attempt writes them again.
  if (IsGiven(net)) SQLiteDB->SaveIni("SystemNet", "Type", net.AsJSon(), false);
  ISuperObject node = sent.O(TDcItemName(diNode));
  if (IsGiven(node)) WriteNode(node);

  ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "InitAllSave", sent, true);
  if (!TJons::IsValid(answer, true)) return false;
  if (UserMain) UserMain->UpdataData(answer.O("AccBook"), ISuperObject(), answer.O("NeInfo"));
  FOldSaveData = sent;
  return true;
}

std::string TEarlyC::EndHeadline(bool zIsOpened, bool zIsDemo) {
  if (zIsOpened) return "恭喜您，已经开账成功";
  return zIsDemo ? cMsgEarlyDemo : "恭喜您，初始化设置成功";
}

std::string TEarlyC::EndTip(int64_t zPerBegin, int64_t zPerBeginDay) {
  // Day 25 gives "每月25日" and 0 gives the last day of the month. Period 202403 reads "2024年3月", the
  // month without a leading zero.
  const std::string day = zPerBeginDay != 0 ? "每月" + std::to_string(zPerBeginDay) + "日" : "每月末最后一天";
  return "开账月份:" + std::to_string(zPerBegin / 100) + "年" + std::to_string(zPerBegin % 100) + "月\n\r" +
         "月结账日：" + day;
}

bool TEarlyC::OpenAccounts() {
  if (!UserMain) return false;
  // Unlike Save, the demo case returns false here, since the result tells the caller whether the
  // accounts were opened.
  if (TMainMenu::IsDome(false)) {
    TJons::ShowTip(cMsgEarlyDemo);
    return false;
  }
  ISuperObject data = ISuperObject::Object();
  data.SetI("DBID", UserMain->B_ID());
  data.SetI("AFID", UserMain->A_ID());
  ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "InitOpenAcc", data, true);
  if (!TJons::IsValid(answer, true)) return false;
  UserMain->UpdataData(answer.O("AccBook"), answer.O("Afflt"), ISuperObject());
  TJons::ShowTip(cMsgEarlyOpened);
  return true;
}
