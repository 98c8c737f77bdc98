// The print windows of the registers, lists, calendar, photo album, cards
// and the local family book, opened from the main window's print menu and
// driven through their controls: searches with their status lines, the
// text file and PDF through the file hook, the address file, drops that
// become pictures or are refused, and the empty card without a list.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>

#include "core/Configuration.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/print/DruckAddressListe.h"
#include "ui/print/DruckFotoalbum.h"
#include "ui/print/DruckHaeufigkeitsListe.h"
#include "ui/print/DruckKalender.h"
#include "ui/print/DruckKarteiLeer.h"
#include "ui/print/DruckOFB.h"
#include "ui/print/DruckPerson2.h"
#include "ui/print/DruckRegister.h"
#include "ui/print/MatchModeBox.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/SelectionControls.h"
#include "ui/widgets/SelectionListModel.h"
#include "ui/widgets/SelectionListView.h"

using namespace uitest;

namespace {

// A person to insert, filled in field order from a brace list: {"Kind", "Muster", "1890.01.01",
// "", father} sets first name, surname, birth, birth source and father, and leaves sex at 0.
// Fields a list leaves out keep these defaults, so {"Hans"} is a Muster with the birth
// "0000.00.00" and no source.
struct TNew {
  const char* vorname;
  const char* nachname = "Muster";
  const char* geburt = "0000.00.00";
  const char* quelle = "";
  int vater = 0;
  int sex = 0;
};

// Writes the person through AhnenDB, so a test calls it only after Start. It returns the Id that p
// holds after the insert, and the tests pass that on as the person's id for drags, fathers and
// media.
int Person(const TNew& n) {
  TPersonDetail p;
  p.Vorname = n.vorname;
  p.Nachname = n.nachname;
  p.Geburt = n.geburt;
  p.GeburtQuelle = n.quelle;
  p.Vater = n.vater;
  p.Geschlecht = n.sex;
  AhnenDB->insert(p);
  return p.Id;
}

// Reads the display text of every row of the window's entry list, top to bottom, so a comparison
// also checks the order.
QStringList Entries(const TDruckListe& d) {
  QStringList texts;
  for (int row = 0; row < d.Entries->Count(); ++row) texts << d.Entries->index(row).data().toString();
  return texts;
}

// The mime data a drag of these persons out of another window carries; Drop and the refusal checks
// use the same data.
std::unique_ptr<QMimeData> Drag(const std::vector<int>& ids) { return PersonMime(ids); }

// Drops persons as another window's drag brings them; whether it was taken.
bool Drop(TDruckListe& d, const std::vector<int>& ids) {
  // The data stays owned here and outlives both events, which only borrow it through data.get().
  const std::unique_ptr<QMimeData> data = Drag(ids);
  QWidget* receiver = d.PersonList->viewport();
  // Both events go to the centre of the list's viewport, where a real drag over the list would
  // end.
  const QPoint at = receiver->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &enter);
  // A refused enter ends the drag as a real one would: no drop event is sent and the result is
  // false.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &drop);
  return drop.isAccepted();
}

int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  // Reads the bytes as Latin-1 so each byte stays one character, then counts page objects; the
  // lookahead keeps "/Type /Pages", the page tree, out of the count. A file that cannot be opened
  // counts 0 pages.
  return QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])"));
}

// The page the print settings dialog showed before the last window opened
// (-2: none); the dialog is left with "&Weiter".
int settingsPageShown = -2;

// Opens a print window by its menu command. The print settings dialog is answered only while the
// command runs, so a dialog shown later is not taken for this one. The result is null when the
// window made active is not a Window, which the tests check first.
template <class Window>
Window* Open(TDeskView& w, const char* command) {
  uitest::AnswerPrintSettings(&settingsPageShown);
  Action(&w, command)->trigger();
  uitest::AnswerPrintSettings(nullptr);
  return dynamic_cast<Window*>(w.Views()->ActiveWindow());
}

}  // namespace

// Each slot starts from the fixture's Init and ends with its Cleanup, so each test gets a fresh
// environment and project; the fixture's env_ supplies the paths the file hook answers with.
class RegisterWindowsTest : public QObject, private TDeskFixture {
  Q_OBJECT

  QString Status(TDeskView& w) { return w.statusBar()->currentMessage(); }
  // Answers the file hook with this file.
  void Answer(const QString& name) {
    // Every later file request, whatever its title or suggested name, gets this path in the test
    // environment; the request itself is not looked at.
    SetFileChooser([this, name](const FileRequest&) { return std::optional<QString>(env_->Path(name)); });
  }

