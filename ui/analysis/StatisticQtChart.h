// The Qt Charts side of a statistic: a TStatisticChart (series, points,
// titles, axis maximum) made into a QChart in one of the display kinds, and
// that chart drawn into a rectangle of any painter (a printed page, a PDF).
// Drawing lays the chart out at the rectangle's size in millimetres at
// screen resolution, so its text keeps the size it has on screen.
#pragma once

#include <QRectF>
#include <QStringList>

#include "analysis/StatisticChart.h"

class QChart;
class QPainter;
class QString;

// The display kinds the user can choose; only smoothed curves are refused
// for printing with many points.
enum TChartKind : int { ckBars = 0, ckLines = 1, ckSmoothed = 2 };
// "Säulen", "Linien", "Geglättete Kurven", by kind.
const QStringList& ChartKindNames();

// Replaces the series, axes and titles of chart. width: the chart's width in
// pixels, which decides the labels under the points: the long ones side by
// side where they fit, else the short ones, else the short ones upright
// (0: not known, the labels are chosen by their length alone). Pointing at
// a point shows its long label and value.
void FillQChart(QChart& chart, const TStatisticChart& data, int kind, double width = 0);
// The chart's title: the statistic's title, the selection line below it.
QString ChartTitle(const TStatisticChart& data);
// A new chart of data drawn into target; mmWide is the target's width in
// millimetres (the scale of its text).
void DrawStatisticChart(QPainter& painter, const QRectF& target, double mmWide, const TStatisticChart& data, int kind);
