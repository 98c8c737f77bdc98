#include "db/PageSalvage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "db/FieldDecode.h"

namespace {

using Byte = unsigned char;

enum : Byte { kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13 };

std::uint32_t Be16(const Byte* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }
std::uint32_t Be32(const Byte* p) { return (Be16(p) << 16) | Be16(p + 2); }

// SQLite's variable-length integer: 1 to 9 bytes, the ninth with all 8 bits.
bool Varint(const Byte*& p, const Byte* end, std::uint64_t& v) {
  v = 0;
  for (int i = 0; i < 9; ++i) {
    if (p >= end) return false;
    const Byte b = *p++;
    if (i == 8) {
      v = (v << 8) | b;
      return true;
    }
    v = (v << 7) | (b & 0x7F);
    if (!(b & 0x80)) return true;
  }
  return true;
}

struct TFile {
  const std::vector<Byte>& bytes;
  unsigned size = 0;    // page size
  unsigned usable = 0;  // page size less the reserved bytes at each page's end
  long long count = 0;  // whole pages in the file
  // Overflow pages are visited once: a page one chain has used is no page
  // of another, and all chains together take at most a few hops per page,
  // so that damaged pointers cannot make the scan run on.
  std::vector<bool> claimed;
  long long hopsLeft = 0;

