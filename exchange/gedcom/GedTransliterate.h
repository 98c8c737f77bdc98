// The nearest letters a narrower character set can hold, for a character it
// cannot: a letter without the marks the set lacks ("ź" as "z", "ǘ" as "ü"),
// letters without a decomposition by a table ("Ł" as "L", "ĳ" as "ij"), a few
// signs ("‐" as "-"). Characters of other scripts have none.
#pragma once

#include <functional>
#include <string>

// fits: whether the set holds a character. Empty when nothing near fits.
std::string Transliterate(char32_t cp, const std::function<bool(char32_t)>& fits);
