// The small family of the genealogical list tests with what the registers,
// lists, cards and the local family book print: sources, places (one
// written in small letters), addresses of two persons marked for
// correspondence, two marriages with sources, two pictures and a letter.
#pragma once

#include "tests/print/SmallFamily.h"

class TAhnenDB;

TSmallFamily BuildRegisterFamily(TAhnenDB& db);