  const Byte* Page(long long no) const { return bytes.data() + (no - 1) * static_cast<long long>(size); }
};

// The cell offsets of a b-tree page whose header and cell pointer array are
// sound; false for any other page.
struct TBtreePage {
  Byte type = 0;
  unsigned header = 0;  // where the page header starts: 100 on page 1
  std::vector<unsigned> cells;
};

bool ParseBtreePage(const Byte* page, long long no, unsigned usable, TBtreePage& out) {
  const unsigned h = no == 1 ? 100 : 0;
  const Byte type = page[h];
  if (type != kIndexInterior && type != kTableInterior && type != kIndexLeaf && type != kTableLeaf) return false;
  const bool interior = type == kIndexInterior || type == kTableInterior;
  const unsigned n = Be16(page + h + 3);
  const unsigned arrayEnd = h + (interior ? 12 : 8) + 2 * n;
  unsigned content = Be16(page + h + 5);
  if (content == 0) content = 65536;
  // SQLite never lets more than 60 fragmented bytes gather on a page.
  if (page[h + 7] > 60 || arrayEnd > usable || content > usable || (n > 0 && content < arrayEnd)) return false;
  out.type = type;
  out.header = h;
  out.cells.clear();
  for (unsigned i = 0; i < n; ++i) {
    const unsigned at = Be16(page + arrayEnd - 2 * n + 2 * i);
    if (at < content || at >= usable) return false;
    out.cells.push_back(at);
  }
  return true;
}

// The whole payload of a cell: its part on the page, then its overflow
// chain, whose pages are added to chain. False when the part on the page
// runs past the page's end or the chain is broken.
bool Payload(TFile& f, const Byte* page, const Byte* local, std::uint64_t length, bool tableLeaf, std::string& out,
             std::vector<long long>& chain) {
  const long long u = f.usable;
  if (length > static_cast<std::uint64_t>(f.count) * u + u) return false;
  const long long maxLocal = tableLeaf ? u - 35 : (u - 12) * 64 / 255 - 23;
  const long long minLocal = (u - 12) * 32 / 255 - 23;
  long long onPage = static_cast<long long>(length);
  if (onPage > maxLocal) {
    const long long k = minLocal + (onPage - minLocal) % (u - 4);
    onPage = k <= maxLocal ? k : minLocal;
  }
  const bool overflows = onPage < static_cast<long long>(length);
  if ((local - page) + onPage + (overflows ? 4 : 0) > u) return false;
  out.assign(reinterpret_cast<const char*>(local), static_cast<std::size_t>(onPage));
  if (!overflows) return true;
  long long next = Be32(local + onPage);
  long long left = static_cast<long long>(length) - onPage;
  const std::size_t start = chain.size();
  // The pages of the chain are claimed while it is followed, so that a
  // chain that leads back into itself ends; a broken chain gives them back.
  const auto broken = [&] {
    for (std::size_t i = start; i < chain.size(); ++i) f.claimed[static_cast<std::size_t>(chain[i])] = false;
    // The page whose pointer leads nowhere is the damaged one, not an
    // overflow page to count as read.
    if (chain.size() > start) chain.pop_back();
    return false;
  };
  while (left > 0) {
    if (next < 2 || next > f.count || f.claimed[static_cast<std::size_t>(next)] || --f.hopsLeft < 0) return broken();
    const Byte* p = f.Page(next);
    const long long take = left < u - 4 ? left : u - 4;
    out.append(reinterpret_cast<const char*>(p + 4), static_cast<std::size_t>(take));
    chain.push_back(next);
    f.claimed[static_cast<std::size_t>(next)] = true;
    left -= take;
    next = Be32(p);
  }
  return next == 0 ? true : broken();
}

struct TValue {
  enum Kind { Null, Int, Real, Text, Blob } kind = Null;
  long long i = 0;
  double d = 0;
  std::string s;
};

// A record: a header of serial types, then the values. False when the sizes
// the header gives run past the payload; unused: the bytes the payload holds
// after the values (none in a sound record; a damaged payload length counts
// more bytes than the record has, which SQLite reads past as well).
bool DecodeRecord(const std::string& rec, std::vector<TValue>& out, std::size_t& unused) {
  const Byte* p = reinterpret_cast<const Byte*>(rec.data());
  const Byte* end = p + rec.size();
  std::uint64_t headerSize = 0;
  if (!Varint(p, end, headerSize) || headerSize > rec.size() || headerSize < 1) return false;
  const Byte* headerEnd = reinterpret_cast<const Byte*>(rec.data()) + headerSize;
  const Byte* body = headerEnd;
  out.clear();
  while (p < headerEnd) {
    std::uint64_t type = 0;
    if (!Varint(p, headerEnd, type)) return false;
    static const int kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
    TValue v;
    std::uint64_t len = 0;
    if (type >= 1 && type <= 7) len = type == 7 ? 8 : kIntBytes[type];
    else if (type >= 12) len = (type - 12 - (type & 1)) / 2;
    else if (type == 10 || type == 11) return false;
    if (len > static_cast<std::uint64_t>(end - body)) return false;
    if (type >= 1 && type <= 6) {
      v.kind = TValue::Int;
      std::uint64_t x = (body[0] & 0x80) ? ~std::uint64_t(0) : 0;
      for (std::uint64_t k = 0; k < len; ++k) x = (x << 8) | body[k];
      v.i = static_cast<long long>(x);
    } else if (type == 7) {
      std::uint64_t x = 0;
      for (int k = 0; k < 8; ++k) x = (x << 8) | body[k];
      v.kind = TValue::Real;
      std::memcpy(&v.d, &x, sizeof v.d);
    } else if (type == 8 || type == 9) {
      v.kind = TValue::Int;
      v.i = type - 8;
    } else if (type >= 12) {
      v.kind = (type & 1) ? TValue::Text : TValue::Blob;
      v.s.assign(reinterpret_cast<const char*>(body), static_cast<std::size_t>(len));
    }
    body += len;
    out.push_back(std::move(v));
  }
  unused = static_cast<std::size_t>(end - body);
  return p == headerEnd;
}

// The same, the payload used up exactly.
bool DecodeRecord(const std::string& rec, std::vector<TValue>& out) {
  std::size_t unused = 0;
  return DecodeRecord(rec, out, unused) && unused == 0;
}

TStoredValue Stored(const TValue& v) {
  TStoredValue out;
  switch (v.kind) {
    case TValue::Null: break;
    case TValue::Int:
      out.kind = TStoredKind::Integer;
      out.integer = v.i;
      break;
    case TValue::Real:
      out.kind = TStoredKind::Real;
      out.real = v.d;
      break;
    case TValue::Text:
      out.kind = TStoredKind::Text;
      out.bytes = v.s;
      break;
    case TValue::Blob:
      out.kind = TStoredKind::Blob;
      out.bytes = v.s;
      break;
  }
  return out;
}

// The record as a row of the table, each value as SQLite reads it as the
// field's value. False when it cannot be a row of it: more values than
// fields, a rowid that is no key (0 means "no entry"), a key field that is
// neither empty (the rowid stands in for it) nor the rowid itself, or a
// value that does not decode as its field's.
bool FitRow(const std::vector<TValue>& values, long long rowid, const TTableDef& def, std::size_t keyField, TRow& row) {
  if (values.empty() || values.size() > def.fields.size() || rowid < 1) return false;
  row.assign(def.fields.size(), TRowValue{});
  for (std::size_t i = 0; i < row.size(); ++i) {
    TRowValue& r = row[i];
    r.text = IsTextField(def.fields[i].type);
    if (i == keyField) {
      if (i < values.size() && values[i].kind != TValue::Null &&
          !(values[i].kind == TValue::Int && values[i].i == rowid))
        return false;
      r.null = false;
      r.number = rowid;
      continue;
    }
    if (i >= values.size()) continue;
    if (!DecodeField(def.fields[i].type, Stored(values[i]), r)) return false;
  }
  return true;
}

// A row of SQLite's own tables that the file holds beside the table: the
// schema (type, name, table, root page, statement) and the counter of
// automatic numbers (table, last number). Neither is damage.
bool IsOwnTableRecord(const std::vector<TValue>& v, const TTableDef& def) {
  if (v.size() == 5 && v[0].kind == TValue::Text && v[3].kind != TValue::Text)
    for (const char* type : {"table", "index", "view", "trigger"})
      if (v[0].s == type) return true;
  return v.size() == 2 && v[0].kind == TValue::Text && v[0].s == def.table && v[1].kind == TValue::Int;
}

const std::pair<long long, long long> kUnbounded = {LLONG_MIN, LLONG_MAX};

// Which cells of a table leaf have rowids in order: the cells of the longest
// run whose rowids ascend at least as fast as their places, within the
// bounds the page above sets (the cells between two of a page need a rowid
// each between theirs). A cell out of it has a damaged rowid (its row's
// rowid was changed, not its place); of two cells that name one rowid, the
// one with room for the other's place keeps it.
std::vector<bool> InOrder(const Byte* page, const Byte* end, const std::vector<unsigned>& cells,
                          const std::pair<long long, long long>& bounds) {
  const long long n = static_cast<long long>(cells.size());
  std::vector<long long> room(cells.size());  // rowid less place: never falls along the page
  std::vector<bool> within(cells.size(), false);
  for (long long i = 0; i < n; ++i) {
    const Byte* c = page + cells[static_cast<std::size_t>(i)];
    std::uint64_t length = 0, rowid = 0;
    if (Varint(c, end, length) && Varint(c, end, rowid)) {
      const long long id = static_cast<long long>(rowid);
      // A rowid below 1 is no row's; the cells before and after need room.
      within[static_cast<std::size_t>(i)] = id >= 1 && id > bounds.first + i && id <= bounds.second - (n - 1 - i);
      room[static_cast<std::size_t>(i)] = id - i;
    }
  }
  // Longest non-decreasing subsequence of room, by patience sorting.
  std::vector<std::size_t> tails, before(cells.size(), SIZE_MAX);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!within[i]) continue;
    const auto at =
        std::upper_bound(tails.begin(), tails.end(), room[i], [&](long long r, std::size_t t) { return r < room[t]; });
    if (at != tails.begin()) before[i] = *(at - 1);
    if (at == tails.end()) tails.push_back(i);
    else *at = i;
  }
  std::vector<bool> in(cells.size(), false);
  for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) in[i] = true;
  return in;
}

