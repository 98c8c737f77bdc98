// The statistics window's computation without the window: the eight entries
// in the window's order, the statistic of an entry, and one computation
// over a person set ("&Berechnen": the walk, the chart filled, the
// selection line and the birth bounds in the titles). The window, the
// printout and ovtool all compute through ComputeStatistic.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/ParseAll.h"
#include "analysis/StatisticChart.h"
#include "analysis/StatisticType.h"

class TAhnenDB;

inline constexpr const char* kLowestBirth = "0000.01.01";
inline constexpr const char* kHighestBirth = "2999.12.31";

// "Berücksichtigte Personen"
enum class TStatisticSet { Gesamt, Vorfahren, Nachkommen };

struct TStatisticRequest {
  int entry = 0;  // 0 to 7, as StatisticEntries(); any other counts as 0
  TStatisticSet set = TStatisticSet::Gesamt;
  int startId = 0;
  std::string startLabel;             // the start person's label, for the selection line
  std::string lower = kLowestBirth;   // "Geburt nach"
  std::string upper = kHighestBirth;  // "Geburt vor"
  TParseAll::TIncluded included;      // the whole database only: which ids count
};

struct TStatisticResult {
  std::unique_ptr<TStatisticType> statistic;
  TStatisticChart chart;
};

// "Sterbealter über Jahrzent" ... "Kinder pro Familie", "Nachnamen (Häufigkeit)", "Vornamen (Häufigkeit)".
const std::vector<std::string>& StatisticEntries();
// "Kinder pro Familie" reads the families person by person here; over the
// whole database ComputeStatistic reads them all at once.
std::unique_ptr<TStatisticType> MakeStatistic(int entry, TAhnenDB& db, const std::string& titel);
// titel: the database title. Errors of reading pass on. run hears the
// progress of the walk; when it says stop, TStatisticStopped comes out.
TStatisticResult ComputeStatistic(TAhnenDB& db, const TStatisticRequest& request, const std::string& titel,
                                  IRunProgress& run = UnwatchedRun());
// "&Datenmenge": counts mode on or off, the chart filled again.
void ToggleCountsMode(TStatisticResult& result);
