// Restores arbitrary bytes as a backup archive and aborts when anything
// appears outside the two target directories: the restore must refuse every
// entry that is no plain file name, whatever the archive claims.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "archive/RestoreRun.h"
#include "core/Errors.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string dir;

// Everything in dir but the input and the two targets.
bool OnlyTargetsWritten() {
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    const std::string p = e.path().string();
    if (p == dir + "in.zip" || p == dir + "ziel" || p.starts_with(dir + "ziel/daten/") ||
        p.starts_with(dir + "ziel/media/") || p == dir + "ziel/daten" || p == dir + "ziel/media")
      continue;
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TQuietHost host;
  static TQuietPrompter prompter;
  if (dir.empty()) {
    std::string templ = (std::filesystem::temp_directory_path() / "orvelin-zipfuzz-XXXXXX").string();
    if (!::mkdtemp(templ.data())) std::abort();
    dir = templ + "/";
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
    SetHost(&host);
    SetPrompter(&prompter);
  }
  std::ofstream(dir + "in.zip", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  TRestoreRequest request;
  request.archive = dir + "in.zip";
  request.dataDir = dir + "ziel/daten/";
  request.mediaDir = dir + "ziel/media/";
  try {
    RestoreArchive(request, UnwatchedRun());
  } catch (const EOrvelin&) {
  }
  if (!OnlyTargetsWritten()) std::abort();
  std::error_code ec;
  std::filesystem::remove_all(dir + "ziel", ec);
  return 0;
}
