// Making two persons partners: whether they may be (the refusal with its
// German message, empty when allowed), the marriage row that joins them
// with the man as husband, and which children of one may be offered to
// the other as theirs. The window asks; these functions decide and write.
#pragma once

#include <memory>
#include <string>

#include "db/Person.h"

class TAhnenDB;

// Dropping other onto the marriages list of shown: not oneself, both sexes
// known, and different, and neither the other's ancestor.
std::string PartnerRefusal(TAhnenDB& db, const TPerson& shown, const TPerson& other);

// Inserts the marriage of the two (married, empty comment) and returns it
// with its new id. The same two may be married more than once.
TEheRec AssignPartner(TAhnenDB& db, const TPerson& shown, const TPerson& other);

// The children of parent that may be offered to newParent: those whose
// parent of newParent's sex is not set and who would not become their own
// ancestor, in the order of parent's children.
std::unique_ptr<TChildren> ChildrenToOffer(TAhnenDB& db, const TPerson& parent, const TPerson& newParent);
