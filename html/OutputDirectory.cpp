/*
 * Prepares the output directory and recognises numbered page names. PrepareOutputDirectory creates
 * the folder and walks its entries. It stops at the first entry that is not the style sheet, not
 * the photo or sheet folder, and not a regular file that isOwnFile accepts, and then asks the user
 * once.
 */
#include "html/OutputDirectory.h"

#include <filesystem>
#include <system_error>

#include "core/Errors.h"
#include "core/Prompter.h"
#include "html/HtmlFrame.h"
#include "html/PhotoCopier.h"
#include "html/SheetFiles.h"

namespace fs = std::filesystem;

bool PrepareOutputDirectory(const std::string& dir, const TOwnFileTest& isOwnFile, IPrompter& prompter) {
  std::error_code ec;
  // A creation error is only recorded in ec. The directory check afterwards decides, so an
  // existing folder passes.
  fs::create_directories(fs::path(dir), ec);
  if (!fs::is_directory(fs::path(dir), ec)) throw EInOutError("Verzeichnis " + dir + " konnte nicht erstellt werden!");
  // A listing error makes the iterator empty, so the folder is treated as holding no foreign
  // entries.
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(dir), ec)) {
    const std::string name = entry.path().filename().string();
    if (name == kStyleSheetName || name == kPhotoFolder || name == kSheetFolder) continue;
    // Only regular files are tested with isOwnFile, so a subfolder with an accepted name still
    // leads to the question.
    if (entry.is_regular_file(ec) && isOwnFile(name)) continue;
    const std::string question =
        "Das Verzeichnis " + dir +
        " enthält bereits andere Dateien. Sollen die HTML-Dateien trotzdem dort erstellt werden?";
    return prompter.Ask(PromptKind::Confirmation, question, PromptButtons::YesNo) == PromptAnswer::Yes;
  }
  return true;
}

bool IsNumberedPage(const std::string& name, const std::string& prefix, const std::string& ext) {
  const std::string suffix = "." + ext;
  // At least one digit is required: "karteiblatt.html" fails this size check.
  if (name.size() <= prefix.size() + suffix.size()) return false;
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size() - suffix.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}
