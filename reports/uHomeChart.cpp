#include "uHomeChart.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QLabel>
#include <QLegendMarker>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QRandomGenerator>
#include <QSplineSeries>
#include <QValueAxis>

#include <memory>


namespace {

uint32_t gSeed = 0;
bool gSeeded = false;

QChartView* NewChartView(QWidget* parent) {
  auto* chart = new QChart;
  chart->setBackgroundVisible(false);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setTitle("");
  auto* v = new QChartView(chart, parent);
  v->setObjectName("chtView");
  v->setRenderHint(QPainter::Antialiasing);
  return v;
}

// The chart's scene works out what its items' changes need drawn, and the
// chart its layout, in calls queued to themselves: done now.
void SettleChart(QChartView* zView) {
  if (QGraphicsScene* scene = zView->scene()) QCoreApplication::sendPostedEvents(scene);
  QCoreApplication::sendPostedEvents(zView->chart());
}

}  // namespace

// ---------------------------------------------------------------- TFrHomePie

void TFrHomePie::SetSeed(uint32_t zSeed) {
  gSeed = zSeed;
  gSeeded = true;
}

TFrHomePie::TFrHomePie(QWidget* AOwner) : TFrHomeParent(AOwner), chtView(NewChartView(this)), Series(new QPieSeries) {
  Series->setHoleSize(0.45);
  Series->setPieSize(0.85);
  QChart* c = chtView->chart();
  c->addSeries(Series);
  c->legend()->setVisible(true);
  c->legend()->setAlignment(Qt::AlignRight);
}

void TFrHomePie::SetSlices(const std::vector<std::pair<QString, double>>& zSlices) {
  // as many slices as shown: each takes its new label and value, and the
  // legend keeps its markers
  if (Series->count() == static_cast<int>(zSlices.size()) && !zSlices.empty()) {
    const QList<QPieSlice*> shown = Series->slices();
    for (size_t i = 0; i < zSlices.size(); ++i) {
      shown[static_cast<qsizetype>(i)]->setLabel(zSlices[i].first);
      shown[static_cast<qsizetype>(i)]->setValue(zSlices[i].second);
    }
    return;
  }
  // else the slices made first and given to the series in one call: the
  // chart and its legend take one change, not one a slice
  QList<QPieSlice*> slices;
  for (const auto& [label, value] : zSlices) {
    auto* s = new QPieSlice(label, value);
    s->setLabelVisible(false);
    s->setColor(SeriesColor(static_cast<int>(slices.size())));
    s->setBorderColor(Qt::white);
    slices.append(s);
  }
  Series->clear();
  Series->append(slices);
  for (QLegendMarker* m : chtView->chart()->legend()->markers(Series))
    if (auto* pm = qobject_cast<QPieLegendMarker*>(m); pm && pm->slice()) pm->setLabelBrush(pm->slice()->color());
}

void TFrHomePie::SetData(const ISuperObject& zData) {
  TFrHomeParent::SetData(zData);
  AddCaption(QString::fromStdString(TJons::S(zData, "h_Caption")), static_cast<int>(TJons::IV(zData, "h_ImgIdx")));
  QRandomGenerator rnd = gSeeded ? QRandomGenerator(gSeed) : QRandomGenerator::securelySeeded();
  std::vector<std::pair<QString, double>> slices;
  for (int i = 0; i < 5; ++i) slices.emplace_back("空", rnd.bounded(100));
  SetSlices(slices);
  OpenWait();
}

std::vector<THomeRead> TFrHomePie::Requests() const { return {HomeData(FHWData, DaysAgo(30), Today())}; }

void TFrHomePie::Fill(const std::vector<ISuperObject>& zAnswers) {
  const ISuperObject a = zAnswers.empty() ? ISuperObject() : zAnswers[0];
  FData = a.IsObject() ? a.O(TJons::S(FHWData, "h_ID")) : ISuperObject();
  std::vector<std::pair<QString, double>> slices;
  if (FData.IsArray())
    for (const auto& [item, num] : THomeModel::PieSlices(FData)) slices.emplace_back(QString::fromStdString(item), num);
  SetSlices(slices);
  CloseWait();
}

