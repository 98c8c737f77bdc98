// The table both surname exports build: one row per surname (FOKO: per
// surname and place) with the earliest and latest year and a count, folded
// person by person. Rows are texts, column 0 the surname; the windows show
// and edit them and hand them back for writing. Matching is an exact,
// case-sensitive comparison by a linear scan, as the files expect.
#pragma once

#include <string>
#include <vector>

class TPersonDetail;

using TSurnameRow = std::vector<std::string>;
using TSurnameRows = std::vector<TSurnameRow>;

class TSurnameTable {
 public:
  virtual ~TSurnameTable() = default;

  // Folds one person into the rows; a person without a surname is skipped.
  // True when a row was appended.
  virtual bool AddPerson(const TPersonDetail& p) = 0;
  // By surname, ascending without regard to case.
  void SortRows();

  virtual int ColumnCount() const = 0;
  virtual std::vector<std::string> Headers() const = 0;
  const TSurnameRows& Rows() const { return rows_; }
  TSurnameRows& Rows() { return rows_; }
  void Clear() { rows_.clear(); }

 protected:
  // The year of date (its first four characters; none for no date or the
  // year "0000") widens the row's columns von and bis, compared as texts;
  // the place columns, when given (>= 0), follow their year.
  static void UpdateYears(TSurnameRow& row, int von, int bis, const std::string& date, int placeVon = -1,
                          int placeBis = -1, const std::string& place = {});

  // Adds 1 to a count column; a text that is no number counts as 0.
  static void Count(std::string& cell);

  TSurnameRows rows_;
};
