#include "ui/analysis/StatisticQtChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QSplineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "render/QtCanvas.h"
#include "ui/widgets/QtText.h"

namespace {

// Long labels ("1850-9") while they fit below the points, else the short
// key labels ("Jan", "65"): the characters of all labels together.
constexpr std::size_t kMostLabelCharacters = 80;

bool LongLabelsFit(const TStatisticChart& data) {
  std::size_t widest = 0;
  for (const std::string& label : data.labels) widest = std::max(widest, static_cast<std::size_t>(ToQ(label).size()));
  return widest * data.labels.size() <= kMostLabelCharacters;
}

// A tick every 1, 2 or 5 times a power of ten, about five up the axis.
double TickInterval(double maximum) {
  const double raw = std::max(maximum, 1.0) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double step : {1.0, 2.0, 5.0})
    if (step * power >= raw) return step * power;
  return 10 * power;
}

}  // namespace

const QStringList& ChartKindNames() {
  static const QStringList names{QStringLiteral("Säulen"), QStringLiteral("Linien"),
                                 QStringLiteral("Geglättete Kurven")};
  return names;
}

QString ChartTitle(const TStatisticChart& data) {
  QString title = ToQ(data.statisticTitle).toHtmlEscaped();
  if (!data.selectionTitle.empty()) title += QStringLiteral("<br>") + ToQ(data.selectionTitle).toHtmlEscaped();
  return title;
}

void FillQChart(QChart& chart, const TStatisticChart& data, int kind) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setTitle(ChartTitle(data));

  QStringList categories;
  const bool longLabels = LongLabelsFit(data);
  for (int p = 0; p < data.PointCount(); ++p)
    categories << ToQ((longLabels ? data.labels : data.keyLabels)[static_cast<std::size_t>(p)]);
  auto* categoryAxis = new QBarCategoryAxis;
  categoryAxis->append(categories);
  categoryAxis->setTitleText(ToQ(data.categoryAxisTitle));
  // Words as key labels (names) that do not fit side by side stand upright.
  if (!longLabels && data.labels == data.keyLabels) categoryAxis->setLabelsAngle(-90);
  auto* valueAxis = new QValueAxis;
  valueAxis->setRange(0, data.axisMaximum);
  valueAxis->setTitleText(ToQ(data.valueAxisTitle));
  valueAxis->setLabelFormat(QStringLiteral("%g"));
  valueAxis->setTickType(QValueAxis::TicksDynamic);
  valueAxis->setTickAnchor(0);
  valueAxis->setTickInterval(TickInterval(data.axisMaximum));
  chart.addAxis(categoryAxis, Qt::AlignBottom);
  chart.addAxis(valueAxis, Qt::AlignLeft);

  bool anyLegend = false;
  if (kind == ckBars) {
    auto* bars = new QBarSeries;
    for (const TChartSeries& s : data.series) {
      auto* set = new QBarSet(ToQ(s.legend));
      for (double v : s.values) *set << v;
      set->setColor(TQtCanvas::ToQColor(s.color));
      set->setBorderColor(TQtCanvas::ToQColor(s.color).darker(130));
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
      for (std::size_t p = 0; p < s.values.size(); ++p) line->append(static_cast<double>(p), s.values[p]);
      QPen pen(TQtCanvas::ToQColor(s.color));
      pen.setWidthF(2);
      line->setPen(pen);
      line->setPointsVisible(true);
      line->setMarkerSize(5);
      chart.addSeries(line);
      line->attachAxis(categoryAxis);
      line->attachAxis(valueAxis);
      anyLegend = anyLegend || !s.legend.empty();
    }
  }
  chart.legend()->setVisible(anyLegend);
  chart.legend()->setAlignment(Qt::AlignBottom);
}

void DrawStatisticChart(QPainter& painter, const QRectF& target, double mmWide, const TStatisticChart& data, int kind) {
  if (target.width() <= 0 || target.height() <= 0) return;
  // Screen pixels of 1/96 inch: the chart's fonts come out at their size.
  const double width = mmWide / 25.4 * 96;
  const QSizeF size(width, width * target.height() / target.width());
  QGraphicsScene scene;
  auto* chart = new QChart;  // the scene owns it
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  FillQChart(*chart, data, kind);
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), size));
  if (chart->layout()) chart->layout()->activate();
  scene.setSceneRect(QRectF(QPointF(0, 0), size));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
  painter.restore();
}
