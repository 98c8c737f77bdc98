// Helpers of the ancestor graphic tests: person boxes, clusters and edges
// made by hand in a document, without a database, and a document holding
// one of each kind of element for the file tests.
#pragma once

#include <string>

#include "graphic/GraphicDoc.h"

// A box with the name in line 3 and its own cluster, as the builder makes a
// main box; sex 0 male, 1 female.
TGraphicElement& AddPerson(TGraphicDoc& doc, int id, const std::string& name, int sex = 0);
// A partner box in the cluster of main.
TGraphicElement& AddPartner(TGraphicDoc& doc, TGraphicElement& main, int id, const std::string& name, int sex = 1);
// Parent edge as the builder makes it: a father's goes in front.
TEdge& Link(TGraphicDoc& doc, TGraphicElement& parent, TGraphicElement& child);

// A document with two persons and a partner, a copy box, edges, a picture
// and two text objects (the text objects before and after the picture),
// a background, fonts and texts with umlauts and 1252's own characters.
void FillSampleDocument(TGraphicDoc& doc);
