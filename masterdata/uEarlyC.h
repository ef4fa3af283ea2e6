#pragma once
// TEarlyC: the set-up wizard without its widgets: the seven steps, the save
// object that collects what every step returns, the snapshot of what was
// last sent, the moves between steps and the save between steps 5 and 6.
// The wizard window (TFEarly) asks its shown page for its part and hands it
// in; everything decidable without a widget is decided here.
//
// The save object holds one member per step, named by the TDcItem of the
// step ("diCcen", "diNet", "diBookCmmdt", "diAccBook", "diFnAcc", "diNode",
// "diOpenAcc"), each the copy of what the step's page returned the last time
// the user left it, backwards too. The snapshot is replaced only after the
// server and the local database took the save object ("InitAllSave"), so a
// save that failed is sent again on the next move forward from step 5.
//
// Also the last step's texts and its "立即开账" (InitOpenAcc).
//
// Main thread only.

#include <array>
#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

inline constexpr const char* cMsgEarlyDemo = "演示账号不能保存配置信息！";
inline constexpr const char* cMsgEarlyOpened = "恭喜您，开账成功！";

struct TEarlyStep {
  const char* Caption;    // the page's "Name"
  const char* PageClass;  // the settings page created by name
  TDcItem Key;            // its part of the save object, its "TypeID"
};

inline constexpr int cEarlyStepCount = 7;
inline constexpr int cEarlySaveStep = 5;  // moving forward from here saves
extern const std::array<TEarlyStep, cEarlyStepCount> cEarlySteps;

// What the buttons show on a step.
struct TEarlyButtons {
  bool PrevEnabled = false;
  std::string NextCaption;    // "下一步" or "保存"
  bool NextPictureLeft = false;  // the arrow stands left of the caption on "保存"
  bool NextEnabled = true;
};

class TEarlyC {
 public:
  // Asks the shown page for its part: a null reference when its data are not
  // acceptable (the page has shown its own message).
  using TReturnFn = std::function<ISuperObject()>;
  // Opens (true) and closes (false) the wait overlay around the save.
  using TWaitFn = std::function<void(bool zOpen)>;

  TEarlyC();

  int CurrentTag() const { return FCurrentTag; }
  const ISuperObject& SaveData() const { return FSaveData; }
  const ISuperObject& OldSaveData() const { return FOldSaveData; }
  bool IsEmpty() const;
  // Something collected has not been taken by the server and the local
  // database: the save object differs from what was last saved (for the
  // demo company, which saves nothing, whatever was collected).
  bool HasUnsaved() const;

  // The page parameter object of step n: {"Name", "TypeID", "MaxLayer": 0,
  // "Data": the step's part, or {} when it returned nothing yet}.
  ISuperObject PageParam(int n) const;
  static TEarlyButtons Buttons(int n);

  // The move to step n: collects the shown page's part (zReturn; empty when
  // no page is shown, as when the wizard opens on step 0), saves when moving forward from step 5, and makes n
  // the current step. False when the target is outside the steps, the page
  // refused its data or the save failed: the wizard stays where it is.
  bool MoveTo(int n, const TReturnFn& zReturn);
  bool Next(const TReturnFn& zReturn) { return MoveTo(FCurrentTag + 1, zReturn); }
  bool Previous(const TReturnFn& zReturn) { return MoveTo(FCurrentTag - 1, zReturn); }

  // The save of the wizard (forward from step 5); true when the move may go
  // on: nothing to send, the demo company (after its tip), or a valid
  // answer. The network part goes to the settings table ("SystemNet"/"Type"),
  // the personal part to the local settings file, then "InitAllSave" is
  // sent, server first; its answer's "AccBook" and "NeInfo" are merged into
  // the logon context.
  bool Save();

  void SetWaitFn(TWaitFn zFn) { FWait = std::move(zFn); }
  // The local settings file the personal part is written to ("lm.ini" of the
  // program folder unless set).
  void SetIniFile(const std::string& zFile) { FIniFile = zFile; }
  const std::string& IniFile() const { return FIniFile; }

  // ---- the last step
  // The headline: opened, only set up, or, for the demo company whose save
  // was refused, the refusal (nothing was set up: no success is claimed).
  static std::string EndHeadline(bool zIsOpened, bool zIsDemo = false);
  // "开账月份:yyyy年m月", a line break, then the closing day of the month.
  static std::string EndTip(int64_t zPerBegin, int64_t zPerBeginDay);
  // "立即开账" after the user confirmed: refused for the demo company (its
  // tip), else "InitOpenAcc" server first; a valid answer is merged into the
  // logon context and shows "恭喜您，开账成功！".
  static bool OpenAccounts();

 private:
  void Collect(const ISuperObject& zPart);
  void WriteNode(const ISuperObject& zNode) const;

  int FCurrentTag = 0;
  ISuperObject FSaveData;
  ISuperObject FOldSaveData;
  TWaitFn FWait;
  std::string FIniFile;
};
