// A person while its INDI record is read: the record's fields (whole texts
// until the record ends, see GedFullTexts.h), and the links, media and
// free-form entries that can only be stored once the person has its id.
#pragma once

#include <string>
#include <vector>

#include "db/Citation.h"
#include "db/KeptLines.h"
#include "db/Person.h"
#include "exchange/gedcom/GedFullTexts.h"

// Adds a text to a comment: one line per line of the text, without blanks at
// its end; an empty text adds nothing.
void AddCommentText(std::vector<std::string>& comment, const std::string& text);

struct TGedPendingLink {
  std::string pointer;
  std::string text;
  long line = 0;
};

struct TGedPersonDraft {
  TPersonDetail person;
  std::string key;  // the record's identifier with its at signs, or empty
  bool isNew = true;
  bool sawSex = false;
  bool eventRead[4] = {};  // by TLifeEvent: a first one filled the fields
  TGedFullTexts texts;
  std::vector<TGedPendingLink> links;
  std::vector<TMedia> media;
  std::vector<TDiverses> diverses;
  std::vector<TDiverses> dateEntries;  // dates as written, stored after the other entries
  // The citations of the person's source fields, in the order read.
  std::vector<TGivenCitations> citations;
  // Lines no field holds, by the place they stood (GedKeptLines.h).
  std::vector<TKeptPlace> kept;
  // Texts of entries and media cut to their columns, whole.
  std::vector<TGedLongText> longTexts;

  void Comment(const std::string& text) { AddCommentText(person.Kommentar, text); }
  void AddDiverses(const std::string& title, const std::string& text);
  void AddMedia(const std::string& file, const std::string& title);
  // A link's text, cut to its column (the whole one kept as a long text).
  void AddLinkText(const std::string& text);
  // A citation of a source field of the person; placement: where it stood
  // beyond the field ("NAME"), see TCitation.
  void Cite(TSourceField field, TCitation citation, const std::string& placement = {});
  // Hands the citations to the person, after what labelled lines wrote
  // into the same fields.
  void GiveCitations();
  std::vector<std::string> linkTexts;  // of links, in their order
  // "Vorname Nachname (@I1@)": the person in a message.
  std::string Who() const;
  // Cuts every field to its width and returns the whole texts of those
  // that were longer, with longTexts.
  std::vector<TGedLongText> FitFields();
};
