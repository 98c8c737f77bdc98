// search_bench: times the quick search and the extended search on a
// synthetic database of 100,000 persons. Run on demand; it prints figures
// and never fails on them.
//   search_bench [--persons N] [--keep DIR]
// --keep leaves the database in DIR; a later run with the same DIR skips
// the insert.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <unistd.h>

#include "bench/SyntheticDb.h"
#include "core/FileHelpers.h"
#include "core/Host.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/ExtendedSearch.h"
#include "db/QuickSearch.h"

namespace {

using Clock = std::chrono::steady_clock;

// The best of a few runs, in milliseconds: the figure a warm cache gives
// while the user types.
template <class F>
double BestMillis(F&& run, std::size_t& hits) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto started = Clock::now();
    hits = run();
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - started).count());
  }
  return best;
}

void Line(const std::string& what, double ms, std::size_t hits, const char* target) {
  std::cout << std::left << std::setw(52) << what << std::right << std::setw(9) << std::fixed << std::setprecision(2)
            << ms << " ms  " << std::setw(6) << hits << " hits   (target " << target << ")\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  TSyntheticSize size;
  std::string keep;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--persons") size.persons = std::atoi(value), size.marriages = size.persons * 45 / 100, ++i;
    else if (a == "--keep") keep = value, ++i;
  }
  std::string base = keep;
  if (base.empty()) {
    std::string templ = (std::filesystem::temp_directory_path() / "orvelin-search-bench-XXXXXX").string();
    if (!::mkdtemp(templ.data())) return 1;
    base = templ;
  }
  base = IncludeTrailingSeparator(base);
  ::setenv("XDG_CONFIG_HOME", (base + "config").c_str(), 1);
  TPlainHost host(false);
  SetHost(&host);
  try {
    std::string project = base + "db/Orvelin.ov";
    if (keep.empty() || !FileExists(project)) {
      project = CreateSyntheticProject(base + "db/", "Benchmark");
      OpenProject(project);
      FillSyntheticDb(*AhnenDB, size);
      CloseProject();
    }
    OpenProject(project);
    TAhnenDB& db = *AhnenDB;
    std::cout << db.RecordCount(TableId::Person) << " persons, " << db.RecordCount(TableId::Key) << " keywords\n";
    std::size_t hits = 0;

    struct Prefix {
      int field;
      const char* text;
    };
    for (const Prefix& p : {Prefix{qfNachname, "Mü"}, Prefix{qfNachname, "Schm"}, Prefix{qfVorname, "Jo"},
                            Prefix{qfOrt, "Mün"}, Prefix{qfKeywords, "Mü"}}) {
      const std::string what = "quick " + QuickSearchFields()[static_cast<std::size_t>(p.field)] + " \"" + p.text + "\"";
      double ms = BestMillis([&] { return QuickSearch(db, p.field, p.text, 30).hits.size(); }, hits);
      Line(what + ", first 30", ms, hits, "<= 20 ms");
      ms = BestMillis([&] { return QuickSearch(db, p.field, p.text, true).hits.size(); }, hits);
      Line(what + ", up to 1000", ms, hits, "-");
    }

    TExtendedFields f;
    f.attr1 = 1;
    f.text1 = "M*er";
    f.geburtStart = "1850.00.00";
    f.geburtEnd = "1900.00.00";
    f.sort1 = 9;
    f.sort2 = 3;
    const TExtendedQuery q = BuildExtendedQuery(f);
    double ms = BestMillis([&] { return RunExtendedSearch(db, q, true).rows.size(); }, hits);
    Line("extended Nachname \"M*er\", birth 1850-1900, up to 1000", ms, hits, "<= 200 ms");
    ms = BestMillis([&] { return RunExtendedSearch(db, q, false).rows.size(); }, hits);
    Line("  the same without limit", ms, hits, "-");
    CloseProject();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  SetHost(nullptr);
  if (keep.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
  }
  return 0;
}
