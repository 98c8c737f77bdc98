// A pedigree of 20 generations that benches of ancestor lists and charts add
// to the synthetic database, whose own data reach back about 13 generations
// with many gaps: the proband (card number "BENCH-PROBAND") complete over 11
// generations, then 1,024 persons a generation up to the 20th (11,263
// persons in all).
#pragma once

#include <string>

class TAhnenDB;

// A person of the benches' own families ("Ahnherr", born 1900, "Landwirt").
int InsertBenchPerson(TAhnenDB& db, const std::string& vorname, int sex, int vater, int mutter,
                      const std::string& nr = "");
// The proband of the pedigree: the one an earlier run left in a kept
// database, else a new pedigree built in one transaction.
int PedigreeProband(TAhnenDB& db);