 private slots:
  void init() { Init(); }
  // Tests call this before Person, since Person writes through AhnenDB, which the started project
  // provides.
  void Start(TDeskView& w) {
    w.Startup({Project()});
    env_->ReclaimPrompter();
  }
  void cleanup() { Cleanup(); }

  void everyPrintCommandOpensItsWindow() {
    TDeskView w;
    Start(w);
    struct TCommand {
      const char* name;
      const char* caption;
      int settingsPage;  // the print settings' page shown first
    };
    const TCommand commands[] = {{"DruckKarteiblattItem", "Karteiblatt drucken", 1},
                                 {"DruckLeeresKarteiblattItem", "Leeres Karteiblatt drucken", 1},
                                 {"DruckAdresslisteItem", "Adressen drucken", 4},
                                 {"DruckNamenlisteItem", "Namenliste drucken", 4},
                                 {"DruckOrtslisteItem", "Ortsnamenliste drucken", 4},
                                 {"DruckOrtsfamilienbuchItem", "Ortsfamilienbuch drucken", 7},
                                 {"DruckFotoalbumItem", "Fotoalbum drucken", 6},
                                 {"DruckKalenderItem", "Kalender drucken", 6},
                                 {"DruckGeburtenregisterItem", "Geburt- / Taufregister", 5},
                                 {"DruckEheregisterItem", "Eheregister", 5},
                                 {"DruckSterberegisterItem", "Sterbe- / Bestattungsregister", 5}};
    // Each window is closed and settled before the next command, so the next Open finds its own
    // window as the active one and not the previous one.
    for (const TCommand& c : commands) {
      QVERIFY2(Enabled(w, c.name), c.name);
      auto* d = Open<TDruckListe>(w, c.name);
      QVERIFY2(d, c.name);
      QCOMPARE(settingsPageShown, c.settingsPage);
      QCOMPARE(d->windowTitle(), QString::fromUtf8(c.caption));
      d->close();
      Settle();
    }
  }

  void registerSearchesBySourceAndWritesItsTextFile() {
    TDeskView w;
    Start(w);
    Person({"Hans", "Muster", "1850.03.12", "Kirchenbuch Bern"});
    Person({"Eva", "Muster", "1851.04.01", "Zivilstand"});
    auto* d = Open<TDruckGeburtRegister>(w, "DruckGeburtenregisterItem");
    QVERIFY(d);
    // Before a search the list is empty: the search button is the default and preview stays off.
    QCOMPARE(d->SrcLabel->text(), QStringLiteral("Ausgewählte Einträge:"));
    QVERIFY(d->SuchenBtn->isDefault());
    QVERIFY(!d->VorschauBtn->isEnabled());
    // The lower-case "bern" with "contains" finds the source "Kirchenbuch Bern", so the source
    // search ignores case; the source "Zivilstand" is not hit.
    d->Suchtext->setCurrentText(QStringLiteral("bern"));
    d->Vergleichen->setCurrentIndex(mmContains);
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    // List entries write the birth as 1850-03-12, while the text file below writes 12.03.1850.
    QCOMPARE(Entries(*d), QStringList{QStringLiteral("1850-03-12: Hans Muster (12.03.1850-) [1]")});
    QCOMPARE(Status(w), QStringLiteral("1 Personen gefunden."));
    QVERIFY(d->VorschauBtn->isEnabled());
    // "Wortanfang" does not find "bern" in the middle
    d->Vergleichen->setCurrentIndex(mmBegins);
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QVERIFY(Entries(*d).isEmpty());
    // With no entries there is nothing to write, so the file button is off.
    QVERIFY(!d->DateiBtn->isEnabled());
    // An empty search text lists every person of the register, here both.
    d->Suchtext->setCurrentText(QString());
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QCOMPARE(Entries(*d).size(), 2);
    // The file hook answers with regis.txt, so the click writes there without a file dialog.
    Answer("regis.txt");
    QTest::mouseClick(d->DateiBtn, Qt::LeftButton);
    const std::string text = ReadTextFile(FromQ(env_->Path("regis.txt")));
    QVERIFY2(text.find("12.03.1850: Hans Muster") != std::string::npos, text.c_str());
    QVERIFY(text.find("01.04.1851: Eva Muster") != std::string::npos);
  }

  void marriageRegisterPlaceAndNameListsRefuseDrops() {
    TDeskView w;
    Start(w);
    const int hans = Person({"Hans"});
    for (const char* command :
         {"DruckEheregisterItem", "DruckOrtslisteItem", "DruckNamenlisteItem", "DruckKalenderItem"}) {
      // All four windows are taken as TDruckSucheListe; AcceptsPersons is asked with the drag data
      // and no source widget.
      auto* d = Open<TDruckSucheListe>(w, command);
      QVERIFY2(d, command);
      QVERIFY2(!d->AcceptsPersons(Drag({hans}).get(), nullptr), command);
      Drop(*d, {hans});  // the list does not take it (the main window behind may)
      QVERIFY(Entries(*d).isEmpty());
      d->close();
      Settle();
    }
  }

