// The family of the lists' expected text files (tests/data/print/): Jakob
// Müller (1820), his son Johann (of Zürich, Bäcker) with Anna Schäfer,
// their children Karl (Lehrer, a comment) and Maria, and Karl's son Paul
// with Eva Weiß. Ids 1 to 7 in the order of the fields.
#pragma once

class TAhnenDB;

struct TSmallFamily {
  int jakob, johann, anna, karl, maria, eva, paul;
};

TSmallFamily BuildSmallFamily(TAhnenDB& db);
