#include "bench/Pedigree.h"

#include <algorithm>
#include <vector>

#include "db/AhnenDB.h"

namespace {

constexpr const char* kProbandNr = "BENCH-PROBAND";

// Built from the oldest generation down: generation g has min(2^(g-1),
// 1024) persons; person i of a generation has the parents 2i and 2i+1 of
// the one above while they exist.
int BuildPedigree(TAhnenDB& db) {
  constexpr int kGenerations = 20, kWidth = 1024;
  auto tx = db.Transaction();
  std::vector<int> above;  // the generation above, in order
  for (int g = kGenerations; g >= 1; --g) {
    const int count = std::min(1 << std::min(g - 1, 20), kWidth);
    std::vector<int> generation;
    for (int i = 0; i < count; ++i) {
      const std::size_t f = 2 * static_cast<std::size_t>(i);
      const int vater = f < above.size() ? above[f] : 0;
      const int mutter = f + 1 < above.size() ? above[f + 1] : 0;
      generation.push_back(InsertBenchPerson(db, "G" + std::to_string(g) + "-" + std::to_string(i), i % 2, vater,
                                             mutter, g == 1 ? kProbandNr : ""));
    }
    above = std::move(generation);
  }
  tx->Commit();
  return above.front();
}

}  // namespace

int InsertBenchPerson(TAhnenDB& db, const std::string& vorname, int sex, int vater, int mutter, const std::string& nr) {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = "Ahnherr";
  p.Geschlecht = sex;
  p.Vater = vater;
  p.Mutter = mutter;
  p.Geburt = "1900.01.01";
  p.Beruf = "Landwirt";
  p.KarteiNr = nr;
  db.insert(p);
  return p.Id;
}

int PedigreeProband(TAhnenDB& db) {
  const int proband = db.findByKarteiNr(kProbandNr);
  return proband != 0 ? proband : BuildPedigree(db);
}
