// The given name within a NAME line that holds more: a title before it, a
// nickname in it, a suffix after it ("Lt. Cmndr. Joseph "John" /de Allen/
// jr."). The import keeps the given name as the first name and the NAME as
// written in the name's entry; the export writes that NAME again while the
// fields still agree with it.
#pragma once

#include <string>
#include <vector>

#include "exchange/gedcom/GedFactEntry.h"

// The first name a NAME value gives: the text around the surname, joined
// with a blank ("Lt. Cmndr. Joseph "John" jr.").
std::string GedFirstNameOf(const std::string& value);
// The surname between the slashes; empty when there is none.
std::string GedSurnameOf(const std::string& value);

// The given name of a first name: GIVN where the parts give it, else the
// first name without the NPFX before it, the NSFX after it and the NICK in
// it (bare, in quotes or in brackets).
std::string GedGivenName(const std::string& firstName, const std::vector<TGedFactPart>& parts);
