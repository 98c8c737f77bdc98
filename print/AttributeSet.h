// The attribute numbers of printouts: their names (0 to 106, shown by the
// print settings) and the set of 112 bits a list of numbers gives. Numbers
// outside 0..111 are ignored; a number without a name has an empty one.
#pragma once

#include <bitset>
#include <string>
#include <vector>

inline constexpr int kAttributeCount = 112;
inline constexpr int kNamedAttributes = 107;  // 0 to 106

using TAttributeSet = std::bitset<kAttributeCount>;
using TAttributeList = std::vector<int>;

TAttributeSet AttributeSetOf(const TAttributeList& list);
// The name of an attribute number; empty for numbers without one.
std::string AttributeName(int number);
