// One entry of the HTML family book: the person with its data, the link to
// its family of origin, the marriage and the partner (or "Partner unbekannt"
// for a partner id 0), the children of the couple with their own family
// marks, and in a person's first entry its comments, address, children of
// an unknown other parent, further relationships and media. Every database
// text is escaped here.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "html/HtmlSettings.h"
#include "print/AttributeSet.h"

class TFamilyNumbers;
class THtmlPage;
class THtmlPhotoCopier;
class THtmlPersonLinks;
class TPartner;
class TPersonDetail;

struct TFamilyEntryContext {
  // The attributes of [DruckOFB], the signs, the media options.
  const THtmlSettings* settings = nullptr;
  // The entry texts of persons (compact or full), never linked to a sheet.
  const THtmlPersonLinks* links = nullptr;
  std::string book;  // "ofb.html"
  // 0: the whole book is the page "book"; else families 1 to n stand on
  // "ofb1.html", the next n on "ofb2.html", ...
  int familiesPerPage = 0;
  // The page holding family n.
  std::string BookFile(int n) const;
  THtmlPhotoCopier* photos = nullptr;
  const TFamilyNumbers* numbers = nullptr;
  std::function<const TPersonDetail*(int id)> person;
};

class TFamilyEntryWriter {
 public:
  explicit TFamilyEntryWriter(const TFamilyEntryContext& context);

  // Entry i (from 1) of p, number n, with partnership r or none.
  void Write(THtmlPage& page, TPersonDetail& p, int i, const TPartner* r, int n);

  // The person as text with its family marks, or in the full form without
  // marks when it is not in the book. Made once per writer and person: a
  // child stands in the entries of both its parents.
  const std::string& PersonRef(int id, bool withSurname) const;
  std::string FamilyMarks(const std::vector<int>& numbers) const;
  std::string FamilyLinks(const std::vector<int>& numbers) const;
  std::string ParentFamilyLink(int id) const;

 private:
  std::string Events(const TPersonDetail& p) const;
  void AppendEvents(std::string& out, const TPersonDetail& p) const;
  std::string Children(TPersonDetail& p, int partnerId, int n);
  void Media(THtmlPage& page, TPersonDetail& p);

  void AppendFamilyMarks(std::string& out, const std::vector<int>& numbers) const;
  // Each number as a link to its family, separated, written before and after it.
  void AppendFamilyNumbers(std::string& out, const std::vector<int>& numbers, std::string_view separator,
                           std::string_view before, std::string_view after) const;
  void AppendFamilyLink(std::string& out, int n) const;

  const TFamilyEntryContext& c_;
  // By id, without and with the surname; deques, so an entry given out stays put.
  mutable std::deque<std::string> refs_[2];
  mutable std::vector<std::string> bookPaths_;  // by the book's page from 0
  std::string signs_[4];  // ", " and the event's sign and a blank, by event
};
