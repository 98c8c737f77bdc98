#include "db/ReadableRows.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/RunProgress.h"
#include "core/TextCase.h"
#include "db/FieldDecode.h"
#include "db/Sqlite.h"

namespace {

// SQLite's machine asks the bound every kOps steps.
constexpr int kOps = 1000;
// Steps allowed per 512 bytes of file: a sound read of a page of rows takes
// a few hundred; the rest is room for seeks past damage.
constexpr long long kOpsPer512Bytes = 4000;

std::string Quote(const std::string& name) { return "\"" + name + "\""; }

TStoredValue Stored(const TStatement& st, int col) {
  TStoredValue v;
  switch (st.KindOf(col)) {
    case TStatement::Kind::Null: break;
    case TStatement::Kind::Integer:
      v.kind = TStoredKind::Integer;
      v.integer = st.Int64(col);
      break;
    case TStatement::Kind::Real:
      v.kind = TStoredKind::Real;
      v.real = st.Real(col);
      break;
    case TStatement::Kind::Text:
      v.kind = TStoredKind::Text;
      v.bytes = st.Text(col);
      break;
    case TStatement::Kind::Blob:
      v.kind = TStoredKind::Blob;
      v.bytes = st.Text(col);
      break;
  }
  return v;
}

// Reads rows by rowid; every run stops at the first page that cannot be
// read, and at a rowid out of order (a damaged tree that leads back to pages
// already read).
class TRowReader {
 public:
  TRowReader(TSqliteConnection& c, const TTableDef& def, TReadableRows& out)
      : c_(c), def_(def), out_(out), from_(" FROM " + Quote(def.table)), columns_(ReadColumns(c, def)) {}

  // Ascending from rowid > after; true when the end was reached. last: the
  // last rowid taken (unchanged when none). A row is held back until the
  // next one shows it in order: a rowid above both neighbours is a damaged
  // rowid, its row not taken; one below the last taken ends the run.
  bool Forward(long long after, long long& last) {
    bool held = false;
    long long heldId = 0;
    TRowDecoded heldRow;
    const auto take = [&] {
      if (held) Keep(heldId, std::move(heldRow));
      if (held) last = heldId;
      held = false;
    };
    try {
      TStatement st(c_, "SELECT rowid, " + columns_ + from_ + " WHERE rowid > ? ORDER BY rowid");
      st.Bind(1, static_cast<std::int64_t>(after));
      long long taken = after;
      while (st.Step()) {
        const long long id = st.Int64(0);
        if (held && id == heldId) {
          // Two rows of one rowid: which one's rowid is damaged, the page
          // reader tells by their places on the page.
          held = false;
          continue;
        }
        if (held && id <= heldId) {
          if (id <= taken) {
            take();
            return false;
          }
          held = false;  // the held row's rowid is the damage
        }
        if (held) {
          taken = heldId;
          take();
        }
        held = true;
        heldId = id;
        heldRow = Decode(st);
      }
      take();
      return true;
    } catch (const EDatabaseError&) {
      take();
      return false;
    }
  }

  // Descending from rowid <= upTo down to a rowid above floor that was not
  // read yet; stops quietly at the first damage. A row is held back until
  // the next one shows its rowid is its own (two rows of one rowid are left
  // to the page reader, as in Forward).
  void Backward(long long upTo, long long floor) {
    bool held = false;
    long long heldId = 0;
    TRowDecoded heldRow;
    try {
      TStatement st(c_, "SELECT rowid, " + columns_ + from_ + " WHERE rowid <= ? ORDER BY rowid DESC");
      st.Bind(1, static_cast<std::int64_t>(upTo));
      long long previous = LLONG_MAX;
      while (st.Step()) {
        const long long id = st.Int64(0);
        if (held && id == heldId) return;
        if (held) Keep(heldId, std::move(heldRow));
        held = false;
        if (id <= floor || id >= previous || out_.rows.count(id) || out_.refused.count(id)) return;
        previous = id;
        held = true;
        heldId = id;
        heldRow = Decode(st);
      }
    } catch (const EDatabaseError&) {
    }
    if (held) Keep(heldId, std::move(heldRow));
  }

  // True when a seek past rowid at gives an answer (a row or the end).
  bool Seekable(long long at) {
    try {
      TStatement st(c_, "SELECT rowid" + from_ + " WHERE rowid > ? ORDER BY rowid LIMIT 1");
      st.Bind(1, static_cast<std::int64_t>(at));
      st.Step();
      return true;
    } catch (const EDatabaseError&) {
      return false;
    }
  }

 private:
  struct TRowDecoded {
    TRow row;
    bool decodes = false;
  };

