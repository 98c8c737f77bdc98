// The ancestor pages window and the family book window with the main window
// and the selection window: opened by their commands with their defaults,
// the probands chosen in the selection window, the option changes stored in
// the project on closing, the pages written and the start page handed to
// the browser, and the family book run again after the data changed; the
// data button of these two and of the person sheet window.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "print/PrintSettingsPages.h"
#include "tests/ui/support/HtmlDeskFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/DruckEinstellungenDlg.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/html/HtmlBlattListe.h"
#include "ui/html/HtmlOFB.h"
#include "ui/html/HtmlVorfahrenListe.h"
#include "ui/search/SelectedPersons.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WebBrowser.h"

using namespace uitest;

namespace {

int Add(const std::string& first, const std::string& surname, int sex, int vater = 0, int mutter = 0) {
  TPersonDetail p;
  p.Vorname = first;
  p.Nachname = surname;
  p.Geschlecht = sex;
  p.Geburt = "1900.01.01";
  p.Vater = vater;
  p.Mutter = mutter;
  AhnenDB->insert(p);
  return p.Id;
}

// The mark of a person's family of origin: «aus n».
QString FromFamily(int n) { return QChar(0xAB) + QStringLiteral("aus %1").arg(n) + QChar(0xBB); }

}  // namespace

// QtTest runs init before each slot and cleanup after it, so every slot works on a desk started
// afresh by f_.Start, with only the three people made in init.
class HtmlTreeWindowsTest : public QObject {
  Q_OBJECT

 private:
  THtmlDeskFixture f_;
  // Ids of the people made in init; Peter is the child of Hans and Grete.
  int hans_ = 0, grete_ = 0, peter_ = 0;

  // Opens a window of type W through the named command; each caller checks the result with QVERIFY
  // before using it.
  template <class W>
  W* Open(const char* command) {
    return f_.Open<W>(command);
  }
  // The slots pass this path to webDir, so each run writes into its own folder under the fixture.
  QString Out(const char* name) const { return f_.Path(name); }

 private slots:
  void init() {
    // The ampersand in the title lets the index page be checked for its escaped form &amp;.
    f_.Start("[Allgemein]\r\nTitel=Familie Huber & Co\r\n");
    QVERIFY(AhnenDB);
    hans_ = Add("Hans", "Huber", 0);
    grete_ = Add("Grete", "Moser", 1);
    // Hans and Grete are married before Peter is added with both as parents, so the data holds one
    // family with a child.
    TEheRec rec;
    rec.Mann = hans_;
    rec.Frau = grete_;
    rec.Verheiratet = true;
    AhnenDB->insertMarriage(rec);
    peter_ = Add("Peter", "Huber", 0, hans_, grete_);
  }
  void cleanup() { f_.Stop(); }

  void commandsOpenTheWindowsWithTheirDefaults() {
    auto* tree = Open<THtmlVorfahrenListe>("HtmlVorfahrenlistenItem");
    QVERIFY(tree);
    QCOMPARE(tree->windowTitle(), QStringLiteral("Erstellung HTML-Vorfahrenliste"));
    QVERIFY(tree->ExportSelected->isChecked());
    QCOMPARE(tree->maximumGenerations->value(), 99);
    QCOMPARE(tree->compactGenerations->value(), 0);
    QVERIFY(!tree->probandenSortierung->isHidden());
    QCOMPARE(tree->probandenSortierung->currentText(), QStringLiteral("Nachname"));
    QCOMPARE(tree->cssStyle->currentText(), QStringLiteral("Ahnenliste"));
    // Each window shows only its own page boxes: the ancestor window hides the compact form and
    // the album but shows an unticked sheets box, while the family book hides the sheets box.
    QVERIFY(tree->personEntryCompactForm->isHidden());
    QVERIFY(!tree->pageBoxes[hpSheets]->isChecked() && !tree->pageBoxes[hpSheets]->isHidden());
    QVERIFY(tree->pageBoxes[hpAlbum]->isHidden());

    auto* book = Open<THtmlOFB>("HtmlOrtsfamilienbuchItem");
    QVERIFY(book);
    QCOMPARE(book->windowTitle(), QStringLiteral("Erstellung HTML-Ortsfamilienbuch"));
    QVERIFY(book->ExportAll->isChecked());
    QVERIFY(!book->personEntryCompactForm->isChecked());
    QCOMPARE(book->cssStyle->currentText(), QStringLiteral("Ortsfamilienbuch"));
    QCOMPARE(book->pageBoxes[hpListFirstName]->text(), QStringLiteral("Vornamenverzeichnis"));
    QVERIFY(book->pageBoxes[hpSheets]->isHidden());
    // Text typed into the place filter shows up in Options() at once, with no further step.
    book->ortsfilter->setText(QStringLiteral("Wien; Linz"));
    QCOMPARE(QString::fromStdString(book->Options().placeFilter), QStringLiteral("Wien; Linz"));
    QCOMPARE(book->Options().style, 3);
  }

