// Builds an ancestor graphic from the database: the start person's
// ancestors or descendants (and, unsupported, the whole tree) as person
// boxes, clusters of partners and edges, with numbers and text lines, within
// the generation limits (clamped to -50 .. +50) and MaxPersonen. A person
// reached again is merged or copied by the option Schwund. Reports through
// IRunProgress ("Personen einlesen und anordnen...") and the status line.
#pragma once

#include <string>

class IRunProgress;
class TAhnenDB;
class TGraphicDoc;
class TPerson;

// Clears the document's boxes, clusters and edges and builds the chart of
// start with the document's options; pictures are read through the
// document's canvas when one is attached. The boxes are added generation
// by generation, so that MaxPersonen leaves out the farthest generation;
// false when it left out anyone (IncompleteChartMessage says so).
bool BuildFromPerson(TGraphicDoc& doc, TAhnenDB& db, const TPerson& start, IRunProgress& progress);

// "Die Ahnengrafik ist unvollständig: <persons> Personen (Grenze <limit>)"
std::string IncompleteChartMessage(int persons, int limit);
