// The two lists of a field page of the print settings: the attributes a page
// offers that are not chosen, and the chosen ones, both kept sorted by name,
// with the four transfers between them. Rows are positions in the shown
// (sorted) order; numbers are attribute numbers of AttributeSet.h.
#pragma once

#include <string>
#include <vector>

// How ">" treats a marked available entry: copied (it stays available) or moved.
enum class TFieldAddRule { Copy, Move };

// What a list box shows after a transfer: which list it came from (and gets
// the focus), the rows marked there and the row with the focus (-1: empty).
struct TFieldTransfer {
  bool fromChosen = false;
  std::vector<int> marked;
  int focus = -1;
};

class TPrintFieldLists {
 public:
  // Every offered number starts available.
  TPrintFieldLists(const std::vector<int>& offered, TFieldAddRule addRule);

  // Moves the stored numbers (decimal texts, in order) into the chosen list;
  // numbers the page does not offer, or offers no more, are dropped.
  void Load(const std::vector<std::string>& stored);

  const std::vector<int>& Available() const { return available_; }
  const std::vector<int>& Chosen() const { return chosen_; }
  // The chosen numbers as decimal texts in the order shown.
  std::vector<std::string> Stored() const;

  TFieldAddRule AddRule() const { return addRule_; }
  // ">" and ">>" need an available entry, "<" and "<<" a chosen one.
  bool CanAdd() const { return !available_.empty(); }
  bool CanRemove() const { return !chosen_.empty(); }

  // ">": the marked available rows, copied (unless the name is chosen
  // already) or moved as the page's rule says.
  TFieldTransfer Add(const std::vector<int>& markedRows);
  // ">>": every available entry moves, on copying pages too.
  TFieldTransfer AddAll(const std::vector<int>& markedRows);
  // "<": the marked chosen rows move back, added only when not available yet.
  TFieldTransfer Remove(const std::vector<int>& markedRows);
  // "<<": every chosen entry moves back.
  TFieldTransfer RemoveAll(const std::vector<int>& markedRows);

 private:
  TFieldTransfer After(bool fromChosen, const std::vector<int>& markedRows, bool sourceKept) const;

  TFieldAddRule addRule_;
  std::vector<int> available_;
  std::vector<int> chosen_;
};

// The numbers the pages offer: the person, tree and register lists and the
// HTML and local family book page; the index card page.
const std::vector<int>& ListPageAttributes();
const std::vector<int>& KarteiblattAttributes();
