// Brings the citation and source tables of a database made before them up
// to date at its opening: missing columns and indexes are added, and when
// the register was new, every source text of persons, marriages and
// free-form entries is split into citations of register records (one
// record per title, case ignored). No text of a field changes.
#pragma once

class TAhnenDB;

// registerNew: source.DB was made at this opening. One transaction.
void UpgradeEvidenceTables(TAhnenDB& db, bool registerNew);
