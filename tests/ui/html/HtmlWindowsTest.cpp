// The person sheet generator window with the main window and the selection
// window: opened by its command, the choices it passes, a drop that sets
// the start person, the selection filled in the selection window and used
// by the run, the pages written and the start page handed to the browser.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "db/PersonSelection.h"
#include "html/HtmlSettings.h"
#include "html/HtmlSheetGenerator.h"
#include "html/LivingSettings.h"
#include "html/SheetFiles.h"
#include "tests/ui/support/HtmlDeskFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/html/HtmlBlattListe.h"
#include "ui/search/SelectedPersons.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WebBrowser.h"

using namespace uitest;

namespace {

// Inserts a person born 1900.01.01 with an optional father and returns p.Id as it stands after
// insert.
int Add(const std::string& first, const std::string& surname, int vater = 0) {
  TPersonDetail p;
  p.Vorname = first;
  p.Nachname = surname;
  p.Geburt = "1900.01.01";
  p.Vater = vater;
  AhnenDB->insert(p);
  return p.Id;
}

// A sheet's path from the output folder, after a slash.
QString SheetPath(int id) { return QString::fromStdString("/" + SheetFile(id, "html")); }

}  // namespace

class HtmlWindowsTest : public QObject {
  Q_OBJECT

 private:
  THtmlDeskFixture f_;
  // Ids from init; Hans is Peter's father.
  int hans_ = 0, peter_ = 0;

  // Used after a run to check that the generator window is still among the open windows.
  template <class W>
  W* OpenWindow() {
    return f_.OpenWindow<W>();
  }
  THtmlBlattListe* OpenGenerator() { return f_.Open<THtmlBlattListe>("HtmlKarteiblaetterItem"); }
  // Output folder for the runs: the "web" path under the fixture.
  QString Out() const { return f_.Path("web"); }

 private slots:
  void init() {
    f_.Start("[Allgemein]\r\nTitel=Familie Huber\r\n");
    QVERIFY(AhnenDB);
    hans_ = Add("Hans", "Huber");
    peter_ = Add("Peter", "Huber", hans_);
  }
  void cleanup() { f_.Stop(); }

