// A page that grows with the database (a list of all persons by place, the
// family book's indexes), written as parts of bounded size so a browser
// opens each: "name.ext", then "name-2.ext", "name-3.ext", ... Every part
// carries the page's top and foot and links to the previous and the next
// part and to each part by number; the first part alone carries the index
// (initials, decades), whose links lead to the part holding their anchor.
// Units (a piece of a key's persons, a table row) are never cut; a part
// ends before the unit that would take its units over the budget (the limit
// less an eighth kept for the top, the index and the links), or after the
// number of units a part may hold (the album's rows of pictures). A key of
// many persons comes as several pieces: one that opens a part carries its
// continued heading ("Kirchenbuch Basel (Fortsetzung)").
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "html/HtmlFrame.h"
#include "html/HtmlPage.h"

// True for the first part's name itself and for every further part's
// ("personenlisteNachOrt-7.html" of "personenlisteNachOrt.html").
bool IsPagePart(const std::string& name, const std::string& firstPart);
// The name of a part (from 1) of the page whose first part is firstPart.
std::string PagePartFile(const std::string& firstPart, int part);
// The links to the previous and the next part and to every part by number;
// nothing for a page of one part.
void WritePartLinks(THtmlPage& page, const std::string& firstPart, int part, int parts);

// The bytes a part's file holds at most (a single larger unit excepted): 1 MB.
inline constexpr std::size_t kPagePartBytes = 1000000;

class THtmlPagedPage {
 public:
  // fileName: the first part's name, e.g. "personenlisteNachOrt.html".
  // unitLimit: the units a part holds at most; 0 for no such limit.
  explicit THtmlPagedPage(std::string fileName, std::size_t limit = kPagePartBytes, std::size_t unitLimit = 0);

  // Markup written on every part: before the units (heading, menu) and
  // after them (menu). The container opens and closes the units on every
  // part (e.g. "<table>" and "</table>"); empty for none.
  THtmlPage& Top() { return top_; }
  THtmlPage& Bottom() { return bottom_; }
  void Container(std::string open, std::string close);

  // A unit of markup that defines the ids given (anchors other pages link to).
  // continued: markup written before it when it opens a part (the heading of
  // the key it goes on with).
  void Unit(std::string markup, const std::vector<std::string>& ids = {}, const std::string& continued = {});
  // A unit of before, a middle and after, whose middle of middleBytes is
  // written by middle only when its part is full or saved: markup that
  // stands on many pages (a person's references in every list) is then held
  // once, by its owner, who must outlive the page's Save.
  using TMiddle = std::function<void(THtmlPage& page)>;
  void Unit(std::string before, std::size_t middleBytes, TMiddle middle, const std::string& after,
            const std::vector<std::string>& ids = {}, const std::string& continued = {});
  // The bytes a piece of a long key should keep below, so that parts fill.
  std::size_t PieceBytes() const { return std::max<std::size_t>(Budget() / 8, 1); }
  // The first part's index, written after the top; build it after the
  // units, with links from Target.
  THtmlPage& Index() { return index_; }

  // The part file holding an id of a unit; the first part when the id is
  // unknown. Links are UrlPath (file) + "#" + id.
  std::string FileOf(const std::string& id) const;
  int Parts() const { return static_cast<int>(spilled_.size()) + 1; }
  std::size_t Limit() const { return limit_; }
  // The bytes of units a part holds at most.
  std::size_t Budget() const { return limit_ - limit_ / 8; }
  std::string PartFile(int part) const;  // from 1

  // Writes every part into dir (ending in '/'), each with the head for
  // title (the part's number added when there are several) and the foot.
  // Returns the number of files written; the units are freed, FileOf stays.
  int Save(const std::string& dir, const std::string& title, const THtmlFooter& footer);

 private:
  std::string fileName_;
  std::size_t limit_;
  std::size_t unitLimit_;
  THtmlPage top_, bottom_, index_;
  std::string open_, close_;
  struct TUnit {
    std::string text;  // before and after
    TMiddle middle;    // written into text at at
    std::size_t at = 0;
  };
  std::vector<TUnit> units_;  // those of the last part
  std::size_t partBytes_ = 0;
  // The parts before the last are written out as they are full, into a file
  // of their own that goes with the page: a list of a million persons is
  // larger than the memory a run may take. Each part's place there.
  struct TSpilled {
    std::size_t offset, bytes;
  };
  std::vector<TSpilled> spilled_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> spill_{nullptr, &std::fclose};
  std::size_t spillBytes_ = 0;

  // The units of the last part as markup, middles written.
  void AppendUnits(THtmlPage& page) const;
  void SpillPart();
  std::string SpilledPart(int part) const;
  std::map<std::string, int> partOf_;  // id -> part from 1
};
