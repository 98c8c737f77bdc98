// The quick and the extended search windows driven through their controls
// in the main window: typing searches, the hit list and the status line,
// a wildcard with a date range in the grid, the commands on hits, and the
// settings that survive closing and opening the database.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/Configuration.h"
#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/search/SuchenComplexDlg.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/RDatum.h"

using namespace uitest;

namespace {

// Inserts a person with only names and birth set, through AhnenDB, and returns the Id p holds
// after the insert; the birth defaults to "0000.00.00", the value a cleared date field reads.
int Add(const std::string& vorname, const std::string& nachname, const std::string& geburt = "0000.00.00") {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  p.Geburt = geburt;
  AhnenDB->insert(p);
  return p.Id;
}

// Item texts of the list widget in row order, so comparisons also check the sort.
QStringList Entries(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Types text key by key; QTest::keyClicks takes ASCII only.
void Type(QWidget* w, const QString& text) {
  // Each key event takes the upper-cased character's code as key and the character itself as text,
  // so "mü" arrives in lower case and the umlaut gets through where keyClicks would not.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// The id suffix the hit list shows after a person; Tag(3) gives " [3]".
QString Tag(int id) { return QStringLiteral(" [%1]").arg(id); }

// Texts of the visible columns only, so a hidden column shifts the later ones left; a cell without
// an item reads as an empty string.
QStringList Row(QTableWidget* grid, int row) {
  QStringList out;
  for (int c = 0; c < grid->columnCount(); ++c)
    if (!grid->isColumnHidden(c)) out << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
  return out;
}

// Reads the raw bytes as Latin-1, one character each, so the project file's code page bytes can be
// compared with fromLatin1 strings.
QString FileText(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return QString::fromLatin1(f.readAll());
}

}  // namespace

// Keeps its own environment and project instead of a fixture; init builds a fresh one with a new
// database for each test and cleanup drops it.
class SearchWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Empty between tests; emplace in init and reset in cleanup give each test a new environment.
  std::optional<TTestEnvironment> env_;
  // Path of the project file MakeDatabase returns; Start opens it and the last test reads it back
  // as text.
  QString project_;

  QString Status(TDeskView& w) { return w.statusBar()->currentMessage(); }

  void Start(TDeskView& w) {
    w.Startup({project_});
    env_->ReclaimPrompter();
    // Every test relies on AhnenDB after this, since Add writes through it.
    QVERIFY(AhnenDB);
  }

 private slots:
  void init() {
    env_.emplace();
    // A database whose project file holds only a title, so the search windows start from their
    // defaults.
    project_ = MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Test\r\n");
  }
  void cleanup() { env_.reset(); }

  void typingSearchesAndTellsTheCount() {
    TDeskView w;
    Start(w);
    const int hans = Add("Hans", "Müller");
    const int anna = Add("Anna", "Müller");
    Add("Karl", "Muller");
    Action(&w, "SuchenItem")->trigger();
    TSuchenSimpleDlg* q = SuchenSimple(w);
    QVERIFY(q->isVisible());
    QCOMPARE(q->windowTitle(), QStringLiteral("Person suchen (Schnelle Suche)"));
    QVERIFY(Action(&w, "SpeedButtonSuchenAction")->isChecked());
    // The quick search opens on first names, with the hit limit and automatic search on.
    QCOMPARE(q->SuchAttr->currentText(), QStringLiteral("Vorname"));
    QVERIFY(q->useMaxRecs->isChecked() && q->autoSearch->isChecked());

    // Index 1 searches surnames, as the hits below show.
    q->SuchAttr->setCurrentIndex(1);
    QVERIFY(q->PersonListBox->count() == 0);  // no text, no search
    // Typing "mü" searches at once and finds both Müllers but not Karl Muller, so ü is not taken
    // as u; Anna is listed before Hans.
    Type(q->Suchtext, QStringLiteral("mü"));
    QCOMPARE(Entries(q->PersonListBox), (QStringList{"Anna Müller (-)" + Tag(anna), "Hans Müller (-)" + Tag(hans)}));
    QCOMPARE(Status(w), QStringLiteral("2 Personen gefunden."));
    // Hits alone do not enable showing; a chosen row does.
    QVERIFY(!q->AnzeigenBtn->isEnabled());
    q->PersonListBox->item(1)->setSelected(true);
    q->PersonListBox->setCurrentRow(1, QItemSelectionModel::Select);
    QVERIFY(q->AnzeigenBtn->isEnabled());
    // Row 1 is Hans, the only chosen hit at this point.
    QCOMPARE(q->GetSelectedPerson()->Id, hans);
    q->PersonListBox->item(0)->setSelected(true);
    // With row 0 chosen as well, the chosen persons come in list order, Anna first.
    const auto chosen = q->GetSelectedPersons();
    QCOMPARE(chosen.size(), std::size_t{2});
    QCOMPARE(chosen[0]->Id, anna);

    // One character of a keyword finds nothing, and says so.
    q->SuchAttr->setCurrentIndex(7);
    q->Suchtext->setText(QStringLiteral("M"));
    QCOMPARE(q->PersonListBox->count(), 0);
    QCOMPARE(Status(w), QStringLiteral("Keine Einträge gefunden."));
    q->Suchtext->setText(QStringLiteral("Mül"));
    QCOMPARE(q->PersonListBox->count(), 2);
    QCOMPARE(Status(w), QStringLiteral("2 Einträge gefunden."));

    // Without automatic search only the button searches.
    q->autoSearch->setChecked(false);
    // Index 6 is the DB-Id field. With automatic search off, the new text leaves the two earlier
    // hits in place until the button is pressed.
    q->SuchAttr->setCurrentIndex(6);
    q->Suchtext->setText(QStringLiteral("1 OR 1"));
    QCOMPARE(q->PersonListBox->count(), 2);
    QTest::mouseClick(q->SuchenBtn, Qt::LeftButton);
    // "1 OR 1" is not a whole number, so the search empties the list and asks exactly one prompt
    // instead of querying.
    QCOMPARE(q->PersonListBox->count(), 0);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].text, std::string("Geben Sie als Suchtext für DB-Id bitte eine ganze Zahl ein!"));
  }

  // Without the limit of 1000 hits the list fills between the keys: the
  // first screen at once, the rest later, and a key typed meanwhile drops
  // the search still running.
  void aSearchWithoutTheLimitLeavesTheKeysFree() {
    TDeskView w;
    Start(w);
    {
      // One transaction for the 4000 inserts; the search sees them once they are committed.
      const auto batch = AhnenDB->Transaction();
      for (int i = 0; i < 2500; ++i) Add("Anna", "Meier");
      for (int i = 0; i < 1500; ++i) Add("Anna", "Merz");
      batch->Commit();
    }
    Action(&w, "SuchenItem")->trigger();
    TSuchenSimpleDlg* q = SuchenSimple(w);
    q->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(q));
    q->SuchAttr->setCurrentIndex(1);
    // The click turns the limit of 1000 hits off, so the search is not capped.
    QVERIFY(ClickOn(q->useMaxRecs) == q->useMaxRecs);
    QVERIFY(!q->useMaxRecs->isChecked());
    QVERIFY(ClickOn(q->Suchtext) == q->Suchtext);

    // "m" matches all 4000 surnames; the first 1000 are listed at once and the search goes on
    // while keys stay free.
    QVERIFY(TypeIntoFocus(QStringLiteral("m")));
    QCOMPARE(q->PersonListBox->count(), 1000);
    QVERIFY(q->Searching());
    QCOMPARE(Status(w), QStringLiteral("1000 Personen gefunden, weitere werden gesucht ..."));
    // Typing "er" makes "mer", which drops the running search. The new one finds the 1500 Merz and
    // no Meier, since Meier starts with "mei".
    QVERIFY(TypeIntoFocus(QStringLiteral("er")));
    QTRY_VERIFY(!q->Searching());
    QCOMPARE(q->PersonListBox->count(), 1500);
    QVERIFY(Entries(q->PersonListBox).filter(QStringLiteral("Meier")).isEmpty());
    QCOMPARE(Status(w), QStringLiteral("1500 Personen gefunden."));

    // Two backspaces go back to "m", and once the search ends all 4000 are listed again.
    QVERIFY(KeyIntoFocus(Qt::Key_Backspace));
    QVERIFY(KeyIntoFocus(Qt::Key_Backspace));
    QTRY_VERIFY(!q->Searching());
    QCOMPARE(q->PersonListBox->count(), 4000);
    QCOMPARE(Status(w), QStringLiteral("4000 Personen gefunden."));
  }

  void searchCommandsToggleTheWindows() {
    TDeskView w;
    Start(w);
    Action(&w, "SuchenItem")->trigger();
    // The same command shows the quick search and hides it again, releasing its tool button.
    QVERIFY(SuchenSimple(w)->isVisible());
    Action(&w, "SuchenItem")->trigger();
    QVERIFY(!SuchenSimple(w)->isVisible());
    QVERIFY(!Action(&w, "SpeedButtonSuchenAction")->isChecked());
    // The extended search has its own command and tool button; opening it releases the quick
    // search's button.
    Action(&w, "ErweiterteSucheItem")->trigger();
    QVERIFY(SuchenComplex(w)->isVisible());
    QVERIFY(Action(&w, "SpeedButtonSuchenKomplexAction")->isChecked());
    QVERIFY(!Action(&w, "SpeedButtonSuchenAction")->isChecked());
    // The quick search takes over from the extended one.
    Action(&w, "SuchenItem")->trigger();
    QVERIFY(!SuchenComplex(w)->isVisible());
    QVERIFY(SuchenSimple(w)->isVisible());
    QVERIFY(!Action(&w, "SpeedButtonSuchenKomplexAction")->isChecked());
    // The extended search as the default swaps a visible search window.
    Action(&w, "KomplexeSucheItem")->trigger();
    // Choosing the extended search as default is stored in Config->KomplexeSuche; triggering the
    // command again swaps back to the quick search.
    QVERIFY(w.ExtendedSearchCurrent());
    QVERIFY(SuchenComplex(w)->isVisible());
    QVERIFY(!SuchenSimple(w)->isVisible());
    QVERIFY(Config->KomplexeSuche);
    Action(&w, "KomplexeSucheItem")->trigger();
    QVERIFY(SuchenSimple(w)->isVisible());
    QVERIFY(!SuchenComplex(w)->isVisible());
    // Its own button closes it and releases the tool button.
    QTest::mouseClick(SuchenSimple(w)->Schliessen, Qt::LeftButton);
    QVERIFY(!SuchenSimple(w)->isVisible());
    QVERIFY(!Action(&w, "SpeedButtonSuchenAction")->isChecked());
  }

  void extendedSearchFillsTheGrid() {
    TDeskView w;
    Start(w);
    const int meier = Add("Anna", "Meier", "1800.00.00");
    const int mayer = Add("Berta", "Mayer", "1850.12.31");
    Add("Clara", "Meier", "1851.01.01");
    Add("Dora", "Huber", "1820.01.01");
    const int obrien = Add("Sean", "O'Brien", "1830.03.04");
    Action(&w, "ErweiterteSucheItem")->trigger();
    TSuchenComplexDlg* c = SuchenComplex(w);
    QCOMPARE(c->windowTitle(), QStringLiteral("Person suchen (Erweiterte Suche)"));
    // The defaults of a new database's project file.
    QCOMPARE(c->Sort1->currentText(), QStringLiteral("KarteiNr."));
    QCOMPARE(c->Sort2->currentText(), QStringLiteral("Geburtsdat."));
    // Both sexes and the hit limit are on by default.
    QVERIFY(c->male->isChecked() && c->female->isChecked() && c->useMaxRecs->isChecked());

    c->SuchAttr1->setCurrentIndex(1);
    // The padded " m*er " matches Meier and Mayer through the wildcard; the search trims the text
    // in the field itself.
    QTest::keyClicks(c->Suchtext1, QStringLiteral(" m*er "));
    // Birth range 1800 to 1850: an end year with zero month and day still takes Berta's
    // 1850.12.31, while Clara Meier's 1851.01.01 stays out and Dora Huber's name does not match.
    c->GeburtStart->SetDatum("1800.00.00");
    c->GeburtEnd->SetDatum("1850.00.00");
    c->Sort1->setCurrentIndex(3);  // by birth
    QTest::mouseClick(c->SuchenBtn, Qt::LeftButton);
    QCOMPARE(c->Suchtext1->text(), QStringLiteral("m*er"));  // trimmed
    QTableWidget* g = c->PersonListBox;
    QCOMPARE(g->rowCount(), 2);
    QCOMPARE(g->horizontalHeaderItem(0)->text(), QStringLiteral("Vorname"));
    QCOMPARE(g->horizontalHeaderItem(3)->text(), QStringLiteral("BürgerOrt"));
    // Widths keep their proportions (Vorname 100, Nachname 70) and dates fit.
    QVERIFY(g->columnWidth(1) >= 70);
    QVERIFY(qAbs(g->columnWidth(1) * 10 - g->columnWidth(0) * 7) <= 10);
    QVERIFY(g->columnWidth(2) > g->fontMetrics().horizontalAdvance(QStringLiteral("31.12.1850")) + 6);
    // A birth without month and day shows as the year alone, 1800; the columns after the dates
    // stay empty for these persons.
    QCOMPARE(Row(g, 0), (QStringList{"Anna", "Meier", "1800", "", "", "", ""}));
    QCOMPARE(Row(g, 1), (QStringList{"Berta", "Mayer", "31.12.1850", "", "", "", ""}));
    QCOMPARE(Status(w), QStringLiteral("2 Personen gefunden."));
    QVERIFY(c->AnzeigenBtn->isEnabled());
    // After the search the first row, Anna, is the chosen person, so showing is enabled.
    QCOMPARE(c->GetSelectedPerson()->Id, meier);
    g->selectAll();
    QCOMPARE(c->GetSelectedPersons().size(), std::size_t{2});
    // Selecting all gives both hits in row order, Berta second.
    QCOMPARE(c->GetSelectedPersons()[1]->Id, mayer);

    // An apostrophe is a letter like any other; the id column shows numbers.
    c->Suchtext1->setText(QStringLiteral("o'b"));
    // Anz[1] puts the id into column 1 and kColumnNone hides column 2, so the header of column 1
    // reads DB-Id.
    c->Anz[1]->setCurrentIndex(kColumnId);
    c->Anz[2]->setCurrentIndex(kColumnNone);
    QTest::mouseClick(c->SuchenBtn, Qt::LeftButton);
    QCOMPARE(g->rowCount(), 1);
    QVERIFY(g->isColumnHidden(2));
    QCOMPARE(g->horizontalHeaderItem(1)->text(), QStringLiteral("DB-Id"));
    QCOMPARE(Row(g, 0).mid(0, 2), (QStringList{"Sean", QString::number(obrien)}));

    // A search without hits disables showing, and GetSelectedPerson gives null.
    c->Suchtext1->setText(QStringLiteral("Zz"));
    QTest::mouseClick(c->SuchenBtn, Qt::LeftButton);
    QCOMPARE(g->rowCount(), 0);
    QVERIFY(!c->AnzeigenBtn->isEnabled());
    QCOMPARE(Status(w), QStringLiteral("Keine Personen gefunden."));
    QVERIFY(!c->GetSelectedPerson());

    // "dito" and "Suchfelder löschen".
    c->findChild<QPushButton*>("TaufeDito")->click();
    QCOMPARE(c->TaufeStart->Datum(), std::string("1800.00.00"));
    QCOMPARE(c->TaufeEnd->Datum(), std::string("1850.00.00"));
    c->LoeschenBtn->click();
    QVERIFY(c->Suchtext1->text().isEmpty());
    QCOMPARE(c->GeburtStart->Datum(), std::string("0000.00.00"));
    QCOMPARE(c->TaufeEnd->Datum(), std::string("0000.00.00"));
  }

  void hitCommandsOpenAndDelete() {
    TDeskView w;
    Start(w);
    TTestFactories views({vkPersonData});
    const int hans = Add("Hans", "Roth");
    const int eva = Add("Eva", "Roth");
    // The window is taken before its command; setting the surname text searches at once, since
    // automatic search is on by default.
    TSuchenSimpleDlg* q = SuchenSimple(w);
    Action(&w, "SuchenItem")->trigger();
    q->SuchAttr->setCurrentIndex(1);
    q->Suchtext->setText(QStringLiteral("Roth"));
    QCOMPARE(q->PersonListBox->count(), 2);
    Action(&w, "ErweiterteSucheItem")->trigger();
    TSuchenComplexDlg* c = SuchenComplex(w);
    c->SuchAttr1->setCurrentIndex(1);
    c->Suchtext1->setText(QStringLiteral("roth"));
    c->SuchenBtn->click();
    QCOMPARE(c->PersonListBox->rowCount(), 2);

    // Each view command opens one window for each chosen hit; the graphic's
    // after its options dialog (shown for each, left with "&Abbrechen").
    q->PersonListBox->selectAll();
    int optionDialogs = 0;
    // Counts each options dialog and leaves it with its cancel button, returning the dialog's
    // result.
    SetDialogRunner([&optionDialogs](QDialog& d) {
      ++optionDialogs;
      d.findChild<QPushButton*>(QStringLiteral("AbbrechenBtn"))->click();
      return d.result();
    });
    q->findChild<QAction*>("PopupAhnengrafik")->trigger();
    // From here any dialog is unexpected again.
    SetDialogRunner(UnexpectedDialog);
    QCOMPARE(optionDialogs, 2);
    QCOMPARE(OpenWindows(w), 2);
    q->findChild<QAction*>("PopupVorfahrenbaum")->trigger();
    QCOMPARE(OpenWindows(w), 4);
    q->findChild<QAction*>("PopupPersonendaten")->trigger();
    QCOMPARE(OpenWindows(w), 6);
    QVERIFY(w.Views()->FindPersonView(hans) && w.Views()->FindPersonView(eva));

    // Deleting asks first; No keeps everything.
    q->PersonListBox->clearSelection();
    q->PersonListBox->item(0)->setSelected(true);  // Eva comes first
    // The first delete is answered No and keeps Eva; the second, answered Yes, deletes her.
    env_->prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    q->findChild<QAction*>("PopupPersonLoeschen")->trigger();
    QVERIFY(AhnenDB->personExists(eva));
    q->findChild<QAction*>("PopupPersonLoeschen")->trigger();
    // The first prompt, from the kept attempt, is a warning that names the number of chosen
    // persons.
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Warning);
    QCOMPARE(env_->prompter.asked[0].text,
             std::string("Achtung: Sie haben 1 Person(en) zum Löschen ausgewählt! Soll(en) die Person(en) und alle "
                         "ihre Beziehungen wirklich und unwiderruflich gelöscht werden?"));
    Settle();
    QVERIFY(!AhnenDB->personExists(eva));
    // The deleted person leaves both result lists.
    QCOMPARE(Entries(q->PersonListBox), (QStringList{"Hans Roth (-)" + Tag(hans)}));
    // The extended grid loses Eva too, and its chosen person becomes Hans.
    QCOMPARE(c->PersonListBox->rowCount(), 1);
    QCOMPARE(c->GetSelectedPerson()->Id, hans);
  }

  void hitsDroppedOnTheMainWindowOpenTheirViews() {
    TDeskView w;
    Start(w);
    TTestFactories views({vkPersonData});
    const int a = Add("Anna", "Vogel");
    const int b = Add("Bernd", "Vogel");
    Add("Carl", "Vogel");
    TSuchenSimpleDlg* q = SuchenSimple(w);
    q->SuchAttr->setCurrentIndex(1);
    q->Suchtext->setText(QStringLiteral("Vogel"));
    q->PersonListBox->item(0)->setSelected(true);
    q->PersonListBox->item(1)->setSelected(true);
    // What a drag out of the list carries: the marked persons of this list.
    const auto mime = PersonMime({a, b});
    // The main window takes the list's drag and opens one data view for each carried person.
    QVERIFY(w.Views()->AcceptsDrop(&w, mime.get(), q->PersonListBox));
    w.Views()->ViewFromDragDrop(&w, mime.get(), q->PersonListBox);
    QCOMPARE(OpenWindows(w), 2);
    QVERIFY(w.Views()->FindPersonView(a) && w.Views()->FindPersonView(b));
    // The double click opens the focused hit's data view, once.
    q->PersonListBox->setCurrentRow(2);
    emit q->PersonListBox->itemDoubleClicked(q->PersonListBox->item(2));
    QCOMPARE(OpenWindows(w), 3);
    // A second double click on Carl finds his open view and opens no new window.
    emit q->PersonListBox->itemDoubleClicked(q->PersonListBox->item(2));
    QCOMPARE(OpenWindows(w), 3);
  }

  void settingsSurviveClosingAndOpening() {
    {
      TDeskView w;
      Start(w);
      Add("Hans", "Müller");
      TSuchenSimpleDlg* q = SuchenSimple(w);
      TSuchenComplexDlg* c = SuchenComplex(w);
      Action(&w, "SuchenItem")->trigger();
      // Automatic search off, so the button does the search; these values and the extended ones
      // below go into the project file on close.
      q->autoSearch->setChecked(false);
      q->SuchAttr->setCurrentIndex(1);
      q->Suchtext->setText(QStringLiteral("Mü"));
      q->SuchenBtn->click();
      QCOMPARE(q->PersonListBox->count(), 1);
      c->Suchtext1->setText(QStringLiteral("d'Aubigné"));
      // kFieldAll for the second field, a death end date, sort 1 at index 1 and column 6 hidden;
      // the extended search also runs once.
      c->SuchAttr2->setCurrentIndex(kFieldAll);
      c->TodEnd->SetDatum("1900.00.00");
      c->Sort1->setCurrentIndex(1);
      c->Anz[6]->setCurrentIndex(kColumnNone);
      c->SuchenBtn->click();
      // Closing the database writes the search settings into the project file and leaves AhnenDB
      // null.
      Action(&w, "SchliessenItem")->trigger();
      QVERIFY(!AhnenDB);
      // Closing empties the lists.
      QCOMPARE(q->PersonListBox->count(), 0);
      QCOMPARE(c->PersonListBox->rowCount(), 0);
      const QString text = FileText(project_);
      // The project file is in code page 1252.
      QVERIFY2(
          text.contains(QString::fromLatin1("[SchnelleSuche]\r\nSuchtext=M\xFC\r\nSuchfeld=1\r\nautoSearch=0\r\n")),
          qPrintable(text));
      // Also stored is which search window was visible, only the quick one here.
      QVERIFY(text.contains("SuchenSimpleVisible=1\r\nSuchenComplexVisible=0\r\n"));
      QVERIFY(text.contains(QString::fromLatin1("suchtext1=d'Aubign\xE9\r\n")));
    }
    // A new main window on the same project reads the settings back.
    TDeskView w;
    Start(w);
    TSuchenSimpleDlg* q = SuchenSimple(w);
    TSuchenComplexDlg* c = SuchenComplex(w);
    QVERIFY(q->isVisible());
    QVERIFY(!c->isVisible());
    QCOMPARE(q->Suchtext->text(), QStringLiteral("Mü"));
    QCOMPARE(q->SuchAttr->currentIndex(), 1);
    QVERIFY(!q->autoSearch->isChecked());
    // Reading the settings searched at once.
    QCOMPARE(q->PersonListBox->count(), 1);
    QCOMPARE(c->Suchtext1->text(), QStringLiteral("d'Aubigné"));
    QCOMPARE(c->SuchAttr2->currentIndex(), kFieldAll);
    QCOMPARE(c->TodEnd->Datum(), std::string("1900.00.00"));
    QCOMPARE(c->Sort1->currentIndex(), 1);
    // Sort2 and Anz[4] were not changed and come back at the indexes they had.
    QCOMPARE(c->Sort2->currentIndex(), 3);
    QCOMPARE(c->Anz[6]->currentIndex(), kColumnNone);
    QCOMPARE(c->Anz[4]->currentIndex(), 4);
  }
};

QTEST_MAIN(SearchWindowsTest)
#include "SearchWindowsTest.moc"
