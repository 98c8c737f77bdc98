/*
 * Turns a TStatisticChart into Qt Charts objects. FillQChart clears a chart, picks the category
 * axis and its labels through FitLabels from the available width, sets a value axis with about
 * five ticks, and adds one bar set or one line per series. Hovering a bar or point shows a tooltip
 * built from a shared copy of the data, so the tips stay valid after the caller's data is gone.
 * DrawStatisticChart builds a throwaway scene at screen scale, fills a chart in it and renders
 * that chart into a painter's rectangle.
 */
#include "ui/analysis/StatisticQtChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QSplineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "render/QtCanvas.h"
#include "ui/widgets/QtText.h"

namespace {

// Long labels ("1850-9") while they fit below the points, else the short
// key labels ("Jan", "65"): the characters of all labels together.
constexpr std::size_t kMostLabelCharacters = 80;

// The widest label counts for every label: 8 labels of at most 10 characters give 80 and still
// fit, while 9 such labels give 90 and do not.
bool LongLabelsFit(const TStatisticChart& data) {
  std::size_t widest = 0;
  for (const std::string& label : data.labels) widest = std::max(widest, static_cast<std::size_t>(ToQ(label).size()));
  return widest * data.labels.size() <= kMostLabelCharacters;
}

// How the category labels are shown: long or key labels, their angle in degrees (-90 is upright),
// and the step between labelled points.
struct TLabelFit {
  bool longLabels;
  int angle;
  int every = 1;  // a label under every so many points
};

// The step of 1, 2 or 5 times a power of ten at or above at least.
int NiceStep(double atLeast) {
  // Tries 1, 2, 5, 10, 20, 50 and so on in turn: NiceStep(3.4) is 5, NiceStep(12) is 20, and any
  // value up to 1 gives 1.
  for (int power = 1;; power *= 10)
    for (int step : {1, 2, 5})
      if (step * power >= atLeast) return step * power;
}

TLabelFit FitLabels(const TStatisticChart& data, double width, const QFont& font) {
  const bool longByLength = LongLabelsFit(data);
  // Equal lists mean there is no short form; such labels are taken as words that may be turned
  // upright.
  const bool words = data.labels == data.keyLabels;
  // Without a width, the choice rests on character counts alone: long labels when they fit,
  // otherwise key labels, upright only for words.
  if (width <= 0) return {longByLength, !longByLength && words ? -90 : 0};
  const QFontMetricsF metrics(font);
  const auto widest = [&](const std::vector<std::string>& labels) {
    double w = 0;
    for (const std::string& label : labels) w = std::max(w, metrics.horizontalAdvance(ToQ(label)));
    return w + 8;  // a little room between neighbours
  };
  // The plot takes about four fifths of the chart's width.
  const double category = width * 0.8 / std::max(1, data.PointCount());
  // Long labels are tried first, then key labels; each fits when its widest label, plus 8 pixels,
  // fits in one point's room.
  if (widest(data.labels) <= category) return {true, 0};
  if (widest(data.keyLabels) <= category) return {false, 0};
  // Names are all shown, upright; years and ages read as well from every
  // fifth or tenth label, side by side.
  if (words) return {false, -90};
  // Key labels 150 pixels wide on 64-pixel points need a step of at least 2.34, so every fifth
  // point is labelled.
  return {false, 0, NiceStep(widest(data.keyLabels) / category)};
}

// "1850-9: 74"; the values of every series at the point.
QString PointTip(const TStatisticChart& data, int point) {
  // A point outside the chart gives an empty tip, which ShowTip turns into hiding the tooltip.
  if (point < 0 || point >= data.PointCount()) return {};
  QString tip = ToQ(data.labels[static_cast<std::size_t>(point)]);
  for (const TChartSeries& s : data.series) {
    // A series shorter than the point is left out of the tip.
    if (static_cast<std::size_t>(point) >= s.values.size()) continue;
    // An unnamed series shows its value alone; values keep up to six significant digits.
    tip += QStringLiteral("\n") + (s.legend.empty() ? QString() : ToQ(s.legend) + QStringLiteral(": ")) +
           QString::number(s.values[static_cast<std::size_t>(point)], 'g', 6);
  }
  return tip;
}

void ShowTip(const QString& tip, bool on) {
  if (on && !tip.isEmpty()) QToolTip::showText(QCursor::pos(), tip);
  else QToolTip::hideText();
}

// A tick every 1, 2 or 5 times a power of ten, about five up the axis.
double TickInterval(double maximum) {
  // A maximum below 1 is treated as 1. For 340, the raw step is 68 and the power is 10; 10, 20 and
  // 50 all fall short, so the fallback returns 100.
  const double raw = std::max(maximum, 1.0) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double step : {1.0, 2.0, 5.0})
    if (step * power >= raw) return step * power;
  return 10 * power;
}

}  // namespace

// The order matches TChartKind, so a combo box index can be used as a kind.
const QStringList& ChartKindNames() {
  static const QStringList names{QStringLiteral("Säulen"), QStringLiteral("Linien"),
                                 QStringLiteral("Geglättete Kurven")};
  return names;
}

QString ChartTitle(const TStatisticChart& data) {
  // Both titles are HTML-escaped because the chart shows its title as rich text, where <br> breaks
  // the line.
  QString title = ToQ(data.statisticTitle).toHtmlEscaped();
  if (!data.selectionTitle.empty()) title += QStringLiteral("<br>") + ToQ(data.selectionTitle).toHtmlEscaped();
  return title;
}

