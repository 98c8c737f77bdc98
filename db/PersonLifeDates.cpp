#include "db/PersonLifeDates.h"

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Sqlite.h"

namespace {

std::string Date(const TStatement& st, int col) {
  std::string d = st.Text(col);
  return d.empty() ? std::string(kNoDate) : d;
}

}  // namespace

std::vector<TPersonLifeDates> ReadPersonLifeDates(TAhnenDB& db) {
  std::vector<TPersonLifeDates> rows;
  rows.reserve(static_cast<std::size_t>(db.RecordCount(TableId::Person)));
  TStatement st(db.Connection(),
                "SELECT \"Id\", \"Vater\", \"Mutter\", \"Geschlecht\", \"Geburt\", \"Taufe\", \"Tod\", \"Bestattung\", "
                "\"TodOrt\" <> '' OR \"BestattungOrt\" <> '' OR \"Todesursache\" <> '' FROM " +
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
    r.deathDetails = st.Int(8) != 0;
  }
  return rows;
}