// How many pages after the first parse as b-tree pages under this size.
long long ParsedPages(const std::vector<Byte>& bytes, unsigned size, unsigned usable) {
  long long parsed = 0;
  TBtreePage page;
  const long long count = static_cast<long long>(bytes.size() / size);
  for (long long no = 2; no <= count; ++no)
    if (ParseBtreePage(bytes.data() + (no - 1) * static_cast<long long>(size), no, usable, page)) ++parsed;
  return parsed;
}

// The page size under which the most pages parse as b-tree pages, and how
// many do; 0 when none does.
unsigned GuessPageSize(const std::vector<Byte>& bytes, long long& parsed) {
  unsigned best = 0;
  parsed = 0;
  for (unsigned size = 512; size <= 65536; size *= 2) {
    const long long n = ParsedPages(bytes, size, size);
    if (n > parsed) {
      best = size;
      parsed = n;
    }
  }
  return best;
}

// The pages of the free list while the list can be followed; a list page
// that names pages outside the file ends it there.
std::set<long long> FreePages(const TFile& f) {
  std::set<long long> free;
  long long trunk = Be32(f.bytes.data() + 32);
  for (long long hops = 0; trunk != 0 && hops < f.count; ++hops) {
    if (trunk < 2 || trunk > f.count) break;
    const Byte* p = f.Page(trunk);
    const std::uint32_t n = Be32(p + 4);
    if (n > f.usable / 4 - 2) break;
    std::vector<long long> leaves;
    for (std::uint32_t i = 0; i < n; ++i) {
      const long long leaf = Be32(p + 8 + 4 * i);
      if (leaf < 2 || leaf > f.count) return free;
      leaves.push_back(leaf);
    }
    free.insert(trunk);
    free.insert(leaves.begin(), leaves.end());
    trunk = Be32(p);
  }
  return free;
}

}  // namespace

