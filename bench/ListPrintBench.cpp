// list_print_bench: times the printed genealogical lists on a synthetic
// database of 100,000 persons, each into a PDF and into the text file
// (target: at most 10 s each):
// - the ancestor list of 20 generations of the pedigree the bench adds
//   (bench/Pedigree.h);
// - the descendant list of a founder with about 5,000 descendants: the
//   person of the synthetic data whose descendants come nearest to 5,000
//   (counted as distinct persons; an entry is printed once more, marked,
//   where lines of descent meet), or a built family tree when none comes
//   near.
// Run on demand; it prints figures and never fails on them.
//   list_print_bench [--persons N] [--keep DIR]
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <queue>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/Pedigree.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "db/Sqlite.h"
#include "print/ListPrinter.h"
#include "print/ListPrinters.h"
#include "print/PagePrinter.h"
#include "print/PrintTextBuffer.h"
#include "render/PdfTarget.h"

namespace {

constexpr const char* kFounderNr = "BENCH-STAMMVATER";

void Line(const std::string& what, double s, const std::string& target) { ::Line(what, s, "s", target, 52, 2); }

// The distinct descendants of a person, counting stopped past limit.
int CountDescendants(TAhnenDB& db, int id, int limit) {
  std::unordered_set<int> seen{id};
  std::queue<int> todo;
  todo.push(id);
  while (!todo.empty() && static_cast<int>(seen.size()) <= limit) {
    std::unique_ptr<TPerson> p = db.getPerson(todo.front());
    todo.pop();
    const std::unique_ptr<TChildren> children = db.getChildren(*p);
    for (const auto& child : *children)
      if (seen.insert(child->Id).second) todo.push(child->Id);
  }
  return static_cast<int>(seen.size()) - 1;
}

// The person nearest to 5,000 descendants: descendants shrink roughly with
// later ids, so a bisection over the ids finds where they pass 5,000, and
// the ids around it are tried. 0 when none comes within 4,000 to 6,500.
int FindFounder(TAhnenDB& db, int persons, int& descendants) {
  int lo = 1, hi = persons;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    (CountDescendants(db, mid, 5000) >= 5000 ? lo : hi) = mid;
  }
  int best = 0, bestCount = 0;
  for (int id = std::max(1, lo - 40); id <= std::min(persons, lo + 40); ++id) {
    const int n = CountDescendants(db, id, 7000);
    if (std::abs(n - 5000) < std::abs(bestCount - 5000)) best = id, bestCount = n;
  }
  descendants = bestCount;
  return bestCount >= 4000 && bestCount <= 6500 ? best : 0;
}

// A founder with 5,000 descendants in generations of five children each.
int BuildFounder(TAhnenDB& db) {
  auto tx = db.Transaction();
  const int founder = InsertBenchPerson(db, "Stammvater", 0, 0, 0, kFounderNr);
  std::vector<int> parents{founder};
  int made = 0;
  while (made < 5000) {
    std::vector<int> next;
    for (int parent : parents)
      for (int c = 0; c < 5 && made < 5000; ++c, ++made)
        next.push_back(InsertBenchPerson(db, "N" + std::to_string(made), 0, parent, 0));
    parents = std::move(next);
  }
  tx->Commit();
  return founder;
}

struct TTimed {
  double seconds;
  int pages;
};

TTimed PrintPdf(const std::string& list, int proband, const std::string& path) {
  std::unique_ptr<TListPrinter> printer = MakeListPrinter(list, *AhnenDB, *Config);
  printer->SetPersons({proband});
  const auto started = Clock::now();
  const TPrintJobSettings settings = printer->JobSettings(false, "Sonntag, 13. Dezember 2026");
  TPdfTarget pdf(path, TPageSetup{}, settings.title);
  TPagePrinter pagePrinter(pdf);
  pagePrinter.SetSettings(settings);
  printer->Run(pagePrinter, UnwatchedRun());
  return {Seconds(started), pagePrinter.PageNumber()};
}

TTimed PrintText(const std::string& list, int proband, const std::string& path) {
  std::unique_ptr<TListPrinter> printer = MakeListPrinter(list, *AhnenDB, *Config);
  printer->SetPersons({proband});
  const auto started = Clock::now();
  TPrintTextBuffer text;
  TPagePrinter pagePrinter(text);
  pagePrinter.SetSettings(printer->JobSettings(true, ""));
  printer->Run(pagePrinter, UnwatchedRun());
  text.Save(path);
  int lines = 0;
  for (char ch : text.Text()) lines += ch == '\n';
  return {Seconds(started), lines};
}

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-list-bench", nullptr, [&](TBenchRun& run) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    TAhnenDB& db = *AhnenDB;
    const int persons = db.RecordCount(TableId::Person);
    Config->DruckBaumList.maxGen = 20;

    auto started = Clock::now();
    const int proband = PedigreeProband(db);
    int descendants = 0;
    int founder = FindFounder(db, persons, descendants);
    const bool built = founder == 0;
    if (built) {
      founder = db.findByKarteiNr(kFounderNr);
      if (founder == 0) founder = BuildFounder(db);
      descendants = CountDescendants(db, founder, 100000);
    }
    std::cout << persons << " persons; proband " << proband << " (11,262 ancestors over 20 generations), founder "
              << founder << " (" << descendants << " descendants, " << (built ? "built" : "found") << ") in "
              << Seconds(started) << " s\n";

    const TTimed ancPdf = PrintPdf("vorfahrenliste", proband, run.dir + "vorfahren.pdf");
    Line("ancestor list, 20 generations, PDF (" + std::to_string(ancPdf.pages) + " pages)", ancPdf.seconds, "<= 10 s");
    const TTimed ancText = PrintText("vorfahrenliste", proband, run.dir + "vorfahren.txt");
    Line("ancestor list, 20 generations, text (" + std::to_string(ancText.pages) + " lines)", ancText.seconds,
         "<= 10 s");
    Config->DruckBaumList.maxGen = 50;
    const TTimed descPdf = PrintPdf("nachkommenliste", founder, run.dir + "nachkommen.pdf");
    Line("descendant list, PDF (" + std::to_string(descPdf.pages) + " pages)", descPdf.seconds, "<= 10 s");
    const TTimed descText = PrintText("nachkommenliste", founder, run.dir + "nachkommen.txt");
    Line("descendant list, text (" + std::to_string(descText.pages) + " lines)", descText.seconds, "<= 10 s");
    std::cout << "peak memory " << PeakRssMb() << " MB\n";
    CloseProject();
  });
}
