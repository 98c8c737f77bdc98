// The options dialog of the ancestor graphic: what "&Speichern" writes to
// the project file (exactly its own keys), what "&Verwenden" and
// "&Abbrechen" leave alone, the conversions of its controls, and the
// interplay of tree kind, partners, numbering, the copy options and the
// uniform colour; opened from the main window's menu.
#include <QtTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <map>

#include "core/Configuration.h"
#include "core/IniFile.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/graphic/GraphOptionView.h"
#include "ui/widgets/ColorChooser.h"

using namespace uitest;

namespace {

// Clicks through QPushButton::click() rather than the mouse, so it works on a dialog that was
// constructed but never shown or exposed.
void Click(QWidget* dialog, const char* name) { Child<QPushButton>(dialog, name)->click(); }

// Every key of the project file as "section/key" -> value.
std::map<std::string, std::string> Keys(const QString& path) {
  // Each value is read back as a string with an empty default, and the result is an ordered map,
  // so two snapshots of the file compare as whole maps in one QCOMPARE.
  TIniFile ini(path.toStdString());
  std::map<std::string, std::string> keys;
  for (const std::string& section : ini.ReadSections())
    for (const std::string& key : ini.ReadSection(section))
      keys[section + "/" + key] = ini.ReadString(section, key, "");
  return keys;
}

// The keys whose value differs, or that are only on one side.
std::map<std::string, std::string> Changed(const std::map<std::string, std::string>& before,
                                           const std::map<std::string, std::string>& after) {
  // Keys new in after, or with a different value, are recorded with their value after; keys only
  // in before are recorded as "(weg)". For example, before {A/x=1, A/y=2} and after {A/x=1, A/z=3}
  // give {A/y=(weg), A/z=3}.
  std::map<std::string, std::string> changed;
  for (const auto& [key, value] : after) {
    const auto it = before.find(key);
    if (it == before.end() || it->second != value) changed[key] = value;
  }
  for (const auto& [key, value] : before)
    if (!after.count(key)) changed[key] = "(weg)";
  return changed;
}

// The [Eigenes] section belongs to no option of the dialog; since Changed would report it as
// "(weg)" or with a new value, the exact comparison in the save test proves that saving leaves it
// alone. The GrafikOptionen values are the starting points that the test moves: GeburtOrt 0 to 1,
// MinGenerationen -2 to -5, LineAussehen 4 to 6.
const QByteArray kProject =
    "[Allgemein]\r\nTitel=Grafik\r\n"
    "[Eigenes]\r\nWert=bleibt\r\n"
    "[GrafikOptionen]\r\nBaumArt=0\r\nMinGenerationen=-2\r\nGeburtOrt=0\r\nLineAussehen=4\r\n";

}  // namespace

// Each test builds its own TDeskView on the stack and opens the dialog on the running Config, so
// checks read either Config or the project file through Keys.
class GraphOptionViewTest : public QObject, TDeskFixture {
  Q_OBJECT

 private:
  // Set by OpenProject and read by Keys before and after the dialog acts.
  QString project_;

