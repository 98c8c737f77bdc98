// The texts of a person box: its identity (sort date, label, sex, number,
// copy mark), its photo and its ten lines from a person record, and the
// marriage lines of a partner box from the partnership. The lines follow
// the document's options; a copy box names the box it repeats.
#pragma once

#include <string>

class TAhnenDB;
class TGraphicDoc;
class TGraphicElement;
class TPartner;
class TPerson;

// Fills box from person p with number n. copied is the box p already has
// when box is a copy of it, else nullptr. Reads the detailed record and the
// first picture through db only when an option needs them.
void FillBox(TGraphicDoc& doc, TAhnenDB& db, TGraphicElement& box, const TPerson& p, const std::string& n,
             const TGraphicElement* copied);
// Lines 1 and 2 of a partner box: the marriage and the divorce.
void FillMarriageLines(const TGraphicDoc& doc, TGraphicElement& box, const TPartner& partnership);
