// The main window's commands at work: new person, the delete commands, the
// clipboard commands, the window menu, the date hints, the start person, the
// change events reaching the views, closing a person view, and the refusals
// while a long run is active.

#include <QtTest>

#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <set>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/IniFile.h"
#include "db/AhnenDB.h"
#include "print/PagePrinter.h"
#include "render/PageStore.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Help.h"
#include "ui/base/Preview2.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/print/ActiveWindowPrint.h"
#include "ui/tools/QuellenDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/LongRun.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/WebBrowser.h"

using namespace uitest;

// Init and Cleanup come from TDeskFixture, so each test starts from and ends with the fixture's
// state.
class DeskCommandsTest : public QObject, private TDeskFixture {
  Q_OBJECT

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  // --- commands registered from their own files ------------------------------------------

  // One real command for each need: the help needs nothing, the ancestor
  // graphic file an open database, the keyword build a writable one, and
  // printing the active window a child window.
  void registeredCommandsFollowWhatTheyNeed_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QList<bool>>("enabled");  // Nothing, Database, Writable, ActiveWindow
    // Each flag in "enabled" belongs to the name at the same index in names[] below. In the row
    // "nur lesen" the database is open but not writable, so the graphic file command is on and the
    // keyword build is off.
    QTest::newRow("ohne Datenbank") << "none" << QList<bool>{true, false, false, false};
    QTest::newRow("Datenbank") << "open" << QList<bool>{true, true, true, false};
    QTest::newRow("nur lesen") << "readonly" << QList<bool>{true, true, false, false};
    QTest::newRow("mit Ansicht") << "view" << QList<bool>{true, true, true, true};
  }
  void registeredCommandsFollowWhatTheyNeed() {
    QFETCH(QString, state);
    QFETCH(QList<bool>, enabled);
    // The factories object is created before the desk and lives for the whole test, while views of
    // the person data kind are opened.
    TTestFactories views({vkPersonData});
    TDeskView w;
    env_->ReclaimPrompter();
    // "none" starts nothing, "readonly" starts a project with NurLesen=1, and "open" and "view"
    // start a plain project.
    if (state == "readonly") w.Startup({Project("[Datenbank]\r\nNurLesen=1\r\n")});
    else if (state != "none") w.Startup({Project()});
    if (state == "view") QVERIFY(w.Views()->OpenPersonView(AddPerson("Anna", "Meier")));
    const char* names[] = {"UebersichtItem", "AhnengrafikDateiItem", "SchluesselworteItem", "FensterDruckenItem"};
    // Compares each command's enabled state with the flag at the same index and names the command
    // when a check fails.
    for (int i = 0; i < 4; ++i) QVERIFY2(Action(&w, names[i])->isEnabled() == enabled[i], names[i]);
    // A tool button follows its command: the sources window's needs a database.
    QCOMPARE(Action(&w, "SpeedButtonQuellenAction")->isEnabled(), enabled[1]);
    // Every command has its window now: nothing is left pending.
    for (QAction* a : w.findChildren<QAction*>())
      QVERIFY2(!a->property("orvelinPending").toBool(), qPrintable(a->objectName()));

    // The startup may already have opened something, so the list is emptied and only the help
    // command's open is counted. That open must be "orvelin.html".
    env_->opened.clear();  // what the first start opened
    Action(&w, "UebersichtItem")->trigger();
    QCOMPARE(env_->opened.size(), 1);
    QCOMPARE(env_->opened[0].fileName(), QStringLiteral("orvelin.html"));
    // A tool button runs the command registered for it.
    w.findChild<QToolButton*>("SpeedButtonQuellen")->click();
    // The sources window is visible only when its button's command was enabled, which is the same
    // flag as the graphic file command.
    QCOMPARE(Quellen(w)->isVisible(), enabled[1]);
    if (enabled[1]) {
      // A failure is shown once, with its own message: a graphic file that
      // cannot be read, and no window is left behind.
      const QString missing = env_->Path("fehlt.ovg");
      // The chooser hands back a path inside the temporary directory that nothing has created.
      SetFileChooser([missing](const FileRequest&) { return std::optional<QString>(missing); });
      const int windows = OpenWindows(w);
      Action(&w, "AhnengrafikDateiItem")->trigger();
      Settle();
      // Exactly one prompt is shown, it is an error, and its text quotes the path that was chosen.
      QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
      QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Error);
      QCOMPARE(env_->prompter.asked[0].text, "Die Datei \"" + missing.toStdString() + "\" kann nicht gelesen werden.");
      // The number of open windows is unchanged, so the failed command left no half-built window.
      QCOMPARE(OpenWindows(w), windows);
    }
  }

  // --- persons ----------------------------------------------------------------------------

  void newPersonInsertsARowAndOpensItsView() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    // The fresh project holds no persons, so each command run adds exactly one row.
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 0);
    Action(&w, "NeuPersonItem")->trigger();
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 1);
    TTestView* view = ActiveTestView(w);
    QVERIFY(view);
    QVERIFY(view->GetPersonId() > 0);
    QVERIFY(AhnenDB->personExists(view->GetPersonId()));
    QCOMPARE(OpenWindows(w), 1);
    // The desk's log records the activation of the new view's class.
    QVERIFY(LogHas(w, "ViewActivated: sender.ClassName=uitest::TTestView"));
    // The tool button makes another one.
    w.findChild<QToolButton*>("SpeedButtonNeuP")->click();
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 2);
    QCOMPARE(OpenWindows(w), 2);
    // The second view shows a new id, not the first person again.
    QVERIFY(ActiveTestView(w)->GetPersonId() != view->GetPersonId());
    QVERIFY(env_->prompter.asked.empty());
  }

  void newPersonIsRefusedOnAReadOnlyDatabase() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.Startup({Project("[Datenbank]\r\nNurLesen=1\r\n")});
    QVERIFY(!Action(&w, "NeuPersonItem")->isEnabled());
    // The command is also called directly, bypassing the disabled action. No row and no window
    // appear, so the command itself honours the read-only state.
    w.NewPersonCommand();
    QCOMPARE(AhnenDB->RecordCount(TableId::Person), 0);
    QCOMPARE(OpenWindows(w), 0);
  }

  void viewButtonsFollowTheActiveView() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.Startup({Project()});
    // Reads an action's visibility by object name. The view buttons are hidden while no view is
    // open.
    const auto visible = [&](const char* name) { return Action(&w, name)->isVisible(); };
    QVERIFY(!visible("SpeedButtonPersonAction"));
    const int id = AddPerson("Anna", "Muster");
    TAhnenView* view = w.Views()->OpenView(vkPersonData, &w, id);
    QVERIFY(view);
    for (const char* name :
         {"SpeedButtonPersonAction", "SpeedButtonVorfAction", "SpeedButtonNachfAction", "SpeedButtonGraphAction"})
      QVERIFY2(visible(name), name);
    // Only the button for the active view's kind is checked: person data here, not ancestors.
    QVERIFY(Action(&w, "SpeedButtonPersonAction")->isChecked());
    QVERIFY(!Action(&w, "SpeedButtonVorfAction")->isChecked());
    // Every view kind has its window now.
    QVERIFY(Action(&w, "SpeedButtonVorfAction")->isEnabled());
    QVERIFY(Action(&w, "SpeedButtonGraphAction")->isEnabled());
    // The view menu sets its states when it is about to show, so it is emitted before each check
    // of its items.
    emit w.findChild<QMenu*>("AnsichtMenu")->aboutToShow();
    QVERIFY(Action(&w, "PersonendatenItem")->isEnabled());
    QVERIFY(Action(&w, "PersonendatenItem")->isChecked());
    QVERIFY(Action(&w, "VorfahrenbaumItem")->isEnabled());
    QVERIFY(Action(&w, "AhnengrafikItem")->isEnabled());
    // Clicking the pressed button again leaves it pressed.
    w.findChild<QToolButton*>("SpeedButtonPerson")->click();
    QVERIFY(Action(&w, "SpeedButtonPersonAction")->isChecked());
    QCOMPARE(OpenWindows(w), 1);

    // Closing the only view's subwindow hides the buttons again, and the person data item is then
    // off.
    w.Views()->SubWindowOf(view)->close();
    QVERIFY(!visible("SpeedButtonPersonAction"));
    emit w.findChild<QMenu*>("AnsichtMenu")->aboutToShow();
    QVERIFY(!Action(&w, "PersonendatenItem")->isEnabled());
  }

  void deleteCommandsGoToTheActivePersonView() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.Startup({Project()});
    auto* view = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster")));
    QVERIFY(view);
    QMenu* menu = w.findChild<QMenu*>("PersonMenu");
    emit menu->aboutToShow();
    QVERIFY(Action(&w, "LoeschenPersonItem")->isEnabled());
    QVERIFY(!Action(&w, "EheLoeschenItem")->isEnabled());
    // The test view reports a chosen marriage only through this flag. The marriage delete item
    // turns on after the next aboutToShow, and triggering it reaches the view once.
    view->marriageChosen = true;
    emit menu->aboutToShow();
    QVERIFY(Action(&w, "EheLoeschenItem")->isEnabled());
    Action(&w, "EheLoeschenItem")->trigger();
    QCOMPARE(view->marriageDeletes, 1);

    // This makes the test view close itself when it deletes its person. The guarded pointer then
    // shows the view gone after Settle, and the commands that need a person view turn off.
    view->closeOnDelete = true;
    QPointer<TTestView> watched = view;
    Action(&w, "LoeschenPersonItem")->trigger();
    QCOMPARE(view->deletes, 1);
    Settle();
    QVERIFY(!watched);
    QCOMPARE(OpenWindows(w), 0);
    QVERIFY(!Action(&w, "SpeedButtonPersonAction")->isVisible());
    QVERIFY(!Action(&w, "LoeschenPersonItem")->isEnabled());
  }

  void deleteCommandsDoNothingOnAReadOnlyDatabase() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.Startup({Project("[Datenbank]\r\nNurLesen=1\r\n")});
    auto* view = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster")));
    QVERIFY(view);
    view->marriageChosen = true;
    emit w.findChild<QMenu*>("PersonMenu")->aboutToShow();
    QVERIFY(!Action(&w, "LoeschenPersonItem")->isEnabled());
    QVERIFY(!Action(&w, "EheLoeschenItem")->isEnabled());
    // The commands are called directly as well; neither delete reaches the view on a read-only
    // database.
    w.DeletePersonCommand();
    w.DeleteMarriageCommand();
    QCOMPARE(view->deletes, 0);
    QCOMPARE(view->marriageDeletes, 0);
  }

  void startPersonOpensAfterTheOpenCommandOnly() {
    TTestFactories views({vkPersonData});
    // The project names person 1 as start person, but the database is still empty when it is first
    // opened.
    const QString path = Project("[Allgemein]\r\nUseStartPerson=1\r\nStartPerson=1\r\n");
    TDeskView w;
    env_->ReclaimPrompter();
    SetFileChooser([&](const FileRequest&) -> std::optional<QString> { return path; });
    Action(&w, "OeffnenItem")->trigger();
    QVERIFY(Config);
    // No person 1 yet.
    QCOMPARE(Warning(), std::string("Person konnte in der Datenbank nicht gefunden werden!"));
    QCOMPARE(OpenWindows(w), 0);
    QCOMPARE(AddPerson("Anna", "Muster"), 1);

    Action(&w, "OeffnenItem")->trigger();
    QCOMPARE(OpenWindows(w), 1);
    QCOMPARE(w.Views()->ActiveView()->GetPersonId(), 1);
    QVERIFY(LogHas(w, "Neuer ini-File: " + path));
    // Otto is the person shown last.
    QCOMPARE(AddPerson("Otto", "Muster"), 2);
    // Opening Otto's view makes him the person shown last, and that is the person the recent-file
    // reopen brings back.
    QVERIFY(w.Views()->OpenView(vkPersonData, &w, 2));

    // A recent file opens no start person, but (with no start favourites)
    // the person shown last.
    Action(&w, "RecentFile1")->trigger();
    Settle();
    QVERIFY(Config);
    QCOMPARE(OpenWindows(w), 1);
    QCOMPARE(w.Views()->ActiveView()->GetPersonId(), 2);
  }

  // --- clipboard commands ----------------------------------------------------------------------

  void editMenuFollowsTheFocusedControl_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    // One character per item in the order of items[] below. For example, "--+-+" means only paste
    // and select all are on.
    QTest::addColumn<QString>("enabled");  // cut copy paste delete all: "+" on, "-" off
    QTest::newRow("Auswahl und Text in der Zwischenablage") << false << true << "x"
                                                            << "+++++";
    QTest::newRow("Auswahl, Zwischenablage leer") << false << true << ""
                                                  << "++-++";
    // Without a selection, cut, copy and delete are off, while paste still follows the clipboard.
    QTest::newRow("keine Auswahl") << false << false << "x"
                                   << "--+-+";
    QTest::newRow("nur lesen") << true << true << "x"
                               << "-----";
  }
  void editMenuFollowsTheFocusedControl() {
    QFETCH(bool, readOnly);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(QString, enabled);
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.show();
    w.Startup({Project()});
    auto* view = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster")));
    view->edit->setText("Hallo Welt");
    view->edit->setReadOnly(readOnly);
    view->edit->setFocus();
    if (select) view->edit->setSelection(0, 5);
    if (clipboard.isEmpty()) QApplication::clipboard()->clear();
    else QApplication::clipboard()->setText(clipboard);
    emit w.findChild<QMenu*>("BearbeitenMenu")->aboutToShow();
    const char* const items[] = {"AusschneidenItem", "KopierenItem", "EinfuegenItem", "LoeschenTextItem",
                                 "AllesAuswaehlenItem"};
    // Compares each item with its character, '+' meaning enabled.
    for (int i = 0; i < 5; ++i) QVERIFY2(Action(&w, items[i])->isEnabled() == (enabled[i] == '+'), items[i]);
  }

  void editMenuKeepsItsStatesForOtherControls() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.show();
    w.Startup({Project()});
    QMenu* menu = w.findChild<QMenu*>("BearbeitenMenu");
    // No child window: all off.
    emit menu->aboutToShow();
    // With no child window, every item of the edit menu is off.
    for (QAction* a : menu->actions()) QVERIFY(!a->isEnabled());
    auto* view = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster")));
    auto* button = new QPushButton("x", view);
    button->show();
    button->setFocus();
    emit menu->aboutToShow();
    // A button has no text, so with it focused first the items stay off.
    for (QAction* a : menu->actions()) QVERIFY(!a->isEnabled());
    view->edit->setFocus();
    emit menu->aboutToShow();
    QVERIFY(Action(&w, "AllesAuswaehlenItem")->isEnabled());
    // Once a text control has been focused, moving focus to the button keeps that control's
    // states: select all stays on.
    button->setFocus();
    emit menu->aboutToShow();
    QVERIFY(Action(&w, "AllesAuswaehlenItem")->isEnabled());
  }

  void clipboardCommandsActOnTheFocusedText() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.show();
    w.Startup({Project()});
    auto* view = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster")));
    QLineEdit* edit = view->edit;
    edit->setText("Hallo Welt");
    edit->setFocus();
    // Steps with their values: selecting 0..5 of "Hallo Welt" copies "Hallo", and the cut leaves "
    // Welt". Pasting at the end gives " WeltHallo". Deleting the first character gives
    // "WeltHallo", and cutting its first 4 characters leaves "Hallo" with "Welt" on the clipboard.
    edit->setSelection(0, 5);
    Action(&w, "KopierenItem")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hallo"));
    Action(&w, "AusschneidenItem")->trigger();
    QCOMPARE(edit->text(), QStringLiteral(" Welt"));
    edit->setCursorPosition(edit->text().size());
    // Tool buttons run the same clipboard commands as the menu items.
    w.findChild<QToolButton*>("SpeedButtonPaste")->click();
    QCOMPARE(edit->text(), QStringLiteral(" WeltHallo"));
    Action(&w, "AllesAuswaehlenItem")->trigger();
    QCOMPARE(edit->selectedText(), QStringLiteral(" WeltHallo"));
    edit->setSelection(0, 1);
    Action(&w, "LoeschenTextItem")->trigger();
    QCOMPARE(edit->text(), QStringLiteral("WeltHallo"));
    edit->setSelection(0, 4);
    w.findChild<QToolButton*>("SpeedButtonCut")->click();
    QCOMPARE(edit->text(), QStringLiteral("Hallo"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Welt"));
    // A read-only field gives its text but keeps it.
    edit->setReadOnly(true);
    edit->selectAll();
    // On the read-only field the cut leaves the text as it was, and the copy button then puts
    // "Hallo" on the clipboard.
    Action(&w, "AusschneidenItem")->trigger();
    QCOMPARE(edit->text(), QStringLiteral("Hallo"));
    w.findChild<QToolButton*>("SpeedButtonCopy")->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hallo"));
  }

  // --- windows ----------------------------------------------------------------------------------

  void windowMenuListsTheWindowsAndActivatesOne() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.resize(900, 700);
    w.show();
    w.Startup({Project()});
    TAhnenView* first = w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster"));
    TAhnenView* second = w.Views()->OpenView(vkPersonData, &w, AddPerson("Otto", "Muster"));
    QCOMPARE(w.Views()->ActiveView(), second);
    // The window menu builds its items when about to show. FensterListeN carries "&N " plus the
    // window title, and only the active window's item is checked.
    emit w.findChild<QMenu*>("FensterMenu")->aboutToShow();
    QAction* one = Action(&w, "FensterListe1");
    QAction* two = Action(&w, "FensterListe2");
    QVERIFY(one && two);
    QCOMPARE(one->text(), "&1 " + first->windowTitle());
    QVERIFY(one->text().contains("Anna"));
    QVERIFY(!one->isChecked());
    QVERIFY(two->isChecked());
    one->trigger();
    QCOMPARE(w.Views()->ActiveView(), first);
    // With two windows, next goes from the first to the second, and previous goes back to the
    // first.
    Action(&w, "NaechstesFensterItem")->trigger();
    QCOMPARE(w.Views()->ActiveView(), second);
    Action(&w, "VorherigesFensterItem")->trigger();
    QCOMPARE(w.Views()->ActiveView(), first);

    QMdiSubWindow* a = w.Views()->SubWindowOf(first);
    QMdiSubWindow* b = w.Views()->SubWindowOf(second);
    const QRect area = w.MdiArea()->viewport()->rect();
    // Side by side splits the viewport width in half. For example, a viewport 800 wide gives the
    // first window x 0 to 399 and the second x 400 to 799. Stacked splits the height in the same
    // way.
    Action(&w, "NebeneinanderItem")->trigger();
    QCOMPARE(a->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    QCOMPARE(b->geometry().left(), area.width() / 2);
    QCOMPARE(b->geometry().right(), area.width() - 1);
    Action(&w, "UntereinanderItem")->trigger();
    QCOMPARE(a->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    QCOMPARE(b->geometry().top(), area.height() / 2);

    // The copied image, divided by its device pixel ratio, is as large as the current subwindow.
    Action(&w, "FensterKopierenItem")->trigger();
    const QImage image = QApplication::clipboard()->image();
    QCOMPARE(image.size() / image.devicePixelRatio(), w.MdiArea()->currentSubWindow()->size());
  }

  // "Aktuelles &Fenster drucken...": on with an active child window only;
  // a real person data view and the change log go onto one page each, shown
  // in the preview, whose "&Drucken" prints on the main window's printer.
  void printingTheActiveWindowGivesOnePage() {
    TDeskView w;
    w.resize(900, 700);
    w.show();
    env_->ReclaimPrompter();
    w.Startup({Project()});
    // Without a child window the print item is off. It turns on once a person view is open, and
    // the change log adds a second window.
    QVERIFY(!Enabled(w, "FensterDruckenItem"));
    TAhnenView* view = w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster"));
    QVERIFY(view);
    QVERIFY(Enabled(w, "FensterDruckenItem"));
    Action(&w, "DatenaenderungsprotokollItem")->trigger();
    QCOMPARE(OpenWindows(w), 2);

    // The desk's shared printer is set to PDF, so each run writes a file the test can inspect.
    QPrinter& printer = DeskPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    QStringList dialogs;
    int previewPages = 0;
    QString previewTitle;
    // Each modal dialog is recorded by class instead of being shown. The preview reports its page
    // count and presses print, which brings up the print dialog; that dialog is accepted. Every
    // other dialog is rejected.
    SetDialogRunner([&](QDialog& dialog) {
      dialogs << dialog.metaObject()->className();
      if (auto* p = qobject_cast<TPreview2*>(&dialog)) {
        previewPages = p->PageCount();
        p->PrintClick();
        return int(QDialog::Rejected);
      }
      return qobject_cast<QPrintDialog*>(&dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    // Each window in creation order is made active and printed to a PDF named after its widget's
    // class.
    for (QMdiSubWindow* sub : w.MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
      w.MdiArea()->setActiveSubWindow(sub);
      const QString pdf = env_->Path(sub->widget()->metaObject()->className() + QStringLiteral(".pdf"));
      printer.setOutputFileName(pdf);
      dialogs.clear();
      previewPages = 0;
      Action(&w, "FensterDruckenItem")->trigger();
      QCOMPARE(dialogs, QStringList({"TPreview2", "QPrintDialog"}));
      QCOMPARE(previewPages, 1);
      QFile file(pdf);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QString text = QString::fromLatin1(file.readAll());
      QVERIFY(text.startsWith("%PDF-"));
      // Counts "/Type /Page" objects in the PDF. The lookahead keeps "/Pages" out, so exactly one
      // page object must be present.
      QCOMPARE(text.count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])")), 1);
    }
    QVERIFY(env_->prompter.asked.empty());

    // With every window closed there is nothing to print.
    w.MdiArea()->closeAllSubWindows();
    Settle();
    QVERIFY(!Enabled(w, "FensterDruckenItem"));
  }

  // The picture fills the printable area as far as its proportions allow,
  // from its top left corner, below the page's header.
  void windowPictureIsFittedIntoThePrintableArea() {
    TDeskView w;
    w.Startup({Project()});
    // The picture is 400 by 100, so its fitted height is a quarter of the printable width.
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    TPageSetup setup;
    setup.widthMm = 210;
    setup.heightMm = 297;
    // A 210 by 297 mm page at 72 dpi, played back into an image of the store's page size in dots.
    setup.dpi = 72;
    TPageStore store(setup);
    TPagePrinter printer(store);
    PrintWindowPicture(picture, printer);
    QCOMPARE(store.PageCount(), 1);
    QCOMPARE(printer.Settings().title, std::string("Vorschau Ausdruck 'Aktuelles Formular'"));
    const TCanvasRect area = printer.PrintableArea();
    QImage page(store.PageDots(), QImage::Format_RGB32);
    QPainter painter(&page);
    store.PlayPage(painter, 1, QRectF(QPointF(0, 0), QSizeF(store.PageDots())));
    painter.end();
    const int width = area.right - area.left;
    const int height = width / 4;  // 400 x 100
    const auto red = [&](int x, int y) {
      return QColor(page.pixel(x, y)).red() > 200 && QColor(page.pixel(x, y)).green() < 60;
    };
    // Probes just inside the top left and bottom right corners of the fitted picture. The probes
    // just below its bottom and just above the printable area must not be red.
    QVERIFY(red(area.left + 2, area.top + 2));
    QVERIFY(red(area.right - 3, area.top + height - 3));
    QVERIFY(!red(area.left + 2, area.top + height + 3));
    QVERIFY(!red(area.left + 2, area.top - 3));
  }

  void closeAllWindowsClosesThePersonViewsOnly() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.show();
    w.Startup({Project()});
    w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster"));
    Action(&w, "DatenaenderungsprotokollItem")->trigger();
    auto* stubborn = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Otto", "Muster")));
    w.Views()->OpenView(vkPersonData, &w, AddPerson("Eva", "Muster"));
    stubborn->refuseClose = true;
    // Three person views and the change log are open. Closing all windows closes only person
    // views, and the stubborn one refuses, so 2 windows remain: the log and that view.
    QCOMPARE(OpenWindows(w), 4);
    Action(&w, "AlleFensterSchliessenItem")->trigger();
    Settle();
    QCOMPARE(OpenWindows(w), 2);
    QVERIFY(w.Views()->FindPersonView(stubborn->GetPersonId()) == stubborn);
    QCOMPARE(w.Views()->PersonViews().size(), std::size_t{1});
    // The window now active is reported: a view as activated, any other
    // as the main window deactivated.
    const QString report = w.Views()->ActiveView() ? "ViewActivated: sender.ClassName=uitest::TTestView"
                                                   : "ViewDeactivated: sender.ClassName=TDeskView";
    QCOMPARE(LogLines(w).back(), report);
    QCOMPARE(Action(&w, "SpeedButtonPersonAction")->isVisible(), w.Views()->ActiveView() != nullptr);
    // Activating the stubborn view before the second round makes the log line at the end report
    // the change to the log window.
    w.MdiArea()->setActiveSubWindow(w.Views()->SubWindowOf(stubborn));

    stubborn->refuseClose = false;
    Action(&w, "AlleFensterSchliessenItem")->trigger();
    Settle();
    // Only the change log remains, so the desk reports itself deactivated and the person button is
    // hidden.
    QCOMPARE(OpenWindows(w), 1);
    QCOMPARE(LogLines(w).back(), QStringLiteral("ViewDeactivated: sender.ClassName=TDeskView"));
    QVERIFY(!Action(&w, "SpeedButtonPersonAction")->isVisible());
  }

  void logWindowShowsAndHidesWithItsKey() {
    TDeskView w;
    QVERIFY(w.LogWindow()->isHidden());
    // The same action toggles the log window between hidden and shown.
    Action(&w, "LogFensterItem")->trigger();
    QVERIFY(!w.LogWindow()->isHidden());
    Action(&w, "LogFensterItem")->trigger();
    QVERIFY(w.LogWindow()->isHidden());
  }

  void completeDatesHintTheirWeekday_data() {
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("hint");
    // Dates are written year.month.day, and the hint is the German name of the weekday, for
    // example 2000.02.29 gives "Dienstag".
    QTest::newRow("4. März 1900") << "1900.03.04"
                                  << "Sonntag";
    QTest::newRow("11. Dezember 2026") << "2026.12.11"
                                       << "Freitag";
    QTest::newRow("29. Februar 2000") << "2000.02.29"
                                      << "Dienstag";
  }
  void completeDatesHintTheirWeekday() {
    QFETCH(QString, datum);
    QFETCH(QString, hint);
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.show();
    w.Startup({Project()});
    auto* view = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster")));
    view->date->SetDatum(FromQ(datum));
    // Sending the tooltip help event directly shows the hint without moving the mouse.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), view->date->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(view->date, &help);
    QCOMPARE(QToolTip::text(), hint);
  }

  void incompleteDatesHintNothing() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.show();
    w.Startup({Project()});
    auto* view = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster")));
    // Other controls show their own hints.
    view->edit->setToolTip("Eigener Hinweis");
    QHelpEvent first(QEvent::ToolTip, QPoint(2, 2), view->edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(view->edit, &first);
    QCOMPARE(QToolTip::text(), QStringLiteral("Eigener Hinweis"));
    QToolTip::hideText();
    // A day of 00, or an all-zero date, counts as incomplete. The shown text must then differ from
    // the control's own tooltip set just before.
    for (const char* datum : {"1900.03.00", "0000.00.00"}) {
      view->date->setToolTip("Datumshinweis");
      view->date->SetDatum(datum);
      QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), view->date->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(view->date, &help);
      QVERIFY2(QToolTip::text() != QStringLiteral("Datumshinweis"), datum);
    }
  }

  // --- change events and closing ------------------------------------------------------------------

  void viewsHearStoredChangesAndThePersonViewIsAskedToClose() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    w.Startup({Project()});
    const int anna = AddPerson("Anna", "Muster");
    const int otto = AddPerson("Otto", "Muster");
    auto* annaView = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, anna));
    auto* ottoView = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, otto));
    // Every view hears every stored change and picks what it shows.
    TEheRec marriage;
    marriage.Mann = otto;
    marriage.Frau = anna;
    // The inserts fill marriage.Id and link.AutoInc, which the expected lines below use.
    AhnenDB->insertMarriage(marriage);
    TLink link;
    link.Id1 = anna;
    link.Id2 = otto;
    AhnenDB->insertLink(link);
    AhnenDB->deleteMarriage(marriage);
    // Both views hear all three changes in the order they were stored, each as a kind and an id,
    // with "marriage-" for the delete.
    const std::vector<std::string> expected = {"marriage " + std::to_string(marriage.Id),
                                               "link " + std::to_string(link.AutoInc),
                                               "marriage- " + std::to_string(marriage.Id)};
    QCOMPARE(annaView->heard, expected);
    QCOMPARE(ottoView->heard, expected);

    ottoView->refuseClose = true;
    // A view that refuses makes ClosePersonView give false and stay open. Anna's view closes with
    // true. Id 999 has no view, and that also gives true.
    QVERIFY(!Host().ClosePersonView(otto));
    QVERIFY(w.Views()->FindPersonView(otto));
    QVERIFY(Host().ClosePersonView(anna));
    QVERIFY(!w.Views()->FindPersonView(anna));
    QVERIFY(Host().ClosePersonView(999));
    Settle();
    // After Settle only Otto's refusing view is left.
    QCOMPARE(OpenWindows(w), 1);
  }

  // --- while a long run is active --------------------------------------------------------------------

  void databaseCommandsWaitForALongRun_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Schliessen") << "SchliessenItem";
    QTest::newRow("Oeffnen") << "OeffnenItem";
    QTest::newRow("Beenden") << "BeendenItem";
    QTest::newRow("letzte Datei") << "RecentFile1";
    QTest::newRow("neue Datenbank") << "NeuDBItem";
  }
  void databaseCommandsWaitForALongRun() {
    QFETCH(QString, item);
    const QString path = Project();
    TDeskView w;
    w.show();
    env_->ReclaimPrompter();
    w.Startup({path});
    int chosen = 0;
    SetFileChooser([&](const FileRequest&) -> std::optional<QString> {
      ++chosen;
      return path;
    });
    int dialogs = 0;
    SetDialogRunner([&](QDialog&) {
      ++dialogs;
      return 0;
    });
    {
      // The long run lasts only inside this block, and the command is triggered while it exists.
      const TLongRun run;
      w.findChild<QAction*>(item)->trigger();
    }
    // The refusal is one busy warning, given before any file chooser or dialog is reached. The
    // database stays open, the window stays visible even for the exit command, and no new ini file
    // is logged.
    QCOMPARE(Warning(), std::string(kLongRunBusyText));
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QVERIFY(Config);
    QVERIFY(w.isVisible());
    QCOMPARE(chosen, 0);
    QCOMPARE(dialogs, 0);
    QVERIFY(!LogHas(w, "Neuer ini-File: " + path));
  }

  void mainWindowAndMaintenanceWaitForALongRun() {
    TDeskView w;
    w.show();
    env_->ReclaimPrompter();
    w.Startup({Project()});
    {
      const TLongRun run;
      // While the run lasts, closing the window and closing for maintenance both refuse, and each
      // shows the busy text once.
      QVERIFY(!w.close());
      QVERIFY(
          !w.CloseForMaintenance("Um die Datenbankreparatur zu starten, muss die aktuelle Datenbank zuerst "
                                 "geschlossen werden."));
    }
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QCOMPARE(env_->prompter.asked[0].text, std::string(kLongRunBusyText));
    QCOMPARE(env_->prompter.asked[1].text, std::string(kLongRunBusyText));
    QVERIFY(Config);
    // After the run has ended, the close succeeds and the configuration is gone.
    QVERIFY(w.close());
    QVERIFY(!Config);
  }

  void closeForMaintenanceAsksFirst() {
    const std::string message =
        "Um die Datenbankreparatur zu starten, muss die aktuelle Datenbank zuerst geschlossen werden.";
    TDeskView w;
    env_->ReclaimPrompter();
    // Without an open database there is nothing to close, so it returns true without asking.
    QVERIFY(w.CloseForMaintenance(message));
    QVERIFY(env_->prompter.asked.empty());
    w.Startup({Project()});
    // The first answer, No, keeps the database open. The second, Yes, closes it. Both questions
    // carry the message plus "\n\nWollen Sie fortfahren?" as a yes/no confirmation.
    env_->prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    QVERIFY(!w.CloseForMaintenance(message));
    QVERIFY(Config);
    QVERIFY(w.CloseForMaintenance(message));
    QVERIFY(!Config);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QCOMPARE(env_->prompter.asked[0].text, message + "\n\nWollen Sie fortfahren?");
    QVERIFY(env_->prompter.asked[0].kind == PromptKind::Confirmation);
    QVERIFY(env_->prompter.asked[0].buttons == PromptButtons::YesNo);
  }

  void newDatabaseWarnsWhenTheOpenOneStays() {
    TTestFactories views({vkPersonData});
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    auto* view = qobject_cast<TTestView*>(w.Views()->OpenView(vkPersonData, &w, AddPerson("Anna", "Muster")));
    view->refuseClose = true;
    int dialogs = 0;
    SetDialogRunner([&](QDialog&) {
      ++dialogs;
      return 0;
    });
    // The open view refuses to close, so the old database stays open. The command warns and never
    // reaches a dialog.
    Action(&w, "NeuDBItem")->trigger();
    QCOMPARE(Warning(), std::string("Da geöffnete Datenbank nicht geschlossen wurde, konnte keine neue Datenbank "
                                    "erstellt werden."));
    QCOMPARE(dialogs, 0);
    QVERIFY(Config);
    view->refuseClose = false;
    // Once the view lets itself close, the old database is closed and one dialog is run. The
    // runner returns 0.
    Action(&w, "NeuDBItem")->trigger();
    QCOMPARE(dialogs, 1);
    QVERIFY(!Config);
  }

 private:
  // Forwards to Action with the desk's address.
  static QAction* FindAction(TDeskView& w, const char* name) { return Action(&w, name); }
};

QTEST_MAIN(DeskCommandsTest)
#include "DeskCommandsTest.moc"
