// The print settings dialog: its pages and opening page, the field lists
// with their copy and move transfers, marks and buttons, the changed flags,
// fonts, and what "&Weiter", "&Verwenden" and "&Speichern" do to the running
// configuration and the project file; opened from the main window's menu.
#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "core/Configuration.h"
#include "core/IniFile.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/DruckEinstellungenDlg.h"
#include "ui/widgets/FontChooser.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

// Clicks through QAbstractButton::click, so the button's handler runs without mouse events and
// without the dialog being shown; used where only the handler's effect on lists, flags or
// configuration matters.
void Click(QWidget* dialog, const char* name) { Child<QPushButton>(dialog, name)->click(); }

// Item texts in row order, so a comparison also checks the order in which entries were copied or
// moved.
QStringList Texts(QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// Rows with a selected item, always ascending whatever order they were marked in: after Mark(list,
// {3, 0}) this returns {0, 3}.
QList<int> MarkedRows(QListWidget* list) {
  QList<int> rows;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) rows << i;
  return rows;
}

// Clears any earlier selection first, so afterwards exactly the given rows are marked; each row
// must exist in the list.
void Mark(QListWidget* list, std::initializer_list<int> rows) {
  list->clearSelection();
  for (int r : rows) list->item(r)->setSelected(true);
}

// Whole file as raw bytes, so a later read can be compared byte for byte to prove the dialog did
// or did not write the project file.
QByteArray FileBytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Every print setting the dialog can touch, to compare before and after.
struct Snapshot {
  // The general page's settings, kept apart from the per-page list settings below.
  TDruckAllgemeinOptions allgemein;
  // The seven list sections in the fixed order Take uses; two snapshots compare only because both
  // are built the same way.
  std::vector<TDruckListOptions> lists;
  // The numbered option strings, where some of the dialog's controls store their values.
  std::array<std::string, kOptionCount> options;
  // Member-wise comparison, so one differing field anywhere makes two snapshots unequal.
  bool operator==(const Snapshot&) const = default;
};

// Copies the values out of the configuration, so later changes to Config leave an earlier snapshot
// as it was.
Snapshot Take(TConfiguration& c) {
  return {c.DruckAllgemein,
          {c.DruckPerson, c.DruckPersonList, c.DruckBaumList, c.DruckAllgemeineList, c.DruckRegister, c.DruckFotoalbum,
           c.DruckOFB},
          c.Options};
}

// The person list stores three fields and an indent of 9; the tests show that field 23 is not
// offered by its page and that the indent is kept only while that page stays untouched.
const QByteArray kProject =
    "[Allgemein]\r\nTitel=Druck\r\n"
    "[DruckPersonList]\r\nAttribut0=23\r\nAttribut1=21\r\nAttribut2=5\r\nEinruecken=9\r\n"
    "[DruckPerson]\r\nint2=1\r\n";

}  // namespace

