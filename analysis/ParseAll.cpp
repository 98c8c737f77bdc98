/*
 * Hands persons to Pass, either from the persons a TLoadedStatFamilies already holds or by
 * scanning the database, and applies the optional id filter on both paths.
 */
#include "analysis/ParseAll.h"

#include "analysis/LoadedStatFamilies.h"
#include "db/AhnenDB.h"
#include "db/PersonScan.h"

TParseAll::TParseAll(TAhnenDB& db, TStatisticType& statistic, TIncluded included, const TLoadedStatFamilies* read)
    : TParseStrategy(db, statistic), included_(std::move(included)), read_(read) {}

void TParseAll::Collect(int, const std::string& lower, const std::string& upper) {
  SetBounds(lower, upper);
  // One TPerson is reused for every loaded person, and only its id, sex and birth date are set.
  if (read_) {
    TPerson person;
    for (const TLoadedStatFamilies::TReadPerson& r : read_->Persons()) {
      if (included_ && !included_(r.id)) continue;
      person.Id = r.id;
      person.Geschlecht = r.sex;
      person.Geburt = r.geburt;
      Pass(person);
    }
    return;
  }
  ScanPersons(Db(), [this](const TPerson& p) {
    // An empty filter lets every person through.
    if (!included_ || included_(p.Id)) Pass(p);
  });
}
