#include "db/SampleDatabase.h"

#include <filesystem>

#include "core/Errors.h"
#include "core/Paths.h"

namespace fs = std::filesystem;

std::string UserSampleProject(const std::string& dataDir, const std::string& databasesDir) {
  const std::string target = IncludeTrailingSeparator(databasesDir) + "Beispielfamilie";
  const std::string project = target + "/Orvelin.ov";
  if (FileExists(project)) return project;
  const std::string source = IncludeTrailingSeparator(dataDir) + "sample";
  if (!FileExists(source + "/Orvelin.ov"))
    throw EInOutError("Die Beispieldatenbank \"" + source + "\" wurde nicht gefunden.");
  if (fs::exists(target))
    throw EInOutError("Der Ordner \"" + target + "\" existiert bereits, enthält aber keine Beispieldatenbank.");
  const std::string partial = target + ".neu";
  std::error_code ec;
  fs::remove_all(partial, ec);
  fs::create_directories(partial, ec);
  if (!ec) fs::copy(source, partial, fs::copy_options::recursive, ec);
  // The installed files may be read-only; the user's copy must be writable.
  if (!ec)
    for (const auto& entry : fs::recursive_directory_iterator(partial, ec))
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  if (!ec) fs::rename(partial, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove_all(partial, ignored);
    throw EInOutError("Die Beispieldatenbank kann nicht nach \"" + target + "\" kopiert werden: " + ec.message());
  }
  return project;
}
