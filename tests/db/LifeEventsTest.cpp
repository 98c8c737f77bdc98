// The table of the four life events: each row names the record fields,
// columns, attribute numbers and tags of its own event and no other.
#include <gtest/gtest.h>

#include "db/LifeEvents.h"
#include "db/QuickSearch.h"
#include "db/Schema.h"
#include "tests/core/CaseName.h"

namespace {

struct TExpectedEvent {
  TLifeEvent event;
  const char* name;
  const char* dateColumn;
  const char* qualifierColumn;
  const char* placeColumn;
  const char* sourceColumn;
  bool church;
  int attribute, dateAttribute, placeAttribute, sourceAttribute;
  const char* printLead;
  const char* gedcomTag;
  int dateKey, placeKey, sourceKey;
  const char* placeKind;  // the quick search's name of the place key
};

class LifeEventsTest : public ::testing::TestWithParam<TExpectedEvent> {};

// The fields a test writes through the table, read back by their names.
struct TNamedFields {
  std::string date, place, source;
  int qualifier;
};

TNamedFields ByName(const TPersonDetail& p, TLifeEvent event) {
  switch (event) {
    case TLifeEvent::Geburt: return {p.Geburt, p.GeburtOrt, p.GeburtQuelle, p.GeburtZusatz};
    case TLifeEvent::Taufe: return {p.Taufe, p.TaufeOrt, p.TaufeQuelle, p.TaufeZusatz};
    case TLifeEvent::Tod: return {p.Tod, p.TodOrt, p.TodQuelle, p.TodZusatz};
    case TLifeEvent::Bestattung: return {p.Bestattung, p.BestattungOrt, p.BestattungQuelle, p.BestattungZusatz};
  }
  return {};
}

}  // namespace

TEST_P(LifeEventsTest, RowNamesItsEvent) {
  const TExpectedEvent& x = GetParam();
  const TLifeEventDef& e = LifeEventOf(x.event);
  EXPECT_EQ(e.event, x.event);
  EXPECT_STREQ(e.name, x.name);
  EXPECT_STREQ(e.dateColumn, x.dateColumn);
  EXPECT_STREQ(e.qualifierColumn, x.qualifierColumn);
  EXPECT_STREQ(e.placeColumn, x.placeColumn);
  EXPECT_STREQ(e.sourceColumn, x.sourceColumn);
  EXPECT_EQ(e.church, x.church);
  EXPECT_EQ(e.attribute, x.attribute);
  EXPECT_EQ(e.dateAttribute, x.dateAttribute);
  EXPECT_EQ(e.placeAttribute, x.placeAttribute);
  EXPECT_EQ(e.sourceAttribute, x.sourceAttribute);
  EXPECT_STREQ(e.printLead, x.printLead);
  EXPECT_STREQ(e.gedcomTag, x.gedcomTag);
  EXPECT_EQ(e.dateKey, x.dateKey);
  EXPECT_EQ(e.placeKey, x.placeKey);
  EXPECT_EQ(e.sourceKey, x.sourceKey);
}

TEST_P(LifeEventsTest, ColumnsAreThePersonTableFieldsOfTheirKind) {
  const TLifeEventDef& e = LifeEventOf(GetParam().event);
  const TTableDef& person = TableDef(TableId::Person);
  struct Column {
    const char* name;
    FieldType type;
    int size;
  };
  for (const Column& c :
       {Column{e.dateColumn, FieldType::Alpha, 10}, Column{e.qualifierColumn, FieldType::Smallint, 0},
        Column{e.placeColumn, FieldType::Alpha, 250}, Column{e.sourceColumn, FieldType::Alpha, 4000}}) {
    const TFieldDef* f = person.Field(c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->type, c.type) << c.name;
    EXPECT_EQ(f->size, c.size) << c.name;
  }
}

TEST_P(LifeEventsTest, KeysAreTheQuickSearchKindsOfTheEvent) {
  const TLifeEventDef& e = LifeEventOf(GetParam().event);
  EXPECT_EQ(KeywordKindName(e.dateKey), e.name);
  EXPECT_EQ(KeywordKindName(e.placeKey), GetParam().placeKind);
  EXPECT_EQ(KeywordKindName(e.sourceKey), std::string("Quelle-") + e.name);
}

TEST_P(LifeEventsTest, MembersAreTheRecordFieldsOfTheEvent) {
  const TLifeEvent event = GetParam().event;
  const TLifeEventDef& e = LifeEventOf(event);
  TPersonDetail p;
  p.*e.date = "1901.02.03";
  p.*e.qualifier = 4;
  p.*e.place = "Chur";
  p.*e.source = "KB Chur";
  for (const TLifeEventDef& other : LifeEvents()) {
    const TNamedFields f = ByName(p, other.event);
    if (other.event == event) {
      EXPECT_EQ(f.date, "1901.02.03");
      EXPECT_EQ(f.qualifier, 4);
      EXPECT_EQ(f.place, "Chur");
      EXPECT_EQ(f.source, "KB Chur");
    } else {  // written nowhere else
      EXPECT_EQ(f.date, kNoDate) << other.name;
      EXPECT_EQ(f.qualifier, 0) << other.name;
      EXPECT_EQ(f.place, "") << other.name;
      EXPECT_EQ(f.source, "") << other.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Events, LifeEventsTest,
    ::testing::Values(TExpectedEvent{TLifeEvent::Geburt, "Geburt", "Geburt", "GeburtZusatz", "GeburtOrt",
                                     "GeburtQuelle", false, 9, 82, 83, 84, "geb. ", "BIRT", 21, 7, 20, "Geburtsort"},
                      TExpectedEvent{TLifeEvent::Taufe, "Taufe", "Taufe", "TaufeZusatz", "TaufeOrt", "TaufeQuelle",
                                     true, 10, 85, 86, 87, "get. ", "CHR", 22, 9, 18, "Taufort"},
                      TExpectedEvent{TLifeEvent::Tod, "Tod", "Tod", "TodZusatz", "TodOrt", "TodQuelle", false, 11, 88,
                                     89, 90, "gest. ", "DEAT", 23, 8, 19, "Todesort"},
                      TExpectedEvent{TLifeEvent::Bestattung, "Bestattung", "Bestattung", "BestattungZusatz",
                                     "BestattungOrt", "BestattungQuelle", true, 12, 91, 92, 93, "best. ", "BURI", 24,
                                     10, 17, "Bestattungsort"}),
    NameCases(&TExpectedEvent::name));
