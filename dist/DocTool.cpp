// orvelin-doctool: writes the manual pages and the bash completion from the
// programs' usage texts, and checks docs/ovtool.md against them. Run by the
// build; status 1 with the reasons on standard error when the reference
// disagrees.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "dist/Completion.h"
#include "dist/DocsCheck.h"
#include "dist/ManPage.h"

namespace {

int Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "Die Datei \"" << path << "\" kann nicht geschrieben werden.\n";
    return 1;
  }
  return 0;
}

int Check(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "Die Datei \"" << path << "\" kann nicht gelesen werden.\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto faults = CheckOvtoolReference(text.str());
  for (const std::string& fault : faults) std::cerr << path << ": " << fault << '\n';
  return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "man-ovtool" && argc == 5) return Write(argv[2], OvtoolManPage(argv[3], argv[4]));
  if (what == "man-orvelin" && argc == 5) return Write(argv[2], OrvelinManPage(argv[3], argv[4]));
  if (what == "completion" && argc == 3) return Write(argv[2], OvtoolCompletion());
  if (what == "check-docs" && argc == 3) return Check(argv[2]);
  std::cerr << "Aufruf:\n"
               "  orvelin-doctool man-ovtool|man-orvelin DATEI VERSION DATUM\n"
               "  orvelin-doctool completion DATEI\n"
               "  orvelin-doctool check-docs docs/ovtool.md\n";
  return 2;
}
