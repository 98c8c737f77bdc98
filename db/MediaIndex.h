// The media of the whole database, read in one pass, handing out each
// person's media exactly as TAhnenDB::getMediae would read them (the same
// rows in the same order). For runs that visit every person (the family
// book), where a query per person costs more than the page it serves.
#pragma once

#include <memory>
#include <vector>

#include "db/Person.h"

class TAhnenDB;

class TMediaIndex {
 public:
  explicit TMediaIndex(TAhnenDB& db);

  std::unique_ptr<TMediae> Mediae(int id) const;
  // Gives the person its media where they are not loaded yet.
  void Fill(TPersonDetail& person) const;

 private:
  std::vector<TMedia> media_;              // by "AutoInc"
  std::vector<std::vector<int>> ofPerson_;  // id -> rows of media_
};
