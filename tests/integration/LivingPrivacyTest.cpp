// The privacy table: a GEDCOM file with one case a person, each surname the
// decision expected ("Lebend" or "Tot"), imported as a user would and judged
// by the rule the HTML pages follow on a fixed day. A death or burial known
// without a date, an address, a telephone and an e-mail reach the rule
// through the import.
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "db/Iterators.h"
#include "exchange/gedcom/GedImport.h"
#include "html/LivingPersons.h"
#include "tests/db/DbTestSupport.h"

namespace {

struct TQuietImport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

class LivingPrivacyTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    SetClock([] { return TClock::from_time_t(1797156000); });  // 2026-12-13 10:00 UTC
    TQuietImport report;
    TGedImport(std::string(ORVELIN_TEST_DATA) + "/html/living-privacy.ged").Run(report, nullptr);
  }
  void TearDown() override {
    SetClock({});
    DbTest::TearDown();
  }
};

TEST_F(LivingPrivacyTest, EveryCaseIsJudgedAsItsSurnameSays) {
  TLivingPersons living(db(), TLivingOptions());
  std::string judged;
  TPersonIterator it(db(), "id");
  for (auto p = it.first(); p; p = it.next()) {
    ASSERT_TRUE(p->Nachname == "Lebend" || p->Nachname == "Tot") << p->Vorname;
    EXPECT_EQ(living.Hidden(p->Id), p->Nachname == "Lebend") << p->Vorname;
    judged += p->Vorname + " ";
  }
  // Every case arrived.
  for (const char* name : {"Geboren1920", "GeborenJuni1926", "VaterGeboren1906", "EinzigesKind1944",
                           "GestorbenOhneDatum", "BestattetOhneDatum", "MitAdresse", "MitTelefon", "MitEmail",
                           "Geboren1880", "OhneAngaben", "VaterGeboren1850", "KindGeboren1900", "Getauft1930",
                           "NurSterbeort", "AdresseUndTod", "Geboren1910"})
    EXPECT_NE(judged.find(std::string(name) + " "), std::string::npos) << name;
}

TEST_F(LivingPrivacyTest, ShownFullyNobodyIsHidden) {
  TLivingOptions o;
  o.showLiving = true;
  TLivingPersons living(db(), o);
  TPersonIterator it(db(), "id");
  for (auto p = it.first(); p; p = it.next()) EXPECT_FALSE(living.Hidden(p->Id)) << p->Vorname;
}

}  // namespace