void TFrHomePie::Settle() { SettleChart(chtView); }

void TFrHomePie::resizeEvent(QResizeEvent* e) {
  TFrHomeParent::resizeEvent(e);
  chtView->setGeometry(2, 30, std::max(0, width() - 4), std::max(0, height() - 32));
}

// ---------------------------------------------------------------- TFrHomeLine

TFrHomeLine::TFrHomeLine(QWidget* AOwner)
    : TFrHomeParent(AOwner), chtView(NewChartView(this)), AxisY(new QValueAxis), AxisX(new QCategoryAxis) {
  QChart* c = chtView->chart();
  c->legend()->setVisible(false);
  QFont bold = AxisY->labelsFont();
  bold.setBold(true);
  bold.setPointSize(8);
  AxisY->setLabelsFont(bold);
  AxisX->setLabelsFont(bold);
  AxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  AxisY->setMin(0);
  AxisY->setLabelFormat("%.0f");
  c->addAxis(AxisX, Qt::AlignBottom);
  c->addAxis(AxisY, Qt::AlignLeft);
  for (int i = 0; i < kSeries; ++i) {
    Series[i] = new QSplineSeries;
    Series[i]->setPointsVisible(true);
    c->addSeries(Series[i]);
    Series[i]->attachAxis(AxisX);
    Series[i]->attachAxis(AxisY);
    lblLegend[i] = new QLabel(this);
    lblLegend[i]->setObjectName(QString("lblLegend%1").arg(i + 1));
    lblLegend[i]->setTextFormat(Qt::PlainText);
    lblLegend[i]->hide();
  }
  connect(c, &QChart::plotAreaChanged, this, [this] { PlaceDayTicks(); }, Qt::QueuedConnection);
}

void TFrHomeLine::SetData(const ISuperObject& zData) {
  TFrHomeParent::SetData(zData);
  AddCaption(QString::fromStdString(TJons::S(zData, "h_Caption")), static_cast<int>(TJons::IV(zData, "h_ImgIdx")));
  for (int i = 0; i < kSeries; ++i) {
    const QColor c = i == 0 ? QApplication::palette().color(QPalette::Highlight) : SeriesColor(i - 1);
    QPen pen(c, 2);
    Series[i]->setPen(pen);
    Series[i]->setColor(c);
    // the label's own style, which outranks the skin's sheet
    lblLegend[i]->setStyleSheet(QString("color: %1;").arg(c.name()));
  }
  OpenWait();
}

std::vector<THomeRead> TFrHomeLine::Requests() const { return {HomeData(FHWData, DaysAgo(30), Today())}; }

namespace {

// Every curve, caption and the first curve's days worked out from the
// answer, touching no widget.
struct TLineFill {
  ISuperObject Data;
  QList<QPointF> Points[TFrHomeLine::kSeries];
  QString Legend[TFrHomeLine::kSeries];
  bool Shown[TFrHomeLine::kSeries] = {};
  std::vector<QDate> Days;
  double Top = 0;
  int Count = 0;
};

std::shared_ptr<TLineFill> LineFill(const ISuperObject& zDef, const std::vector<ISuperObject>& zAnswers) {
  auto out = std::make_shared<TLineFill>();
  const ISuperObject a = zAnswers.empty() ? ISuperObject() : zAnswers[0];
  out->Data = a.IsObject() ? a.O(TJons::S(zDef, "h_ID")) : ISuperObject();
  const ISuperObject& data = out->Data;
  if (!data.IsArray()) return out;
  for (int i = 0; i < TFrHomeLine::kSeries && i < static_cast<int>(data.Length()); ++i) {
    const ISuperObject s = data.At(i);
    out->Legend[i] = QString::fromStdString(TJons::S(s, "Cpt"));
    out->Shown[i] = true;
    const ISuperObject pts = s.A("Data");
    if (!pts.IsArray()) continue;
    int x = 0;
    out->Points[i].reserve(static_cast<qsizetype>(pts.Length()));
    for (const ISuperObject& p : pts) {
      const double v = TJons::DV(p, "NUM");
      out->Points[i].append(QPointF(x, v));
      out->Top = std::max(out->Top, v);
      if (i == 0) out->Days.push_back(QDate::fromString(QString::fromStdString(TJons::S(p, "Date")), "yyyy-MM-dd"));
      ++x;
    }
    out->Count = std::max(out->Count, x);
  }
  return out;
}

}  // namespace