  void probandsChosenInTheSelectionWindowGetTheirPages() {
    auto* w = Open<THtmlVorfahrenListe>("HtmlVorfahrenlistenItem");
    QVERIFY(w);
    w->webDir->setText(Out("vorfahren"));
    // The selection is cleared first because the run exports only the selected persons
    // (ExportSelected is this window's default), and anything left over would add pages.
    ClearSelection();
    w->selectPersonBtn->click();
    Settle();
    TSelectedPersons* selection = SelectionWindow();
    QVERIFY(selection);
    // Adding Peter in the selection window is all the run needs; the selection window is not
    // closed first.
    selection->AddPersonToList(peter_);
    w->parentLink->setChecked(true);
    w->generateBtn->click();
    Settle();
    // The last message is the finished note, and its count is 0 because no one in this data counts
    // as living.
    QCOMPARE(QString::fromStdString(f_.env->prompter.asked.back().text),
             QStringLiteral("Dateien wurden erstellt.\nLebende Personen nur mit Namen: 0"));
    QCOMPARE(f_.env->OpenedFiles(), QStringList{Out("vorfahren") + "/index.html"});
    const QString page = PageText(Out("vorfahren") + "/vorfahren1.html");
    QVERIFY(page.contains("Vorfahren Peter Huber"));
    // Peter's page has a row for ancestor 2 and a link to 3 labelled as mother. With one proband,
    // only vorfahren1.html is written.
    QVERIFY(page.contains("<tr id=\"2\">"));
    QVERIFY(page.contains("<a href=\"#3\">&gt;Mutter 3</a>"));
    QVERIFY(!QFile::exists(Out("vorfahren") + "/vorfahren2.html"));
    QVERIFY(PageText(Out("vorfahren") + "/index.html").contains("Familie Huber &amp; Co"));
  }

  void optionChangesReachTheProjectFileWhenTheWindowCloses() {
    auto* w = Open<THtmlVorfahrenListe>("HtmlVorfahrenlistenItem");
    QVERIFY(w);
    w->ebdCheckbox->setChecked(true);
    w->maximumGenerations->setValue(7);
    // setValue does not emit editingFinished, so the signal is sent by hand; the spin box value is
    // expected in Config once it arrives.
    emit w->maximumGenerations->editingFinished();
    w->probandenSortierung->setCurrentText(QStringLiteral("Vorname"));
    // The test expects options 19, 18 and 22 to hold the generations, the checkbox and the sort
    // order (2 for Vorname) in Config before anything reaches the project file.
    QVERIFY(w->OptionsChanged());
    QCOMPARE(Config->GetOptionInt(19, 0), 7);
    QVERIFY(Config->GetOptionBool(18, false));
    QCOMPARE(Config->GetOptionInt(22, 0), 2);
    QVERIFY(!PageText(f_.project).contains("19=7"));
    // Only closing the window writes the options to the project file, so "19=7" appears there
    // after this click and not before.
    w->CloseBtn->click();
    Settle();
    QVERIFY(PageText(f_.project).contains("19=7"));
    // A new window starts from the stored options.
    auto* again = Open<THtmlVorfahrenListe>("HtmlVorfahrenlistenItem");
    QVERIFY(again);
    QCOMPARE(again->maximumGenerations->value(), 7);
    QVERIFY(again->ebdCheckbox->isChecked());
    QCOMPARE(again->probandenSortierung->currentText(), QStringLiteral("Vorname"));
  }

