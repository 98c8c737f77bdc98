// The duplicate search and the plausibility check as real windows in the
// main window: opened by their commands, their results listed, persons
// opened side by side and dragged out, the lists written to files, and a
// person deleted in a person data view leaving the lists.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "core/Sex.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/PersonViewTestSupport.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/analysis/DuplikatSuche.h"
#include "ui/analysis/DuplikatTree.h"
#include "ui/analysis/PlausibilitaetDlg.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

// Inserts a male person with the given names, birth date and optional father id, and returns the
// id that the insert assigned to the record.
int Add(const std::string& first, const std::string& surname, const std::string& birth, int vater = 0) {
  TPersonDetail p;
  p.Vorname = first;
  p.Nachname = surname;
  p.Geburt = birth;
  p.Vater = vater;
  p.Geschlecht = sexMale;
  AhnenDB->insert(p);
  return p.Id;
}

// Collects the first-column text of each top-level item in order, which in the duplicate tree is
// the header line of each pair.
QStringList TopTexts(QTreeWidget* tree) {
  QStringList out;
  for (int k = 0; k < tree->topLevelItemCount(); ++k) out << tree->topLevelItem(k)->text(0);
  return out;
}

}  // namespace

// Each test slot gets a fresh environment and main window from init, and cleanup tears them down,
// so no database or window state carries over from one test to the next.
class AnalysisWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Kept in an optional so that init can build it anew and cleanup can reset it after the desk has
  // been destroyed.
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;
  // Ids of the five persons that init inserts. hans1 and hans2 differ only in letter case, eva1
  // and eva2 are identical, and karl shares Hans's birth date and has hans1 as his father.
  int hans1_ = 0, hans2_ = 0, karl_ = 0, eva1_ = 0, eva2_ = 0;

  // Walks the MDI subwindows, asks the view manager for the window held by each, and returns the
  // first one that casts to W, or nullptr if none does.
  template <class W>
  W* OpenWindow() {
    for (QMdiSubWindow* sub : desk_->MdiArea()->subWindowList())
      if (auto* w = qobject_cast<W*>(desk_->Views()->OpenWindowOf(sub))) return w;
    return nullptr;
  }

 private slots:
  void init() {
    env_.emplace();
    desk_ = std::make_unique<TDeskView>();
    // Startup opens the project database, which is what sets AhnenDB, so Add may only run after
    // it. ReclaimPrompter comes after Startup so that prompts go to the test's prompter.
    desk_->Startup({MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Test\r\n")});
    env_->ReclaimPrompter();
    QVERIFY(AhnenDB);
    hans1_ = Add("Hans", "Muster", "1850.03.12");
    eva1_ = Add("Eva", "Roth", "1862.00.00");
    hans2_ = Add("hans", "muster", "1850.03.12");
    karl_ = Add("Karl", "Muster", "1850.03.12", hans1_);
    eva2_ = Add("Eva", "Roth", "1862.00.00");
  }
  // The desk is destroyed first and Settle processes its pending deferred deletions before the
  // environment it used is released.
  void cleanup() {
    desk_.reset();
    Settle();
    env_.reset();
  }

  void duplicatesListedOpenedDraggedSavedAndFollowed() {
    QAction* button = Action(desk_.get(), "SpeedButtonDuplikateAction");
    QVERIFY(button->isEnabled());
    Action(desk_.get(), "DuplikatesucheItem")->trigger();
    auto* search = OpenWindow<TDuplikatSuche>();
    QVERIFY(search);
    QCOMPARE(search->windowTitle(), QString("Duplikate suchen"));
    // The standard settings: the names must sound alike, not be spelt alike.
    QCOMPARE(search->findChild<QComboBox*>("nachnameKlangCB")->currentIndex(), 4);
    QCOMPARE(search->findChild<QComboBox*>("nachnameCB")->currentIndex(), 0);
    QCOMPARE(search->findChild<QComboBox*>("geburtCb")->currentIndex(), 3);
    QVERIFY(search->showOnlyRelevanzPunkte->isChecked());
    QVERIFY(!search->TextDateiBtn->isVisibleTo(search));

    // The run finds the two pairs, each scored 3 for the identical birth date. Afterwards the
    // text-file and close buttons show and the stop button is hidden.
    search->DuplikatStartBtn->click();
    QCOMPARE(TopTexts(search->dupTree), (QStringList{" 3: Identisches Geburtsdatum", " 3: Identisches Geburtsdatum"}));
    QCOMPARE(search->dupTree->topLevelItem(0)->child(0)->text(0), QString("Hans Muster [%1]").arg(hans1_));
    QCOMPARE(search->dupTree->topLevelItem(0)->child(1)->text(0), QString("hans muster [%1]").arg(hans2_));
    QCOMPARE(search->dupTree->topLevelItem(1)->child(0)->text(0), QString("Eva Roth [%1]").arg(eva1_));
    QVERIFY(search->message->text().startsWith("Ueberprüfung erledigt. 2 ähnliche Personenpaare unter "));
    QCOMPARE(desk_->statusBar()->currentMessage(), QString("2 mögliche Probleme gefunden."));
    QVERIFY(search->TextDateiBtn->isVisibleTo(search));
    QVERIFY(!search->StoppBtn->isVisibleTo(search));
    QVERIFY(search->SchliessenBtn->isVisibleTo(search));

    // A pair hands out both persons, a person node its own; a drag carries them.
    search->dupTree->setCurrentItem(search->dupTree->topLevelItem(0));
    // A selected pair node yields both of its persons, and because that is not a single person,
    // GetSelectedPerson returns null.
    QCOMPARE(search->GetSelectedPersons().size(), std::size_t{2});
    QVERIFY(!search->GetSelectedPerson());
    QTreeWidgetItem* second = search->dupTree->topLevelItem(0)->child(1);
    search->dupTree->setCurrentItem(second);
    QCOMPARE(search->GetSelectedPerson()->Id, hans2_);
    const QModelIndex index = search->dupTree->currentIndex();
    // The mime data comes from the tree's model for the current index, just as a drag would
    // produce it.
    std::unique_ptr<QMimeData> mime(search->dupTree->model()->mimeData({index}));
    QVERIFY(mime);
    QCOMPARE(PersonIds(mime.get()), std::vector<int>{hans2_});
    // Dropped on the main window it opens the person's data view.
    desk_->Views()->ViewFromDragDrop(desk_.get(), mime.get(), search->dupTree);
    QVERIFY(desk_->Views()->FindPersonView(hans2_));
    desk_->Views()->SubWindowOf(desk_->Views()->FindPersonView(hans2_))->close();
    Settle();

    // A pair opens side by side: the first at the top left, the second at its right edge.
    search->dupTreeDblClick(search->dupTree->topLevelItem(1));
    TAhnenView* first = desk_->Views()->FindPersonView(eva1_);
    TAhnenView* other = desk_->Views()->FindPersonView(eva2_);
    QVERIFY(first && other);
    QMdiSubWindow* subA = desk_->Views()->SubWindowOf(first);
    QMdiSubWindow* subB = desk_->Views()->SubWindowOf(other);
    QCOMPARE(subA->pos(), QPoint(0, 0));
    QCOMPARE(subB->pos(), QPoint(subA->width(), 0));
    QCOMPARE(search->OpenedPairs(), 1);

    // The list as a text file.
    const QString file = env_->Path("duplikate.txt");
    // The file chooser stub returns the path only for the expected title and suggested file name.
    // Any other request answers nullopt like a cancelled dialog, so no file is written and the
    // checks below fail.
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      if (r.title != "Duplikate-Info speichern" || r.fileName != "duplikate.txt") return std::nullopt;
      return file;
    });
    search->TextDateiBtn->click();
    const std::vector<std::string> lines = ReadTextLines(FromQ(file));
    // Twelve lines for two findings: lines[0] opens finding 0 and lines[1] carries its relevance,
    // and lines[8] lists the first person of the second finding.
    QCOMPARE(lines.size(), std::size_t{12});
    QCOMPARE(QString::fromStdString(lines[0]), QString("Möglicher Duplikatfund 0:"));
    QCOMPARE(QString::fromStdString(lines[1]), QString("Relevanz  3: Identisches Geburtsdatum"));
    QCOMPARE(QString::fromStdString(lines[8]), QString("   1) Eva Roth [%1]").arg(eva1_));
    // The confirmation that the file was written goes through the prompter, which records it as
    // the last question asked.
    QVERIFY(!env_->prompter.asked.empty());
    QCOMPARE(QString::fromStdString(env_->prompter.asked.back().text),
             "Datei " + file + " mit Duplikate-Info wurde erstellt.");

    // Eva deleted in her person data view: her pair leaves the list.
    desk_->MdiArea()->setActiveSubWindow(subB);
    QCOMPARE(desk_->Views()->ActiveView(), other);
    env_->prompter.answers = {PromptAnswer::Yes};
    Action(desk_.get(), "LoeschenPersonItem")->trigger();
    Settle();
    QVERIFY(!AhnenDB->personExists(eva2_));
    // Only the Hans pair is left once one of its persons has gone from the database.
    QCOMPARE(search->dupTree->topLevelItemCount(), 1);
    QCOMPARE(search->dupTree->topLevelItem(0)->child(0)->text(0), QString("Hans Muster [%1]").arg(hans1_));

    // A changed name shows in the list at once.
    auto p = AhnenDB->getPerson(hans2_);
    p->Vorname = "Johann";
    AhnenDB->update(*p);
    QCOMPARE(search->dupTree->topLevelItem(0)->child(1)->text(0), QString("Johann muster [%1]").arg(hans2_));

    // The same command brings the open window to the front.
    Action(desk_.get(), "DuplikatesucheItem")->trigger();
    QCOMPARE(desk_->Views()->ActiveWindow(), static_cast<QWidget*>(search));
  }

  // LeerenBtn sets each relevance box to index 0 and unchecks the points filter. DefaultBtn brings
  // back the standard choices and the filter.
  void settingsButtonsAndTheSelectionRestriction() {
    Action(desk_.get(), "DuplikatesucheItem")->trigger();
    auto* search = OpenWindow<TDuplikatSuche>();
    QVERIFY(search);
    search->showOnlyRelevanzPunkte->setChecked(false);
    search->LeerenBtn->click();
    for (QComboBox* box : search->relevanceBoxes) QCOMPARE(box->currentIndex(), 0);
    QVERIFY(!search->showOnlyRelevanzPunkte->isChecked());
    search->DefaultBtn->click();
    QCOMPARE(search->findChild<QComboBox*>("vornameKlangCB")->currentIndex(), 4);
    QVERIFY(search->showOnlyRelevanzPunkte->isChecked());
    // SpeichernBtn stores the chosen index as text in the configuration.
    search->findChild<QComboBox*>("todNearZeitCb")->setCurrentIndex(6);
    search->SpeichernBtn->click();
    QCOMPARE(Config->GetOption(49, ""), std::string("6"));

    // "&Personenauswahl anzeigen": only selected persons, and the selection window.
    search->AuswahlAnzeigenBtn->click();
    QVERIFY(search->NurAusgewaehlte->isChecked());
    QVERIFY(desk_->Views()->ActiveWindow() != search);
    search->DuplikatStartBtn->click();
    QCOMPARE(search->dupTree->topLevelItemCount(), 0);
    QVERIFY(!search->TextDateiBtn->isVisibleTo(search));
  }

  void stopDuringTheSearchKeepsThePairsFoundSoFar() {
    // 25 of one name: 300 pairs without points, the first chance to stop
    // comes after 200 comparisons.
    for (int k = 0; k < 25; ++k) Add("Otto", "Weber", "0000.00.00");
    Action(desk_.get(), "DuplikatesucheItem")->trigger();
    auto* search = OpenWindow<TDuplikatSuche>();
    QVERIFY(search);
    search->showOnlyRelevanzPunkte->setChecked(false);
    bool stopShown = false;
    // The zero timer fires from the event processing inside the running search, since the start
    // click does not return before the search ends. It records that stop is shown and close
    // hidden, then presses stop.
    QTimer::singleShot(0, search, [&] {
      stopShown = search->StoppBtn->isVisibleTo(search) && !search->SchliessenBtn->isVisibleTo(search);
      search->StoppBtn->click();
    });
    // Cleared beforehand, so an empty status line at the end shows that the stopped search wrote
    // nothing there.
    desk_->statusBar()->clearMessage();
    search->DuplikatStartBtn->click();
    QVERIFY(stopShown);
    QVERIFY(search->message->text().startsWith("Ueberprüfung erledigt. "));
    QVERIFY2(search->message->text().endsWith(" unter 200 verglichenen Kandidatenpaaren."),
             qPrintable(search->message->text()));
    QVERIFY(search->dupTree->topLevelItemCount() > 0);
    QVERIFY(search->dupTree->topLevelItemCount() <= 200);
    QVERIFY(!search->StoppBtn->isVisibleTo(search));
    QVERIFY(search->SchliessenBtn->isVisibleTo(search));
    // Only a search that ran to its end reports in the status line.
    QVERIFY(desk_->statusBar()->currentMessage().isEmpty());
  }

  void plausibilityFindingsOpenedAndSaved() {
    Action(desk_.get(), "PlausibilitaetItem")->trigger();
    auto* check = OpenWindow<TPlausibilitaetDlg>();
    QVERIFY(check);
    QVERIFY(check->DatumChbx->isChecked());
    QVERIFY(!check->zirkulaerChbx->isChecked());
    // The start button is enabled only while at least one check is ticked: with date unticked and
    // circular still off it is disabled, and ticking circular enables it again.
    check->DatumChbx->setChecked(false);
    QVERIFY(!check->PlausiStartBtn->isEnabled());
    check->zirkulaerChbx->setChecked(true);
    QVERIFY(check->PlausiStartBtn->isEnabled());
    check->DatumChbx->setChecked(true);

    check->PlausiStartBtn->click();
    // Karl is born on 1850.03.12, the same day as his father hans1, so the father's age is 0,
    // which is under the 10-year minimum. The other persons have no parents.
    QCOMPARE(check->PersonListBox->count(), 1);
    QCOMPARE(check->PersonListBox->item(0)->text(),
             QString("Karl Muster [%1]: Vater war bei der Geburt nicht mindestens 10 Jahre alt").arg(karl_));
    QCOMPARE(desk_->statusBar()->currentMessage(), QString("1 Plausibilitätsfehler gefunden."));

    // Double click opens the person of the line.
    check->PersonListBox->setCurrentRow(0);
    check->PersonListBoxDblClick();
    QVERIFY(desk_->Views()->FindPersonView(karl_));

    const QString file = env_->Path("plausi.txt");
    // Only the title is checked here, so whatever file name is suggested, the stub's path is used.
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      if (r.title != "Meldungen der Plausibilitätsprüfung in Textdatei schreiben") return std::nullopt;
      return file;
    });
    check->SaveListBtn->click();
    // The file holds exactly the one listed finding, line for line.
    QCOMPARE(ReadTextLines(FromQ(file)), std::vector<std::string>{FromQ(check->PersonListBox->item(0)->text())});

    // Karl deleted elsewhere: his line goes.
    QVERIFY(AhnenDB->DeletePersonWithRelations(karl_));
    Settle();
    QCOMPARE(check->PersonListBox->count(), 0);
  }

  // Maria was born on 1800.05.01 and Paul on 1850.05.01, so she was 50 at his birth. The default
  // limit of 55 yields no finding, and a typed limit of 45 does. The window is shown and active so
  // that real clicks and keystrokes reach the widgets.
  void ageLimitsTypedAreUsedAndKept() {
    TPersonDetail mother;
    mother.Vorname = "Maria";
    mother.Nachname = "Roth";
    mother.Geschlecht = sexFemale;
    mother.Geburt = "1800.05.01";
    AhnenDB->insert(mother);
    TPersonDetail child;
    child.Vorname = "Paul";
    child.Nachname = "Roth";
    child.Geburt = "1850.05.01";
    child.Mutter = mother.Id;
    AhnenDB->insert(child);
    desk_->resize(1200, 900);
    desk_->show();
    QVERIFY(QTest::qWaitForWindowActive(desk_.get()));

    Action(desk_.get(), "PlausibilitaetItem")->trigger();
    auto* check = OpenWindow<TPlausibilitaetDlg>();
    QVERIFY(check);
    QCOMPARE(check->MutterAlterEdit->value(), 55);
    ClickOn(check->PlausiStartBtn);
    for (int row = 0; row < check->PersonListBox->count(); ++row)
      QVERIFY(!check->PersonListBox->item(row)->text().contains("Paul"));

    // A mother of 50 is too old when the limit is 45.
    ClickOn(check->MutterAlterEdit);
    // Ctrl+A selects the spin box text so that the typed "45" replaces 55 instead of being
    // appended to it.
    QVERIFY(KeyIntoFocus(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(TypeIntoFocus("45"));
    ClickOn(check->PlausiStartBtn);
    QStringList lines;
    for (int row = 0; row < check->PersonListBox->count(); ++row) lines << check->PersonListBox->item(row)->text();
    QVERIFY2(lines.contains(QString("Paul Roth [%1]: Mutter war bei der Geburt älter als 45 Jahre").arg(child.Id)),
             qPrintable(lines.join('\n')));
    // Running the check with the typed value stores it in the configuration.
    QCOMPARE(Config->GetOptionInt(30, 0), 45);

    // A new window takes the kept limit.
    check->parentWidget()->close();
    Settle();
    Action(desk_.get(), "PlausibilitaetItem")->trigger();
    check = OpenWindow<TPlausibilitaetDlg>();
    QVERIFY(check);
    QCOMPARE(check->MutterAlterEdit->value(), 45);
  }
};

// QTEST_MAIN creates the application and runs the private slots in order, each wrapped by init and
// cleanup. The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(AnalysisWindowsTest)
#include "AnalysisWindowsTest.moc"
