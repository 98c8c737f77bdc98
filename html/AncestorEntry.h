// One entry of an HTML ancestor page: the ancestor's data as running text
// (compact or full), its partner lines and the marriage line with the other
// parent, by the attribute numbers of the tree lists' print settings. Every
// database text is escaped here; the rows it writes are complete table rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "html/AncestorTree.h"
#include "html/EbdRule.h"
#include "html/HtmlSigns.h"
#include "print/AttributeSet.h"

class TPartner;
class TPersonDetail;
class THtmlPage;
class THtmlPhotoCopier;

struct TAncestorEntryContext {
  TAttributeSet entrySet;  // [DruckBaumList]
  TAttributeSet sheetSet;  // [DruckOFB]: occupation and training of partners (101)
  THtmlSigns signs;
  bool alternativDatum = false;
  bool parentLink = false;
  // Media in the full form (options 14, 16, 17); photos placed by the copier.
  bool showMedia = true;
  bool nonPictures = true;
  int pictureHeight = 150;
  THtmlPhotoCopier* photos = nullptr;
  // The target of a person's link (empty: no link); a partner is read and
  // registered through partnerSeen.
  std::function<std::string(int id)> personTarget;
  std::function<const TPersonDetail*(int id)> person;
  std::function<void(const TPersonDetail& partner)> partnerSeen;
};

class TAncestorEntryWriter {
 public:
  TAncestorEntryWriter(const TAncestorEntryContext& context, bool ebd) : c_(context), ebd_(ebd) {}

  // The entry of a tree node; its parent links lead to the parent nodes
  // that exist (with the context's parentLink).
  void WriteEntry(THtmlPage& page, const TVorfahren& node, bool compact);
  std::string PartnerLine(const TPartner& r, int i, int count);
  std::string MarriageLine(const TPartner& r, int i, int count);

 private:
  std::string Events(const TPersonDetail& p, const TAttributeSet& set);
  std::string Event(const std::string& sign, const char* cssClass, int qualifier, const std::string& date,
                    const std::string& place, const std::string& source, const TAttributeSet& set);
  std::string MarriagePart(const TPartner& r, int i, int count, const std::string& joint);
  std::string DivorcePart(const TPartner& r);
  std::string PersonRef(int id);
  void WriteMedia(THtmlPage& page, const TPersonDetail& a);

  const TAncestorEntryContext& c_;
  TEbdRule ebd_;
};

// "I" repeated i times, the number of a marriage among several.
std::string MarriageNumeral(int i);
