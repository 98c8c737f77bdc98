// The roles of a 7.0 association (ROLE GODP, WITN, ...) and the words a
// 5.5 RELA line gives them here ("Pate", "Zeuge", ...): the import writes
// the word, the export the role again.
#pragma once

#include <string_view>

// "Pate" for GODP; null for a role 7.0 does not define.
const char* Ged7RoleWord(std::string_view role);
// GODP for "Pate"; null for a text that is no such word (7.0 then writes
// ROLE OTHER with the text as its phrase).
const char* Ged7RoleOfWord(std::string_view word);
