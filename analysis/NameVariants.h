// The table of German first-name variants the duplicate search takes as one
// name (Johann, Johannes, Hans; Carl, Karl): one group a line, its names
// separated by commas, "#" starting a comment line. The user edits the file
// "namensvarianten.txt" in the per-user directory ($XDG_CONFIG_HOME/Orvelin/);
// the program writes its defaults there when the user has none and reads the
// file as it is. Names compare without regard to letter case.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TNameVariants {
 public:
  TNameVariants() = default;
  // Groups of the lines; a name in two groups joins them.
  explicit TNameVariants(const std::vector<std::string>& lines);

  // The group of a name in lower case, or -1 when the table lacks it.
  int GroupOf(const std::string& lowerName) const;

 private:
  std::unordered_map<std::string, int> groups_;
};

std::string NameVariantsFileName();
// The built-in table, as the file holds it.
std::vector<std::string> DefaultNameVariantLines();
// The user's table: writes the defaults first when the file is missing (a
// failure to write leaves the built-in table in force). A file that exists
// but cannot be read throws EInOutError.
TNameVariants LoadNameVariants();
