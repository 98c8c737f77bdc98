// register_print_bench: times the registers, lists, cards and the printed
// local family book on a synthetic database of 100,000 persons, each from
// its search to the last page of its PDF:
// - the birth, death and marriage registers with an empty search text (all
//   persons or marriages, up to each register's limit), the place list and
//   the name list of all persons, the calendar of all births (target: at
//   most 10 s each);
// - the local family book of the most frequent surname, ordered by date
//   (at most 20 s);
// - index cards of 1,000 persons spread over the ids (at most 20 s);
// - the family book's search and ordering of all persons (no target).
// Run on demand; it prints figures and never fails on them.
//   register_print_bench [--persons N] [--keep DIR]
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "print/FrequencyListPrinter.h"
#include "print/ListPrinters.h"
#include "print/OfbPrinter.h"
#include "print/PagePrinter.h"
#include "print/SearchListPrinter.h"
#include "render/PdfTarget.h"

namespace {

void Line(const std::string& what, double s, const std::string& target) { ::Line(what, s, "s", target, 60, 2); }

struct TTimed {
  double seconds;
  int pages;
  std::string status;
};

// Searches (when the list searches) and prints into a PDF.
TTimed SearchAndPrint(TListPrinter& printer, const std::string& path) {
  const auto started = Clock::now();
  std::string status;
  if (auto* searching = dynamic_cast<TSearchListPrinter*>(&printer)) status = searching->Search(UnwatchedRun());
  const TPrintJobSettings settings = printer.JobSettings(false, "Sonntag, 13. Dezember 2026");
  TPdfTarget pdf(path, TPageSetup{}, settings.title);
  TPagePrinter pagePrinter(pdf);
  pagePrinter.SetSettings(settings);
  printer.Run(pagePrinter, UnwatchedRun());
  return {Seconds(started), pagePrinter.PageNumber(), status};
}

void Report(const std::string& what, const TTimed& t, const std::string& target) {
  Line(what + " (" + std::to_string(t.pages) + " pages; " + t.status + ")", t.seconds, target);
}

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-register-bench", nullptr, [&](TBenchRun& run) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    const int persons = AhnenDB->RecordCount(TableId::Person);
    std::cout << persons << " persons, " << AhnenDB->RecordCount(TableId::Ehe) << " marriages\n";

    for (const char* list : {"geburtsregister", "sterberegister", "heiratsregister", "ortsliste", "namensliste"}) {
      std::unique_ptr<TListPrinter> printer = MakeListPrinter(list, *AhnenDB, *Config);
      Report(list, SearchAndPrint(*printer, run.dir + list + ".pdf"), "<= 10 s");
    }
    Config->DruckFotoalbum.SetDeathDays(false);
    Config->DruckFotoalbum.SetJubilees(jubAlle);
    std::unique_ptr<TListPrinter> calendar = MakeListPrinter("kalender", *AhnenDB, *Config);
    Report("kalender, all births", SearchAndPrint(*calendar, run.dir + "kalender.pdf"), "<= 10 s");

    // the most frequent surname, as the name list sorted by frequency finds it
    TNameListPrinter names(*AhnenDB, *Config);
    names.SetFields(true, false, false);
    names.SetSortByFrequency(true);
    names.Search(UnwatchedRun());
    const std::string surname = names.Entries().front().name;
    TOfbPrinter ofb(*AhnenDB, *Config);
    ofb.criteria.name = surname;
    ofb.criteria.nameMode = mmEqual;
    const TTimed book = SearchAndPrint(ofb, run.dir + "ofb.pdf");
    Report("ofb of \"" + surname + "\" (" + std::to_string(names.Entries().front().count) + " bearers, " +
               std::to_string(ofb.Passes()) + " passes)",
           book, "<= 20 s");

    // every person: the ordering by date over the whole database
    TOfbPrinter everyone(*AhnenDB, *Config);
    const auto started = Clock::now();
    const std::string found = everyone.Search(UnwatchedRun());
    Line("ofb search of all persons, ordered by date (" + found + " " + std::to_string(everyone.Passes()) + " passes)",
         Seconds(started), "-");

    std::unique_ptr<TListPrinter> cards = MakeListPrinter("karteikarte", *AhnenDB, *Config);
    std::vector<int> ids;
    for (int i = 0; i < 1000; ++i) ids.push_back(1 + static_cast<int>(static_cast<long long>(i) * persons / 1000));
    cards->SetPersons(ids);
    Report("karteikarte, 1,000 persons", SearchAndPrint(*cards, run.dir + "karten.pdf"), "<= 20 s");
    std::cout << "peak memory " << PeakRssMb() << " MB\n";
    CloseProject();
  });
}
