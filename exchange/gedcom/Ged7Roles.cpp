/*
 * Translates between 7.0 ROLE tags and the German RELA words by a linear scan of one table of
 * pairs. Ged7RoleWord reads the table left to right and Ged7RoleOfWord right to left, so each tag
 * and each word must stay unique.
 */
#include "exchange/gedcom/Ged7Roles.h"

#include <utility>

namespace {

constexpr std::pair<const char*, const char*> kRoles[] = {
    {"CHIL", "Kind"},         {"CLERGY", "Geistlicher"},    {"FATH", "Vater"},        {"FRIEND", "Freund"},
    {"GODP", "Pate"},         {"HUSB", "Ehemann"},          {"MOTH", "Mutter"},       {"MULTIPLE", "Mehrlingsgeschwister"},
    {"NGHBR", "Nachbar"},     {"OFFICIATOR", "Amtsperson"}, {"PARENT", "Elternteil"}, {"SPOU", "Partner"},
    {"WIFE", "Ehefrau"},      {"WITN", "Zeuge"},            {"OTHER", "Andere"}};

}  // namespace

const char* Ged7RoleWord(std::string_view role) {
  for (const auto& [tag, word] : kRoles)
    if (role == tag) return word;
  return nullptr;
}

const char* Ged7RoleOfWord(std::string_view word) {
  for (const auto& [tag, w] : kRoles)
    if (word == w) return tag;
  return nullptr;
}