TPageSalvage SalvagePages(const std::string& path, const TTableDef& def, const TRows* known) {
  std::vector<Byte> bytes;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  bytes.resize(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
  return SalvagePageBytes(bytes, def, known);
}

TPageSalvage SalvagePageBytes(const std::vector<unsigned char>& bytes, const TTableDef& def, const TRows* known) {
  TPageSalvage out;
  TFile f{bytes, 0, 0, 0, {}, 0};
  const std::vector<Byte>& b = f.bytes;
  const bool header = b.size() >= 100 && std::memcmp(b.data(), "SQLite format 3", 16) == 0;
  if (header) {
    f.size = Be16(b.data() + 16) == 1 ? 65536 : Be16(b.data() + 16);
    f.usable = f.size - b[20];
    // Not a power of two from 512 to 65536, or too little usable room: the
    // header is damaged after all.
    if (f.size < 512 || f.size > 65536 || (f.size & (f.size - 1)) || f.usable < 480) f.size = 0;
  }
  // A header whose page size makes fewer pages parse than another size
  // does is damaged too, though it looks sound.
  long long guessedParsed = 0;
  const unsigned guessed = GuessPageSize(b, guessedParsed);
  const bool headerSound = header && f.size != 0 && ParsedPages(b, f.size, f.usable) >= guessedParsed;
  if (!headerSound) {
    f.size = guessed;
    f.usable = guessed;
  }
  if (f.size == 0) {
    out.unreadablePages = b.empty() ? 0 : 1;
    return out;
  }
  out.pageSize = f.size;
  f.count = static_cast<long long>(b.size() / f.size);
  f.claimed.assign(static_cast<std::size_t>(f.count) + 1, false);
  f.hopsLeft = 4 * f.count + 64;
  out.pages = f.count;
  if (b.size() % f.size) ++out.unreadablePages;  // a page cut in two
  const std::set<long long> free = headerSound ? FreePages(f) : std::set<long long>{};
  // SQLite leaves the page at 1 GiB unused in files that large.
  const long long lockPage = 1073741824LL / f.size + 1;

  std::size_t keyField = 0;
  for (std::size_t i = 0; i < def.fields.size(); ++i)
    if (std::string(def.fields[i].name) == def.keyField) keyField = i;

  // First the interior pages: which pages the live table tree reaches, and
  // which pages are children of a table or of an index, to tell what a page
  // that cannot be read was.
  std::vector<TBtreePage> pages(static_cast<std::size_t>(f.count) + 1);
  std::vector<bool> parsed(pages.size(), false);
  std::set<long long> reached, indexPages;
  std::map<long long, std::pair<long long, long long>> bounds;  // page -> rowids above first, up to second
  long long parsedCount = 0;
  for (long long no = 1; no <= f.count; ++no) {
    if (free.count(no) || no == lockPage) continue;
    TBtreePage& p = pages[no];
    if (!ParseBtreePage(f.Page(no), no, f.usable, p)) continue;
    parsed[no] = true;
    ++parsedCount;
    if (p.type != kTableInterior && p.type != kIndexInterior) continue;
    std::set<long long>& children = p.type == kTableInterior ? reached : indexPages;
    const long long right = Be32(f.Page(no) + p.header + 8);
    children.insert(right);
    // A table page's keys bound the rowids below each child: above the key
    // before, up to its own. Keys out of order bound nothing.
    std::vector<std::pair<long long, long long>> keys;  // child, key
    bool ordered = p.type == kTableInterior;
    for (unsigned at : p.cells) {
      if (at + 4 > f.usable) continue;
      const long long child = Be32(f.Page(no) + at);
      children.insert(child);
      const Byte* k = f.Page(no) + at + 4;
      std::uint64_t key = 0;
      if (!ordered || !Varint(k, f.Page(no) + f.usable, key) ||
          (!keys.empty() && static_cast<long long>(key) <= keys.back().second))
        ordered = false;
      else keys.emplace_back(child, static_cast<long long>(key));
    }
    if (ordered && !keys.empty()) {
      long long below = LLONG_MIN;
      for (const auto& [child, key] : keys) {
        bounds[child] = {below, key};
        below = key;
      }
      bounds[right] = {below, LLONG_MAX};
    }
  }

  std::map<long long, long long> rowPage;  // rowid -> the page its copy came from
  std::set<long long> overflow;
  std::set<long long> noRowRoots;  // roots the schema names of what holds no row of the table
  long long tableRoot = 0;
  std::vector<long long> chain;
  std::string payload;
  std::vector<TValue> values;
  TRow row;
  long long leafPages = 0, leafRows = 0;
  // The pages the live tree reaches first: a stale copy must not claim the
  // overflow pages of a live row.
  for (int pass = 0; pass < 2; ++pass) {
    for (long long no = 1; no <= f.count; ++no) {
      if (!parsed[no] || (reached.count(no) > 0) != (pass == 0)) continue;
      const TBtreePage& p = pages[no];
      const Byte* page = f.Page(no);
      const Byte* end = page + f.usable;
      if (p.type == kTableLeaf && no == 1) {
        // The schema: it names the roots of the table and of its indexes.
        for (unsigned at : p.cells) {
          const Byte* c = page + at;
          std::uint64_t length = 0, rowid = 0;
          chain.clear();
          if (!Varint(c, end, length) || !Varint(c, end, rowid) || !Payload(f, page, c, length, true, payload, chain) ||
              !DecodeRecord(payload, values) || values.size() != 5 || values[0].kind != TValue::Text ||
              values[3].kind != TValue::Int)
            continue;
          overflow.insert(chain.begin(), chain.end());
          if (values[0].s == "table" && values[1].s == def.table) tableRoot = values[3].i;
          else noRowRoots.insert(values[3].i);
        }
      } else if (p.type == kTableLeaf) {
        long long fitted = 0;
        const std::vector<bool> inOrder = InOrder(page, end, p.cells, bounds.count(no) ? bounds.at(no) : kUnbounded);
        for (std::size_t cell = 0; cell < p.cells.size(); ++cell) {
          const Byte* c = page + p.cells[cell];
          std::uint64_t length = 0, rowid = 0;
          chain.clear();
          const bool head = Varint(c, end, length) && Varint(c, end, rowid);
          if (head && !inOrder[cell]) {
            // A damaged rowid: the row is not taken under it.
            ++out.refusedCells;
            continue;
          }
          const bool read = head && Payload(f, page, c, length, true, payload, chain);
          overflow.insert(chain.begin(), chain.end());
          std::size_t unused = 0;
          bool decoded = read && DecodeRecord(payload, values, unused);
          // Bytes after the values are taken for a damaged length only where
          // the record holds every field: a shorter one could be any bytes.
          if (unused > 0 && values.size() != def.fields.size()) decoded = false;
          const long long id = static_cast<long long>(rowid);
          if (!decoded || !FitRow(values, id, def, keyField, row)) {
            if (decoded && IsOwnTableRecord(values, def)) {
              if (values.size() == 2 && values[1].i > out.lastAutoInc) out.lastAutoInc = values[1].i;
              continue;
            }
            ++out.refusedCells;
            if (head && id > 0) out.refusedRowids.insert(id);
            continue;
          }
          ++fitted;
          if (known && known->count(id)) continue;
          auto [it, added] = rowPage.emplace(id, no);
          if (added || (!reached.count(it->second) && reached.count(no))) {
            it->second = no;
            out.rows[id] = row;
          }
        }
        if (fitted) {
          ++leafPages;
          leafRows += fitted;
        }
      } else if (p.type == kIndexLeaf || p.type == kIndexInterior) {
        for (unsigned at : p.cells) {
          const Byte* c = page + at + (p.type == kIndexInterior ? 4 : 0);
          std::uint64_t length = 0;
          chain.clear();
          const bool read = Varint(c, end, length) && Payload(f, page, c, length, false, payload, chain);
          overflow.insert(chain.begin(), chain.end());
          if (!read || !DecodeRecord(payload, values) || values.empty() || values.back().kind != TValue::Int) continue;
          if (values.back().i > 0) ++out.indexedRowids[values.back().i];
        }
      }
    }
  }
  // What a page that cannot be read held: rows of the table when a table
  // page or the schema points to it as the table's; none when it is the
  // schema, an index's or the counter's; else a page like the average one.
  const double rowsPerLeaf = leafPages ? static_cast<double>(leafRows) / static_cast<double>(leafPages) : 0;
  const double leafShare =
      static_cast<double>(leafPages) / static_cast<double>(parsedCount + static_cast<long long>(overflow.size()) + 1);
  // A table's root holds rows only while the whole table fits on it.
  const bool rootHoldsNoRow = leafPages > 1;
  const auto lost = [&](long long no) {
    if (no == 1 || noRowRoots.count(no) || indexPages.count(no) || (no == tableRoot && rootHoldsNoRow)) {
      ++out.unreadablePagesWithoutRows;
      return;
    }
    out.lostRowsEstimate += reached.count(no) || no == tableRoot ? rowsPerLeaf : leafShare * rowsPerLeaf;
  };
  for (long long no = 1; no <= f.count; ++no) {
    if (parsed[no] || free.count(no) || overflow.count(no) || no == lockPage) continue;
    ++out.unreadablePages;
    lost(no);
  }
  // Pages the header counts beyond the file's end: believed when the header
  // is sound and a page in the file points to one of them (a cut file), not
  // on a count alone (a damaged header).
  const long long headerPages = headerSound && Be32(b.data() + 24) == Be32(b.data() + 92) ? Be32(b.data() + 28) : 0;
  bool pointedTo = false;
  for (const std::set<long long>* children : {&reached, &indexPages})
    for (auto it = children->upper_bound(f.count); it != children->end() && *it <= headerPages; ++it) pointedTo = true;
  if (headerPages > f.count && pointedTo) {
    out.pages = headerPages;
    for (long long no = f.count + 1; no <= headerPages; ++no) {
      ++out.unreadablePages;
      lost(no);
    }
  }
  return out;
}