TFrHomeParent::TPrepareFn TFrHomeLine::Preparer() const {
  return [def = FHWData](const std::vector<ISuperObject>& zAnswers) {
    return std::static_pointer_cast<void>(LineFill(def, zAnswers));
  };
}

void TFrHomeLine::Fill(const std::vector<ISuperObject>& zAnswers) {
  // every curve, label and axis worked out first (on the page's task as a
  // rule), then each given to the chart in one call
  std::shared_ptr<TLineFill> fill = TakePrepared<TLineFill>();
  if (!fill) fill = LineFill(FHWData, zAnswers);
  FData = fill->Data;
  FDays = std::move(fill->Days);
  const double top = fill->Top;
  const int count = fill->Count;
  PlaceDayTicks();
  for (int i = 0; i < kSeries; ++i) {
    Series[i]->replace(fill->Points[i]);
    lblLegend[i]->setText(fill->Legend[i]);
    lblLegend[i]->setVisible(fill->Shown[i]);
  }
  AxisX->setRange(0, std::max(1, count - 1));
  // the rounded range worked out aside, then given to the axis once: the
  // axis lays its labels out at each change of its range
  QValueAxis nice;
  nice.setTickCount(AxisY->tickCount());
  nice.setRange(0, top > 0 ? top * 1.1 : 4);
  nice.applyNiceNumbers();
  AxisY->setTickCount(nice.tickCount());
  AxisY->setRange(nice.min(), nice.max());
  resizeEvent(nullptr);
  CloseWait();
}

void TFrHomeLine::Settle() {
  SettleChart(chtView);
  // a plot that changed size places its day labels (queued to this widget),
  // which the chart then works out in turn
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  SettleChart(chtView);
}

void TFrHomeLine::PlaceDayTicks() {
  // the axis' width: the plot's once the chart has laid it out, else the
  // view's less the value labels' usual room
  const QRectF plot = chtView->chart()->plotArea();
  const int width = plot.width() > 0 ? static_cast<int>(plot.width()) : std::max(0, chtView->width() - 60);
  const QFontMetrics fm(AxisX->labelsFont());
  const auto ticks = THomeModel::DayTicks(
      FDays, width, [&fm](const std::string& l) { return fm.horizontalAdvance(QString::fromStdString(l)); });
  // the days and the room stay the same from one refresh to the next within
  // a day: the axis keeps its labels then (each change lays every label out
  // again)
  const QStringList shownTicks = AxisX->categoriesLabels();
  bool sameTicks = shownTicks.size() == static_cast<qsizetype>(ticks.size());
  for (size_t i = 0; sameTicks && i < ticks.size(); ++i)
    sameTicks = shownTicks[static_cast<qsizetype>(i)].toStdString() == ticks[i].Label &&
                AxisX->endValue(shownTicks[static_cast<qsizetype>(i)]) == ticks[i].X;
  if (sameTicks) return;
  for (const QString& l : shownTicks) AxisX->remove(l);
  for (const auto& t : ticks) AxisX->append(QString::fromStdString(t.Label), t.X);
}

void TFrHomeLine::resizeEvent(QResizeEvent* e) {
  if (e) TFrHomeParent::resizeEvent(e);
  int x = std::max(120, width() / 3);
  for (QLabel* l : lblLegend) {
    if (!l->isVisible()) continue;
    const int w = l->sizeHint().width();
    l->setGeometry(x, 6, w, 20);
    x += w + 10;
  }
  chtView->setGeometry(2, 30, std::max(0, width() - 4), std::max(0, height() - 32));
}
