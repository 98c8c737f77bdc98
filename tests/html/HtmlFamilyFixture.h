// A small family in a fresh database for the generator tests: three
// generations, a man with three marriages, a marriage whose wife is unknown
// (id 0), and texts that hold markup characters in every kind of field.
// Every attribute is switched on for the tree lists and the family book.
#pragma once

#include <string>

#include "tests/db/OpsTestSupport.h"

class HtmlFamilyTest : public OpsTest {
 protected:
  void SetUp() override;

  // Sets every attribute number 0 to 111 for both HTML sets.
  static void AllAttributes();
  int PersonWith(const std::string& vorname, const std::string& nachname, int sex, int vater, int mutter,
                 const std::string& geburt, const std::string& ort = "");
  std::string Out() const { return dir.File("web/"); }
  // Gives Emil a place and source of birth, a baptism, a death before 1990
  // and a burial, every place its own.
  void GiveEmilFourEvents();

  // Ids of the family.
  int georg = 0, anna = 0, hans = 0, maria = 0, karl = 0, berta = 0, clara = 0, dora = 0, emil = 0;
  int peter = 0, paul = 0;
  // The text with every character that must be escaped.
  static constexpr const char* kHostile = "<script>alert('x')</script> & \"Q\" <b>";
};
