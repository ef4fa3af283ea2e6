#pragma once
// TFrHomeList: the warning lists " 提示、预警" of the home page, the rows of
// every list definition one after another.

#include <QPixmap>

#include "reports/uHomeParent.h"

class QLabel;
class QTreeView;
class TUListView;

class TFrHomeList : public TFrHomeParent {
  Q_OBJECT
 public:
  explicit TFrHomeList(QWidget* AOwner = nullptr);
  ~TFrHomeList() override;
  void SetData(const ISuperObject& zData) override;
  std::vector<THomeRead> Requests() const override;
  void Fill(const std::vector<ISuperObject>& zAnswers) override;
  // The rows of every list one after another, and the list's texts of them.
  TPrepareFn Preparer() const override;
  TUListView* List() const { return FList; }

  QLabel* lblCount;
  // Thousands of rows: a plain view over the list's own model, its rows
  // prepared where the answers are read.
  QTreeView* lvList;
  QLabel* imgEmpty;  // the placeholder picture of an empty list

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool SameAnswersSame() const override { return true; }

 private:
  TUListView* FList;
};

// The placeholder picture of an empty list (sys/img/home_empty.png, drawn
// when the file is missing).
QPixmap HomeEmptyPicture();
// The placeholder picture centred in zHost, at least 1 pixel below zTop.
void PlaceEmptyPicture(QLabel* zPicture, QWidget* zHost, int zTop);
