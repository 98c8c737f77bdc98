// The keyword question of an older database: when an opening had to create
// key.DB, the table is marked as waiting for its first build, and the mark
// stays in the file across openings (read-only ones, a dialog left with
// "Abbrechen") until a full build has run.
#pragma once

class TAhnenDB;

// Marks the freshly created key.DB of db; part of db's current transaction, if any.
void MarkKeywordsPending(TAhnenDB& db);
// Whether key.DB of db still waits for its first build.
bool KeywordsPending(TAhnenDB& db);
// Takes the mark away, inside the build's transaction.
void ClearKeywordsPending(TAhnenDB& db);
