#include "bench/Damage.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "db/Sqlite.h"

namespace fs = std::filesystem;

namespace {

long long FileSize(const std::string& path) { return static_cast<long long>(fs::file_size(path)); }

}  // namespace

long long FilePageSize(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  unsigned char head[18] = {};
  f.read(reinterpret_cast<char*>(head), sizeof head);
  const long long size = head[16] * 256 + head[17];
  if (size == 1) return 65536;
  return size >= 512 && (size & (size - 1)) == 0 ? size : 4096;
}

long long RootPageOf(const std::string& path, const std::string& name) {
  TSqliteConnection c(path, false);
  TStatement st(c, "SELECT rootpage FROM sqlite_master WHERE name = ?");
  st.Bind(1, name);
  return st.Step() ? st.Int64(0) : 0;
}

long long LeafPageNearMiddle(const std::string& path) {
  const long long size = FilePageSize(path);
  std::ifstream f(path, std::ios::binary);
  for (long long page = FileSize(path) / size / 2; page > 2; --page) {
    unsigned char h[8];
    f.seekg((page - 1) * size);
    f.read(reinterpret_cast<char*>(h), sizeof h);
    if (h[0] == 13 && h[3] * 256 + h[4] >= 5) return page;
  }
  return 0;
}

void OverwritePage(const std::string& path, long long page) {
  const long long size = FilePageSize(path);
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  const std::string junk(static_cast<std::size_t>(size), '\x55');
  f.seekp((page - 1) * size);
  f.write(junk.data(), static_cast<std::streamsize>(size));
}

void ZeroHeader(const std::string& path) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  const std::string zeros(100, '\0');
  f.write(zeros.data(), 100);
}

void CutFile(const std::string& path, double share) {
  const long long size = FilePageSize(path);
  fs::resize_file(path, static_cast<std::uintmax_t>(static_cast<long long>(FileSize(path) * share) / size * size));
}

void ChangeRandomBytes(const std::string& path, unsigned seed) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  std::mt19937 random(seed);
  for (int i = 0; i < 100; ++i) {
    f.seekp(std::uniform_int_distribution<long long>(0, FileSize(path) - 1)(random));
    f.put(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
  }
}

void WriteRandomRun(const std::string& path, unsigned seed) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  std::mt19937 random(seed);
  f.seekp(std::uniform_int_distribution<long long>(0, FileSize(path) - 100)(random));
  for (int i = 0; i < 100; ++i) f.put(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
}

void FlipRandomBits(const std::string& path, unsigned seed) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  std::mt19937 random(seed);
  for (int i = 0; i < 100; ++i) {
    const long long at = std::uniform_int_distribution<long long>(0, FileSize(path) - 1)(random);
    f.seekg(at);
    const int byte = f.get();
    f.seekp(at);
    f.put(static_cast<char>(byte ^ (1 << std::uniform_int_distribution<int>(0, 7)(random))));
  }
}

bool RenameBerufColumn(const std::string& path) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  std::string page(4096, '\0');
  f.read(page.data(), 4096);
  const std::size_t at = page.find("\"Beruf\"");
  if (at == std::string::npos) return false;
  f.seekp(static_cast<std::streamoff>(at + 5));
  f.put('x');
  return true;
}