void FillQChart(QChart& chart, const TStatisticChart& data, int kind, double width) {
  // removeAllSeries deletes the series, but a removed axis goes back to the caller, hence the
  // delete here.
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setTitle(ChartTitle(data));

  // The font of a default axis stands in for the new axis's label font when the labels are
  // measured.
  const QFont labelFont = QBarCategoryAxis().labelsFont();
  const TLabelFit fit = FitLabels(data, width, labelFont);
  const std::vector<std::string>& labels = fit.longLabels ? data.labels : data.keyLabels;
  QAbstractAxis* categoryAxis = nullptr;
  // When every point is labelled, a bar-category axis is enough; otherwise a value-based category
  // axis places labels at chosen points.
  if (fit.every == 1) {
    auto* all = new QBarCategoryAxis;
    QStringList categories;
    for (int p = 0; p < data.PointCount(); ++p) categories << ToQ(labels[static_cast<std::size_t>(p)]);
    all->append(categories);
    categoryAxis = all;
  } else {
    // Bars and points stand at 0, 1, 2 ...; a label on every so many.
    auto* some = new QCategoryAxis;
    // Half a unit on each side lines the axis up with the bars and points at 0 to PointCount-1.
    some->setRange(-0.5, data.PointCount() - 0.5);
    some->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Labels go at 0, every, 2*every and so on: with a step of 5 and 23 points, at 0, 5, 10, 15
    // and 20.
    for (int p = 0; p < data.PointCount(); p += fit.every) some->append(ToQ(labels[static_cast<std::size_t>(p)]), p);
    some->setGridLineVisible(false);
    categoryAxis = some;
  }
  categoryAxis->setTitleText(ToQ(data.categoryAxisTitle));
  categoryAxis->setLabelsAngle(fit.angle);
  // The tips need the figures after this call.
  const auto shared = std::make_shared<TStatisticChart>(data);
  auto* valueAxis = new QValueAxis;
  // Ticks are anchored at 0 and spaced by TickInterval, up to the statistic's axis maximum.
  valueAxis->setRange(0, data.axisMaximum);
  valueAxis->setTitleText(ToQ(data.valueAxisTitle));
  valueAxis->setLabelFormat(QStringLiteral("%g"));
  valueAxis->setTickType(QValueAxis::TicksDynamic);
  valueAxis->setTickAnchor(0);
  valueAxis->setTickInterval(TickInterval(data.axisMaximum));
  chart.addAxis(categoryAxis, Qt::AlignBottom);
  chart.addAxis(valueAxis, Qt::AlignLeft);

  bool anyLegend = false;
  // Bars put one bar set per series into a single bar series; any other kind draws one line per
  // series, and ckSmoothed draws splines.
  if (kind == ckBars) {
    auto* bars = new QBarSeries;
    for (const TChartSeries& s : data.series) {
      auto* set = new QBarSet(ToQ(s.legend));
      for (double v : s.values) *set << v;
      set->setColor(TQtCanvas::ToQColor(s.color));
      set->setBorderColor(TQtCanvas::ToQColor(s.color).darker(130));
      // The set is the connection's context, so the connection ends with the set, and the lambda
      // keeps the shared copy alive until then.
      QObject::connect(set, &QBarSet::hovered, set,
                       [shared](bool on, int point) { ShowTip(PointTip(*shared, point), on); });
      bars->append(set);
      anyLegend = anyLegend || !s.legend.empty();
    }
    chart.addSeries(bars);
    bars->attachAxis(categoryAxis);
    bars->attachAxis(valueAxis);
  } else {
    for (const TChartSeries& s : data.series) {
      QLineSeries* line = kind == ckSmoothed ? new QSplineSeries : new QLineSeries;
      line->setName(ToQ(s.legend));
      // Points stand at x = 0, 1, 2 and so on, the positions the category axis uses.
      for (std::size_t p = 0; p < s.values.size(); ++p) line->append(static_cast<double>(p), s.values[p]);
      QPen pen(TQtCanvas::ToQColor(s.color));
      pen.setWidthF(2);
      line->setPen(pen);
      line->setPointsVisible(true);
      line->setMarkerSize(5);
      QObject::connect(line, &QXYSeries::hovered, line, [shared](const QPointF& at, bool on) {
        // The hover position is rounded to the nearest point index.
        ShowTip(PointTip(*shared, static_cast<int>(std::lround(at.x()))), on);
      });
      chart.addSeries(line);
      line->attachAxis(categoryAxis);
      line->attachAxis(valueAxis);
      anyLegend = anyLegend || !s.legend.empty();
    }
  }
  // The legend shows only when at least one series has a name.
  chart.legend()->setVisible(anyLegend);
  chart.legend()->setAlignment(Qt::AlignBottom);
}

void DrawStatisticChart(QPainter& painter, const QRectF& target, double mmWide, const TStatisticChart& data, int kind) {
  // A target with no width or height draws nothing.
  if (target.width() <= 0 || target.height() <= 0) return;
  // Screen pixels of 1/96 inch: the chart's fonts come out at their size.
  const double width = mmWide / 25.4 * 96;
  const QSizeF size(width, width * target.height() / target.width());
  QGraphicsScene scene;
  auto* chart = new QChart;  // the scene owns it
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  FillQChart(*chart, data, kind, size.width());
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), size));
  // Activating the layout places the title, axes and plot at this size before rendering.
  if (chart->layout()) chart->layout()->activate();
  scene.setSceneRect(QRectF(QPointF(0, 0), size));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The chart, laid out at screen scale, is scaled into target with its proportions kept; the save
  // and restore undo the antialiasing hint afterwards.
  scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
  painter.restore();
}
