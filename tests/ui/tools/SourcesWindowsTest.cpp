// The helper list editor and the sources window with the real main window:
// a list opened from its menu item, filled from the database (twice: the
// values twice) and saved as the file's lines; a standard list and the
// emptying; the sources tree of a small family with the persons citing each
// source, its views and filter; a person deleted through a person data view
// leaving the open sources window; the window's visibility kept with the
// database.
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "core/Configuration.h"
#include "core/IniFile.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/tools/HilfListeDlg.h"
#include "ui/tools/QuellenDlg.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

// The tree as lines, two blanks deeper per level.
void Outline(const QTreeWidgetItem* item, const QString& indent, QStringList& out) {
  // Depth first: a child's line is followed by all its descendants, each two blanks deeper, e.g.
  // "Archiv" then "  Hans Meier (-) [2]".
  for (int i = 0; i < item->childCount(); ++i) {
    out << indent + item->child(i)->text(0);
    Outline(item->child(i), indent + "  ", out);
  }
}

QStringList Outline(const QTreeWidget* tree) {
  QStringList out;
  // Starts at the invisible root, so top-level nodes come out with no indent.
  Outline(tree->invisibleRootItem(), "", out);
  return out;
}

QTreeWidgetItem* FindNode(QTreeWidget* tree, const QString& text) {
  const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  // First match anywhere in the tree, or nullptr when none; callers check or dereference depending
  // on what the test expects.
  return found.isEmpty() ? nullptr : found.front();
}

// Returns nullptr when no button has that object name.
QPushButton* Btn(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  // "<fehlt>" keeps a missing file apart from an empty one, which reads as an empty QByteArray.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

}  // namespace

class SourcesWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;
  // The project file from MakeDatabase, kept so the visibility test can reopen the same database.
  QString project_;
  // Folder of the database, where the helper lists such as ort.lst are read and written.
  QString dbDir_;

  int Insert(const std::string& vorname, const std::string& nachname, const std::string& quelle,
             const std::string& ort = {}, const std::string& geburtOrt = {}) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    // Quelle holds the person's sources as one text, e.g. "Kirchenbuch Bern: Taufen 1750;
    // Familienbibel".
    p.Quelle = quelle;
    p.Ort = ort;
    p.GeburtOrt = geburtOrt;
    AhnenDB->insert(p);
    return p.Id;
  }

  THilfListeDlg* OpenList(const char* item) {
    Action(desk_.get(), item)->trigger();
    // The triggered list becomes the active window; the cast yields nullptr when it is something
    // else.
    return qobject_cast<THilfListeDlg*>(desk_->Views()->ActiveWindow());
  }

  TQuellenDlg* ShownSources() {
    Action(desk_.get(), "QuellenItem")->trigger();
    TQuellenDlg* window = Quellen(*desk_);
    // Clicks the show button, since the tree is only filled on request.
    Btn(window, "AnzeigenBtn")->click();
    return window;
  }

  static QString Caption(const char* name, int id) { return QString("%1 (-) [%2]").arg(name).arg(id); }

 private slots:
  void init() {
    env_.emplace();
    dbDir_ = env_->Path("db");
    project_ = MakeDatabase(dbDir_, "[Allgemein]\r\nTitel=Test\r\n");
    desk_ = std::make_unique<TDeskView>();
    env_->ReclaimPrompter();
    desk_->Startup({project_});
    QVERIFY(AhnenDB);
  }
  void cleanup() {
    desk_.reset();
    Settle();
    // Clears the person selection that filterAndSelectionNarrowTheTree sets, so it does not carry
    // into the next test.
    ClearSelection();
    env_.reset();
  }

  // --- helper lists -------------------------------------------------------------------------

  void placeListFilledTwiceFromTheDatabaseAndSaved() {
    // Removed before writing, so the file holds only the one line written here.
    QFile::remove(dbDir_ + "/ort.lst");
    {
      QFile f(dbDir_ + "/ort.lst");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("Z\xfcrich\r\n");  // code page 1252, as the files are kept
    }
    Insert("Anna", "Meier", "", "Bern", "Aarau");
    // " Bern " with blanks and an empty birth place: one fill is expected to add only "Aarau" and
    // "Bern", sorted, after the line already in the file.
    Insert("Hans", "Huber", "", " Bern ", "");

    THilfListeDlg* list = OpenList("HilfslisteOrteItem");
    QVERIFY(list);
    QCOMPARE(list->windowTitle(), QStringLiteral("Ortsliste"));
    // The code page 1252 byte reads back as "Zürich".
    QCOMPARE(list->Lines(), QStringList{"Zürich"});
    QVERIFY(!Btn(list, "SpeichernBtn")->isEnabled());
    QVERIFY(!Btn(list, "BuergerorteBtn")->isHidden());
    QVERIFY(Btn(list, "ReligionenBtn")->isHidden());
    QVERIFY(!Btn(list, "ErzeugenBtn")->isHidden());

    Btn(list, "ErzeugenBtn")->click();
    QVERIFY(Btn(list, "SpeichernBtn")->isEnabled());
    Btn(list, "ErzeugenBtn")->click();
    // A second fill appends the same values again; nothing is merged with what the list already
    // holds.
    QCOMPARE(list->Lines(), (QStringList{"Zürich", "Aarau", "Bern", "Aarau", "Bern"}));
    Btn(list, "SpeichernBtn")->click();
    Settle();
    // Saving closes the editor; Settle lets it be deleted before the check.
    QVERIFY(!desk_->findChild<THilfListeDlg*>());
    // Written back in code page 1252 with CRLF endings, duplicates included.
    QCOMPARE(FileBytes(dbDir_ + "/ort.lst"), QByteArray("Z\xfcrich\r\nAarau\r\nBern\r\nAarau\r\nBern\r\n"));
    // The person data view offers what was saved.
    std::vector<std::string> places;
    Config->LoadPlaceList(places);
    // All five lines, duplicates too, come back from the saved file.
    QCOMPARE(places.size(), std::size_t{5});
  }

  void typingEnablesSavingAndCancelWritesNothing() {
    THilfListeDlg* list = OpenList("HilfslisteNamenItem");
    QCOMPARE(list->windowTitle(), QStringLiteral("Namenliste"));
    QVERIFY(Btn(list, "BuergerorteBtn")->isHidden());
    auto* text = list->findChild<QPlainTextEdit*>("Liste");
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    text->setFocus();
    QTest::keyClicks(text, "Muster");
    QVERIFY(Btn(list, "SpeichernBtn")->isEnabled());
    Btn(list, "AbbrechenBtn")->click();
    Settle();
    QVERIFY(!desk_->findChild<THilfListeDlg*>());
    // An empty array, not "<fehlt>": name.lst exists but the cancelled typing left no bytes in it.
    QCOMPARE(FileBytes(dbDir_ + "/name.lst"), QByteArray());
  }

  void religionListTakesTheStandardListAndIsNotFilledFromTheDatabase() {
    QTemporaryDir program;
    {
      QFile f(program.filePath("Religion.lst"));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("reformiert\r\nkatholisch\r\n");
    }
    // Points the program folder, with its trailing slash, at the temporary folder holding the
    // standard Religion.lst.
    Config->ProgramPath = FromQ(program.path()) + "/";
    THilfListeDlg* list = OpenList("HilfslisteReligionenItem");
    QCOMPARE(list->windowTitle(), QStringLiteral("Religionsliste"));
    QVERIFY(Btn(list, "ErzeugenBtn")->isHidden());
    QVERIFY(!Btn(list, "ReligionenBtn")->isHidden());
    // Replaced, not appended to, by the standard list.
    list->findChild<QPlainTextEdit*>("Liste")->setPlainText("alt");
    Btn(list, "ReligionenBtn")->click();
    QCOMPARE(list->Lines(), (QStringList{"reformiert", "katholisch"}));
    QVERIFY(Btn(list, "SpeichernBtn")->isEnabled());
    Btn(list, "SpeichernBtn")->click();
    QCOMPARE(FileBytes(dbDir_ + "/religion.lst"), QByteArray("reformiert\r\nkatholisch\r\n"));
  }

  void missingStandardListIsReportedOnce() {
    QTemporaryDir program;
    // The program folder is empty, so the standard place list cannot be found.
    Config->ProgramPath = FromQ(program.path()) + "/";
    THilfListeDlg* list = OpenList("HilfslisteOrteItem");
    list->findChild<QPlainTextEdit*>("Liste")->setPlainText("Bern");
    // Disabled by hand, so the last check shows the failed load did not enable saving.
    Btn(list, "SpeichernBtn")->setEnabled(false);
    Btn(list, "BuergerorteBtn")->click();
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Error);
    QVERIFY2(env_->prompter.asked[0].text.find("Buergerorte.txt") != std::string::npos,
             env_->prompter.asked[0].text.c_str());
    // The text typed before is left as it was.
    QCOMPARE(list->Lines(), QStringList{"Bern"});
    QVERIFY(!Btn(list, "SpeichernBtn")->isEnabled());
  }

  void emptyingAsksFirst() {
    {
      QFile f(dbDir_ + "/land.lst");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("Schweiz\r\nDeutschland\r\n");
    }
    THilfListeDlg* list = OpenList("HilfslisteLaenderItem");
    QCOMPARE(list->windowTitle(), QStringLiteral("Länderliste"));
    // "Nein" for the first click keeps both entries; "Ja" for the second empties the list.
    env_->prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    Btn(list, "LoeschenBtn")->click();
    QCOMPARE(list->Lines().size(), 2);
    // A declined emptying counts as no edit.
    QVERIFY(!Btn(list, "SpeichernBtn")->isEnabled());
    Btn(list, "LoeschenBtn")->click();
    QVERIFY(list->Lines().isEmpty());
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QCOMPARE(env_->prompter.asked[1].kind, PromptKind::Warning);
    QCOMPARE(env_->prompter.asked[1].text,
             std::string("Sollen wirklich alle Einträge aus dieser Hilfsliste entfernt werden?"));
    QCOMPARE(env_->prompter.asked[1].buttons, PromptButtons::YesNo);
    Btn(list, "SpeichernBtn")->click();
    // Saving the emptied list leaves land.lst existing and empty.
    QCOMPARE(FileBytes(dbDir_ + "/land.lst"), QByteArray());
  }

  void severalListsOpenAtOnce() {
    THilfListeDlg* names = OpenList("HilfslisteNamenItem");
    THilfListeDlg* sources = OpenList("HilfslisteQuellenItem");
    QVERIFY(names && sources && names != sources);
    QCOMPARE(sources->windowTitle(), QStringLiteral("Liste für Quellenangaben"));
    // Each menu item gets its own editor; both count as open windows.
    QCOMPARE(OpenWindows(*desk_), 2);
  }

  // --- sources ------------------------------------------------------------------------------

  void sourcesTreeOfASmallFamilyWithTheirPersons() {
    const int vater = Insert("Jakob", "Meier", "Kirchenbuch Bern: Taufen 1750; Familienbibel");
    // Same title in other case and another level; the tree groups it with "Kirchenbuch Bern".
    const int mutter = Insert("Verena", "Meier", "kirchenbuch bern: Ehen");
    const int kind = Insert("Hans", "Meier", "Kirchenbuch Bern: Taufen 1750");
    // A person with no sources appears nowhere in the tree.
    Insert("Ohne", "Quelle", "");

    TQuellenDlg* window = ShownSources();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quellenliste"));
    QTreeWidget* tree = window->Tree();
    QCOMPARE(tree->indentation(), 25);
    // The shared level is written as the first source in order ("...: Ehen") has it.
    QCOMPARE(Outline(tree),
             (QStringList{"Familienbibel", "  " + Caption("Jakob Meier", vater), "kirchenbuch bern", "  Ehen",
                          "    " + Caption("Verena Meier", mutter), "  Taufen 1750",
                          "    " + Caption("Hans Meier", kind), "    " + Caption("Jakob Meier", vater)}));
    // The whole tree is open; "&Zuklappen" and "A&ufklappen" close and open it.
    QTreeWidgetItem* root = FindNode(tree, "kirchenbuch bern");
    // child(1) is the "Taufen 1750" level beneath the source.
    QVERIFY(root->isExpanded() && root->child(1)->isExpanded());
    Btn(window, "ZuklappenBtn")->click();
    QVERIFY(!root->isExpanded());
    Btn(window, "AufklappenBtn")->click();
    QVERIFY(root->isExpanded() && root->child(1)->isExpanded());

    // A source node carries no person: its commands open nothing.
    QAction* open = window->findChild<QAction*>("PopupPersonendaten");
    // Disabled while no node is current.
    QVERIFY(!open->isEnabled());
    tree->setCurrentItem(root);
    QVERIFY(open->isEnabled());
    QVERIFY(!window->GetSelectedPerson());
    QVERIFY(window->GetSelectedPersons().empty());
    open->trigger();
    // Triggering on a source node opens no window.
    QCOMPARE(OpenWindows(*desk_), 0);

    // A person node opens its person data view.
    tree->setCurrentItem(FindNode(tree, Caption("Verena Meier", mutter)));
    QCOMPARE(window->GetSelectedPerson()->Id, mutter);
    QCOMPARE(window->GetSelectedPersons().size(), std::size_t{1});
    open->trigger();
    auto* view = qobject_cast<TPersonStdView*>(desk_->Views()->ActiveView());
    QVERIFY(view);
    QCOMPARE(view->GetPersonId(), mutter);

    // A right click selects the node under it and opens the menu of its
    // commands; a double click opens its person.
    QTreeWidgetItem* hans = FindNode(tree, Caption("Hans Meier", kind));
    QWidget* top = tree->window();
    // The right click is sent to the top-level window at the row's centre mapped into its
    // coordinates.
    ClickAt(top, tree->viewport()->mapTo(top, tree->visualItemRect(hans).center()), Qt::RightButton);
    QCOMPARE(tree->currentItem(), hans);
    QCOMPARE(window->GetSelectedPerson()->Id, kind);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu && menu->actions().contains(open));
    QVERIFY(open->isEnabled());
    // Escape goes to the popup, which has focus, and closes it.
    KeyIntoFocus(Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    // (The tree's double click signal, as offscreen runs give no native double click.)
    emit tree->itemDoubleClicked(hans, 0);
    // Verena's view from before and now Hans's.
    QCOMPARE(OpenWindows(*desk_), 2);
    QVERIFY(desk_->Views()->FindPersonView(kind));
  }

  void filterAndSelectionNarrowTheTree() {
    const int jakob = Insert("Jakob", "Meier", "Kirchenbuch Bern; Zivilstand Thun");
    Insert("Verena", "Meier", "Kirchenbuch Bern");
    TQuellenDlg* window = ShownSources();
    // Typed into the filter, Return shows the sources.
    auto* filter = window->findChild<QLineEdit*>("Quellenfilter");
    QVERIFY(QTest::qWaitForWindowActive(window));
    filter->setFocus();
    // "Bern" matches only "Kirchenbuch Bern", which both persons cite; "Zivilstand Thun" drops
    // out.
    QTest::keyClicks(filter, "Bern");
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(window->Tree()->topLevelItemCount(), 1);
    QCOMPARE(window->Tree()->topLevelItem(0)->childCount(), 2);

    // Only Jakob is selected, so the sources shown are his two, each with him alone.
    SelectPerson(jakob);
    window->findChild<QLineEdit*>("Quellenfilter")->clear();
    window->findChild<QRadioButton*>("NurAusgewaehlteRb")->setChecked(true);
    Btn(window, "AnzeigenBtn")->click();
    QCOMPARE(Outline(window->Tree()), (QStringList{"Kirchenbuch Bern", "  " + Caption("Jakob Meier", jakob),
                                                   "Zivilstand Thun", "  " + Caption("Jakob Meier", jakob)}));
    // "&Personenauswahl anzeigen" keeps the choice and opens the selection window.
    window->findChild<QRadioButton*>("AllePersonenRb")->setChecked(true);
    Btn(window, "PersonenauswahlBtn")->click();
    // Showing the selection switches the choice back to the selected persons, though all persons
    // had been checked.
    QVERIFY(window->findChild<QRadioButton*>("NurAusgewaehlteRb")->isChecked());
    QVERIFY(Action(desk_.get(), "AusgewaehltePersonenItem")->isChecked() || desk_->SelectionWindowOpen());
  }

  void personDeletedInItsViewLeavesTheOpenSourcesWindow() {
    const int anna = Insert("Anna", "Meier", "Archiv");
    const int hans = Insert("Hans", "Meier", "Archiv");
    TQuellenDlg* window = ShownSources();
    QCOMPARE(window->Tree()->topLevelItem(0)->childCount(), 2);
    auto* view = qobject_cast<TPersonStdView*>(desk_->Views()->OpenView(vkPersonData, desk_.get(), anna));
    QVERIFY(view);
    env_->prompter.answers = {PromptAnswer::Yes};
    // Deletes the person of the active view, Anna's; the queued Yes confirms it.
    Action(desk_.get(), "LoeschenPersonItem")->trigger();
    // Lets the deletion reach the sources window before its tree is read.
    Settle();
    QVERIFY(!AhnenDB->personExists(anna));
    QCOMPARE(Outline(window->Tree()), (QStringList{"Archiv", "  " + Caption("Hans Meier", hans)}));
    // A new person with the old id is no one the window knows.
    QVERIFY(!FindNode(window->Tree(), Caption("Anna Meier", anna)));
    // A name changed elsewhere shows at once.
    auto hansRecord = AhnenDB->getPerson(hans);
    hansRecord->Vorname = "Johannes";
    AhnenDB->update(*hansRecord);
    QCOMPARE(Outline(window->Tree()), (QStringList{"Archiv", "  " + Caption("Johannes Meier", hans)}));
  }

  void visibilityKeptWithTheDatabaseAndTheTreeEmptiedOnClosing() {
    Insert("Anna", "Meier", "Archiv");
    TQuellenDlg* window = ShownSources();
    QCOMPARE(window->Tree()->topLevelItemCount(), 1);
    // Closing the database hides the window and empties its tree.
    QVERIFY(desk_->CloseCommand());
    QVERIFY(!window->isVisible());
    QCOMPARE(window->Tree()->topLevelItemCount(), 0);
    TIniFile ini(FromQ(project_));
    // The visible state is kept in the project file under Dialoge.
    QVERIFY(ini.ReadBool("Dialoge", "QuellenVisible", false));
    desk_->OpenDatabaseFile(FromQ(project_));
    QVERIFY(AhnenDB);
    // Reopening the same database shows the window again, as stored.
    QVERIFY(window->isVisible());
    // The command hides it again.
    Action(desk_.get(), "QuellenItem")->trigger();
    QVERIFY(!window->isVisible());
    // The speed button shows the hidden window again.
    Action(desk_.get(), "SpeedButtonQuellenAction")->trigger();
    QVERIFY(window->isVisible());
  }
};

QTEST_MAIN(SourcesWindowsTest)
#include "SourcesWindowsTest.moc"
