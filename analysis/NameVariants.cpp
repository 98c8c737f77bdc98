/*
 * Builds the first-name variants table from text lines, and loads those lines from the user's
 * file. Each line that is neither blank nor a comment opens a group, and its comma-separated names
 * are trimmed and lower-cased. A name already met on an earlier line joins the two groups through
 * a small union-find, and a last pass stores every name under its final root. LoadNameVariants
 * writes the built-in lines when the file is missing and then reads the file back; it uses the
 * built-in lines directly only when that writing throws.
 */
#include "analysis/NameVariants.h"

#include <filesystem>

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextCase.h"
#include "core/TextFile.h"
#include "core/UserStore.h"

namespace {

// Strips spaces and tabs at both ends only, so "  Hans\t" gives "Hans" and an all-blank string
// gives an empty one.
std::string Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

TNameVariants::TNameVariants(const std::vector<std::string>& lines) {
  // Groups sharing a name are joined by giving all of them the first's number.
  std::vector<int> joinedTo;
  // Follows parent links until an entry points to itself; joinedTo[g] == g marks a root.
  const auto root = [&](int g) {
    while (joinedTo[static_cast<std::size_t>(g)] != g) g = joinedTo[static_cast<std::size_t>(g)];
    return g;
  };
  for (const std::string& line : lines) {
    const std::string trimmed = Trimmed(line);
    // Skipped lines take no group number, so numbers count data lines only.
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const int group = static_cast<int>(joinedTo.size());
    joinedTo.push_back(group);
    std::size_t start = 0;
    // The test uses <= so the piece after the last comma is read too. For "Karl, Carl" the comma
    // at 4 gives "karl" and start 5; then find returns npos, min turns it into 10, " Carl" gives
    // "carl", and start becomes 11, which ends the loop.
    while (start <= trimmed.size()) {
      const std::size_t comma = std::min(trimmed.find(',', start), trimmed.size());
      const std::string name = AnsiLowerCase(Trimmed(std::string_view(trimmed).substr(start, comma - start)));
      start = comma + 1;
      // Pieces left empty by ",," or a trailing comma add no name.
      if (name.empty()) continue;
      const auto [it, added] = groups_.emplace(name, group);
      if (!added) joinedTo[static_cast<std::size_t>(root(group))] = root(it->second);
    }
  }
  // Names stored before a later join still hold their old number, so every entry is rewritten to
  // its final root here. After that, two names are variants exactly when GroupOf returns the same
  // number.
  for (auto& [name, group] : groups_) group = root(group);
}

int TNameVariants::GroupOf(const std::string& lowerName) const {
  const auto it = groups_.find(lowerName);
  // Keys were lower-cased with AnsiLowerCase, so the caller must pass a lower-case name; any other
  // name gives -1.
  return it == groups_.end() ? -1 : it->second;
}

std::string NameVariantsFileName() { return userstore::Directory() + "namensvarianten.txt"; }

std::vector<std::string> DefaultNameVariantLines() {
  return {
      "# Vornamen, die als derselbe Name gelten: eine Gruppe je Zeile, durch Kommas getrennt.",
      "# Gross- und Kleinschreibung zählt nicht. Zeilen mit # am Anfang sind Bemerkungen.",
      "Johann, Johannes, Hans, Jan, Johan",
      "Katharina, Catharina, Katharine, Catharine, Kathrin, Katrin, Trina",
      "Karl, Carl",
      "Konrad, Conrad, Kunz",
      "Christian, Kristian, Christan",
      "Christoph, Christof, Christophorus, Stoffel",
      "Friedrich, Fritz, Friederich, Friderich",
      "Georg, Jörg, Jürgen, Gorg",
      "Heinrich, Hinrich, Heinz, Henrich",
      "Jakob, Jacob, Jacobus",
      "Nikolaus, Nicolaus, Niklaus, Niclaus, Klaus, Claus",
      "Matthias, Mathias, Matthäus, Mathäus",
      "Andreas, Andres",
      "Bartholomäus, Barthel",
      "Ludwig, Ludewig, Louis",
      "Wilhelm, Willem, Wilm",
      "Philipp, Philip, Filipp",
      "Peter, Petrus",
      "Michael, Michel",
      "Kaspar, Caspar",
      "Valentin, Velten",
      "Elisabeth, Elisabetha, Elisabet, Lisbeth, Lisette, Else, Elise, Liesel",
      "Margaretha, Margarethe, Margareta, Margarete, Grete, Gretchen",
      "Maria, Marie, Mareike",
      "Anna, Anne, Anni",
      "Barbara, Bärbel",
      "Dorothea, Dorothee, Dorothe",
      "Susanna, Susanne",
      "Magdalena, Magdalene, Madlena, Lena",
      "Christina, Christine, Kristina, Stina",
      "Sophia, Sophie, Sofie",
      "Juliana, Juliane",
      "Regina, Regine",
      "Eleonora, Eleonore, Lore",
      "Veronika, Veronica, Vroni",
  };
}

TNameVariants LoadNameVariants() {
  const std::string path = NameVariantsFileName();
  // Only a missing file is replaced; an existing file is read as it stands, and an empty one gives
  // an empty table.
  if (!FileExists(path)) {
    try {
      std::error_code ec;
      // A failure here is held in ec and not thrown; if the directory is then missing,
      // WriteTextLines throws EInOutError.
      std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
      WriteTextLines(path, DefaultNameVariantLines());
    } catch (const EInOutError&) {
      // Nowhere to keep the user's copy: the built-in table serves.
      return TNameVariants(DefaultNameVariantLines());
    }
  }
  // Also reached right after the defaults were written, so the table always comes from the file on
  // this path.
  return TNameVariants(ReadTextLines(path));
}