  void familyBookRunsAgainWithTheNewFamiliesBesideTheAncestorWindow() {
    auto* tree = Open<THtmlVorfahrenListe>("HtmlVorfahrenlistenItem");
    auto* book = Open<THtmlOFB>("HtmlOrtsfamilienbuchItem");
    QVERIFY(tree && book);
    book->webDir->setText(Out("ofb"));
    book->generateBtn->click();
    Settle();
    QCOMPARE(f_.env->OpenedFiles(), QStringList{Out("ofb") + "/index.html"});
    // Book order: Hans Huber (1), Peter Huber (2), Grete Moser (3).
    QVERIFY(PageText(Out("ofb") + "/ofb.html").contains(FromFamily(1)));
    // Peter gets a new father who sorts before the Hubers.
    const int anton = Add("Anton", "Berger", 0);
    // Peter is copied, given Anton as father and no mother, and written back with update. The
    // second click then runs the book on the changed data without reopening the window.
    TPerson p = *AhnenDB->getPerson(peter_);
    p.Vater = anton;
    p.Mutter = 0;
    AhnenDB->update(p);
    book->generateBtn->click();
    Settle();
    // Each run hands one start page to the browser, so there are two after the second run.
    QCOMPARE(f_.env->OpenedFiles().size(), 2);
    const QString text = PageText(Out("ofb") + "/ofb.html");
    // Anton is family 1 and lists Peter; Peter (now 3) comes from family 1.
    const int peterEntry = text.indexOf("<td class=\"nr\">3</td><td><span class=\"vorname\">Peter</span>");
    QVERIFY(peterEntry > 0);
    QVERIFY(text.mid(peterEntry, 300).contains(FromFamily(1)));
    // The ancestor window opened first is still open beside the book.
    QVERIFY(OpenWindowCount() >= 2);
  }

  // Each window's data button opens the print settings over it on its page.
  void dataButtonsOpenThePrintSettingsOnTheirPage() {
    // shownPage is reset before each click, so a button that opens no settings dialog leaves -1
    // and fails the compare.
    int shownPage = -1;
    QWidget* over = nullptr;
    // Instead of showing each dialog, the callback records the page and parent of the print
    // settings dialog and rejects it, so no dialog waits for input.
    SetDialogRunner([&](QDialog& d) {
      if (auto* dlg = qobject_cast<TDruckEinstellungenDlg*>(&d)) {
        shownPage = dlg->CurrentPage();
        over = dlg->parentWidget();
      }
      return int(QDialog::Rejected);
    });
    // Each window is paired with the page it should open; the sheet window and the family book
    // both expect ppHtmlOfb.
    const std::pair<THtmlGenerator*, int> cases[] = {
        {Open<THtmlBlattListe>("HtmlKarteiblaetterItem"), ppHtmlOfb},
        {Open<THtmlVorfahrenListe>("HtmlVorfahrenlistenItem"), ppBaumlisten},
        {Open<THtmlOFB>("HtmlOrtsfamilienbuchItem"), ppHtmlOfb}};
    for (const auto& [w, page] : cases) {
      QVERIFY(w);
      shownPage = -1;
      w->Button1->click();
      QCOMPARE(shownPage, page);
      // over is not reset between cases, but a value left over would be the previous window and
      // would still fail the compare.
      QCOMPARE(over, static_cast<QWidget*>(w));
    }
  }

 private:
  // Counts the subwindows in the desk's MDI area, one for each open window.
  int OpenWindowCount() const { return static_cast<int>(f_.desk->MdiArea()->subWindowList().size()); }
};

QTEST_MAIN(HtmlTreeWindowsTest)
#include "HtmlTreeWindowsTest.moc"
