#include "db/RepairReferences.h"

#include <filesystem>
#include <map>
#include <vector>

#include "core/CsvText.h"
#include "core/Errors.h"
#include "core/TextFile.h"
#include "db/ReadableRows.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

namespace fs = std::filesystem;

namespace {

struct TNaming {
  TableId table;
  std::vector<const char*> fields;  // fields that hold an id of `named`
  TableId named = TableId::Person;
  const char* where = "";  // which of the table's rows name it
};

// The persons' first: a marriage or entry set aside for its lost person
// takes its citations along.
const std::vector<TNaming>& Namings() {
  static const std::vector<TNaming> n = {
      {TableId::Ehe, {"Mann", "Frau"}},
      {TableId::Link, {"Id1", "Id2"}},
      {TableId::Media, {"Id"}},
      {TableId::Divers, {"Id"}},
      {TableId::Divers, {"Ehe"}, TableId::Ehe},
      {TableId::Key, {"pid"}},
      {TableId::Fact, {"pid"}},
      {TableId::Fact, {"eid"}, TableId::Ehe, " WHERE \"pid\" = 0 AND \"facttype\" IN (6, 7)"},
      {TableId::Fact, {"eid"}, TableId::Divers, " WHERE \"facttype\" = 8"},
      {TableId::Fact, {"sid"}, TableId::Source, ""}};
  return n;
}

std::string Quote(const std::string& name) { return "\"" + name + "\""; }

std::string FieldList(const std::vector<const char*>& fields) {
  std::string s;
  for (const char* f : fields) s += (s.empty() ? "" : ", ") + Quote(f);
  return s;
}

}  // namespace

std::set<long long> PersonIdsNamedElsewhere(const std::string& dir, IRunProgress& progress) {
  std::set<long long> ids;
  for (const TNaming& n : Namings()) {
    if (n.named != TableId::Person) continue;
    const TTableDef& def = TableDef(n.table);
    const std::string path = TableFilePath(dir, def.file);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) continue;
    TReadBound bound(static_cast<long long>(fs::file_size(path, ec)), progress);
    try {
      TSqliteConnection c(path, false);
      bound.Watch(c);
      TStatement st(c, "SELECT " + FieldList(n.fields) + " FROM " + Quote(def.table));
      while (st.Step())
        for (int i = 0; i < static_cast<int>(n.fields.size()); ++i)
          if (st.KindOf(i) == TStatement::Kind::Integer && st.Int64(i) > 0) ids.insert(st.Int64(i));
    } catch (const EDatabaseError&) {
      // What was read up to the damage counts.
    }
  }
  return ids;
}

TSetAside SetAsideOrphans(const std::string& dir, const std::string& file, std::set<TableId> lost) {
  // The keys each table holds, and those of its rows set aside here.
  std::map<TableId, std::set<long long>> present, gone;
  std::set<TableId> unreadable;
  const auto keysOf = [&](TableId id) -> const std::set<long long>* {
    if (unreadable.count(id)) return nullptr;
    auto it = present.find(id);
    if (it != present.end()) return &it->second;
    std::set<long long> keys;
    const TTableDef& def = TableDef(id);
    try {
      TSqliteConnection c(TableFilePath(dir, def.file), false);
      TStatement st(c, "SELECT " + Quote(def.keyField) + " FROM " + Quote(def.table));
      while (st.Step()) keys.insert(st.Int64(0));
    } catch (const EDatabaseError&) {
      unreadable.insert(id);
      return nullptr;
    }
    return &(present[id] = std::move(keys));
  };
  struct TOrphans {
    const TTableDef* def;
    std::string where;
    std::vector<long long> rowids;
  };
  std::vector<TOrphans> found;
  std::string text;
  TSetAside out;
  for (const TNaming& n : Namings()) {
    // A table the repair could not make readable names nothing, and one
    // that cannot be read is no measure of what is missing.
    if (!lost.count(n.named) || !keysOf(n.table)) continue;
    const std::set<long long>* namedKeys = keysOf(n.named);
    if (!namedKeys) continue;
    const std::set<long long>& named = *namedKeys;
    const TTableDef& def = TableDef(n.table);
    TSqliteConnection c(TableFilePath(dir, def.file), false);
    std::vector<std::string> heading = {"Tabelle"};
    std::string cols;
    std::size_t key = 0;
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
      heading.push_back(def.fields[i].name);
      cols += (cols.empty() ? "" : ", ") + Quote(def.fields[i].name);
      if (std::string(def.fields[i].name) == def.keyField) key = i;
    }
    std::vector<std::size_t> naming;
    for (const char* name : n.fields)
      for (std::size_t i = 0; i < def.fields.size(); ++i)
        if (std::string(def.fields[i].name) == name) naming.push_back(i);
    TStatement st(c, "SELECT rowid, " + cols + " FROM " + Quote(def.table) + n.where + " ORDER BY rowid");
    TOrphans o{&def, n.where, {}};
    // A row found by an earlier naming of its table is set aside once.
    std::set<long long> earlier;
    for (const TOrphans& f : found)
      if (f.def == &def) earlier.insert(f.rowids.begin(), f.rowids.end());
    while (st.Step()) {
      bool orphan = false;
      for (std::size_t i : naming) {
        const long long id = st.Int64(static_cast<int>(i) + 1);
        orphan |= id > 0 && (!named.count(id) || gone[n.named].count(id));
      }
      if (!orphan || earlier.count(st.Int64(0))) continue;
      if (o.rowids.empty()) text += CsvLine(heading) + "\r\n";
      std::vector<std::string> values = {def.file};
      for (std::size_t i = 0; i < def.fields.size(); ++i) values.push_back(st.Text(static_cast<int>(i) + 1));
      text += CsvLine(values) + "\r\n";
      o.rowids.push_back(st.Int64(0));
      // What names this row is an orphan in its turn.
      gone[n.table].insert(st.Int64(static_cast<int>(key) + 1));
      lost.insert(n.table);
      if (n.named != TableId::Person) out.otherThanPersons = true;
    }
    out.rows += static_cast<long long>(o.rowids.size());
    if (!o.rowids.empty()) found.push_back(std::move(o));
  }
  if (found.empty()) return out;
  WriteFileBytesAtomic(file, text);
  out.file = file;
  for (const TOrphans& o : found) {
    TSqliteConnection c(TableFilePath(dir, o.def->file), false);
    TTransaction tx(c);
    TStatement del(c, "DELETE FROM " + Quote(o.def->table) + " WHERE rowid = ?");
    for (long long rowid : o.rowids) {
      del.Bind(1, static_cast<std::int64_t>(rowid)).Run();
    }
    tx.Commit();
  }
  return out;
}
