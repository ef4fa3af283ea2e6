#pragma once
// Where controls stand as the user sees them, for layout tests (header only):
// a control's rectangle in its window, and the relations a test asserts
// between rectangles (left of, inside, overlapping, on one row, wide enough
// for a text) rather than the pixels a layout happens to give. Each relation
// is an assertion result that names both rectangles when it fails:
//   EXPECT_TRUE(LeftOf(label, edit));  EXPECT_FALSE(Overlaps(number, tool));
// Two controls of one window compare in that window; a pop-up (a window of
// its own) and the control that opened it compare on the screen:
//   EXPECT_TRUE(DropsUnder(popup, box));

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace geo {

// A control's rectangle in the coordinates of its window, so that controls
// of different parents compare.
inline QRect InWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// A rectangle as text, for failure messages: x,y wxh.
inline std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}
// A relation takes controls (compared in their window) or rectangles (taken
// as they are: compare rectangles of one parent).
inline QRect Rect(const QRect& r) { return r; }
inline QRect Rect(const QWidget* w) { return InWindow(w); }

// A control's rectangle on the screen.
inline QRect OnScreen(const QRect& r) { return r; }
inline QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

inline const QWidget* WindowOf(const QRect&) { return nullptr; }
inline const QWidget* WindowOf(const QWidget* w) { return w->window(); }

// The rectangles of a and b as a relation compares them: in their window,
// or on the screen when they stand in different windows.
template <class A, class B>
std::pair<QRect, QRect> Rects(const A& a, const B& b) {
  const QWidget* wa = WindowOf(a);
  const QWidget* wb = WindowOf(b);
  if (wa && wb && wa != wb) return {OnScreen(a), OnScreen(b)};
  return {Rect(a), Rect(b)};
}

}  // namespace geo

// a lies wholly left of b (a gap of at least `gap` pixels between them).
template <class A, class B>
::testing::AssertionResult LeftOf(const A& a, const B& b, int gap = 0) {
  const auto [ra, rb] = geo::Rects(a, b);
  if (ra.right() + 1 + gap <= rb.left()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " is not left of " << geo::Text(rb)
                                       << (gap ? " by " + std::to_string(gap) : std::string());
}
template <class A, class B>
::testing::AssertionResult RightOf(const A& a, const B& b, int gap = 0) {
  return LeftOf(b, a, gap);
}

// a lies wholly above b.
template <class A, class B>
::testing::AssertionResult Above(const A& a, const B& b, int gap = 0) {
  const auto [ra, rb] = geo::Rects(a, b);
  if (ra.bottom() + 1 + gap <= rb.top()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " is not above " << geo::Text(rb);
}
template <class A, class B>
::testing::AssertionResult Below(const A& a, const B& b, int gap = 0) {
  return Above(b, a, gap);
}

// a lies within b (a control within its parent: Inside(w, w->parentWidget())).
template <class A, class B>
::testing::AssertionResult Inside(const A& a, const B& b) {
  const auto [ra, rb] = geo::Rects(a, b);
  if (rb.contains(ra)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " is not inside " << geo::Text(rb);
}

// The control lies within its window.
inline ::testing::AssertionResult WithinWindow(const QWidget* w) { return Inside(w, w->window()); }

// a and b share a pixel.
template <class A, class B>
::testing::AssertionResult Overlaps(const A& a, const B& b) {
  const auto [ra, rb] = geo::Rects(a, b);
  if (ra.intersects(rb)) return ::testing::AssertionSuccess() << geo::Text(ra) << " overlaps " << geo::Text(rb);
  return ::testing::AssertionFailure() << geo::Text(ra) << " and " << geo::Text(rb) << " do not overlap";
}

// a and b stand on one row: their vertical middles at most a pixel apart
// (a control and its panel: the control is centred top to bottom in it).
template <class A, class B>
::testing::AssertionResult SameRow(const A& a, const B& b) {
  const auto [ra, rb] = geo::Rects(a, b);
  if (std::abs((ra.top() + ra.bottom()) - (rb.top() + rb.bottom())) <= 2) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " and " << geo::Text(rb) << " are not on one row";
}

// a and b stand in one column: their left edges at most a pixel apart.
template <class A, class B>
::testing::AssertionResult SameColumn(const A& a, const B& b) {
  const auto [ra, rb] = geo::Rects(a, b);
  if (std::abs(ra.left() - rb.left()) <= 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " and " << geo::Text(rb) << " do not start one column";
}

// a stands centred across b (the middles at most a pixel apart).
template <class A, class B>
::testing::AssertionResult CentredIn(const A& a, const B& b) {
  const auto [ra, rb] = geo::Rects(a, b);
  if (std::abs((ra.left() + ra.right()) - (rb.left() + rb.right())) <= 2) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " is not centred across " << geo::Text(rb);
}

// The control is wide enough for the text in its own font, with `margin`
// pixels to spare (its frame and padding).
inline ::testing::AssertionResult FitsText(const QWidget* w, const QString& text, int margin = 0) {
  const int need = w->fontMetrics().horizontalAdvance(text) + margin;
  if (w->width() >= need) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "width " << w->width() << " is narrower than the " << need
                                       << " pixels of \"" << text.toStdString() << "\"";
}

// a lies at most `gap` pixels from b, on whichever side (touching or
// overlapping counts as no gap): a caption right beside its box.
template <class A, class B>
::testing::AssertionResult Near(const A& a, const B& b, int gap) {
  const auto [ra, rb] = geo::Rects(a, b);
  const int dx = std::max({0, rb.left() - ra.right() - 1, ra.left() - rb.right() - 1});
  const int dy = std::max({0, rb.top() - ra.bottom() - 1, ra.top() - rb.bottom() - 1});
  if (dx <= gap && dy <= gap) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " is more than " << gap << " pixels from " << geo::Text(rb);
}

// a drops down under b, as a pop-up under the control that opens it: its
// left edge at b's, its top at most `gap` pixels under b's bottom.
template <class A, class B>
::testing::AssertionResult DropsUnder(const A& a, const B& b, int gap = 0) {
  const auto [ra, rb] = geo::Rects(a, b);
  const int under = ra.top() - rb.bottom() - 1;
  if (ra.left() == rb.left() && under >= 0 && under <= gap) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " does not drop under " << geo::Text(rb)
                                       << (gap ? " within " + std::to_string(gap) : std::string());
}

// a's right edge falls within b's width: a field that runs out over the
// buttons under it ends over the last of them.
template <class A, class B>
::testing::AssertionResult EndsOver(const A& a, const B& b) {
  const auto [ra, rb] = geo::Rects(a, b);
  if (ra.right() >= rb.left() && ra.right() <= rb.right()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << geo::Text(ra) << " does not end over " << geo::Text(rb);
}
