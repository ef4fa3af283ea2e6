#pragma once
// CollapsibleList: a vertical list of collapsible items. Each item has a
// header (an image and a caption, the caption cut with "..." to the width of
// the list less 50) and a body shown under it while the item is open. Many
// items may be open at once. A body is created by the body factory when its
// item is first opened and kept (hidden) when the item closes, so a list of
// thousands of items costs one widget until items are opened: the headers
// are painted, not widgets.
//
// A click on a header, or Space/Enter on the current item (Up/Down move),
// opens or closes it. Main thread only.

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QString>

#include <functional>
#include <vector>

namespace hsp {

class CollapsibleList : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // The body of item index, made with the given parent; its height is the
  // height it shows open.
  using BodyFactory = std::function<QWidget*(int index, QWidget* parent)>;

  explicit CollapsibleList(QWidget* parent = nullptr);
  ~CollapsibleList() override;

  void SetBodyFactory(BodyFactory f) { FFactory = std::move(f); }
  // Removes every item and its body.
  void Clear();
  // Appends an item (closed); its index.
  int AddItem(const QString& caption, const QPixmap& image = QPixmap());
  // Appends closed items at once (captions[i] with images[i], or no image
  // past the end of images): the way to fill thousands of items.
  void AddItems(const std::vector<QString>& captions, const std::vector<QPixmap>& images);
  int Count() const { return static_cast<int>(FItems.size()); }

  bool IsOpen(int index) const;
  // Opens (making the body on first opening) or closes the item.
  void SetOpen(int index, bool open);
  void Toggle(int index) { SetOpen(index, !IsOpen(index)); }
  // The body of the item; null until the item was first opened.
  QWidget* Body(int index) const;
  // Bodies made so far.
  int BodyCount() const;

  QString Caption(int index) const;
  // The caption as the header shows it at the present width (beside its
  // image); one cut short is shown whole in a tip over its header.
  QString ShownCaption(int index) const;
  // The header of the item in viewport coordinates (it may lie outside
  // the viewport).
  QRect HeaderRect(int index) const;
  // Scrolls so that the item's header is visible.
  void EnsureVisible(int index);
  int CurrentIndex() const { return FCurrent; }
  // The height of a header.
  static constexpr int kHeaderHeight = 30;
  // Width the header leaves beside the caption.
  static constexpr int kCaptionMargin = 50;

 signals:
  void ItemToggled(int index, bool open);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TItem {
    QString Caption;
    QPixmap Image;
    bool Open = false;
    QWidget* Body = nullptr;
  };
  // Top of each item in the content (FTops.size() == count + 1); made again
  // when an item opens, closes or a body changes its height.
  void Relayout();
  int ItemAt(int contentY) const;
  int BodyHeight(const TItem& it) const;
  // Where the caption starts (after the image) and how wide it may be.
  static int CaptionLeft(const TItem& it);
  int CaptionWidth(const TItem& it) const;

  std::vector<TItem> FItems;
  std::vector<int> FTops;
  BodyFactory FFactory;
  int FCurrent = -1;
};

}  // namespace hsp
