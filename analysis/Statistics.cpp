#include "analysis/Statistics.h"

#include "analysis/DbStatFamilies.h"
#include "analysis/LoadedStatFamilies.h"
#include "analysis/ParseNachkommen.h"
#include "analysis/ParseVorfahren.h"
#include "analysis/StatGeburtenJahr.h"
#include "analysis/StatGeburtenZeit.h"
#include "analysis/StatKinderProFamilie.h"
#include "analysis/StatLebensalter.h"
#include "analysis/StatLebensalterVerteilung.h"
#include "db/AhnenDB.h"
#include "analysis/StatLebensalterZeit.h"
#include "analysis/StatNamen.h"
#include "analysis/StatisticTexts.h"

const std::vector<std::string>& StatisticEntries() {
  static const std::vector<std::string> entries{
      "Sterbealter über Jahrzent", "Sterbealterverteilung", "Sterbealter (Durchschnitt)", "Geburten pro Jahrzent",
      "Geburten übers Jahr",       "Kinder pro Familie",    "Nachnamen (Häufigkeit)",     "Vornamen (Häufigkeit)"};
  return entries;
}

std::unique_ptr<TStatisticType> MakeStatistic(int entry, TAhnenDB& db, const std::string& titel) {
  switch (entry) {
    case 1: return std::make_unique<TStatLebensalterVerteilung>(titel);
    case 2: return std::make_unique<TStatLebensalter>(titel);
    case 3: return std::make_unique<TStatGeburtenZeit>(titel);
    case 4: return std::make_unique<TStatGeburtenJahr>(titel);
    case 5: return std::make_unique<TStatKinderProFamilie>(std::make_unique<TDbStatFamilies>(db), titel);
    case 6: return std::make_unique<TStatNamen>(titel, false);
    case 7: return std::make_unique<TStatNamen>(titel, true);
    default: return std::make_unique<TStatLebensalterZeit>(titel);
  }
}

TStatisticResult ComputeStatistic(TAhnenDB& db, const TStatisticRequest& request, const std::string& titel,
                                  IRunProgress& run) {
  TStatisticResult result;
  const TLoadedStatFamilies* read = nullptr;
  if (request.entry == 5 && request.set == TStatisticSet::Gesamt) {
    // The families of every person, read at once; the walk goes over the
    // same persons without reading the table again.
    auto families = std::make_unique<TLoadedStatFamilies>(db);
    read = families.get();
    result.statistic = std::make_unique<TStatKinderProFamilie>(std::move(families), titel);
  } else {
    result.statistic = MakeStatistic(request.entry, db, titel);
  }
  TStatisticType& statistic = *result.statistic;
  std::unique_ptr<TParseStrategy> walk;
  switch (request.set) {
    case TStatisticSet::Gesamt: walk = std::make_unique<TParseAll>(db, statistic, request.included, read); break;
    case TStatisticSet::Vorfahren: walk = std::make_unique<TParseVorfahren>(db, statistic); break;
    case TStatisticSet::Nachkommen: walk = std::make_unique<TParseNachkommen>(db, statistic); break;
  }
  walk->Watch(run, request.set == TStatisticSet::Gesamt ? db.RecordCount(TableId::Person) : 0);
  walk->Collect(request.startId, request.lower, request.upper);
  statistic.CountsMode = false;
  statistic.TitleSuffix = BirthBoundsTitle(request.lower, request.upper);
  statistic.PrepareChart(result.chart);
  statistic.Fill(result.chart);
  result.chart.selectionTitle = SelectionLine(request.set, request.startLabel);
  return result;
}

void ToggleCountsMode(TStatisticResult& result) {
  if (!result.statistic || !result.statistic->HasCountsMode()) return;
  result.statistic->CountsMode = !result.statistic->CountsMode;
  const std::string selection = result.chart.selectionTitle;
  result.statistic->Fill(result.chart);
  result.chart.selectionTitle = selection;
}
