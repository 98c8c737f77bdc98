// How a person appears on a page: the entry text in its compact or full
// form, and the link to the person's sheet. A link is made only to a sheet
// this run writes (AddSheet), so no page links to a missing file; a person
// without one is shown as text. All database texts are escaped here.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "html/HtmlSettings.h"

class TLivingPersons;
class TPerson;
class TPartner;

class THtmlPersonLinks {
 public:
  // extension: that of the sheet files (SheetFiles.h).
  THtmlPersonLinks(const THtmlSettings& settings, bool compact, std::string extension);

  void AddSheet(int id);
  // Living persons are then shown with their name only; nullptr: all fully.
  void SetLiving(TLivingPersons* living) { living_ = living; }
  bool HasSheet(int id) const { return id > 0 && static_cast<std::size_t>(id) < sheets_.size() && sheets_[id]; }
  // The sheet's path from the output folder, or empty when none is written.
  std::string Target(int id) const;

  // "EventText": the qualified date (unless sort-only or empty) and the place.
  static std::string EventText(int qualifier, const std::string& date, const std::string& place);
  // The entry as markup. linkForm leaves out index card number and occupation.
  std::string EntryText(const TPerson& p, bool linkForm, bool withSurname) const;
  // The entry, linked to the sheet when there is one.
  std::string PersonRef(const TPerson& p, bool withSurname) const;
  // The list caption (with the id when "Datenbank-Id" is chosen), linked.
  // Made once per person: every list of a run names a person alike, so
  // later calls for the same id give the first one's caption.
  // Valid until ForgetListRefs.
  std::string_view PersonListRef(const TPerson& p) const;
  // Lets go of the captions made (once the lists are written).
  void ForgetListRefs() {
    std::vector<TRefAt>().swap(listRefAt_);
    std::deque<std::string>().swap(listRefBlocks_);
  }
  // The marriage date and the partner, linked; an unknown partner as text.
  std::string PartnerRef(const TPartner& partner) const;

 private:
  const THtmlSettings& settings_;
  bool compact_;
  std::string extension_;
  std::vector<bool> sheets_;  // by id: ids are dense, and lists ask for every person
  TLivingPersons* living_ = nullptr;
  // The settings asked for every entry, looked up once.
  bool withId_, withKarteiNr_, withOccupation_;
  std::string eventSigns_[4];
  // The captions made, by id, packed into blocks that never grow past what
  // they reserved, so a caption given out stays put: a run of a million
  // persons keeps one for each. length 0: not made yet.
  struct TRefAt {
    std::uint32_t block = 0, offset = 0, length = 0;
  };
  mutable std::vector<TRefAt> listRefAt_;
  mutable std::deque<std::string> listRefBlocks_;

  bool Hidden(int id) const;
  void AppendNameOnly(std::string& out, const TPerson& p, bool withSurname) const;
  void AppendEntryText(std::string& out, const TPerson& p, bool linkForm, bool withSurname) const;
  void AppendTarget(std::string& out, int id) const;
  void AppendListRef(std::string& out, const TPerson& p) const;
  // A person's reference in its span, a link where the person has a sheet;
  // appendText(linked) writes the text.
  template <typename AppendText>
  void AppendRef(std::string& out, int id, AppendText appendText) const;
};
