/*
 * Reads the life columns of every person in one query in id order, giving empty dates the kNoDate
 * placeholder and turning death details and contact fields into flags that SQL computes. A second
 * query over the free-form entries collects, in sorted order, the ids whose entry IsEmailEntry
 * accepts. Each row is then marked as reachable by a binary search instead of one query per
 * person.
 */
#include "db/PersonLifeDates.h"

#include <algorithm>

#include "core/Sex.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Sqlite.h"

namespace {

std::string Date(const TStatement& st, int col) {
  std::string d = st.Text(col);
  return d.empty() ? std::string(kNoDate) : d;
}

// Ids of the persons with an e-mail entry.
std::vector<int> PersonsWithEmail(TAhnenDB& db) {
  std::vector<int> ids;
  // The LIKE filter only narrows the rows; IsEmailEntry decides. An id with several such entries
  // appears more than once, which binary_search tolerates.
  TStatement st(db.Connection(), "SELECT \"Id\", \"Title\", \"Text\" FROM " + TableName(TableId::Divers) +
                                     " WHERE \"Text\" LIKE '%@%' OR \"Title\" LIKE '%mail%'");
  while (st.Step())
    if (IsEmailEntry(st.Text(1), st.Text(2))) ids.push_back(st.Int(0));
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

bool IsEmailEntry(const std::string& title, const std::string& text) {
  const std::string t = AnsiLowerCase(TrimBlanksAndControls(title));
  const std::string v = TrimBlanksAndControls(text);
  if (v.empty()) return false;
  // A title naming an e-mail is enough, as long as the text is not blank.
  if (t == "e-mail" || t == "email" || t == "mail" || t == "e-mail-adresse" || t == "emai") return true;
  // name@host.domain, nothing blank in it
  const std::size_t at = v.find('@');
  // The address must have something before '@' and no blank or tab anywhere.
  if (at == 0 || at == std::string::npos || v.find_first_of(" \t") != std::string::npos) return false;
  const std::size_t dot = v.find('.', at + 2);
  return dot != std::string::npos && dot + 1 < v.size();
}

std::vector<TPersonLifeDates> ReadPersonLifeDates(TAhnenDB& db) {
  std::vector<TPersonLifeDates> rows;
  rows.reserve(static_cast<std::size_t>(db.RecordCount(TableId::Person)));
  TStatement st(db.Connection(),
                "SELECT \"Id\", \"Vater\", \"Mutter\", \"Geschlecht\", \"Geburt\", \"Taufe\", \"Tod\", \"Bestattung\", "
                "\"TodOrt\" <> '' OR \"BestattungOrt\" <> '' OR \"Todesursache\" <> '' OR "
                "IFNULL(\"TodZusatz\", 0) <> 0 OR IFNULL(\"BestattungZusatz\", 0) <> 0, "
                "TRIM(IFNULL(\"Strasse\", '')) <> '' OR TRIM(IFNULL(\"Telefon\", '')) <> '' FROM " +
                    TableName(TableId::Person) + " ORDER BY \"Id\"");
  while (st.Step()) {
    TPersonLifeDates& r = rows.emplace_back();
    r.id = st.Int(0);
    r.father = st.Int(1);
    r.mother = st.Int(2);
    r.sex = SexFromLetter(st.Text(3));
    r.birth = Date(st, 4);
    r.baptism = Date(st, 5);
    r.death = Date(st, 6);
    r.burial = Date(st, 7);
    // Columns 8 and 9 are boolean expressions that SQLite returns as 0 or 1.
    r.deathDetails = st.Int(8) != 0;
    r.contact = st.Int(9) != 0;
  }
  const std::vector<int> email = PersonsWithEmail(db);
  for (TPersonLifeDates& r : rows)
    if (std::binary_search(email.begin(), email.end(), r.id)) r.contact = true;
  return rows;
}
