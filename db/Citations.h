// The citations of the source fields, kept in fact.DB beside the rows they
// belong to: a person's fields by person, a marriage's by marriage, a
// free-form entry's by entry, each field's in order. The stores of persons,
// marriages and entries keep them in line with the fields' texts; these are
// the reads and writes beneath.
#pragma once

#include <string>
#include <vector>

#include "db/Citation.h"

class TAhnenDB;

struct TCitationOwner {
  TSourceField field = TSourceField::Quelle;
  int person = 0;  // the person of a person's field or of an entry
  int entry = 0;   // the marriage's Id or the entry's AutoInc
  bool operator==(const TCitationOwner&) const = default;
};

TCitationOwner PersonSource(int person, TSourceField field);
TCitationOwner MarriageSource(int marriage, TSourceField field);
TCitationOwner EntrySource(int person, int entry);
// The source field of a person's or marriage's column ("GeburtQuelle"); throws for another name.
TSourceField SourceFieldOfColumn(const char* column);

// In their order, each with its source's short title.
std::vector<TCitation> ReadCitations(TAhnenDB& db, const TCitationOwner& owner);
// What a field's text cites, for outputs that show citations whole: its
// stored citations while they are what the text says (blanks aside), else
// the text's parts without details (a record changed but not yet stored).
std::vector<TCitation> CitationsOfText(TAhnenDB& db, const TCitationOwner& owner, const std::string& text);
// Replaces the field's citations; a citation without a source finds or adds
// its title in the register. Their ids and sources are filled in. fresh: the
// field's record was just made and has none yet (spares the search).
void WriteCitations(TAhnenDB& db, const TCitationOwner& owner, std::vector<TCitation>& citations, bool fresh = false);
// Brings the field's citations in line with its text: a citation whose text
// is still there (blanks aside) keeps all it holds, a new part of the text
// becomes a citation of a register record, a part no longer there goes.
void MatchCitationsToText(TAhnenDB& db, const TCitationOwner& owner, const std::string& text, bool fresh = false);
// The same in memory, for citations not stored yet: held in line with text.
std::vector<TCitation> CitationsMatchedToText(const std::vector<TCitation>& held, const std::string& text);

void DeletePersonCitations(TAhnenDB& db, int person);  // its fields and its entries'
void DeleteMarriageCitations(TAhnenDB& db, int marriage);
void DeleteEntryCitations(TAhnenDB& db, int entry);