  void commandOpensTheWindowWithItsDefaults() {
    // The menu command is enabled once the desk has started with a database.
    QVERIFY(Action(f_.desk.get(), "HtmlKarteiblaetterItem")->isEnabled());
    THtmlBlattListe* w = OpenGenerator();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString::fromUtf8("Erstellung von HTML-Blättern, -Listen, -Verzeichnissen"));
    // The default output folder is the database path followed by "web1".
    QCOMPARE(w->webDir->text(), ToQ(Config->DBPath) + "web1");
    QVERIFY(w->ExportAll->isChecked());
    QVERIFY(!w->startDoc->isEnabled());
    QCOMPARE(w->generateBtn->text(), QStringLiteral("Dateien &erstellen und ansehen"));
    // Every page is on by default. Where places are concerned, only the place of residence
    // (placeOrt) is used, not the place of citizenship.
    const THtmlSheetOptions o = w->Options();
    for (bool on : o.pages) QVERIFY(on);
    QVERIFY(o.placeOrt && !o.placeBuergerort);
    QCOMPARE(QString::fromStdString(o.order), QStringLiteral("Nachname"));
    // The choices reach the generator's options.
    w->fileextension->setText(".htm");
    // Unticking fotoDoc turns off the album page hpAlbum in the options.
    w->findChild<QCheckBox*>("fotoDoc")->setChecked(false);
    w->cssStyle->setCurrentText("Ahnenliste");
    QCOMPARE(QString::fromStdString(w->Options().extension), QStringLiteral("htm"));
    QVERIFY(!w->Options().pages[hpAlbum]);
    // The test expects style 4 for "Ahnenliste", while the family book's default
    // "Ortsfamilienbuch" gives 3 in the other test.
    QCOMPARE(w->Options().style, 4);
  }

  void runWritesThePagesAndOpensTheStartPage() {
    THtmlBlattListe* w = OpenGenerator();
    QVERIFY(w);
    w->webDir->setText(Out());
    // A person dropped on the field becomes the start person.
    std::unique_ptr<QMimeData> mime = PersonMime({peter_});
    // The enter event is sent and checked before the drop, as a real drag needs it accepted before
    // anything can be dropped.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->selPerson, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->selPerson, &drop);
    // The dropped id becomes the start person, and the field shows that person's name.
    QCOMPARE(w->StartPerson(), peter_);
    QVERIFY(w->selPerson->text().contains("Peter"));
    w->generateBtn->click();
    Settle();
    QCOMPARE(QString::fromStdString(f_.env->prompter.asked.back().text),
             QStringLiteral("Dateien wurden erstellt.\nLebende Personen nur mit Namen: 0"));
    QCOMPARE(f_.env->OpenedFiles(), QStringList{Out() + "/index.html"});
    const QString index = PageText(Out() + "/index.html");
    // The index links to Peter's sheet by a relative path: SheetPath without its leading slash.
    QVERIFY(index.contains("<a href=\"" + SheetPath(peter_).mid(1) + "\">"));
    // Hans's sheet is written too, because ExportAll is the default.
    QVERIFY(QFile::exists(Out() + SheetPath(hans_)));
    QVERIFY(QFile::exists(Out() + "/orvelin.css"));
    // The window stays and runs again without a question.
    QVERIFY(OpenWindow<THtmlBlattListe>());
    // The second run adds exactly one message, the finished note. It asks no question, although
    // the folder now holds the first run's files.
    const std::size_t asked = f_.env->prompter.asked.size();
    w->generateBtn->click();
    Settle();
    QCOMPARE(f_.env->prompter.asked.size(), asked + 1);
    QCOMPARE(f_.env->OpenedFiles().size(), 2);
  }

  void selectionWindowFillsTheSelectionTheRunUses() {
    THtmlBlattListe* w = OpenGenerator();
    QVERIFY(w);
    w->webDir->setText(Out());
    // Clicking selectPersonBtn also switches the export to ExportSelected, which the run then
    // uses.
    ClearSelection();
    w->selectPersonBtn->click();
    Settle();
    QVERIFY(w->ExportSelected->isChecked());
    TSelectedPersons* selection = SelectionWindow();
    QVERIFY(selection);
    selection->AddPersonToList(peter_);
    // Adding in the selection window changes the shared selection that the run reads.
    QVERIFY(IsSelected(peter_));
    w->generateBtn->click();
    Settle();
    QVERIFY(QFile::exists(Out() + SheetPath(peter_)));
    QVERIFY(!QFile::exists(Out() + SheetPath(hans_)));
    // Peter's father is not selected: named, not linked.
    const QString sheet = PageText(Out() + SheetPath(peter_));
    QVERIFY(sheet.contains("Hans Huber"));
    // Hans is named on Peter's sheet, but there is no link to his sheet file, because that file
    // was not written.
    QVERIFY(!sheet.contains(SheetPath(hans_).mid(1)));
  }

  void livingPersonsKeepTheirNameOnlyUnlessTheBoxIsTicked() {
    SetClock([] { return TClock::from_time_t(1796983200); });  // 2026-12-11, restored by the environment
    TPersonDetail lena;
    lena.Vorname = "Lena";
    lena.Nachname = "Huber";
    lena.Vater = peter_;
    lena.Geburt = "1996.06.14";
    lena.Ort = "Verborgenstadt";
    // Lena has a birth date and a place, so the page can show whether these are hidden. Under the
    // default of 110 years she counts as living.
    AhnenDB->insert(lena);
    THtmlBlattListe* w = OpenGenerator();
    QVERIFY(w);
    QVERIFY(!w->lebendeZeigen->isChecked());
    w->webDir->setText(Out());
    w->generateBtn->click();
    Settle();
    // The count of 1 is Lena, the only person who counts as living.
    QCOMPARE(QString::fromStdString(f_.env->prompter.asked.back().text),
             QStringLiteral("Dateien wurden erstellt.\nLebende Personen nur mit Namen: 1"));
    const QString sheet = SheetPath(lena.Id);
    QVERIFY(PageText(Out() + sheet).contains("Lena"));
    // Her name is kept, but her place and birth year are left out.
    QVERIFY(!PageText(Out() + sheet).contains("Verborgenstadt"));
    QVERIFY(!PageText(Out() + sheet).contains("1996"));

    // A real mouse click rather than setChecked, so the box's own click handling runs.
    QTest::mouseClick(w->lebendeZeigen, Qt::LeftButton, {}, QPoint(8, w->lebendeZeigen->height() / 2));
    QVERIFY(w->lebendeZeigen->isChecked());
    w->generateBtn->click();
    Settle();
    // With the box ticked, the finished note has no count line.
    QCOMPARE(QString::fromStdString(f_.env->prompter.asked.back().text), QStringLiteral("Dateien wurden erstellt."));
    QVERIFY(PageText(Out() + sheet).contains("Verborgenstadt"));
    // The choice is kept in the project when the window closes.
    QVERIFY(!ReadLivingOptions(Config->ConfigFileName).showLiving);
    w->close();
    Settle();
    QVERIFY(ReadLivingOptions(Config->ConfigFileName).showLiving);
    THtmlBlattListe* again = OpenGenerator();
    QVERIFY(again);
    QVERIFY(again->lebendeZeigen->isChecked());
  }

  void livingYearsTypedInTheWindowDecideAndAreKept() {
    SetClock([] { return TClock::from_time_t(1796983200); });  // 2026-12-11, restored by the environment
    TPersonDetail lena;
    lena.Vorname = "Lena";
    lena.Nachname = "Huber";
    lena.Geburt = "1996.06.14";
    lena.Ort = "Verborgenstadt";
    AhnenDB->insert(lena);
    THtmlBlattListe* w = OpenGenerator();
    QVERIFY(w);
    // The defaults are 110 years for living and 45 years for a generation.
    QCOMPARE(w->lebendJahre->value(), 110);
    QCOMPARE(w->generationJahre->value(), 45);
    // Ctrl+A selects the default path, so the typed folder replaces it instead of being appended.
    ClickOn(w->webDir);
    QVERIFY(KeyIntoFocus(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(TypeIntoFocus(Out()));
    // Thirty years: Lena, born thirty years and a half ago, counts as dead.
    ClickOn(w->lebendJahre);
    QVERIFY(KeyIntoFocus(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(TypeIntoFocus(QStringLiteral("30")));
    QCOMPARE(w->lebendJahre->value(), 30);
    ClickOn(w->generateBtn);
    Settle();
    const QString sheet = SheetPath(lena.Id);
    // Her place is shown, so she was not treated as living.
    QVERIFY(PageText(Out() + sheet).contains("Verborgenstadt"));
    w->close();
    Settle();
    // The typed number of years is written to the project when the window closes, and a new window
    // starts from it.
    QCOMPARE(ReadLivingOptions(Config->ConfigFileName).years, 30);
    THtmlBlattListe* again = OpenGenerator();
    QVERIFY(again);
    QCOMPARE(again->lebendJahre->value(), 30);
  }

  void charsetChosenInTheWindowIsDeclaredAndKept() {
    THtmlBlattListe* w = OpenGenerator();
    QVERIFY(w);
    // UTF-8 is the default charset and is declared in the index page.
    QCOMPARE(w->zeichensatz->currentText(), QStringLiteral("UTF-8"));
    w->webDir->setText(Out());
    w->generateBtn->click();
    Settle();
    QVERIFY(PageText(Out() + "/index.html").contains("<meta charset=\"utf-8\">"));
    // Chosen as a user does: the drop-down opened by a click, the second entry by keys.
    ClickOn(w->zeichensatz);
    // The keys go to the widget that has focus, so the test waits for the popup list to be visible
    // before pressing them.
    QVERIFY(QTest::qWaitFor([&] { return w->zeichensatz->view()->isVisible(); }, 1000));
    QVERIFY(KeyIntoFocus(Qt::Key_Down));
    QVERIFY(KeyIntoFocus(Qt::Key_Return));
    // The test waits for the popup to close, so currentText is read after the choice has been
    // applied.
    QVERIFY(QTest::qWaitFor([&] { return !w->zeichensatz->view()->isVisible(); }, 1000));
    QCOMPARE(w->zeichensatz->currentText(), QStringLiteral("windows-1252"));
    w->generateBtn->click();
    Settle();
    QVERIFY(PageText(Out() + "/index.html").contains("<meta charset=\"windows-1252\">"));
    // The new charset is used by the run at once, but it reaches the project only when the window
    // closes.
    QCOMPARE(ReadHtmlCharset(Config->ConfigFileName), THtmlCharset::Utf8);
    w->close();
    Settle();
    QCOMPARE(ReadHtmlCharset(Config->ConfigFileName), THtmlCharset::Windows1252);
    THtmlBlattListe* again = OpenGenerator();
    QVERIFY(again);
    QCOMPARE(again->zeichensatz->currentText(), QStringLiteral("windows-1252"));
  }

  void picturesAreShownByThumbnailsLinkedToTheOriginal() {
    // A 640×480 picture scales down to 200×150: 640 becomes 200 (a factor of 0.3125), and 480 ×
    // 0.3125 = 150.
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(f_.Path("bild.jpg"), "JPEG"));
    TMedia m;
    m.Id = hans_;
    m.File = FromQ(f_.Path("bild.jpg"));
    m.Title = "Hof";
    // The picture is linked to Hans through m.Id, so his sheet and fotos.html both show it.
    AhnenDB->insertMedia(m);
    THtmlBlattListe* w = OpenGenerator();
    QVERIFY(w);
    ClickOn(w->webDir);
    QVERIFY(KeyIntoFocus(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(TypeIntoFocus(Out()));
    ClickOn(w->generateBtn);
    Settle();
    // The same thumbnails as ovtool's: one a picture, 200 pixels the longest side.
    const QStringList thumbnails = QDir(Out() + "/fotos/klein").entryList(QDir::Files);
    QCOMPARE(thumbnails.size(), 1);
    QCOMPARE(QImageReader(Out() + "/fotos/klein/" + thumbnails.front()).size(), QSize(200, 150));
    // The original is copied in by default: the folder stands alone.
    QVERIFY(QFile::exists(Out() + "/fotos/bild.jpg"));
    // The thumbnail's name is read from the folder, not predicted, and both pages must link that
    // thumbnail to the copied original.
    const QString link = QStringLiteral("<a href=\"fotos/bild.jpg\"><img src=\"fotos/klein/%1\"").arg(thumbnails.front());
    QVERIFY(PageText(Out() + SheetPath(hans_)).contains(link));
    QVERIFY(PageText(Out() + "/fotos.html").contains(link));
  }

  void directoryWithOtherFilesIsLeftAloneOnNo() {
    THtmlBlattListe* w = OpenGenerator();
    QVERIFY(w);
    // A page of the user's own in the output folder makes the run ask before writing.
    QDir().mkpath(Out());
    QFile mine(Out() + "/meine.html");
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("eigene Seite");
    mine.close();
    ClickOn(w->webDir);
    QVERIFY(KeyIntoFocus(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(TypeIntoFocus(Out()));
    // The prompter's queued answer No declines that question.
    f_.env->prompter.answers = {PromptAnswer::No};
    ClickOn(w->generateBtn);
    Settle();
    // The question, then a word that nothing was written; the bar is empty.
    QCOMPARE(f_.env->prompter.asked.size(), std::size_t(2));
    QVERIFY(QString::fromStdString(f_.env->prompter.asked[0].text).contains("enthält bereits andere Dateien"));
    QCOMPARE(QString::fromStdString(f_.env->prompter.asked[1].text), QStringLiteral("Es wurden keine Dateien geschrieben."));
    // The progress bar stays at 0, nothing is written and no page goes to the browser.
    QCOMPARE(w->findChild<QProgressBar*>()->value(), 0);
    QVERIFY(!QFile::exists(Out() + "/index.html"));
    QVERIFY(f_.env->OpenedFiles().isEmpty());
  }
};

QTEST_MAIN(HtmlWindowsTest)
#include "HtmlWindowsTest.moc"