  // The project opened and written once whole by both save operations, so
  // that a later save shows only what changed.
  void OpenProject(TDeskView& w) {
    project_ = Project(kProject);
    w.Startup({project_});
    // Both saves run before any snapshot is taken, so the baseline already holds every key they
    // write and a later difference can only come from the dialog.
    Config->SaveGraphicSettings();
    Config->SaveSettings();
  }

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  void speichernWritesExactlyTheChangedKeys() {
    TDeskView w;
    OpenProject(w);
    const auto before = Keys(project_);
    TGraphOptionView dlg(&w, *Config);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Ahnengrafik - Einstellungen"));
    Child<QCheckBox>(&dlg, "GeburtOrtCheck")->setChecked(true);
    Child<QSpinBox>(&dlg, "VorgehendeEdit")->setValue(5);
    Child<QComboBox>(&dlg, "AusrichtungCombo")->setCurrentIndex(1);
    Child<QComboBox>(&dlg, "LinienCombo")->setCurrentIndex(6);
    Child<QLineEdit>(&dlg, "StartnummerEdit")->setText("12");
    Child<QRadioButton>(&dlg, "PersonenkreisGroup2")->setChecked(true);
    SetColorChooser([](int) { return std::optional<int>(0x123456); });
    Click(&dlg, "FarbeFrauBtn");
    Click(&dlg, "SpeichernBtn");
    // "&Speichern" ends the dialog with Accepted, like "&Verwenden" below; only the project file
    // tells the two apart.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Combo indexes and radio choices are written as plain numbers (LinienCombo index 6 gives
    // LineAussehen "6"), and the spin box value 5 is written negated.
    const std::map<std::string, std::string> expected = {{"GrafikOptionen/GeburtOrt", "1"},
                                                         {"GrafikOptionen/MinGenerationen", "-5"},
                                                         {"GrafikOptionen/LineAussehen", "6"},
                                                         {"Options/0", "1"},
                                                         {"Options/3", std::to_string(0x123456)},
                                                         {"Options/10", "12"},
                                                         {"Options/12", "2"}};
    // Neither [Allgemein] nor [Eigenes] appears in the expected map, so equality also proves that
    // no other key changed or vanished.
    const auto changed = Changed(before, Keys(project_));
    // The slots the dialog shows but that were empty are written with the
    // values it showed: the numbering, the colours, border and distance.
    std::map<std::string, std::string> withShownDefaults = expected;
    // Booleans in Options are written as "True" and "False", while GrafikOptionen writes "1" and
    // "0", as GeburtOrt shows above.
    withShownDefaults["Options/1"] = "True";
    withShownDefaults["Options/2"] = std::to_string(0xFFCD9B);
    withShownDefaults["Options/4"] = std::to_string(0xB9FBFD);
    withShownDefaults["Options/5"] = "2";
    withShownDefaults["Options/6"] = "100";
    withShownDefaults["Options/11"] = "False";
    withShownDefaults["Options/13"] = "False";
    QCOMPARE(changed, withShownDefaults);
    // And the running configuration has them too.
    QCOMPARE(Config->Grafik.MinGenerationen, -5);
    QVERIFY(Config->Grafik.GeburtOrt);
    // GetOptionInt reads an Options slot as a number with 0 as the default, so a value missing
    // from Config would show as 0 here.
    QCOMPARE(Config->GetOptionInt(12, 0), 2);
  }

