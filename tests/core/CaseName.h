// Names for the cases of parameterised tests, so that a failure says which
// case it was. gtest takes only [A-Za-z0-9_] and refuses a name twice in one
// instantiation: CaseName makes any text such a name, NameCases builds the
// generator INSTANTIATE_TEST_SUITE_P takes as its fourth argument.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// German letters become their two-letter spellings (ä -> ae, ß -> ss), a sign
// before a number "minus" or "plus", every other character outside
// [A-Za-z0-9] one '_'; an empty text becomes "empty".
std::string CaseName(std::string_view text);

// Names each case CaseName(describe(case)); describe is a data member
// (&TCase::name) or a function of the case. A case whose name an earlier case
// of the same table already has gets its index appended, so that a table
// whose texts only differ in characters a name cannot hold still registers.
template <class Describe>
auto NameCases(Describe describe) {
  return [describe](const auto& info) {
    // gtest asks once per test of the suite: the first index stays the owner.
    // The names are kept per describe type, so two tables sharing a member
    // pointer share them too; that costs at most a needless index.
    static std::map<std::string, std::size_t> owner;
    std::string name = CaseName(std::invoke(describe, info.param));
    const auto [it, fresh] = owner.emplace(name, info.index);
    return it->second == info.index ? name : name + "_" + std::to_string(info.index);
  };
}
