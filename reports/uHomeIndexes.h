#pragma once
// The indicator widgets of the home page: TFrHomeIndexes, the list
// "今日经营指标" of today's indicators, and TFrHomeTopBar, the strip of up to
// ten indicator tiles (TFHomeTopBarItemTwo on TFHomeTopBarItemBase) filled
// with the rows the indicator widget forwards.

#include <QFrame>

#include <utility>
#include <vector>

#include "reports/uHomeParent.h"

class QLabel;
class QScrollArea;
class QTreeWidget;
class TUListView;

class TFrHomeIndexes : public TFrHomeParent {
  Q_OBJECT
 public:
  explicit TFrHomeIndexes(QWidget* AOwner = nullptr);
  ~TFrHomeIndexes() override;
  void SetData(const ISuperObject& zData) override;
  std::vector<THomeRead> Requests() const override;
  void Fill(const std::vector<ISuperObject>& zAnswers) override;

  QLabel* lblCount;
  QTreeWidget* lvList;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  bool SameAnswersSame() const override { return true; }
  std::string FillContext() const override;

 private:
  // the value column as wide as its widest value, at most the list less the
  // category's icon (a wider value wraps); the category column the rest
  void SizeColumns();
  // what the sizing depends on: the list's width and font, and each row's
  // texts and value font
  QString SizingKey() const;
  TUListView* FList;
  // the last sizing, kept to be set again on rows of the same texts at the
  // same width without measuring them again (a refresh fills new rows)
  struct TSizing {
    QString Key;
    int Value = 0;
    bool Flags = true;
    std::vector<std::pair<QSize, QSize>> Hints;  // of the category, of the value
  } FSizing;
};

// A tile: icon, captions, figures, units and tips.
class TFHomeTopBarItemBase : public QFrame {
  Q_OBJECT
 public:
  explicit TFHomeTopBarItemBase(QWidget* AOwner = nullptr);
  virtual void ReLayout();
  // the width its texts need at their fonts (THomeModel::TileWidth), at least zMin
  virtual int NeededWidth(int zMin) const;
  virtual void SetHomeWorkRowData(const ISuperObject& zData, const ISuperObject& zHomeWorkRow);
  bool IsOne() const { return FIsOne; }

  QLabel* imgIcon;
  QLabel* lblCpt1;
  QLabel* lblNum1;
  QLabel* lblUnt1;
  QLabel* lblTip1;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool FIsOne = true;
};

class TFHomeTopBarItemTwo : public TFHomeTopBarItemBase {
  Q_OBJECT
 public:
  explicit TFHomeTopBarItemTwo(QWidget* AOwner = nullptr);
  void ReLayout() override;
  int NeededWidth(int zMin) const override;
  void SetHomeWorkRowData(const ISuperObject& zData, const ISuperObject& zHomeWorkRow) override;

  QLabel* lblCpt2;
  QLabel* lblNum2;
  QLabel* lblUnt2;
  QLabel* lblTip2;
};

class TFrHomeTopBar : public TFrHomeParent {
  Q_OBJECT
 public:
  explicit TFrHomeTopBar(QWidget* AOwner = nullptr);
  // zData: the rows forwarded by the indicator widget.
  void FillData(const ISuperObject& zData) override;
  std::vector<TFHomeTopBarItemTwo*> Tiles() const;

  QScrollArea* scPage;
  QWidget* pnlTiles;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PlaceTiles();
  // the rows the tiles show and the top mask they were chosen by: the same
  // rows (the indicator widget kept its own) and mask keep the tiles
  ISuperObject FShownRows;
  int64_t FShownMask = 0;
};
