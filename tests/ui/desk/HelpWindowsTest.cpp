// The help with the main window and its windows: "&Uebersicht" opens the
// help page beside the program at its contents, with or without a database;
// F1 in every window and dialog, and the "&Hilfe" buttons, open it at the
// section about that window; the desktop's browser is sent there through a
// forwarding page; the first start opens the help. The browser is never
// started: the opener records the addresses.
#include <QtTest>

#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <optional>

#include "core/Configuration.h"
#include "core/RecentFiles.h"
#include "core/UserStore.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/analysis/VerwandtschaftBezeichnungDlg.h"
#include "ui/analysis/ZusammenfuehrenDlg.h"
#include "ui/base/Help.h"
#include "ui/base/Preview2.h"
#include "ui/base/PrinterSetupDlg.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/exchange/AuswahlDlg.h"
#include "ui/exchange/UserDefinedTitle.h"
#include "ui/graphic/DruckGrafik.h"
#include "ui/graphic/GraphObjBild.h"
#include "ui/graphic/GraphObjPerson.h"
#include "ui/graphic/GraphObjText.h"
#include "ui/person/BildView.h"
#include "ui/person/KindZuElternView.h"
#include "ui/person/KinderZuordnenDlg.h"
#include "ui/person/PersonStdView.h"
#include "ui/person/PersonWaehlenDlg.h"
#include "ui/print/DruckListe.h"
#include "ui/tools/Tip.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WebBrowser.h"

using namespace uitest;

