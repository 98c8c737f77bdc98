// The selection window's list in each of its orders: a small database whose
// order is written out by hand (ties, umlauts, letter case, empty names),
// and the sample and 10,000 persons made of few names (so with many ties)
// against an order computed here field by field with the program's text
// comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>

#include "core/TextCase.h"
#include "db/PersonSelection.h"
#include "db/SelectionList.h"
#include "db/SelectionTraversal.h"
#include "exchange/gedcom/GedImport.h"
#include "exchange/gedcom/GedImportHost.h"
#include "exchange/gedcom/GedRunReport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class SelectionListTest : public DbTest {
 protected:
  void TearDown() override {
    ClearSelection();
    DbTest::TearDown();
  }

  int Add(const char* vorname, const char* nachname, const char* geburt = "", const char* ort = "",
          const char* buergerort = "", const char* kartei = "") {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    if (*geburt) p.Geburt = geburt;
    p.Ort = ort;
    p.Buergerort = buergerort;
    p.KarteiNr = kartei;
    db().insert(p);
    return p.Id;
  }

  static std::vector<int> Ids(TSelectionOrder order) {
    return SelectionListIds(*AhnenDB, order);
  }

  static void SelectAll() {
    TSelectionRequest all;
    all.traversal = TTraversal::All;
    AddToSelection(*AhnenDB, all);
  }
};

TEST_F(SelectionListTest, EachOrderAsWrittenOutByHand) {
  const int mueller = Add("Hans", "Müller", "1900.01.01", "Zürich", "Bern", "12");
  const int muller = Add("Hans", "Muller", "1890.05.05", "aarau", "", "3");
  const int MUELLER = Add("anna", "MÜLLER", "", "Zürich", "Bern", "");
  const int meier = Add("Hans", "Meier", "1900.01.01", "", "Basel", "12");
  const int nameless = Add("", "", "", "Ärzte", "", "A");
  const int twin = Add("Hans", "Müller", "1900.01.01", "Zürich", "Bern", "12");
  const int oesch = Add("Öttl", "Oesch", "1800.02.02", "Aarau", "bern", "b");
  SelectAll();

  // Umlauts sort with their base letter but after it when all else is
  // equal; letter case alone decides nothing, the next field does; equal
  // persons keep their id order; an empty name comes first.
  EXPECT_EQ(Ids(TSelectionOrder::DatenbankId), (std::vector<int>{mueller, muller, MUELLER, meier, nameless, twin, oesch}));
  EXPECT_EQ(Ids(TSelectionOrder::Nachname), (std::vector<int>{nameless, meier, muller, MUELLER, mueller, twin, oesch}));
  EXPECT_EQ(Ids(TSelectionOrder::Vorname), (std::vector<int>{nameless, MUELLER, meier, muller, mueller, twin, oesch}));
  EXPECT_EQ(Ids(TSelectionOrder::Karteinummer), (std::vector<int>{MUELLER, mueller, meier, twin, muller, nameless, oesch}));
  EXPECT_EQ(Ids(TSelectionOrder::Ort), (std::vector<int>{meier, muller, oesch, nameless, MUELLER, mueller, twin}));
  EXPECT_EQ(Ids(TSelectionOrder::Buergerort), (std::vector<int>{nameless, muller, meier, MUELLER, mueller, twin, oesch}));

  // Only selected persons that are in the table are listed.
  DeselectPerson(meier);
  SelectPerson(oesch + 1);
  EXPECT_EQ(Ids(TSelectionOrder::Nachname), (std::vector<int>{nameless, muller, MUELLER, mueller, twin, oesch}));
}

// The order of the list, computed here from the persons' fields.
struct TOrderKey {
  TSelectionOrder order;
  std::vector<std::string TPersonDetail::*> fields;
};

const TOrderKey kOrderKeys[] = {
    {TSelectionOrder::DatenbankId, {}},
    {TSelectionOrder::Nachname, {&TPersonDetail::Nachname, &TPersonDetail::Vorname, &TPersonDetail::Geburt}},
    {TSelectionOrder::Vorname, {&TPersonDetail::Vorname, &TPersonDetail::Nachname, &TPersonDetail::Geburt}},
    {TSelectionOrder::Karteinummer, {&TPersonDetail::KarteiNr}},
    {TSelectionOrder::Ort, {&TPersonDetail::Ort, &TPersonDetail::Nachname, &TPersonDetail::Vorname}},
    {TSelectionOrder::Buergerort, {&TPersonDetail::Buergerort, &TPersonDetail::Nachname, &TPersonDetail::Vorname}},
};

