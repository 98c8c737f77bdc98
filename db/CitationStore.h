// How the stores of persons, marriages and free-form entries keep the
// citations of their source fields: given citations replace a field's and
// set its text; a field whose text changed otherwise keeps the citations
// still in its text and gains new ones for new parts. Called inside the
// store's transaction.
#pragma once

#include "db/Person.h"

class TAhnenDB;

// Before the row is written: each field with given citations takes their text.
void TakeGivenCitationTexts(TPersonDetail& person);
void TakeGivenCitationTexts(TEheRec& marriage);
void TakeGivenCitationTexts(TDiverses& entry);

// After the row is written; the given citations are stored and cleared.
void StorePersonCitations(TAhnenDB& db, TPersonDetail& person, const TPersonDetail& before, bool isNew);
void StoreMarriageCitations(TAhnenDB& db, TEheRec& marriage, bool isNew);
// before: the entry's row as it was (an entry moved to another person takes its citations along).
void StoreEntryCitations(TAhnenDB& db, TDiverses& entry, const TDiverses& before);