namespace {

// PATH holds only a browser opener "xdg-open" that writes its arguments
// beside it and ends with the code given; without a code there is none.
struct TFakeDesktop {
  QTemporaryDir dir;
  QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
  explicit TFakeDesktop(std::optional<int> exitCode) {
    qputenv("PATH", dir.path().toUtf8());
    qunsetenv("BROWSER");
    SetBrowserOpener({});
    if (!exitCode) return;
    QFile f(dir.filePath("xdg-open"));
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$*\" > \"%1/args\"\nexit %2\n")
                .arg(dir.path())
                .arg(*exitCode)
                .toUtf8());
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  }
  ~TFakeDesktop() {
    qputenv("PATH", path);
    if (browser.isNull()) qunsetenv("BROWSER");
    else qputenv("BROWSER", browser);
    SetBrowserOpener([](const QUrl&) { return true; });
  }
  QString ArgsFile() const { return dir.filePath("args"); }
  QString Args() {
    QFile f(dir.filePath("args"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
};

}  // namespace

class HelpWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;

  QString Project() { return MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Hilfe\r\nShowDruckDialog=0\r\n"); }
  // The one address opened since the last call, checked to be the help page
  // beside this program.
  QString OpenedAnchor() {
    if (env_->opened.size() != 1) return QStringLiteral("<%1 geöffnet>").arg(env_->opened.size());
    const QUrl url = env_->opened.takeFirst();
    if (!url.isLocalFile() || !QFileInfo::exists(url.toLocalFile())) return "<fehlt: " + url.toString() + ">";
    if (QFileInfo(url.toLocalFile()).absolutePath() != QCoreApplication::applicationDirPath() + "/help")
      return "<anderswo: " + url.toString() + ">";
    return url.fragment();
  }
  // The main window shown, active and started on the project, with one person.
  bool StartedWithAnna(TDeskView& w, int& id) {
    env_->ReclaimPrompter();
    w.resize(1200, 900);
    w.show();
    if (!QTest::qWaitForWindowActive(&w)) return false;
    w.Startup({Project()});
    if (!Config) return false;
    id = AddPerson("Anna", "Muster");
    return true;
  }

 private slots:
  void init() { env_.emplace(); }
  void cleanup() { env_.reset(); }

  // --- F1 ----------------------------------------------------------------------------

  void f1OpensTheContentsWithAndWithoutADatabase() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.findChild<QAction*>("UebersichtItem")->isEnabled());
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(OpenedAnchor(), QString());

    w.Startup({Project()});
    QVERIFY(Config);
    env_->opened.clear();  // the very first start opened the contents already
    // A child window answers with its own section, the main window again
    // with the contents once the focus is back on it.
    Action(&w, "DatenaenderungsprotokollItem")->trigger();
    QCOMPARE(OpenWindows(w), 1);
    QVERIFY(KeyIntoFocus(Qt::Key_F1));
    QCOMPARE(OpenedAnchor(), QStringLiteral("protokoll"));
    w.MdiArea()->closeAllSubWindows();
    Settle();
    w.setFocus();
    QVERIFY(KeyIntoFocus(Qt::Key_F1));
    QCOMPARE(OpenedAnchor(), QString());
    QVERIFY(env_->prompter.asked.empty());
  }

  void browserThatDoesNotStartIsTold() {
    SetBrowserOpener([](const QUrl&) { return false; });
    TDeskView w;
    env_->ReclaimPrompter();
    Action(&w, "UebersichtItem")->trigger();
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(env_->prompter.asked[0].text),
             "\"" + QCoreApplication::applicationDirPath() +
                 "/help/orvelin.html\" konnte nicht im Browser angezeigt werden.");
  }

  // --- the desktop's browser itself (the tests' opener set aside) ----------------------

  void withoutABrowserTheCommandsSaySo() {
    TFakeDesktop desktop(std::nullopt);
    TDeskView w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Startup({Project()});
    env_->ReclaimPrompter();
    QVERIFY(env_->prompter.asked.empty());  // the first start opens no help it cannot show
    const QString page = env_->Path("seite.html");
    QFile(page).open(QIODevice::WriteOnly);
    SetFileChooser([&](const FileRequest&) { return std::optional<QString>(page); });
    QAction* show = Action(&w, "HtmlAnzeigenItem");
    QVERIFY(show->isVisible() && show->isEnabled());
    show->trigger();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_F1);
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    for (const auto& a : env_->prompter.asked)
      QCOMPARE(QString::fromStdString(a.text), "Es wurde kein Programm zum Anzeigen von Webseiten gefunden.");
  }

  void theBrowserGetsThePageAndItsFailureIsTold_data() {
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    QTest::newRow("opened") << 0 << QString();
    QTest::newRow("no program behind it") << 3
                                          << "konnte nicht im Browser angezeigt werden. Es wurde kein Programm zum "
                                             "Anzeigen von Webseiten gefunden.";
    QTest::newRow("failed") << 4
                            << "konnte nicht im Browser angezeigt werden. Das Programm zum Anzeigen von Webseiten "
                               "meldet einen Fehler (Code 4).";
  }
  void theBrowserGetsThePageAndItsFailureIsTold() {
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    TFakeDesktop desktop(exitCode);
    TDeskView w;
    env_->ReclaimPrompter();
    Action(&w, "UebersichtItem")->trigger();
    const QUrl help = HelpUrl(kHelpContents);
    QTRY_COMPARE(desktop.Args(), help.toString(QUrl::FullyEncoded));
    if (told.isEmpty()) {
      QTest::qWait(200);  // the opener has ended; nothing may follow
      QVERIFY(env_->prompter.asked.empty());
      return;
    }
    QTRY_COMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(env_->prompter.asked[0].text), "\"" + help.toLocalFile() + "\" " + told);
  }

  // --- the "&Hilfe" buttons ----------------------------------------------------------

  void helpButtonsOpenTheirSection_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("FOKO") << "FokoExportItem"
                          << "export";
    QTest::newRow("Tiny Tafel") << "TinyTafelExportItem"
                                << "export";
    QTest::newRow("Personenliste") << "DruckPersonenlisteItem"
                                   << "drucken";
    QTest::newRow("Ortsfamilienbuch") << "DruckOrtsfamilienbuchItem"
                                      << "drucken";
    QTest::newRow("GEDCOM schreiben") << "GedcomSchreibenItem"
                                      << "gedcom";
    QTest::newRow("Archiv sichern") << "ArchivSichernItem"
                                    << "sicherung";
    QTest::newRow("Archiv einlesen") << "ArchivEinlesenItem"
                                     << "sicherung";
  }
  void helpButtonsOpenTheirSection() {
    QFETCH(QString, command);
    QFETCH(QString, anchor);
    TDeskView w;
    env_->ReclaimPrompter();
    w.resize(900, 700);
    w.show();
    w.Startup({Project()});
    QVERIFY(Config);
    env_->opened.clear();  // the very first start opened the contents already
    SetFileChooser([this](const FileRequest&) { return std::optional<QString>(env_->Path("aus.ged")); });
    // The archive commands ask before they close the database.
    env_->prompter.answers.push_back(PromptAnswer::Yes);
    bool clicked = false;
    SetDialogRunner([&](QDialog& dialog) {
      if (auto* help = dialog.findChild<QPushButton*>("HilfeBtn")) {
        help->click();
        clicked = true;
      }
      return int(QDialog::Rejected);
    });
    Action(&w, command.toLatin1().constData())->trigger();
    for (QMdiSubWindow* sub : w.MdiArea()->subWindowList()) {
      if (clicked) break;
      if (auto* help = sub->findChild<QPushButton*>("HilfeBtn")) {
        QCOMPARE(help->text(), QStringLiteral("&Hilfe"));
        QTest::mouseClick(help, Qt::LeftButton);
        clicked = true;
      }
    }
    QVERIFY(clicked);
    QCOMPARE(OpenedAnchor(), anchor);
  }

  // F1 in every window and dialog: the window that opens has the focus, and
  // the key opens the section about it. A modal dialog gets the key while it
  // is shown; the others once their command has opened them.
  void f1InEveryWindowOpensItsSection_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("personShown");  // a person data view is open first
    QTest::addColumn<QString>("anchor");
    const struct {
      const char* command;
      bool person;
      const char* anchor;
    } rows[] = {
        {"NeuPersonItem", false, "personendaten"},
        {"VorfahrenbaumItem", true, "baeume"},
        {"NachkommenbaumItem", true, "baeume"},
        {"AhnengrafikItem", true, "ahnengrafik"},
        {"SuchenItem", false, "suche"},
        {"ErweiterteSucheItem", false, "suche"},
        {"AusgewaehltePersonenItem", false, "auswahl"},
        {"FavoritenItem", false, "favoriten"},
        {"QuellenItem", false, "quellen"},
        {"VerwandtschaftsrechnerItem", false, "verwandtschaft"},
        {"DuplikatesucheItem", false, "duplikate"},
        {"PlausibilitaetItem", false, "plausibilitaet"},
        {"StatistikItem", false, "statistik"},
        {"DatenaenderungsprotokollItem", false, "protokoll"},
        {"HilfslisteOrteItem", false, "hilfslisten"},
        {"AllgemeineEinstellungenItem", false, "einstellungen"},
        {"FokoExportItem", false, "export"},
        {"TinyTafelExportItem", false, "export"},
        {"TextdateiExportItem", false, "export"},
        {"GedcomSchreibenItem", false, "gedcom"},
        {"GedcomEinlesenItem", false, "gedcom"},
        {"HtmlKarteiblaetterItem", false, "html"},
        {"HtmlOrtsfamilienbuchItem", false, "html"},
        {"HtmlVorfahrenlistenItem", false, "html"},
        {"DruckPersonenlisteItem", false, "drucken"},
        {"DruckKalenderItem", false, "drucken"},
        {"DruckEinstellungenItem", false, "drucken"},
        {"GrafikEinstellungenItem", false, "ahnengrafik"},
        {"SchluesselworteItem", false, "schluesselworte"},
        {"InfoItem", false, "datenbank"},
        {"ProgramminfoItem", false, "tipp"},
        {"ArchivSichernItem", false, "sicherung"},
        {"ReparaturItem", false, "datenbank"},
        {"NeuDBItem", false, "datenbank"},
    };
    for (const auto& r : rows) QTest::newRow(r.command) << QString(r.command) << r.person << QString(r.anchor);
  }
  void f1InEveryWindowOpensItsSection() {
    QFETCH(QString, command);
    QFETCH(bool, personShown);
    QFETCH(QString, anchor);
    TDeskView w;
    int id = 0;
    QVERIFY(StartedWithAnna(w, id));
    if (personShown) QVERIFY(w.Views()->OpenView(vkPersonData, &w, id));
    env_->opened.clear();  // the very first start opened the contents already
    SetFileChooser([this](const FileRequest&) { return std::optional<QString>(env_->Path("aus.ged")); });
    QFile ged(env_->Path("aus.ged"));
    QVERIFY(ged.open(QIODevice::WriteOnly));
    ged.write("0 HEAD\n0 TRLR\n");
    ged.close();
    env_->prompter.answers.push_back(PromptAnswer::Yes);  // the archive and repair ask to close first
    bool inDialog = false;
    SetDialogRunner([&](QDialog& dialog) {
      dialog.show();
      dialog.activateWindow();
      if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; })) inDialog = KeyIntoFocus(Qt::Key_F1);
      return int(QDialog::Rejected);
    });
    // The main menu's command, chosen with the mouse.
    QVERIFY(ChooseMenuCommand(w.menuBar(), command.toLatin1().constData()));
    if (!inDialog) {
      // A tool window takes the focus once the window system has made it active.
      QTRY_VERIFY(QApplication::focusWidget());
      QWidget* focus = QApplication::focusWidget();
      if (focus->window() == &w)
        QVERIFY2(w.MdiArea()->activeSubWindow() && w.MdiArea()->activeSubWindow()->isAncestorOf(focus),
                 qPrintable("the focus stayed on " + focus->objectName()));
      QVERIFY(KeyIntoFocus(Qt::Key_F1));
    }
    QCOMPARE(OpenedAnchor(), anchor);
    SetDialogRunner({});
    w.MdiArea()->closeAllSubWindows();
    Settle();
    if (Config) Action(&w, "SchliessenItem")->trigger();
  }

  // The small dialogs that other windows open answer F1 with the section of
  // the window they belong to.
  void f1InTheSmallDialogsOpensTheirSection_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("Tipp") << "tip"
                          << "tipp";
    QTest::newRow("Verwandtschaftsbezeichnungen") << "names"
                                                  << "verwandtschaft";
    QTest::newRow("Benutzerdefinierte Felder") << "title"
                                               << "gedcom";
    QTest::newRow("Elternteil zuordnen") << "parent"
                                         << "personendaten";
    QTest::newRow("Kinder zuordnen") << "children"
                                     << "personendaten";
    QTest::newRow("Bild") << "picture"
                          << "personendaten";
    QTest::newRow("Textobjekt") << "text"
                                << "ahnengrafik";
    QTest::newRow("Ahnengrafik drucken") << "graphicPrint"
                                         << "ahnengrafik";
    QTest::newRow("Mögliche Werte") << "values"
                                    << "export";
    QTest::newRow("Druckereinrichtung") << "printer"
                                        << "drucken";
    QTest::newRow("Personenobjekt") << "graphicPerson"
                                    << "ahnengrafik";
    QTest::newRow("Bildobjekt") << "graphicPicture"
                                << "ahnengrafik";
    QTest::newRow("Personen zusammenführen") << "merge"
                                             << "duplikate";
  }
  void f1InTheSmallDialogsOpensTheirSection() {
    QFETCH(QString, dialog);
    QFETCH(QString, anchor);
    TDeskView w;
    env_->ReclaimPrompter();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Startup({Project()});
    QVERIFY(Config);
    env_->opened.clear();
    QPrinter printer;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    std::unique_ptr<QWidget> shown;
    if (dialog == "tip") shown = std::make_unique<TTip>(&w);
    if (dialog == "names") shown = std::make_unique<TVerwandtschaftBezeichnungDlg>(&w);
    if (dialog == "title") shown = std::make_unique<TUserDefinedTitle>("_FOO", "Beispiel", &w);
    if (dialog == "parent") shown = std::make_unique<TKindZuElternView>(&w, "Wer?", std::vector<QString>{"Anna"});
    if (dialog == "children")
      shown = std::make_unique<TKinderZuordnenDlg>(&w, "Welche?", std::vector<std::pair<int, QString>>{{1, "Kind"}});
    if (dialog == "picture") {
      // A child window of the main window, as the media page opens it.
      auto* view = new TBildView(picture, "Foto");
      w.Views()->ShowWindow(view, QSize(200, 150));
      QTRY_VERIFY(view->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == view);
      QVERIFY(KeyIntoFocus(Qt::Key_F1));
      QCOMPARE(OpenedAnchor(), anchor);
      w.MdiArea()->closeAllSubWindows();
      Settle();
      Action(&w, "SchliessenItem")->trigger();
      return;
    }
    if (dialog == "text") shown = std::make_unique<TGraphObjText>(&w, "Text", TIniFont{});
    if (dialog == "graphicPrint") shown = std::make_unique<TDruckGrafik>(&w, [](TDruckGrafik&, bool) {});
    if (dialog == "values") shown = std::make_unique<TAuswahlDlg>(&w, std::vector<std::string>{"a", "b"});
    if (dialog == "printer") shown = std::make_unique<TPrinterSetupDlg>(printer, &w);
    if (dialog == "graphicPerson")
      shown = std::make_unique<TGraphObjPerson>(&w, "Anna Muster", std::array<std::string, 10>{"", "", "Anna"}, "");
    if (dialog == "graphicPicture") shown = std::make_unique<TGraphObjBild>(&w, "", 1.0, false);
    if (dialog == "merge") {
      const int kept = AddPerson("Anna", "Muster"), gone = AddPerson("Anna", "Muster");
      shown =
          std::make_unique<TZusammenfuehrenDlg>(*AhnenDB->getPersonDetail(kept), *AhnenDB->getPersonDetail(gone), &w);
    }
    QVERIFY(shown);
    shown->show();
    shown->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), shown.get());
    QVERIFY(KeyIntoFocus(Qt::Key_F1));
    QCOMPARE(OpenedAnchor(), anchor);
    shown.reset();
    Action(&w, "SchliessenItem")->trigger();
  }

  // The dialogs that a window's button opens as a user goes: the key
  // reaches the dialog itself while it is shown. The print preview from
  // "&Vorschau" of a print window, "Person auswählen" from "Vorhandene
  // Person als Kind..." of the person data view.
  void f1InTheDialogsOfAWindowOpensTheirSection_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("Druckvorschau") << "VorschauBtn"
                                   << "TPreview2"
                                   << "drucken";
    QTest::newRow("Person auswählen") << "KindWaehlenBtn"
                                      << "TPersonWaehlenDlg"
                                      << "personwaehlen";
  }
  void f1InTheDialogsOfAWindowOpensTheirSection() {
    QFETCH(QString, button);
    QFETCH(QString, dialogClass);
    QFETCH(QString, anchor);
    TDeskView w;
    int id = 0;
    QVERIFY(StartedWithAnna(w, id));
    auto* view = qobject_cast<TPersonStdView*>(w.Views()->OpenView(vkPersonData, &w, id));
    QVERIFY(view);
    QWidget* window = view;
    if (button == "VorschauBtn") {
      QVERIFY(ChooseMenuCommand(w.menuBar(), "DruckPersonenlisteItem"));
      window = w.MdiArea()->activeSubWindow()->widget();
      QVERIFY(qobject_cast<TDruckListe*>(window));
    } else {
      // The button lies on the page "Eltern-Kinder".
      auto* pages = view->findChild<QTabWidget*>("PageControl");
      QVERIFY(pages);
      ClickOn(pages->tabBar(), Qt::LeftButton, pages->tabBar()->tabRect(ppElternKinder).center());
      QCOMPARE(pages->currentIndex(), int(ppElternKinder));
    }
    env_->opened.clear();
    QString shownName;
    bool inDialog = false;
    SetDialogRunner([&](QDialog& dialog) {
      shownName = dialog.metaObject()->className();
      dialog.show();
      dialog.activateWindow();
      if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; })) inDialog = KeyIntoFocus(Qt::Key_F1);
      return int(QDialog::Rejected);
    });
    auto* pressed = window->findChild<QPushButton*>(button);
    QVERIFY(pressed);
    QVERIFY(pressed->isEnabled());
    ClickOn(pressed);
    SetDialogRunner({});
    QVERIFY(inDialog);
    QCOMPARE(shownName, dialogClass);
    QCOMPARE(OpenedAnchor(), anchor);
    w.MdiArea()->closeAllSubWindows();
    Settle();
    Action(&w, "SchliessenItem")->trigger();
  }

  // The desktop's opener drops the section of a file address; the help goes
  // through a page that forwards to it.
  void theBrowserIsSentToTheSectionThroughAForwardingPage() {
    TFakeDesktop desktop(0);
    TDeskView w;
    env_->ReclaimPrompter();
    ShowHelp(kHelpStatistics);
    QTRY_VERIFY(!desktop.Args().isEmpty());
    const QUrl sent(desktop.Args());
    QVERIFY2(sent.isLocalFile() && !sent.hasFragment(), qPrintable(desktop.Args()));
    QFile page(sent.toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    const QString target = HelpUrl(kHelpStatistics).toString(QUrl::FullyEncoded);
    QVERIFY(target.endsWith("/help/orvelin.html#statistik"));
    QVERIFY2(text.contains("<meta http-equiv=\"refresh\" content=\"0; url=" + target + "\">"), qPrintable(text));
    QVERIFY(text.contains("location.replace(\"" + target + "\")"));
    // The contents need no such page.
    QFile::remove(desktop.ArgsFile());
    ShowHelp(kHelpContents);
    QTRY_COMPARE(desktop.Args(), HelpUrl(kHelpContents).toString(QUrl::FullyEncoded));
    QVERIFY(env_->prompter.asked.empty());
  }

  // --- the first start ---------------------------------------------------------------

  // The help opens when neither a project file is given nor the most recent
  // one still exists (which is what a first start is); no database opens then.
  // The help opens when nothing can be opened, and also at the very first
  // start of the program (no file ever opened), even when that start is
  // given the sample database: a newcomer sees where to begin.
  void firstStartOpensTheHelp_data() {
    QTest::addColumn<bool>("given");
    QTest::addColumn<int>("recent");  // 0 none, 1 an existing file, 2 one that is gone
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("open");
    QTest::newRow("erster Start") << false << 0 << true << false;
    QTest::newRow("letzte Datei fehlt") << false << 2 << true << false;
    QTest::newRow("letzte Datei") << false << 1 << false << true;
    QTest::newRow("Datei angegeben beim ersten Start") << true << 0 << true << true;
    QTest::newRow("angegeben und letzte fehlt") << true << 2 << false << true;
  }
  void firstStartOpensTheHelp() {
    QFETCH(bool, given);
    QFETCH(int, recent);
    QFETCH(bool, help);
    QFETCH(bool, open);
    const QString project = Project();
    if (recent) {
      TRecentFiles files;
      files.Add(FromQ(project));
      QVERIFY(files.Store());
      if (recent == 2) {
        QFile::rename(project, env_->Path("db/Weg.ov"));
        if (given) QFile::rename(env_->Path("db/Weg.ov"), env_->Path("db/Neu.ov"));
      }
      userstore::Reset();
    }
    TDeskView w;
    env_->ReclaimPrompter();
    QStringList arguments;
    if (given) arguments << (recent == 2 ? env_->Path("db/Neu.ov") : project);
    w.Startup(arguments);
    QCOMPARE(Config != nullptr, open);
    if (help) QCOMPARE(OpenedAnchor(), QString());
    else QVERIFY(env_->opened.isEmpty());
    QVERIFY(env_->prompter.asked.empty());
    if (Config) Action(&w, "SchliessenItem")->trigger();
  }
};

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