// An unknown birth date reads as "0000.00.00" and sorts as the empty field
// it is in the table.
std::string FieldText(const TPersonDetail& p, std::string TPersonDetail::*field) {
  const std::string& v = p.*field;
  return field == &TPersonDetail::Geburt && v == "0000.00.00" ? std::string() : v;
}

std::vector<int> ExpectedOrder(std::vector<std::unique_ptr<TPersonDetail>>& persons, const TOrderKey& key) {
  std::stable_sort(persons.begin(), persons.end(), [&](const auto& a, const auto& b) {
    for (auto field : key.fields) {
      const int c = AnsiCompareText(FieldText(*a, field), FieldText(*b, field));
      if (c != 0) return c < 0;
    }
    return a->Id < b->Id;
  });
  std::vector<int> ids;
  for (const auto& p : persons) ids.push_back(p->Id);
  return ids;
}

void ExpectEveryOrder(TAhnenDB& db, const std::function<bool(int)>& selected) {
  std::vector<std::unique_ptr<TPersonDetail>> persons;
  for (int id = 1, last = db.RecordCount(TableId::Person) * 2 + 10; id <= last; ++id)
    if (selected(id) && db.personExists(id)) persons.push_back(db.getPersonDetail(id));
  ASSERT_GT(persons.size(), 30u);
  for (const TOrderKey& key : kOrderKeys) {
    const std::vector<int> expected = ExpectedOrder(persons, key);
    const std::vector<int> listed = SelectionListIds(db, key.order);
    ASSERT_EQ(listed.size(), expected.size());
    const auto differs = std::mismatch(listed.begin(), listed.end(), expected.begin());
    EXPECT_TRUE(differs.first == listed.end())
        << "order " << kSelectionOrderNames[static_cast<std::size_t>(key.order)] << ": first difference at row "
        << (differs.first - listed.begin()) << ", listed " << *differs.first << ", expected " << *differs.second;
  }
}

struct TQuietImport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

struct TNoNames : IGedTagNamer {
  std::string NameTag(const std::string&, const std::string&) override { return {}; }
};

TEST_F(SelectionListTest, TheSampleInEveryOrder) {
  TGedImport import(ORVELIN_SOURCE_DIR "/sample/Beispiel.ged");
  TQuietImport report;
  TNoNames names;
  import.Run(report, &names);
  SelectAll();
  // Every third person out, so that the list is not the whole table.
  for (int id : SelectedIds())
    if (id % 3 == 0) DeselectPerson(id);
  ExpectEveryOrder(db(), IsSelected);
}

TEST_F(SelectionListTest, TenThousandPersonsOfFewNamesInEveryOrder) {
  const char* surnames[] = {"Müller", "Muller", "MÜLLER", "Meier", "Mayer", "Oesch", "Öttl", "Schäfer", "Schaefer",
                            "",       "Weiß",   "Weiss",  "de Vries"};
  const char* firstNames[] = {"Hans", "hans", "Anna", "Änne", "", "Jürgen", "Jurgen", "Zoë"};
  const char* births[] = {"", "1900.01.01", "1850.05.05", "1850.05.00", "1700.00.00"};
  const char* places[] = {"", "Zürich", "zurich", "Aarau", "Ärzte", "Bern", "bern"};
  const char* cards[] = {"", "12", "3", "A", "b", "ä"};
  unsigned seed = 20261214;
  const auto next = [&seed](std::size_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::size_t>((seed >> 8) % n);
  };
  {
    const auto writing = db().Transaction();
    for (int i = 0; i < 10000; ++i)
      Add(firstNames[next(std::size(firstNames))], surnames[next(std::size(surnames))], births[next(std::size(births))],
          places[next(std::size(places))], places[next(std::size(places))], cards[next(std::size(cards))]);
    writing->Commit();
  }
  SelectAll();
  // Every seventh person out, so that the list is not the whole table.
  for (int id : SelectedIds())
    if (id % 7 == 0) DeselectPerson(id);
  ExpectEveryOrder(db(), IsSelected);
}

}  // namespace
