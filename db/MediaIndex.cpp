/*
 * Reads every media row once, ordered by AutoInc, into media_, and records for each person id the
 * positions of that person's rows. Each lookup then copies the records out with no further query.
 */
#include "db/MediaIndex.h"

#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Sqlite.h"

TMediaIndex::TMediaIndex(TAhnenDB& db) {
  // In the order of the single query, so that each person's share comes
  // out as its own query gives it.
  TStatement st(db.Connection(),
                "SELECT " + MediaColumns() + " FROM " + TableName(TableId::Media) + " ORDER BY \"AutoInc\"");
  while (st.Step()) {
    TMedia m;
    readMedia(st, m);
    if (m.Id <= 0) continue;
    const auto id = static_cast<std::size_t>(m.Id);
    // ofPerson_ grows to the highest person id seen; rows with an id of 0 or less were skipped
    // above.
    if (id >= ofPerson_.size()) ofPerson_.resize(id + 1);
    ofPerson_[id].push_back(static_cast<int>(media_.size()));
    media_.push_back(std::move(m));
  }
}

std::unique_ptr<TMediae> TMediaIndex::Mediae(int id) const {
  auto mediae = std::make_unique<TMediae>();
  if (id > 0 && static_cast<std::size_t>(id) < ofPerson_.size())
    for (int row : ofPerson_[static_cast<std::size_t>(id)])
      mediae->Insert(std::make_unique<TMedia>(media_[static_cast<std::size_t>(row)]));
  return mediae;
}

void TMediaIndex::Fill(TPersonDetail& person) const {
  // A list that is already loaded, and possibly edited, is left untouched.
  if (!person.mediaeLoaded()) person.setMediae(Mediae(person.Id));
}