  void verwendenTakesOverWithoutWritingAndAbbrechenNeither() {
    TDeskView w;
    OpenProject(w);
    const auto before = Keys(project_);
    {
      // Each dialog lives in its own block, so it is destroyed before Config is checked.
      TGraphOptionView dlg(&w, *Config);
      Child<QCheckBox>(&dlg, "BerufCheck")->setChecked(true);
      Click(&dlg, "AbbrechenBtn");
      QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    QVERIFY(!Config->Grafik.Beruf);
    {
      TGraphOptionView dlg(&w, *Config);
      Child<QCheckBox>(&dlg, "BerufCheck")->setChecked(true);
      Child<QSpinBox>(&dlg, "FotoHoeheEdit")->setValue(120);
      Click(&dlg, "VerwendenBtn");
      QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QVERIFY(Config->Grafik.Beruf);
    QCOMPARE(Config->Grafik.FotoHoehe, 120);
    // "&Verwenden" changed Config in memory, yet the file still equals the snapshot taken before
    // either dialog.
    QCOMPARE(Keys(project_), before);
  }

  void unshownFieldsGoBackUnchanged() {
    TDeskView w;
    OpenProject(w);
    // These values are set after the project was loaded and have no control in the dialog. A
    // dialog that rebuilt the settings from defaults would lose them on "&Verwenden".
    Config->Grafik.DefaultPenWidth = 3;
    Config->Grafik.KastenForm = 2;
    Config->Grafik.Optimierung = 1;
    Config->Grafik.VaterMutterLinie = false;
    TGraphOptionView dlg(&w, *Config);
    Click(&dlg, "VerwendenBtn");
    QCOMPARE(Config->Grafik.DefaultPenWidth, 3);
    QCOMPARE(Config->Grafik.KastenForm, 2);
    QCOMPARE(Config->Grafik.Optimierung, 1);
    QVERIFY(!Config->Grafik.VaterMutterLinie);
  }

  // Kind 0 leaves the partner box checked and usable; kind 1 unchecks and disables it.
  void treeKindDecidesThePartnerBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Nachkommen") << 0 << true << true;
    QTest::newRow("Vorfahren") << 1 << false << false;
  }
  void treeKindDecidesThePartnerBox() {
    QFETCH(int, kind);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    TDeskView w;
    OpenProject(w);
    // Ehepartner is set to the opposite of the expected state, so the expected state can only come
    // from the tree kind and not from copying Config.
    Config->Grafik.Ehepartner = !checked;
    Config->Grafik.BaumArt = kind;
    TGraphOptionView dlg(&w, *Config);
    auto* partner = Child<QCheckBox>(&dlg, "EhepartnerCheck");
    QCOMPARE(partner->isChecked(), checked);
    QCOMPARE(partner->isEnabled(), enabled);
    // Choosing another kind and back gives the same.
    Child<QRadioButton>(&dlg, kind == 1 ? "BaumartGroup0" : "BaumartGroup1")->setChecked(true);
    Child<QRadioButton>(&dlg, ("BaumartGroup" + std::to_string(kind)).c_str())->setChecked(true);
    QCOMPARE(partner->isChecked(), checked);
    QCOMPARE(partner->isEnabled(), enabled);
  }

  void theWholeTreeIsNotOfferedAndAProjectAskingForItGetsDescendants() {
    TDeskView w;
    OpenProject(w);
    // Kind 2 has no visible radio button; the dialog falls back to kind 0, with partners enabled,
    // and "&Verwenden" stores that 0.
    Config->Grafik.BaumArt = 2;
    Config->Grafik.Ehepartner = false;
    TGraphOptionView dlg(&w, *Config);
    QVERIFY(Child<QRadioButton>(&dlg, "BaumartGroup2")->isHidden());
    QVERIFY(!Child<QRadioButton>(&dlg, "BaumartGroup0")->isHidden());
    QVERIFY(Child<QRadioButton>(&dlg, "BaumartGroup0")->isChecked());
    QVERIFY(Child<QCheckBox>(&dlg, "EhepartnerCheck")->isEnabled());
    Click(&dlg, "VerwendenBtn");
    QCOMPARE(Config->Grafik.BaumArt, 0);
  }

  void ancestorsUncheckThePartnersAndDescendantsCheckThemAgain() {
    TDeskView w;
    OpenProject(w);
    {
      TGraphOptionView dlg(&w, *Config);
      Child<QRadioButton>(&dlg, "BaumartGroup1")->setChecked(true);
      Click(&dlg, "VerwendenBtn");
    }
    QCOMPARE(Config->Grafik.BaumArt, 1);
    // Choosing ancestors stores Ehepartner false. The second dialog starts from that false, yet
    // choosing descendants checks the box again.
    QVERIFY(!Config->Grafik.Ehepartner);
    TGraphOptionView dlg(&w, *Config);
    Child<QRadioButton>(&dlg, "BaumartGroup0")->setChecked(true);
    QVERIFY(Child<QCheckBox>(&dlg, "EhepartnerCheck")->isChecked());
    Click(&dlg, "VerwendenBtn");
    QVERIFY(Config->Grafik.Ehepartner);
  }

  void generationsShowPositiveAndStoreNegated() {
    TDeskView w;
    OpenProject(w);
    Config->Grafik.MinGenerationen = -4;
    TGraphOptionView dlg(&w, *Config);
    // The spin box shows the absolute value of MinGenerationen (-4 gives 4), and 2 typed in is
    // stored as -2.
    QCOMPARE(Child<QSpinBox>(&dlg, "VorgehendeEdit")->value(), 4);
    Child<QSpinBox>(&dlg, "VorgehendeEdit")->setValue(2);
    Click(&dlg, "VerwendenBtn");
    QCOMPARE(Config->Grafik.MinGenerationen, -2);
  }

  void numberingEnablesItsFieldsAndTheNumbersExcludeEachOther() {
    TDeskView w;
    OpenProject(w);
    TGraphOptionView dlg(&w, *Config);
    auto* numbering = Child<QCheckBox>(&dlg, "NummerierenCheck");
    auto* card = Child<QCheckBox>(&dlg, "KarteiNrCheck");
    auto* id = Child<QCheckBox>(&dlg, "DatenbankIdCheck");
    // The project shows numbering switched on at the start.
    QVERIFY(numbering->isChecked());
    // KarteiNrCheck and DatenbankIdCheck exclude each other: checking one unchecks the other, in
    // both directions.
    card->setChecked(true);
    id->setChecked(true);
    QVERIFY(!card->isChecked());
    card->setChecked(true);
    QVERIFY(!id->isChecked());
    // Switching numbering off disables both number kinds and the start number field.
    numbering->setChecked(false);
    QVERIFY(!card->isEnabled());
    QVERIFY(!id->isEnabled());
    QVERIFY(!Child<QLineEdit>(&dlg, "StartnummerEdit")->isEnabled());
    // Without numbering the preview has no number line.
    for (int i = 1; i <= 10; ++i)
      QVERIFY(Child<QLabel>(&dlg, ("PreviewLine" + std::to_string(i)).c_str())->text() != "Nr. 3243");
  }

  void copyOptionsFollowTheCollapseChoice() {
    TDeskView w;
    OpenProject(w);
    TGraphOptionView dlg(&w, *Config);
    auto* mark = Child<QCheckBox>(&dlg, "SchwundMarkierungCheck");
    // SchwundMarkierungCheck starts enabled. SchwundGroup0 disables it and SchwundPfeilCheck, and
    // SchwundGroup2 enables the mark again; the chosen index is stored as Schwund.
    QVERIFY(mark->isEnabled());
    Child<QRadioButton>(&dlg, "SchwundGroup0")->setChecked(true);
    QVERIFY(!mark->isEnabled());
    QVERIFY(!Child<QCheckBox>(&dlg, "SchwundPfeilCheck")->isEnabled());
    Child<QRadioButton>(&dlg, "SchwundGroup2")->setChecked(true);
    QVERIFY(mark->isEnabled());
    Click(&dlg, "VerwendenBtn");
    QCOMPARE(Config->Grafik.Schwund, 2);
  }

  void uniformColourCopiesTheMensColour() {
    TDeskView w;
    OpenProject(w);
    TGraphOptionView dlg(&w, *Config);
    // With EinheitlichCheck on, only FarbeMannBtn stays usable, and the colour picked there ends
    // up in slots 2, 3 and 4.
    Child<QCheckBox>(&dlg, "EinheitlichCheck")->setChecked(true);
    QVERIFY(!Child<QPushButton>(&dlg, "FarbeFrauBtn")->isEnabled());
    QVERIFY(!Child<QPushButton>(&dlg, "FarbeUnbekBtn")->isEnabled());
    // The chooser stub answers 0x00AA00 for any starting colour, so no colour dialog opens.
    SetColorChooser([](int) { return std::optional<int>(0x00AA00); });
    Click(&dlg, "FarbeMannBtn");
    Click(&dlg, "VerwendenBtn");
    for (int slot : {2, 3, 4}) QCOMPARE(Config->GetOptionInt(slot, 0), 0x00AA00);
  }

  void previewFollowsTheDataBoxes() {
    TDeskView w;
    OpenProject(w);
    Config->Grafik.ZuerstVorname = true;
    Config->Grafik.EineZeile = false;
    TGraphOptionView dlg(&w, *Config);
    const auto line = [&](int n) { return Child<QLabel>(&dlg, ("PreviewLine" + std::to_string(n)).c_str())->text(); };
    // Marriage and divorce on lines 1 and 2, names from line 3.
    QCOMPARE(line(1), QStringLiteral("oo 21.5.1838"));
    QCOMPARE(line(3), QStringLiteral("Johann"));
    QCOMPARE(line(4), QStringLiteral("Müller"));
    Child<QCheckBox>(&dlg, "EineZeileCheck")->setChecked(true);
    QCOMPARE(line(3), QStringLiteral("Johann Müller"));
    QCOMPARE(line(2), QStringLiteral("o|o  3.9.1852"));
    QCOMPARE(line(4), QStringLiteral("* 3.4.1809 + Mai 1871"));
    Child<QCheckBox>(&dlg, "GeburtTodCheck")->setChecked(false);
    Child<QCheckBox>(&dlg, "GeburtOrtCheck")->setChecked(true);
    QCOMPARE(line(4), QStringLiteral("* 3.4.1809 in St.Gallen"));
    QCOMPARE(line(5), QStringLiteral("+ Mai 1871"));
    QCOMPARE(line(6), QStringLiteral("St.Gallen"));
    QCOMPARE(line(7), QStringLiteral("Nr. 3243"));
    QVERIFY(line(8).isEmpty());
  }

  void opensFromTheMainWindowMenu() {
    TDeskView w;
    OpenProject(w);
    bool shown = false;
    // The runner stands in for the modal loop. It notes whether the dialog is a TGraphOptionView
    // and cancels it, so nothing is changed.
    SetDialogRunner([&](QDialog& d) {
      shown = qobject_cast<TGraphOptionView*>(&d) != nullptr;
      Click(&d, "AbbrechenBtn");
      return d.result();
    });
    // The menu action is found by its object name and triggered directly; no prompt may come up on
    // the way.
    Action(&w, "GrafikEinstellungenItem")->trigger();
    QVERIFY(shown);
    QVERIFY(env_->prompter.asked.empty());
  }
};

QTEST_MAIN(GraphOptionViewTest)
#include "GraphOptionViewTest.moc"