  void nameListByFrequencyWithoutAusschliessen() {
    TDeskView w;
    Start(w);
    Person({"Hans", "Muster"});
    Person({"Eva", "Muster"});
    Person({"Otto", "Huber"});
    auto* d = Open<TDruckNamensListe>(w, "DruckNamenlisteItem");
    // The name list has no exclude button and labels its list as found names.
    QVERIFY(d->AusschliessenBtn->isHidden());
    QCOMPARE(d->SrcLabel->text(), QStringLiteral("Gefunden Namen:"));
    // By frequency the names sort by count, highest first: Muster has two persons, Huber one, and
    // the status line counts the distinct names, 2.
    d->HaeufigkeitBtn->setChecked(true);
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QCOMPARE(Entries(*d), (QStringList{"Muster 2", "Huber 1"}));
    QCOMPARE(Status(w), QStringLiteral("2 Namen gefunden."));
    d->Feld[2]->setChecked(true);  // first names as well
    // With first names added and sorted by name, surnames and first names share one alphabetical
    // list, each with its own count.
    d->NachNameBtn->setChecked(true);
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QCOMPARE(Entries(*d), (QStringList{"Eva 1", "Hans 1", "Huber 1", "Muster 2", "Otto 1"}));
  }

  void photoAlbumTakesDroppedPersonsAsTheirPictures() {
    TDeskView w;
    Start(w);
    const int with = Person({"Mit"});
    const int without = Person({"Ohne"});
    // Three media for one person; only the two image files become album entries, brief.pdf does
    // not.
    for (const char* file : {"a.jpg", "b.png", "brief.pdf"}) {
      TMedia m;
      m.Id = with;
      m.File = file;
      m.Title = std::string("Titel ") + file;
      AhnenDB->insertMedia(m);
    }
    auto* d = Open<TDruckFotoalbum>(w, "DruckFotoalbumItem");
    QVERIFY(d);
    QVERIFY(Entries(*d).isEmpty());  // no person of the active view
    // Dropping a person without media and one with two pictures is taken and adds just those two
    // pictures.
    QVERIFY(Drop(*d, {without, with}));
    const QStringList entries = Entries(*d);
    QCOMPARE(entries.size(), 2);
    for (const QString& e : entries) QVERIFY2(e.contains("Titel a.jpg") || e.contains("Titel b.png"), qPrintable(e));
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    // The status line counts the pictures, not the persons.
    QCOMPARE(Status(w), QStringLiteral("2 Fotos gefunden."));
    Answer("album.pdf");
    QTest::mouseClick(d->PdfBtn, Qt::LeftButton);
    QCOMPARE(PdfPages(env_->Path("album.pdf")), 2);  // one picture a page by default
  }

  void addressListWritesItsCommaSeparatedFile() {
    TDeskView w;
    Start(w);
    TPersonDetail p;
    p.Vorname = "Hans";
    p.Nachname = "Muster";
    p.Geschlecht = sexMale;
    p.Korrespondenz = true;
    p.Strasse = "Hauptstr. 5, Hinterhaus";
    p.AdressOrt = "Bern";
    AhnenDB->insert(p);
    auto* d = Open<TDruckAddressListe>(w, "DruckAdresslisteItem");
    // The CSV button stays off until a search has found addresses.
    QVERIFY(!d->CsvBtn->isEnabled());
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QCOMPARE(Status(w), QStringLiteral("1 Personen gefunden."));
    // Records each file request so the test can check the dialog's title and suggested name, and
    // answers with a.csv.
    std::vector<FileRequest> asked;
    SetFileChooser([&](const FileRequest& r) {
      asked.push_back(r);
      return std::optional<QString>(env_->Path("a.csv"));
    });
    QTest::mouseClick(d->CsvBtn, Qt::LeftButton);
    QCOMPARE(asked.size(), std::size_t{1});
    QCOMPARE(asked[0].title, QStringLiteral("Adressliste in Textdatei schreiben"));
    QCOMPARE(asked[0].fileName, QStringLiteral("Adressen.csv"));
    // One line for the person: Herr for a male person, then first name, surname, the street quoted
    // because it holds a comma, and empty fields where no value is set.
    QCOMPARE(ReadTextLines(FromQ(env_->Path("a.csv"))),
             std::vector<std::string>{"Herr,Hans,Muster,\"Hauptstr. 5, Hinterhaus\",,Bern,,"});
  }

