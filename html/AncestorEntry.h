// One entry of an HTML ancestor page: the ancestor's data as running text
// (compact or full), its partner lines and the marriage line with the other
// parent, by the attribute numbers of the tree lists' print settings. Every
// database text is escaped here; the rows it writes are complete table rows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "html/AncestorIdTable.h"
#include "html/AncestorTree.h"
#include "html/EbdRule.h"
#include "html/HtmlSettings.h"
#include "print/AttributeSet.h"

class TPartner;
class TAncestorEntryCache;
class TPersonDetail;
class THtmlPage;
class THtmlPhotoCopier;
class THtmlPersonLinks;

struct TAncestorEntryContext {
  TAttributeSet entrySet;  // [DruckBaumList]
  // The HTML settings: signs, media options, and by attribute 101 of their
  // set occupation and training in partner lines.
  const THtmlSettings* settings = nullptr;
  // How linked persons are written, and which have sheets.
  const THtmlPersonLinks* links = nullptr;
  bool alternativDatum = false;
  bool parentLink = false;
  // With sheets the media stand there, not in the entry.
  bool sheets = false;
  THtmlPhotoCopier* photos = nullptr;
  std::function<const TPersonDetail*(int id)> person;
  // A partner of a partner line, read and shown.
  std::function<void(const TPersonDetail& partner)> partnerSeen;
  // The entries already written, for the run: an ancestor stands on the
  // page of every descendant. nullptr: none kept.
  TAncestorEntryCache* cache = nullptr;
};

class TAncestorEntryWriter {
 public:
  TAncestorEntryWriter(const TAncestorEntryContext& context, bool ebd) : c_(context), ebd_(ebd) {}

  // The entry of a tree node; its parent links lead to the parent nodes
  // that exist (with the context's parentLink).
  void WriteEntry(THtmlPage& page, const TAncestorNode& node, bool compact);
  std::string PartnerLine(const TPartner& r, int i, int count);
  std::string MarriageLine(const TPartner& r, int i, int count);

 private:
  std::string Events(const TPersonDetail& p, const TAttributeSet& set);
  std::string Event(const TLifeEventDef& e, const TPersonDetail& p, const TAttributeSet& set);
  std::string MarriagePart(const TPartner& r, int i, int count, const std::string& joint);
  std::string DivorcePart(const TPartner& r);
  std::string PersonRef(int id);
  // The entry's text from the name to the last field, before its links.
  std::string EntryText(const TPersonDetail& a, bool compact);
  // The entry after its links: the line's end, comments, address, links to
  // other persons, media, partner and marriage lines, the row's end.
  void WriteTail(THtmlPage& page, const TPersonDetail& a, int coParent, bool compact);
  void WriteMedia(THtmlPage& page, const TPersonDetail& a);

  const TAncestorEntryContext& c_;
  TEbdRule ebd_;
  // While a tail is made for the cache: the partners its lines show.
  std::vector<const TPersonDetail*>* shownPartners_ = nullptr;
};

// The parts of entries a run has written, by person, form and co-parent.
class TAncestorEntryCache {
 public:
  struct TParts {
    bool headMade = false, tailMade = false;
    std::string head;  // the text and the sheet link
    std::string tail;  // see WriteTail
    std::vector<const TPersonDetail*> partners;  // shown in the tail's lines
  };
  // Valid until the next call.
  TParts& Of(int id, bool compact, int coParent);
  // Lets go of every entry.
  void Clear() { slots_ = TAncestorIdTable<TSlot>(); }

 private:
  struct TForm {
    bool compact = false;
    int coParent = 0;
    TParts parts;
  };
  // An ancestor has one form as a rule (full, and the same other parent on
  // every line): that one lies in the array by id itself, the others beside it.
  struct TSlot {
    bool used = false;
    TForm first;
    std::vector<TForm> more;
  };
  TAncestorIdTable<TSlot> slots_;
};

// "I" repeated i times, the number of a marriage among several.
std::string MarriageNumeral(int i);
