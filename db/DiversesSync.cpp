/*
 * Builds the rows of the page of free-form entries and carries the typed rows back into the
 * database and the person's list. DiverseRowsFor and MarriageEntryRows plan rows whose record
 * pointers point into lists held elsewhere. WriteDiverseRows inserts, updates or deletes row by
 * row and keeps the outcome in the row itself. TakeDiverseRows, called once the writes are
 * committed, moves the created records into the person's list and drops the removed ones. Because
 * rows hold raw pointers into those lists, each list must outlive its rows.
 */
#include "db/DiversesSync.h"

#include "db/AhnenDB.h"

namespace {

// Strips spaces, tabs and the four line-break and feed characters from both ends. An empty or
// all-blank string gives an empty string, which the writer treats as no text.
std::string Trimmed(const std::string& s) {
  const char* blanks = " \t\n\v\f\r";
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace

// The names come first, each without a record. Each entry then takes the first row of its exact
// title that is still empty. Example: names {Beruf, Beruf} and three entries titled Beruf fill
// both rows and append a third row captioned Beruf. Only the first names.size() rows are searched,
// so an appended row never takes a later entry.
std::vector<TDiverseRowPlan> DiverseRowsFor(const std::vector<std::string>& names, TDiverse& entries) {
  std::vector<TDiverseRowPlan> rows;
  for (const std::string& name : names) rows.push_back({name, nullptr});
  for (const auto& entry : entries) {
    TDiverseRowPlan* row = nullptr;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // A second entry of the same name gets a row of its own, so that
      // neither is lost from sight.
      if (names[i] == entry->Title && !rows[i].record) {
        row = &rows[i];
        break;
      }
    }
    if (!row) row = &rows.emplace_back(TDiverseRowPlan{entry->Title, nullptr});
    row->record = entry.get();
  }
  return rows;
}

// Each entry is taken out of the list read for its marriage and inserted into into, so the row
// pointers stay valid as long as into lives. The third field keeps the bare title, so a save
// writes it back without the partner suffix. A partner with no record, or with an id of zero or
// less, is named by kUnknownPartner.
std::vector<TDiverseRowPlan> MarriageEntryRows(TAhnenDB& db, TPartners& partners, TDiverse& into) {
  std::vector<TDiverseRowPlan> rows;
  for (const auto& partner : partners) {
    const std::string name =
        partner->Partner && partner->Partner->Id > 0 ? partner->Partner->fullName() : std::string(kUnknownPartner);
    auto entries = db.getMarriageEntries(partner->Id);
    while (!entries->Empty()) {
      std::unique_ptr<TDiverses> entry = entries->Take(0);
      rows.push_back({entry->Title + " (Ehe mit " + name + ")", entry.get(), entry->Title});
      into.Insert(std::move(entry));
    }
  }
  return rows;
}

bool AnyRowChanged(const std::vector<TDiverseRowEdit>& rows) {
  for (const TDiverseRowEdit& r : rows)
    if (r.changed) return true;
  return false;
}

void WriteDiverseRows(TAhnenDB& db, int personId, std::vector<TDiverseRowEdit>& rows) {
  // A row with a blank text and no record is left alone. So is a row with text and a record that
  // is not marked changed.
  for (std::size_t i = rows.size(); i-- > 0;) {
    TDiverseRowEdit& row = rows[i];
    const std::string text = Trimmed(row.text);
    // The new record gets its AutoInc from insertDiverses and waits in row.created; it is not yet
    // in the person's list.
    if (!text.empty() && !row.record) {
      auto entry = std::make_unique<TDiverses>();
      entry->Id = personId;
      entry->Title = row.caption;
      entry->Text = text;
      if (row.citations) entry->Citations.push_back({TSourceField::EntryQuelle, *row.citations});
      db.insertDiverses(*entry);
      row.created = std::move(entry);
    } else if (!text.empty() && row.changed) {
      // An empty title means the caption is the title, so a configured row writes its name.
      row.record->Title = row.title.empty() ? row.caption : row.title;
      row.record->Text = text;
      // Set, not added: a save that failed before left the last ones there.
      if (row.citations) row.record->Citations = {{TSourceField::EntryQuelle, *row.citations}};
      db.updateDiverses(*row.record);
    } else if (text.empty() && row.record) {
      db.deleteDiverses(*row.record);
      row.removed = true;
    }
  }
}

void TakeDiverseRows(TPersonDetail& person, std::vector<TDiverseRowEdit>& rows) {
  TDiverse& entries = person.diverse();
  // Every row loses its changed mark here. A removed record is found in the list by its address,
  // and the unique_ptr returned by Take is dropped, which destroys it; the row then points to
  // nothing.
  for (std::size_t i = rows.size(); i-- > 0;) {
    TDiverseRowEdit& row = rows[i];
    row.changed = false;
    if (row.created) {
      row.record = row.created.get();
      entries.Insert(std::move(row.created));
    } else if (row.removed) {
      for (std::size_t k = 0; k < entries.Count(); ++k) {
        if (&entries[k] != row.record) continue;
        entries.Take(k);
        break;
      }
      row.record = nullptr;
    }
  }
}
