// A page too large for one file whose bulk is one table (a person sheet of
// thousands of children or citations, the ancestor page of a proband of
// thousands of ancestors) is written in parts as the long lists are: the
// first under the page's own name, the others "name-2.html", ..., each with
// the page's top and foot, links to the other parts and the rows of its
// table that fit, cut only between rows. A row that opens a part may take a
// heading ("Kinder (Fortsetzung):"), and the page's links to its own rows
// lead to the part that holds each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class THtmlPage;

// Where the table and its rows lie in the page's text, as offsets.
struct TTableLayout {
  std::size_t tableOpen = 0;  // at the table's opening tag
  std::size_t rowsStart = 0;  // after its line
  std::size_t tableEnd = 0;   // at the closing tag
  // The link by which the rows reach the page's own rows, before "#":
  // empty for "#id", the page's path where a base link moves the others.
  std::string selfHref;
  struct TRow {
    std::size_t end = 0;                      // after the row
    std::size_t continuedAt = std::string::npos;  // where continued goes when the row opens a part
    std::string continued;                    // markup
    std::vector<std::string> ids;             // the ids the row defines
  };
  std::vector<TRow> rows;
};

// The part (from 1) of each row as a page's rows come: a part ends before
// the row that would take its rows over the budget, so a builder knows the
// part of a row once it has ended, as SaveTableParts will cut.
class TTableRowParts {
 public:
  explicit TTableRowParts(std::size_t limit) : budget_(limit - limit / 8) {}
  // Counts a row of bytes; returns its part.
  int Add(std::size_t bytes) {
    if (bytes_ > 0 && bytes_ + bytes > budget_) {
      ++part_;
      bytes_ = 0;
    }
    bytes_ += bytes;
    return part_;
  }
  int Parts() const { return part_; }

 private:
  std::size_t budget_;
  std::size_t bytes_ = 0;
  int part_ = 1;
};

// Saves the page, whose table lies as layout says, to dir + file (file:
// the page's path from the output folder): whole when its rows fit one
// part's budget (TTableRowParts), else in parts. Returns the files written.
int SaveTableParts(const THtmlPage& page, const TTableLayout& layout, const std::string& dir, const std::string& file,
                   std::size_t limit);
