#pragma once
// TFrHomeParent: the base of every widget of the home page. It holds the
// widget's place on the page's 12-column grid (bounds from THomeModel), its
// definition rows, its data, what it forwards to the page, a loading overlay
// and a caption with the widget's image.
//
// Reading is split so that the page can read on a task thread: Requests
// names the reads (on the main thread, from what the widget holds), the page
// runs them all off the main thread, and Fill shows the answers (main
// thread). ReadData does both at once, for a widget read on its own.

#include <QFrame>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/uSuperObject.h"
#include "reports/uHomeModel.h"
#include "ui/uFrameParent.h"

class QLabel;
namespace hsp {
class ImageLabel;
class WaitOverlay;
}  // namespace hsp

// A read of the page: the method of "HomeDBRead" with its data.
struct THomeRead {
  std::string Fun;
  ISuperObject Data;
};

class TFrHomeParent : public TFrFrameParent {
  Q_OBJECT
 public:
  explicit TFrHomeParent(QWidget* AOwner = nullptr);
  ~TFrHomeParent() override;

  // The reader of "HomeDBRead" (any thread); by default the local request.
  using TReadFn = std::function<ISuperObject(const std::string& zFun, const ISuperObject& zData)>;
  static void SetReadHook(TReadFn zFn);
  static ISuperObject Read(const std::string& zFun, const ISuperObject& zData);
  // The page's zoom setting (1, 2 or 3) read from the local settings.
  static int Zoom();

  // ---- grid position
  void SetPos(int zRow, int zRowSpan, int zCol, int zColSpan);
  // The bounds from the stored position and the scroll box's width.
  void AutoReSize();
  THomeGrid Grid() const { return FGrid; }
  THomeRect ModelBounds() const;
  // The scroll box whose width the columns divide (the page's sc_Main).
  void SetScrollBox(QWidget* zBox) { FScrollBox = zBox; }
  int FVSWitch = 0;

  // ---- data
  virtual void SetData(const ISuperObject& zData);
  virtual void FillData(const ISuperObject& zData) {}
  virtual std::vector<THomeRead> Requests() const { return {}; }
  // zAnswers: one answer per request, in order.
  virtual void Fill(const std::vector<ISuperObject>& zAnswers) {}
  // What the widget makes of its answers before it fills, done where the
  // answers are read (any thread, so it touches no widget); asked on the
  // main thread. Its result reaches the next Fill (SetPrepared); a Fill
  // without one makes it there. Empty: nothing to prepare.
  using TPrepareFn = std::function<std::shared_ptr<void>(const std::vector<ISuperObject>& zAnswers)>;
  virtual TPrepareFn Preparer() const { return {}; }
  void SetPrepared(std::shared_ptr<void> zPrepared) { FPrepared = std::move(zPrepared); }
  // Fill, unless the widget shows nothing but its answers (SameAnswersSame)
  // and zKey, the text of the requests and answers (or its KeyDigest),
  // equals that of the answers it shows: then it keeps what it shows and redraws nothing. An
  // empty key always fills.
  // A fill keeps what the widget showed before (its data, its list's rows)
  // until the page takes it here: the page frees it off the main thread.
  void FillChanged(const std::vector<ISuperObject>& zAnswers, const std::string& zKey);
  // What the fills since the last call let go of.
  std::vector<std::shared_ptr<void>> TakeLetGo() { return std::exchange(FLetGo, {}); }
  // Done before the page shows the filled widgets: what a fill left queued
  // to work out later (a chart's scene and layout) is worked out now, so
  // that the one paint that shows the new figures is the last (else it is
  // queued after that paint and paints the widget again).
  virtual void Settle() {}
  // The text that identifies a request with its answer (the key's piece).
  static std::string AnswerKey(const std::string& zFun, const ISuperObject& zData, const ISuperObject& zAnswer);
  // A key short enough to hand around: the text's digest, empty for an
  // empty text.
  static std::string KeyDigest(const std::string& zKey);
  void ReadData();
  const ISuperObject& HWData() const { return FHWData; }
  const ISuperObject& Data() const { return FData; }
  const ISuperObject& RtnData() const { return FRtnData; }

  // The request of kind data for a definition row: {"SDate", "EDate",
  // "HWTTyep": h_ShowType, "TypeID": h_Idx}.
  static THomeRead HomeData(const ISuperObject& zDef, const std::string& zSDate, const std::string& zEDate);
  // A column of the definition row of an id; stops with "不是数组！" when
  // the definitions are not an array.
  std::string HWValue(int64_t zID, const std::string& zColumn) const;
  // The series colour of an index.
  static QColor SeriesColor(int zIndex);
  static std::string Today();
  static std::string DaysAgo(int zDays);

  // ---- loading overlay
  void OpenWait();
  void CloseWait();
  bool IsWaitOpen() const;

 protected:
  // A caption row at the top with the widget's image; answers the label.
  hsp::ImageLabel* AddCaption(const QString& zText, int zImgIdx);
  void resizeEvent(QResizeEvent* e) override;

  // What Preparer made for the next Fill; taken by that Fill.
  template <class T>
  std::shared_ptr<T> TakePrepared() {
    return std::static_pointer_cast<T>(std::exchange(FPrepared, nullptr));
  }
  // Keeps a value the widget no longer shows for TakeLetGo (within
  // FillChanged; elsewhere it is freed at once).
  template <class T>
  void LetGo(T zValue) {
    if (FKeepLetGo) FLetGo.push_back(std::make_shared<T>(std::move(zValue)));
  }

  ISuperObject FHWData;
  ISuperObject FData;
  ISuperObject FRtnData;
  THomeGrid FGrid;
  hsp::ImageLabel* lblCaption = nullptr;
  // True for a widget whose display follows from its definition and its
  // answers alone (no clock, no user setting read while filling).
  virtual bool SameAnswersSame() const { return false; }
  // What else such a widget reads while filling (a user setting), as text:
  // part of the key of what it shows.
  virtual std::string FillContext() const { return {}; }

 private:
  QWidget* FScrollBox = nullptr;
  hsp::WaitOverlay* FWait;
  std::string FShownKey;  // the key of the answers shown; empty: none
  std::shared_ptr<void> FPrepared;
  std::vector<std::shared_ptr<void>> FLetGo;
  bool FKeepLetGo = false;
};
