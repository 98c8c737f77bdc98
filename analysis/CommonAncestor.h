// The person a relationship path turns at: where it goes up from person 1
// and then down to person 2, their common ancestor; where it goes down and
// then up, their common descendant (reported under the same heading); on a
// path in one direction only, its upper end. 0 when the path has no such
// person: it starts with a partner link, turns twice, or takes a partner
// link after turning.
#pragma once

#include <vector>

#include "analysis/RelationSearch.h"

int CommonAncestor(const std::vector<TPath>& path);