  // Decodes when every field does and the rowid can be a key: 0 means "no
  // entry" everywhere, so no row has it.
  TRowDecoded Decode(const TStatement& st) const {
    TRowDecoded d;
    d.row.resize(def_.fields.size());
    d.decodes = st.Int64(0) > 0;
    for (std::size_t i = 0; d.decodes && i < d.row.size(); ++i)
      d.decodes = DecodeField(def_.fields[i].type, Stored(st, static_cast<int>(i) + 1), d.row[i]);
    return d;
  }

  void Keep(long long id, TRowDecoded&& d) {
    if (!d.decodes) {
      // A rowid of 0 or less is no row's: nothing to count as lost.
      if (id > 0) out_.refused.insert(id);
      return;
    }
    out_.refused.erase(id);
    out_.rows[id] = std::move(d.row);
  }

  void Keep(const TStatement& st) { Keep(st.Int64(0), Decode(st)); }

  TSqliteConnection& c_;
  const TTableDef& def_;
  TReadableRows& out_;
  std::string from_;
  std::string columns_;
};

}  // namespace

TReadBound::TReadBound(long long fileBytes, IRunProgress& progress)
    : ticksLeft_((fileBytes / 512 + 16) * kOpsPer512Bytes / kOps), progress_(progress) {}

void TReadBound::Watch(TSqliteConnection& c) {
  c.SetStepHook(kOps, [this] { return Interrupt(); });
}

bool TReadBound::Interrupt() {
  if (exhausted_ || stopped_) return true;
  if (--ticksLeft_ <= 0) exhausted_ = true;
  // The user is asked every 64,000 steps, about a millisecond of reading.
  if (++sinceAsked_ >= 64) {
    sinceAsked_ = 0;
    stopped_ = progress_.StopWanted();
  }
  return exhausted_ || stopped_;
}

std::string ReadColumns(TSqliteConnection& c, const TTableDef& def) {
  std::vector<std::string> have;
  try {
    TStatement info(c, "PRAGMA table_info(" + Quote(def.table) + ")");
    while (info.Step()) have.push_back(info.Text(1));
  } catch (const EDatabaseError&) {
    have.clear();
  }
  const auto isField = [&](const std::string& name) {
    return std::any_of(def.fields.begin(), def.fields.end(),
                       [&](const TFieldDef& f) { return SameText(name, f.name); });
  };
  std::string cols;
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    const TFieldDef& f = def.fields[i];
    std::string col = "NULL";
    const auto named =
        std::find_if(have.begin(), have.end(), [&](const std::string& n) { return SameText(n, f.name); });
    if (have.empty() || named != have.end())
      col = Quote(def.table) + "." + Quote(named != have.end() ? *named : f.name);
    else if (i < have.size() && !isField(have[i])) col = Quote(def.table) + "." + Quote(have[i]);
    cols += (cols.empty() ? "" : ", ") + col;
  }
  return cols;
}

TReadableRows ReadableRows(const std::string& path, TableId table, TReadBound& bound) {
  TReadableRows out;
  try {
    TSqliteConnection c(path, false);
    bound.Watch(c);
    // Lets SQLite read a file shorter than its header says, up to its end.
    c.Exec("PRAGMA writable_schema = ON");
    TRowReader reader(c, TableDef(table), out);
    long long pos = LLONG_MIN;
    // The first seek past damage: 1, and twice as far after each seek that
    // gained no row, so that a tree that leads back to pages already read
    // is left behind in few steps.
    long long firstStep = 1;
    while (!bound.Exhausted() && !bound.Stopped() && firstStep <= (1LL << 40)) {
      long long last = pos;
      const std::size_t had = out.rows.size() + out.refused.size();
      if (reader.Forward(pos, last)) break;
      // Past the damage: seek ever further until a seek works, then read
      // back down to the damage, so the rows just after it are kept too.
      const long long base = std::max(last, pos) < 0 ? 0 : std::max(last, pos);
      bool resumed = false;
      for (long long step = firstStep; step <= (1LL << 40) && !bound.Exhausted() && !bound.Stopped(); step *= 2) {
        if (!reader.Seekable(base + step)) continue;
        reader.Backward(base + step, base);
        pos = base + step;
        resumed = true;
        firstStep = out.rows.size() + out.refused.size() > had ? 1 : step * 2;
        break;
      }
      if (!resumed) break;
    }
    // The rows at the top, should no seek have reached them.
    if (!bound.Exhausted() && !bound.Stopped()) reader.Backward(LLONG_MAX, LLONG_MIN);
    c.SetStepHook(0, {});
  } catch (const EDatabaseError&) {
    // Not even the table's definition can be read: no row is readable.
  }
  return out;
}
