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
  std::vector<const char*> fields;  // fields that hold a person's id
};

const std::vector<TNaming>& Namings() {
  static const std::vector<TNaming> n = {{TableId::Ehe, {"Mann", "Frau"}}, {TableId::Link, {"Id1", "Id2"}},
                                         {TableId::Media, {"Id"}},         {TableId::Divers, {"Id"}},
                                         {TableId::Key, {"pid"}},          {TableId::Fact, {"pid"}}};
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

TSetAside SetAsideOrphans(const std::string& dir, const std::string& file) {
  std::set<long long> persons;
  {
    TSqliteConnection c(TableFilePath(dir, TableDef(TableId::Person).file), false);
    TStatement st(c, "SELECT \"Id\" FROM \"Person\"");
    while (st.Step()) persons.insert(st.Int64(0));
  }
  struct TOrphans {
    const TTableDef* def;
    std::vector<long long> rowids;
  };
  std::vector<TOrphans> found;
  std::string text;
  TSetAside out;
  for (const TNaming& n : Namings()) {
    const TTableDef& def = TableDef(n.table);
    TSqliteConnection c(TableFilePath(dir, def.file), false);
    std::vector<std::string> heading = {"Tabelle"};
    std::string cols;
    for (const TFieldDef& f : def.fields) {
      heading.push_back(f.name);
      cols += (cols.empty() ? "" : ", ") + Quote(f.name);
    }
    std::vector<std::size_t> naming;
    for (const char* name : n.fields)
      for (std::size_t i = 0; i < def.fields.size(); ++i)
        if (std::string(def.fields[i].name) == name) naming.push_back(i);
    TStatement st(c, "SELECT rowid, " + cols + " FROM " + Quote(def.table) + " ORDER BY rowid");
    TOrphans o{&def, {}};
    while (st.Step()) {
      bool orphan = false;
      for (std::size_t i : naming) {
        const long long id = st.Int64(static_cast<int>(i) + 1);
        orphan |= id > 0 && !persons.count(id);
      }
      if (!orphan) continue;
      if (o.rowids.empty()) text += CsvLine(heading) + "\r\n";
      std::vector<std::string> values = {def.file};
      for (std::size_t i = 0; i < def.fields.size(); ++i) values.push_back(st.Text(static_cast<int>(i) + 1));
      text += CsvLine(values) + "\r\n";
      o.rowids.push_back(st.Int64(0));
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