// Each slot starts its own main window on a fresh project; the fixture's Init and Cleanup run
// around every slot.
class DruckEinstellungenTest : public QObject, TDeskFixture {
  Q_OBJECT

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  // An opening page below zero or past the last of the eight tabs falls back to page 3; valid
  // numbers open their own page.
  void pagesInOrderAndTheOpeningPage_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("shown");
    QTest::newRow("keine Seite") << -1 << 3;
    QTest::newRow("Allgemein") << 0 << 0;
    QTest::newRow("Karteiblatt") << 1 << 1;
    QTest::newRow("HTML") << 7 << 7;
    QTest::newRow("zu gross") << 8 << 3;
  }
  void pagesInOrderAndTheOpeningPage() {
    QFETCH(int, asked);
    QFETCH(int, shown);
    TDeskView w;
    w.Startup({Project(kProject)});
    TDruckEinstellungenDlg dlg(&w, *Config, asked);
    // Compared exactly, including the trailing blank in the title.
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Druck Einstellungen "));
    QCOMPARE(dlg.CurrentPage(), shown);
    auto* pages = Child<QTabWidget>(&dlg, "PageControl");
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
    // Tab order matters: the page constants used by the other tests index into this list.
    QCOMPARE(tabs, QStringList({"Allgemein", "Karteiblatt", "Personenlisten", "Baumlisten", "Allg. Listen", "Register",
                                "Fotoalbum, Kalender", "HTML/Web, Ortsfamilienbuch"}));
    // The last outer page holds its own tab widget, which splits HTML/Web from Ortsfamilienbuch.
    auto* inner = Child<QTabWidget>(&dlg, "HtmlOfbPages");
    QCOMPARE(inner->tabText(0), QStringLiteral("HTML/Web"));
    QCOMPARE(inner->tabText(1), QStringLiteral("Ortsfamilienbuch"));
    // Opening the dialog on any page flags no page as changed.
    for (int page = 0; page < kPrintPageCount; ++page) QVERIFY(!dlg.Changed(page));
  }

  // A stored field the page does not offer is not shown, and goes from the
  // section when the page is taken over; untouched, the page stays as stored.
  void unknownStoredFieldIsDropped() {
    TDeskView w;
    w.Startup({Project(kProject)});
    // The list as read from kProject, with the field the page does not offer still in it.
    const std::vector<std::string> stored = {"23", "21", "5"};
    QCOMPARE(Config->DruckPersonList.Attribut, stored);
    {
      TDruckEinstellungenDlg dlg(&w, *Config, ppPersonenlisten);
      QCOMPARE(Texts(Child<QListWidget>(&dlg, "DruckPersonListDaten")), QStringList({"Bürgerort", "Kommentar"}));
      QVERIFY(!Texts(Child<QListWidget>(&dlg, "DruckPersonListVerfuegbar")).contains("Fotos"));
      // "&Verwenden" on an untouched page accepts the dialog but writes nothing back for that
      // page.
      Click(&dlg, "VerwendenBtn");
      QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    // Both the unknown field and the indent survive, because the page was not flagged as changed.
    QCOMPARE(Config->DruckPersonList.Attribut, stored);
    QCOMPARE(Config->DruckPersonList.Einruecken, 9);
    TDruckEinstellungenDlg dlg(&w, *Config, ppPersonenlisten);
    // Any change flags the page, so the next take-over writes the whole page from its controls.
    Child<QCheckBox>(&dlg, "DruckPersonListNumerieren")->click();
    QVERIFY(dlg.Changed(ppPersonenlisten));
    Click(&dlg, "VerwendenBtn");
    // Now the unknown 23 is gone, the list holds only what the page shows, and the indent comes
    // from the page rather than from the stored 9.
    QCOMPARE(Config->DruckPersonList.Attribut, (std::vector<std::string>{"5", "21"}));
    QCOMPARE(Config->DruckPersonList.Einruecken, 4);
    QVERIFY(!Config->DruckPersonList.numerieren);
    // Taking a page over clears its changed flag.
    QVERIFY(!dlg.Changed(ppPersonenlisten));
  }

  // The controls of the numbered option slots write the option they name:
  // "Auch Frauen" is stored the other way round, the calendar's event as the
  // choice 0 or 1. Typed and clicked as a user would.
  void namedOptionsReachTheirSlots() {
    TDeskView w;
    w.Startup({Project(kProject)});
    // With kProject, the person list starts out set to men only.
    QVERIFY(Config->DruckPersonList.MenOnly());
    {
      TDruckEinstellungenDlg dlg(&w, *Config, ppPersonenlisten);
      dlg.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dlg));
      // On its box: a wide row's centre may lie beside the label.
      auto* women = Child<QCheckBox>(&dlg, "FrauenCheck");
      ClickOn(women, Qt::LeftButton, QPoint(6, women->height() / 2));
      ClickOn(Child<QSpinBox>(&dlg, "KindergenerationenEdit"));
      // Ctrl+A selects the spin box's text, so the typed "3" replaces the value instead of being
      // appended to it.
      KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
      TypeIntoFocus("3");
      ClickOn(Child<QPushButton>(&dlg, "VerwendenBtn"));
    }
    // Checking "Auch Frauen" ends men only, and the raw slot bool1 reads false: the option is
    // stored inverted.
    QVERIFY(!Config->DruckPersonList.MenOnly());
    QVERIFY(!Config->DruckPersonList.bool1);
    QCOMPARE(Config->DruckPersonList.ChildGenerations(), 3);
    // The named getter and the raw slot int1 agree, showing which slot the control writes.
    QCOMPARE(Config->DruckPersonList.int1, 3);
    {
      TDruckEinstellungenDlg dlg(&w, *Config, ppFotoalbum);
      dlg.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dlg));
      // Clicks each radio button near its left edge so that the click hits the button and not the
      // space beside it.
      for (const char* radio : {"EreignisGroup1", "JubilaeenGroup2"}) {
        auto* button = dlg.findChild<QWidget*>(radio);
        ClickOn(button, Qt::LeftButton, QPoint(6, button->height() / 2));
      }
      ClickOn(Child<QPushButton>(&dlg, "VerwendenBtn"));
    }
    QVERIFY(Config->DruckFotoalbum.DeathDays());
    // The calendar's event choice is stored as 0 or 1 in int3; DeathDays reads true when it is 1.
    QCOMPARE(Config->DruckFotoalbum.int3, 1);
    QCOMPARE(Config->DruckFotoalbum.Jubilees(), int(jub50er));
  }

  // ">" copies on the person, tree and register pages: the entry stays
  // available, and a second copy of the same name is not made.
  void copyingPages_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("page");
    QTest::newRow("Personenlisten") << "DruckPersonList" << int(ppPersonenlisten);
    QTest::newRow("Baumlisten") << "DruckBaumList" << int(ppBaumlisten);
    QTest::newRow("Register") << "DruckRegister" << int(ppRegister);
  }
  // Each stored list holds one entry, so every page starts with 18 available fields and one
  // chosen.
  void copyingPages() {
    QFETCH(QString, prefix);
    QFETCH(int, page);
    TDeskView w;
    w.Startup(
        {Project("[Allgemein]\r\nTitel=T\r\n[DruckPersonList]\r\nAttribut0=21\r\n"
                 "[DruckBaumList]\r\nAttribut0=21\r\n[DruckRegister]\r\nAttribut0=21\r\n")});
    TDruckEinstellungenDlg dlg(&w, *Config, page);
    dlg.show();
    const QByteArray p = prefix.toLatin1();
    auto* available = Child<QListWidget>(&dlg, p + "Verfuegbar");
    auto* chosen = Child<QListWidget>(&dlg, p + "Daten");
    QCOMPARE(available->count(), 18);
    QCOMPARE(available->item(0)->text(), QStringLiteral("Adresse"));
    QCOMPARE(available->item(3)->text(), QStringLiteral("Datenbank-Id"));
    // Marked out of order on purpose; the copies still appear in list order, ahead of the entry
    // already chosen.
    Mark(available, {3, 0});
    Click(&dlg, p + "EinBtn");
    QCOMPARE(Texts(chosen), QStringList({"Adresse", "Datenbank-Id", "Kommentar"}));
    // Copying leaves the source list unchanged.
    QCOMPARE(available->count(), 18);
    // Focus returns to the source list, its current row is the first marked one and the marks stay
    // in place.
    QVERIFY(dlg.focusWidget() == available);
    QCOMPARE(available->currentRow(), 0);
    QCOMPARE(MarkedRows(available), QList<int>({0, 3}));
    // Only the page that was edited is flagged as changed.
    QVERIFY(dlg.Changed(page));
    QVERIFY(!dlg.Changed(ppAllgemein));
    // The same two entries are marked again, yet nothing is added: a name is never chosen twice.
    Click(&dlg, p + "EinBtn");
    QCOMPARE(chosen->count(), 3);
    // "<" takes "Adresse" back; it is available already, so it is not added twice.
    Mark(chosen, {0});
    Click(&dlg, p + "AusBtn");
    QCOMPARE(Texts(chosen), QStringList({"Datenbank-Id", "Kommentar"}));
    QCOMPARE(available->count(), 18);
    // Focus moves to the chosen list, and the mark stays on row 0, which now holds the next entry.
    QVERIFY(dlg.focusWidget() == chosen);
    QCOMPARE(MarkedRows(chosen), QList<int>({0}));
  }

  // ">" moves on the index card and the HTML page; the mark stays at the
  // position of the first marked entry, or the last when the list got shorter.
  void movingPages_data() {
    // The third column is the number of fields available when none is chosen: 9 on the index card,
    // 19 on the HTML page.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("available");
    QTest::newRow("Karteiblatt") << "DruckPerson" << int(ppKarteiblatt) << 9;
    QTest::newRow("HTML/Web, Ortsfamilienbuch") << "DruckOFB" << int(ppHtmlOfb) << 19;
  }
  void movingPages() {
    QFETCH(QString, prefix);
    QFETCH(int, page);
    QFETCH(int, available);
    TDeskView w;
    // Both sections keep an empty field list: "Attribut0" present but no offered number.
    w.Startup(
        {Project("[Allgemein]\r\nTitel=T\r\n[DruckPerson]\r\nAttribut0=99\r\n"
                 "[DruckOFB]\r\nAttribut0=99\r\n")});
    TDruckEinstellungenDlg dlg(&w, *Config, page);
    dlg.show();
    const QByteArray p = prefix.toLatin1();
    auto* from = Child<QListWidget>(&dlg, p + "Verfuegbar");
    auto* to = Child<QListWidget>(&dlg, p + "Daten");
    // With the chosen list empty, every field is available and both removal buttons are disabled.
    QCOMPARE(from->count(), available);
    QCOMPARE(to->count(), 0);
    QVERIFY(!Child<QPushButton>(&dlg, p + "AusBtn")->isEnabled());
    QVERIFY(!Child<QPushButton>(&dlg, p + "AlleAusBtn")->isEnabled());
    // Names are read before the move, which removes them from this list.
    const QString second = from->item(1)->text();
    const QString third = from->item(2)->text();
    const QString fourth = from->item(3)->text();
    Mark(from, {1, 2});
    Click(&dlg, p + "EinBtn");
    // Moved in list order; the former fourth entry moves up to row 1, and the mark stays at row 1,
    // the position of the first marked entry.
    QCOMPARE(Texts(to), QStringList({second, third}));
    QCOMPARE(from->count(), available - 2);
    QCOMPARE(from->item(1)->text(), fourth);
    QCOMPARE(MarkedRows(from), QList<int>({1}));
    QVERIFY(dlg.focusWidget() == from);
    QVERIFY(Child<QPushButton>(&dlg, p + "AusBtn")->isEnabled());
    // The last entry: the list gets shorter, its new last entry is marked.
    Mark(from, {from->count() - 1});
    Click(&dlg, p + "EinBtn");
    // Index card example: 9 entries, 2 moved leaves 7; moving row 6 leaves 6, so the mark falls
    // back to row 5, the new last entry.
    QCOMPARE(MarkedRows(from), QList<int>({from->count() - 1}));
    QCOMPARE(from->count(), available - 3);
    Click(&dlg, p + "AlleEinBtn");
    QCOMPARE(from->count(), 0);
    QCOMPARE(to->count(), available);
    // With nothing left to move in, both buttons that move entries in are disabled.
    QVERIFY(!Child<QPushButton>(&dlg, p + "EinBtn")->isEnabled());
    QVERIFY(!Child<QPushButton>(&dlg, p + "AlleEinBtn")->isEnabled());
    Click(&dlg, p + "AlleAusBtn");
    QCOMPARE(to->count(), 0);
    QCOMPARE(from->count(), available);
    // After "all out", focus goes to the chosen list, now empty.
    QVERIFY(dlg.focusWidget() == to);
    QVERIFY(dlg.Changed(page));
    Click(&dlg, "VerwendenBtn");
    const TDruckListOptions& o = page == ppKarteiblatt ? Config->DruckPerson : Config->DruckOFB;
    // An emptied field list is taken over as an empty Attribut, not replaced by a default.
    QVERIFY(o.Attribut.empty());
  }

  void weiterTakesNothingOver() {
    TDeskView w;
    w.Startup({Project(kProject)});
    const Snapshot before = Take(*Config);
    const QByteArray file = FileBytes(ToQ(Config->ConfigFileName));
    // Replaces the font dialog, so the font button gets Courier 15 without any user interaction.
    SetFontChooser([](const QFont&) { return QFont("Courier", 15); });
    TDruckEinstellungenDlg dlg(&w, *Config, 0);
    Child<QSpinBox>(&dlg, "AnzCopyEdit")->setValue(5);
    Child<QSpinBox>(&dlg, "RandLinksEdit")->setValue(30);
    Click(&dlg, "KopfzeileFontBtn");
    Mark(Child<QListWidget>(&dlg, "DruckBaumListVerfuegbar"), {0});
    Click(&dlg, "DruckBaumListEinBtn");
    Child<QLineEdit>(&dlg, "StartnummerEdit")->setText("5");
    Child<QCheckBox>(&dlg, "FotosZeigenCheck")->click();
    Child<QSpinBox>(&dlg, "FotoHoeheEdit")->setValue(40);
    Child<QCheckBox>(&dlg, "TelefonCheck")->click();
    // Four pages are flagged, so the unchanged result below comes from "&Weiter" itself and not
    // from there being nothing to take over.
    for (int page : {ppAllgemein, ppBaumlisten, ppAllgListen, ppHtmlOfb}) QVERIFY(dlg.Changed(page));
    Click(&dlg, "WeiterBtn");
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Neither the running configuration nor the file on disk changes.
    QVERIFY(Take(*Config) == before);
    QCOMPARE(FileBytes(ToQ(Config->ConfigFileName)), file);
  }

  // "&Verwenden" changes the running configuration; the file keeps the old
  // values. Of "Allgemein" the copies go only with the page's flag.
  void verwendenChangesTheRunningConfigurationOnly() {
    TDeskView w;
    w.Startup({Project(kProject)});
    const QByteArray file = FileBytes(ToQ(Config->ConfigFileName));
    {
      TDruckEinstellungenDlg dlg(&w, *Config, 0);
      Child<QSpinBox>(&dlg, "RandUntenEdit")->setValue(35);
      Child<QSpinBox>(&dlg, "MaxGenEdit")->setValue(14);
      Child<QLineEdit>(&dlg, "StartnummerEdit")->setText("100");
      Child<QSpinBox>(&dlg, "FotospaltenEdit")->setValue(6);
      Click(&dlg, "VerwendenBtn");
      QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(Config->DruckAllgemein.RandUnten, 35);
    QCOMPARE(Config->DruckBaumList.maxGen, 14);
    // The start number typed as "100" ends up in option slot 10, and the photo columns in slot 25.
    QCOMPARE(Config->GetOption(10, ""), std::string("100"));
    QCOMPARE(Config->GetOption(25, ""), std::string("6"));
    // Slot 14 reads "True" after the take-over, although the test set no control for it.
    QCOMPARE(Config->GetOption(14, ""), std::string("True"));
    // The project file is not written.
    QCOMPARE(FileBytes(ToQ(Config->ConfigFileName)), file);

    // A new dialog shows what was taken over.
    TDruckEinstellungenDlg dlg(&w, *Config, 0);
    QCOMPARE(Child<QSpinBox>(&dlg, "RandUntenEdit")->value(), 35);
    QCOMPARE(Child<QSpinBox>(&dlg, "MaxGenEdit")->value(), 14);
    // A new change flags the general page again, so the copy count is taken over as well.
    Child<QSpinBox>(&dlg, "AnzCopyEdit")->setValue(3);
    Click(&dlg, "VerwendenBtn");
    QCOMPARE(Config->DruckAllgemein.AnzCopy, 3);
  }

  void speichernWritesTheProjectFile() {
    TDeskView w;
    w.Startup({Project(kProject)});
    // Returns a bold Courier only when the chooser is started with Arial; any other starting font
    // acts like a cancelled dialog, so the check below also shows that the register font starts as
    // Arial.
    SetFontChooser([](const QFont& initial) {
      QFont f("Courier", 14);
      f.setBold(true);
      return initial.family() == "Arial" ? std::optional<QFont>(f) : std::nullopt;
    });
    TDruckEinstellungenDlg dlg(&w, *Config, ppRegister);
    Child<QSpinBox>(&dlg, "RandObenEdit")->setValue(15);
    Child<QCheckBox>(&dlg, "BestattungsdatenCheck")->click();
    Click(&dlg, "DruckRegisterFontBtn");
    // The sample label takes the chosen font at once, before anything is taken over.
    QCOMPARE(Child<QLabel>(&dlg, "DruckRegisterFontSample")->font().family(), QStringLiteral("Courier"));
    Mark(Child<QListWidget>(&dlg, "DruckRegisterVerfuegbar"), {0});  // "Adresse"
    Click(&dlg, "DruckRegisterEinBtn");
    Child<QCheckBox>(&dlg, "AlleMediaCheck")->click();
    Click(&dlg, "SpeichernBtn");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    // Reads the saved file back through the same ini class, independent of the running
    // configuration.
    TIniFile ini(Config->ConfigFileName);
    QCOMPARE(ini.ReadInteger("DruckAllgemein", "RandOben", 0), 15);
    const TDruckListOptions reg = ReadDruckListOptions(ini, "DruckRegister");
    // The click turned burial dates off, and the saved section records it.
    QVERIFY(!reg.BurialDates());
    QCOMPARE(reg.DatenFont.Name, std::string("Courier"));
    QCOMPARE(reg.DatenFont.Size, 14);
    QCOMPARE(reg.DatenFont.Style, int(TIniFont::Bold));
    // Default list 5, 0, 101, 21 plus "Adresse", in the order shown.
    QCOMPARE(reg.Attribut, (std::vector<std::string>{"103", "101", "5", "0", "21"}));
    // Saving also takes the page over: what is written equals the running configuration.
    QVERIFY(reg == Config->DruckRegister);
    QCOMPARE(ini.ReadString("Options", "17", ""), std::string("False"));
    // Sections the dialog does not handle remain in the file.
    QCOMPARE(ini.ReadString("Allgemein", "Titel", ""), std::string("Druck"));
    // Pages not taken over are written as they are held, with the unknown field.
    QCOMPARE(ReadDruckListOptions(ini, "DruckPersonList").Attribut, (std::vector<std::string>{"23", "21", "5"}));
    QCOMPARE(ini.ReadInteger("DruckPerson", "int2", 0), 1);
  }

  void ratioOneShowsAsHundredPercent() {
    TDeskView w;
    w.Startup({Project(kProject)});
    {
      TDruckEinstellungenDlg dlg(&w, *Config, ppKarteiblatt);
      auto* ratio = Child<QSpinBox>(&dlg, "FotoVerhaeltnisEdit");
      // A stored ratio of 1 is shown as 100 %.
      QCOMPARE(ratio->value(), 100);
      QCOMPARE(ratio->text(), QStringLiteral("100 %"));
      Click(&dlg, "VerwendenBtn");
    }
    // Untouched, the page takes nothing over, so the ratio stays 1.
    QCOMPARE(Config->DruckPerson.PhotoRatio(), 1);
    TDruckEinstellungenDlg dlg(&w, *Config, ppKarteiblatt);
    Child<QSpinBox>(&dlg, "KarteiFotoSpaltenEdit")->setValue(2);
    Click(&dlg, "VerwendenBtn");
    // Once the page is flagged, the ratio is written as the 100 shown.
    QCOMPARE(Config->DruckPerson.PhotoRatio(), 100);
    QCOMPARE(Config->DruckPerson.PhotoColumns(), 2);
  }

  void fontDialogCancelledChangesNothing() {
    TDeskView w;
    w.Startup({Project(kProject)});
    // A chooser returning no font acts like a cancelled font dialog.
    SetFontChooser([](const QFont&) { return std::nullopt; });
    TDruckEinstellungenDlg dlg(&w, *Config, 0);
    auto* sample = Child<QLabel>(&dlg, "FusszeileFontSample");
    QCOMPARE(sample->text(), QStringLiteral("Seite 1"));
    QCOMPARE(Child<QLabel>(&dlg, "KopfzeileFontSample")->text(), QStringLiteral("Personenliste"));
    QCOMPARE(sample->font().family(), QStringLiteral("Arial"));
    Click(&dlg, "FusszeileFontBtn");
    // A cancelled font choice does not flag the page.
    QVERIFY(!dlg.Changed(ppAllgemein));
    SetFontChooser([](const QFont&) { return QFont("Courier", 11); });
    Click(&dlg, "FusszeileFontBtn");
    QVERIFY(dlg.Changed(ppAllgemein));
    QCOMPARE(sample->font().pointSize(), 11);
    Click(&dlg, "VerwendenBtn");
    QCOMPARE(Config->DruckAllgemein.fusszeileFont.Name, std::string("Courier"));
    // Only the footer font is taken over; the header keeps Arial.
    QCOMPARE(Config->DruckAllgemein.kopfzeileFont.Name, std::string("Arial"));
  }

  // The menu command needs an open database and shows the dialog modally on
  // "Baumlisten"; what it saves reaches the file of the open database.
  void menuCommandOpensTheDialog() {
    TDeskView w;
    env_->ReclaimPrompter();
    // The menu command is disabled until a project is open.
    QVERIFY(!Enabled(w, "DruckEinstellungenItem"));
    w.Startup({Project(kProject)});
    QVERIFY(Enabled(w, "DruckEinstellungenItem"));
    int shownPage = -2;
    bool modal = false;
    // Runs in place of the modal loop: it records the page and the parent, saves, and returns the
    // dialog's result; any other dialog is rejected.
    SetDialogRunner([&](QDialog& d) {
      auto* dlg = qobject_cast<TDruckEinstellungenDlg*>(&d);
      if (!dlg) return int(QDialog::Rejected);
      shownPage = dlg->CurrentPage();
      // A parent of the main window is what counts as modal here.
      modal = dlg->parentWidget() == &w;
      Child<QSpinBox>(dlg, "MaxGenEdit")->setValue(8);
      Click(dlg, "SpeichernBtn");
      return dlg->result();
    });
    Action(&w, "DruckEinstellungenItem")->trigger();
    QCOMPARE(shownPage, int(ppBaumlisten));
    QVERIFY(modal);
    QCOMPARE(Config->DruckBaumList.maxGen, 8);
    QCOMPARE(TIniFile(Config->ConfigFileName).ReadInteger("DruckBaumList", "maxGen", 0), 8);
    // Saving from the menu asks no question.
    QVERIFY(env_->prompter.asked.empty());
    w.CloseCommand();
    // Closing the project disables the command again.
    QVERIFY(!Enabled(w, "DruckEinstellungenItem"));
  }

  void showPrintSettingsTellsWhichButtonClosed() {
    TDeskView w;
    w.Startup({Project(kProject)});
    const char* button = "WeiterBtn";
    // Captures button by reference, so changing it between the two calls changes which button
    // closes the dialog.
    SetDialogRunner([&](QDialog& d) {
      Click(&d, button);
      return d.result();
    });
    // ShowPrintSettings returns false when "&Weiter" closes the dialog and true for "&Verwenden".
    QVERIFY(!ShowPrintSettings(&w, *Config, ppAllgemein));
    button = "VerwendenBtn";
    QVERIFY(ShowPrintSettings(&w, *Config, ppAllgemein));
  }
};

QTEST_MAIN(DruckEinstellungenTest)
#include "DruckEinstellungenTest.moc"
