/*
 * Builds persons in the test database and runs a list printer chosen by name. Print draws onto
 * limited fixed pages kept in pages; PrintText writes into a text buffer and returns its text.
 * Texts, Ops and Has read back the recorded drawing operations, so they need a Print first.
 */
#include "tests/print/ListFixture.h"

#include <algorithm>

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "print/ListPrinters.h"
#include "print/PagePrinter.h"
#include "print/PrintTextBuffer.h"

// Returns the id that the person has after insertion.
int ListTest::Insert(const TNew& n) {
  TPersonDetail p;
  p.Vorname = n.vorname;
  p.Nachname = n.nachname;
  p.Geschlecht = n.sex;
  p.Vater = n.vater;
  p.Mutter = n.mutter;
  p.Geburt = n.geburt;
  p.Kommentar = n.comment;
  db().insert(p);
  return p.Id;
}

// Reads the stored person, changes only the father and writes it back. This lets a person get a
// father that was inserted after it.
void ListTest::SetFather(int id, int father) {
  std::unique_ptr<TPersonDetail> p = db().getPersonDetail(id);
  p->Vater = father;
  db().update(*p);
}

void ListTest::Print(const std::string& list, std::vector<int> ids, double pageWidthMm, double pageHeightMm) {
  printer = MakeListPrinter(list, *AhnenDB, *Config);
  // An unknown list name gives no printer, and the assertion stops the helper there.
  ASSERT_TRUE(printer) << list;
  pages = std::make_unique<TLimitedPages>(pageWidthMm, pageHeightMm);
  printer->SetPersons(std::move(ids));
  TPagePrinter pagePrinter(*pages);
  pagePrinter.SetSettings(printer->JobSettings(false, "13. Dezember 2026"));
  ASSERT_TRUE(printer->Run(pagePrinter, UnwatchedRun()));
}

std::string ListTest::PrintText(const std::string& list, std::vector<int> ids) {
  printer = MakeListPrinter(list, *AhnenDB, *Config);
  // A helper that returns a value cannot use gtest's fatal assertions, so an unknown list name
  // throws instead.
  if (!printer) throw std::runtime_error("unbekannte Liste " + list);
  printer->SetPersons(std::move(ids));
  TPrintTextBuffer text;
  TPagePrinter pagePrinter(text);
  pagePrinter.SetSettings(printer->JobSettings(true, ""));
  printer->Run(pagePrinter, UnwatchedRun());
  return text.Text();
}

std::vector<std::string> ListTest::Texts(int page) const {
  std::vector<std::string> out;
  for (const std::string& op : pages->PageOps(page))
    if (op.rfind("text ", 0) == 0) {
      // For "text 5,6 bold Eva clip 0,0-50,40", the first blank after offset 5 ends the position.
      // Then "bold " is dropped, and " clip " cuts the rest, leaving "Eva".
      std::string t = op.substr(op.find(' ', 5) + 1);
      if (t.rfind("bold ", 0) == 0) t = t.substr(5);
      out.push_back(t.substr(0, t.find(" clip ")));
    }
  return out;
}

std::vector<std::string> ListTest::Ops(int page, const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& op : pages->PageOps(page))
    if (op.rfind(prefix, 0) == 0) out.push_back(op);
  return out;
}

// Requires an exact match of the whole string, not a prefix.
bool ListTest::Has(const std::vector<std::string>& ops, const std::string& op) {
  return std::find(ops.begin(), ops.end(), op) != ops.end();
}
