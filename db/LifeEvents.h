// The four life events of a person (birth, baptism, death, burial), described
// once: their record fields, columns of Person.DB, attribute numbers of the
// printouts, GEDCOM tags and keyword types. LifeEvents() lists them in the
// order Geburt, Taufe, Tod, Bestattung, the order the printouts number them:
// each church event follows the civil one it stands in for.
#pragma once

#include <array>
#include <string>

#include "db/Person.h"

enum class TLifeEvent { Geburt, Taufe, Tod, Bestattung };

struct TLifeEventDef {
  TLifeEvent event;
  const char* name;  // "Geburt", as the print settings and the person window name it
  // Date and qualifier are on every person record, place and source on the detail only.
  std::string TPerson::*date;
  int TPerson::*qualifier;
  std::string TPersonDetail::*place;
  std::string TPersonDetail::*source;
  const char* dateColumn;  // "Geburt"
  const char* qualifierColumn;
  const char* placeColumn;
  const char* sourceColumn;
  // Baptism and burial: shown with "Taufe & Bestattung" (attribute 102), and
  // the fall-backs of birth and death where those have no date.
  bool church;
  int attribute;                                       // the whole event as one phrase: 9 to 12
  int dateAttribute, placeAttribute, sourceAttribute;  // each part alone: 82 to 93
  const char* printLead;                               // "geb. ", before the event in printed texts
  const char* gedcomTag;                               // "BIRT"
  int dateKey, placeKey, sourceKey;                    // key types of the keyword index
};

const std::array<TLifeEventDef, 4>& LifeEvents();
const TLifeEventDef& LifeEventOf(TLifeEvent event);
