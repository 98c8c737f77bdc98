// One person sheet ("Karteiblatt"): name and life dates, the chosen fields
// in one or two columns, address, comment, parents, marriages, children,
// further relationships and media. Relatives are read from the database for
// the sheet and dropped afterwards, so a run over many persons keeps only
// the persons themselves. Pictures and files are linked only when found.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "html/HtmlCitations.h"
#include "html/HtmlPage.h"
#include "html/HtmlPersonLinks.h"
#include "html/HtmlSettings.h"
#include "html/PagedPage.h"
#include "html/PictureLink.h"
#include "html/TableParts.h"

class TAhnenDB;
class TMedia;
class TPartner;
class TPerson;
class TPersonDetail;
class THtmlPhotoCopier;

struct THtmlSheetContext {
  const THtmlSettings& settings;
  const THtmlPersonLinks& links;
  THtmlPhotoCopier& photos;
  TAhnenDB& db;
  std::string startPage;
  // The run's own record of a person by id, or nullptr when the run holds
  // none (then it is read); empty: every relative is read. Only its plain
  // fields are shown.
  std::function<const TPerson*(int id)> person = {};
  // The extension of the source pages the citations link to.
  std::string extension = "html";
  // The bytes a sheet's file holds at most: a long list comes in rows of
  // an eighth of a part's budget (TableParts.h).
  std::size_t pageBytes = kPagePartBytes;
  // Whether the data of the person's marriage are shown (those of living
  // persons may be withheld); empty: all are.
  std::function<bool(const TPartner&)> marriageShown = {};

  // A parent's or grandparent's entry, made once per run: siblings and
  // cousins name the same ones. By id; filled as the sheets ask.
  struct TRelativeEntry {
    bool looked = false, exists = false;
    int father = 0, mother = 0;
    std::string ref;  // the entry as PersonRef gives it, with the surname
  };
  // A deque: an entry stays where it is while later ones are added.
  mutable std::deque<TRelativeEntry> relatives = {};
};

// The title of the person's sheet page ("Karteiblatt TITLE<br>caption");
// a person whose data are withheld is named without dates.
std::string SheetTitle(const THtmlSettings& settings, const TPersonDetail& p, bool withheld = false);
// The head of the sheet's page, with that title and the base link of a
// sheet (SheetFiles.h).
void WriteSheetHead(THtmlPage& page, const THtmlSettings& settings, const TPersonDetail& p, bool withheld);
// The sheet between head and foot. With citations (HtmlCitations.h) the
// facts carry their numbers and a "Quellen" list ends the sheet; without,
// a source field shows its text. withheld: the sheet of a living person
// cut to its name says so (kWithheldNote).
// layout: where the rows of its table went, or nullptr. A long list
// (children, citations) comes as several rows, the first with its label,
// the others with one filled in ("Kinder (Fortsetzung):") where such a row
// opens a part.
void WritePersonSheet(THtmlPage& page, TPersonDetail& p, const std::vector<const TMedia*>& media,
                      const THtmlSheetContext& ctx, const std::vector<THtmlCitation>& citations = {},
                      bool withheld = false, TTableLayout* layout = nullptr);
inline constexpr const char* kWithheldNote = "Angaben zu lebenden Personen werden nicht veröffentlicht.";
