// Fixture of the genealogical list tests: persons made in a fresh database
// with their parents, and a list printed by its name onto fixed-metric
// pages (A4 unless told; a job that keeps starting pages stops as a
// failure) or into the text file.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/FixedPages.h"
#include "print/ListPrinter.h"
#include "tests/db/DbTestSupport.h"

// Fixed pages that refuse a page beyond a limit, so that a fault of endless
// pages ends the test instead of hanging it.
class TLimitedPages : public TFixedPages {
 public:
  using TFixedPages::TFixedPages;
  int maxPages = 500;
  void NewPage() override {
    if (pages >= maxPages) throw std::runtime_error("Seiten ohne Ende");
    TFixedPages::NewPage();
  }
};

class ListTest : public DbTest {
 protected:
  struct TNew {
    std::string vorname;
    std::string nachname = "Muster";
    int sex = 0;
    int vater = 0;
    int mutter = 0;
    std::string geburt = "0000.00.00";
    std::vector<std::string> comment = {};
  };
  int Insert(const TNew& p);
  // Sets the father of a person afterwards (for cycles).
  void SetFather(int id, int father);

  // Prints the persons with the list of that name; the pages stay in pages.
  void Print(const std::string& list, std::vector<int> ids, double pageWidthMm = 210, double pageHeightMm = 297);
  // The same into the text file; returns its text.
  std::string PrintText(const std::string& list, std::vector<int> ids);

  // The texts drawn on a page, without positions and the bold marker.
  std::vector<std::string> Texts(int page) const;
  // The ops of a page that begin with prefix ("arc ", "line ", "rect ").
  std::vector<std::string> Ops(int page, const std::string& prefix) const;
  static bool Has(const std::vector<std::string>& ops, const std::string& op);

  std::unique_ptr<TListPrinter> printer;
  std::unique_ptr<TLimitedPages> pages;
};