  void calendarHasNoTextFile() {
    TDeskView w;
    Start(w);
    Person({"Hans", "Muster", "1950.03.12"});
    // Death days off and jubilees set to jubAlle, both kept under Config->DruckFotoalbum, leave
    // the 1950 birth as the event the search below finds for the year 2000.
    Config->DruckFotoalbum.SetDeathDays(false);
    Config->DruckFotoalbum.SetJubilees(jubAlle);
    auto* d = Open<TDruckKalender>(w, "DruckKalenderItem");
    // The calendar writes no text file, so its file button is hidden.
    QVERIFY(d->DateiBtn->isHidden());
    d->Jahr->setValue(2000);
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    // Calendar entries start with month and day, 03.12 for the birth on 1950.03.12, without the
    // year.
    QCOMPARE(Entries(*d), QStringList{QStringLiteral("03.12: Hans Muster (12.03.1950-) [1]")});
    QCOMPARE(Status(w), QStringLiteral("1 Ereignisse gefunden."));
    Answer("kalender.pdf");
    QTest::mouseClick(d->PdfBtn, Qt::LeftButton);
    QCOMPARE(PdfPages(env_->Path("kalender.pdf")), 12);
  }

  void familyBookSearchesNumbersAndPrints() {
    TDeskView w;
    Start(w);
    const int father = Person({"Vater", "Muster", "1900.01.01"});
    Person({"Kind", "Muster", "1890.01.01", "", father});  // born before the father: moved after him
    Person({"Anna", "Huber", "1905.01.01", "", 0, 1});
    auto* d = Open<TDruckOFB>(w, "DruckOrtsfamilienbuchItem");
    // The lower-case "muster" matches both Musters and leaves out Anna Huber.
    d->Name->setCurrentText(QStringLiteral("muster"));
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QCOMPARE(Entries(*d),
             (QStringList{"1900-01-01: Vater Muster (01.01.1900-) [1]", "1890-01-01: Kind Muster (01.01.1890-) [2]"}));
    QCOMPARE(Status(w), QStringLiteral("2 Personen gefunden."));
    // Sorted by name the entries read surname, first name and birth, so Kind comes before Vater.
    d->NameSortBtn->setChecked(true);
    QTest::mouseClick(d->SuchenBtn, Qt::LeftButton);
    QCOMPARE(Entries(*d), (QStringList{"Muster Kind, 1890-01-01", "Muster Vater, 1900-01-01"}));
    Answer("ofb.txt");
    QTest::mouseClick(d->DateiBtn, Qt::LeftButton);
    const std::string text = ReadTextFile(FromQ(env_->Path("ofb.txt")));
    // The text starts with its title and the search text as typed, in lower case.
    QVERIFY2(text.find("Ortsfamilienbuch (Name: muster)") == 0, text.c_str());
    QVERIFY(text.find("2) Vater Muster") != std::string::npos);
    // The father's family is entry 2) in the text, and the child's father line refers back to that
    // entry.
    QVERIFY(text.find("Vater: Vater Muster (01.01.1900-) [1] \xC2\xBB"
                      "2)") != std::string::npos);
  }

  void cardsOfDroppedPersonsAndTheEmptyCard() {
    TDeskView w;
    Start(w);
    const int hans = Person({"Hans"});
    const int eva = Person({"Eva"});
    // Two persons dropped on the card window give one card each, two PDF pages.
    auto* card = Open<TDruckPerson2>(w, "DruckKarteiblattItem");
    QVERIFY(Drop(*card, {hans, eva}));
    Answer("karten.pdf");
    QTest::mouseClick(card->PdfBtn, Qt::LeftButton);
    QCOMPARE(PdfPages(env_->Path("karten.pdf")), 2);
    card->close();
    Settle();
    auto* empty = Open<TDruckKarteiLeer>(w, "DruckLeeresKarteiblattItem");
    // The empty card has no persons and no text file: its list and file button are hidden, preview
    // and print work without entries, and the PDF has a single page.
    QVERIFY(empty->PersonList->isHidden());
    QVERIFY(empty->DateiBtn->isHidden());
    QVERIFY(empty->VorschauBtn->isEnabled() && empty->DruckenBtn->isEnabled());
    Answer("leer.pdf");
    QTest::mouseClick(empty->PdfBtn, Qt::LeftButton);
    QCOMPARE(PdfPages(env_->Path("leer.pdf")), 1);
  }
};

QTEST_MAIN(RegisterWindowsTest)
#include "RegisterWindowsTest.moc"
