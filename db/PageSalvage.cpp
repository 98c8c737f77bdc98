#include "db/PageSalvage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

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
bool Payload(const TFile& f, const Byte* page, const Byte* local, std::uint64_t length, bool tableLeaf,
             std::string& out, std::vector<long long>& chain) {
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
  for (long long hops = 0; left > 0; ++hops) {
    if (next < 2 || next > f.count || hops > f.count) {
      if (!chain.empty()) chain.pop_back();
      return false;
    }
    const Byte* p = f.Page(next);
    const long long take = left < u - 4 ? left : u - 4;
    out.append(reinterpret_cast<const char*>(p + 4), static_cast<std::size_t>(take));
    chain.push_back(next);
    left -= take;
    next = Be32(p);
  }
  // The page whose pointer leads nowhere is the damaged one, not an
  // overflow page to count as read.
  if (next != 0 && !chain.empty()) chain.pop_back();
  return next == 0;
}

struct TValue {
  enum Kind { Null, Int, Real, Text, Blob } kind = Null;
  long long i = 0;
  double d = 0;
  std::string s;
};

// A record: a header of serial types, then the values. False when the sizes
// the header gives do not add up to the payload exactly.
bool DecodeRecord(const std::string& rec, std::vector<TValue>& out) {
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
  return p == headerEnd && body == end;
}

bool IsText(FieldType t) { return t == FieldType::Alpha || t == FieldType::Memo; }

// The record as a row of the table, its values read as SQLite reads a
// field's value as text or as a number. False when it cannot be a row of
// it: more values than fields, or a key field that is neither empty (the
// rowid stands in for it) nor the rowid itself.
bool FitRow(const std::vector<TValue>& values, long long rowid, const TTableDef& def, std::size_t keyField, TRow& row) {
  if (values.empty() || values.size() > def.fields.size()) return false;
  row.assign(def.fields.size(), TRowValue{});
  for (std::size_t i = 0; i < row.size(); ++i) {
    TRowValue& r = row[i];
    r.text = IsText(def.fields[i].type);
    if (i == keyField) {
      if (i < values.size() && values[i].kind != TValue::Null &&
          !(values[i].kind == TValue::Int && values[i].i == rowid))
        return false;
      r.null = false;
      r.number = rowid;
      continue;
    }
    if (i >= values.size() || values[i].kind == TValue::Null) continue;
    const TValue& v = values[i];
    r.null = false;
    if (r.text) {
      if (v.kind == TValue::Int) r.chars = std::to_string(v.i);
      else if (v.kind == TValue::Real) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", v.d);
        r.chars = buf;
      } else r.chars = v.s;
    } else {
      if (v.kind == TValue::Int) r.number = v.i;
      else if (v.kind == TValue::Real) r.number = static_cast<long long>(v.d);
      else r.number = std::strtoll(v.s.c_str(), nullptr, 10);
    }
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
  TFile f{bytes};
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
  out.pages = f.count;
  if (b.size() % f.size) ++out.unreadablePages;  // a page cut in two
  // The header's page count is valid while its change counter matches.
  if (headerSound && Be32(b.data() + 24) == Be32(b.data() + 92) && Be32(b.data() + 28) > f.count) {
    out.pages = Be32(b.data() + 28);
    out.unreadablePages += out.pages - f.count;
  }
  const std::set<long long> free = headerSound ? FreePages(f) : std::set<long long>{};
  // SQLite leaves the page at 1 GiB unused in files that large.
  const long long lockPage = 1073741824LL / f.size + 1;

  std::size_t keyField = 0;
  for (std::size_t i = 0; i < def.fields.size(); ++i)
    if (std::string(def.fields[i].name) == def.keyField) keyField = i;

  // First the interior table pages, for which pages the live tree reaches.
  std::vector<TBtreePage> pages(static_cast<std::size_t>(f.count) + 1);
  std::vector<bool> parsed(pages.size(), false);
  std::set<long long> reached;
  for (long long no = 1; no <= f.count; ++no) {
    if (free.count(no) || no == lockPage) continue;
    TBtreePage& p = pages[no];
    if (!ParseBtreePage(f.Page(no), no, f.usable, p)) continue;
    parsed[no] = true;
    if (p.type != kTableInterior) continue;
    reached.insert(Be32(f.Page(no) + p.header + 8));
    for (unsigned at : p.cells)
      if (at + 4 <= f.usable) reached.insert(Be32(f.Page(no) + at));
  }

  std::map<long long, long long> rowPage;  // rowid -> the page its copy came from
  std::set<long long> overflow;
  std::vector<long long> chain;
  std::string payload;
  std::vector<TValue> values;
  TRow row;
  for (long long no = 1; no <= f.count; ++no) {
    if (!parsed[no]) continue;
    const TBtreePage& p = pages[no];
    const Byte* page = f.Page(no);
    const Byte* end = page + f.usable;
    // Page 1 is the root of the schema table, never of the table's rows.
    if (p.type == kTableLeaf && no != 1) {
      for (unsigned at : p.cells) {
        const Byte* c = page + at;
        std::uint64_t length = 0, rowid = 0;
        chain.clear();
        const bool read =
            Varint(c, end, length) && Varint(c, end, rowid) && Payload(f, page, c, length, true, payload, chain);
        overflow.insert(chain.begin(), chain.end());
        const bool decoded = read && DecodeRecord(payload, values);
        if (!decoded || !FitRow(values, static_cast<long long>(rowid), def, keyField, row)) {
          if (!decoded || !IsOwnTableRecord(values, def)) ++out.refusedCells;
          else if (values.size() == 2 && values[1].i > out.lastAutoInc) out.lastAutoInc = values[1].i;
          continue;
        }
        const long long id = static_cast<long long>(rowid);
        if (known && known->count(id)) continue;
        auto [it, added] = rowPage.emplace(id, no);
        if (added || (!reached.count(it->second) && reached.count(no))) {
          it->second = no;
          out.rows[id] = row;
        }
      }
    } else if (p.type == kIndexLeaf || p.type == kIndexInterior) {
      for (unsigned at : p.cells) {
        const Byte* c = page + at + (p.type == kIndexInterior ? 4 : 0);
        std::uint64_t length = 0;
        chain.clear();
        const bool read = Varint(c, end, length) && Payload(f, page, c, length, false, payload, chain);
        overflow.insert(chain.begin(), chain.end());
        if (!read || !DecodeRecord(payload, values) || values.empty() || values.back().kind != TValue::Int) continue;
        out.indexedRowids.insert(values.back().i);
      }
    }
  }
  for (long long no = 1; no <= f.count; ++no)
    if (!parsed[no] && !free.count(no) && !overflow.count(no) && no != lockPage) ++out.unreadablePages;
  return out;
}
