// The main window's menus and tool bar: texts, shortcuts and object names,
// what is enabled with and without a database and with a read-only one,
// and the display switches that save their settings.

#include <QtTest>

#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <set>

#include "core/Configuration.h"
#include "core/IniFile.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/LongRun.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"

using namespace uitest;

// Each private slot below is run by QtTest as one test function, with init before it and cleanup
// after it, so every test builds its own TDeskView on a fresh fixture; the fixture is inherited
// privately for helpers such as Action, Enabled, Project and env_.
class DeskMenusTest : public QObject, private TDeskFixture {
  Q_OBJECT

 private slots:
  // Runs before every test function and every data row, so no state from an earlier row reaches
  // the next window.
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  // One row per command: its object name, the expected menu text with '&' before the mnemonic
  // letter, and the shortcut in portable text, where an empty string means the command has no key.
  void commandTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    // Texts with umlauts are UTF-8 bytes and are read with fromUtf8, while names and shortcuts are
    // plain ASCII; "&&" in a text is Qt's escaped literal ampersand, not a mnemonic.
    const char* const rows[][3] = {
        {"OeffnenItem", "&Oeffnen...", ""},
        {"NeuDBItem", "&Neu...", ""},
        {"InfoItem", "&Info", ""},
        {"DruckereinrichtungItem", "&Druckereinrichtung...", ""},
        {"ArchivSichernItem", "&Daten sichern...", ""},
        {"ArchivEinlesenItem", "&Daten einlesen...", ""},
        {"GedcomSchreibenItem", "&Datei schreiben...", ""},
        {"GedcomEinlesenItem", "&Datei einlesen...", ""},
        {"FokoExportItem", "&FOKO Export...", ""},
        {"TinyTafelExportItem", "&Tiny Tafel Export...", ""},
        {"TextdateiExportItem", "Te&xtdatei Export...", ""},
        {"ReparaturItem", "Reparatur...", ""},
        {"SchliessenItem", "&Schliessen", ""},
        {"BeendenItem", "&Beenden", ""},
        {"AusschneidenItem", "&Ausschneiden", "Ctrl+X"},
        {"KopierenItem", "&Kopieren", "Ctrl+C"},
        {"EinfuegenItem", "&Einfügen", "Ctrl+V"},
        {"LoeschenTextItem", "Lösc&hen", "Ctrl+Del"},
        {"AllesAuswaehlenItem", "Alles aus&wählen", ""},
        {"PersonendatenItem", "&Personendaten", "Ctrl+D"},
        {"VorfahrenbaumItem", "&Vorfahrenbaum", "Ctrl+O"},
        {"NachkommenbaumItem", "&Nachkommenbaum", "Ctrl+K"},
        {"AhnengrafikItem", "&Ahnengrafik", "Ctrl+G"},
        {"QuellenItem", "Quellen...", "Ctrl+Q"},
        {"StatistikItem", "&Statistik...", ""},
        {"AhnengrafikDateiItem", "Ahnengrafik&datei...", ""},
        {"VerwandtschaftsrechnerItem", "Verwandtschaftsrechner...", "Ctrl+R"},
        {"DuplikatesucheItem", "Duplikatesuche...", "Ctrl+P"},
        {"FavoritenItem", "Favoriten und &Verlauf", "Ctrl+H"},
        {"AusgewaehltePersonenItem", "Ausge&wählte Personen", "Ctrl+W"},
        {"HilfslisteNamenItem", "&Namen", ""},
        {"HilfslisteVornamenItem", "Vornamen", ""},
        {"HilfslisteOrteItem", "&Orte", ""},
        {"HilfslisteBerufeItem", "&Berufe", ""},
        {"HilfslisteReligionenItem", "&Religionen", ""},
        {"HilfslisteLaenderItem", "&Länder", ""},
        {"HilfslisteQuellenItem", "&Quellenangaben", ""},
        {"PlausibilitaetItem", "Plausibilitätsprüfung...", ""},
        {"DatenaenderungsprotokollItem", "Datenänderungsprotokoll", ""},
        {"SuchenItem", "&Suchen", "Ctrl+F"},
        {"ErweiterteSucheItem", "&Erweiterte Suche", "Ctrl+E"},
        {"NeuPersonItem", "&Neu", "Ctrl+N"},
        {"LoeschenPersonItem", "&Löschen", "Ctrl+L"},
        {"EheLoeschenItem", "&Ehe löschen", ""},
        {"AllgemeineEinstellungenItem", "&Allgemeine Einstellungen ...", ""},
        {"DruckEinstellungenItem", "&Druck Einstellungen ...", ""},
        {"GrafikEinstellungenItem", "Ahnen&grafik-Einstellungen ...", ""},
        {"SchluesselworteItem", "Schlüsselworte ...", ""},
        {"KomplexeSucheItem", "&Erweiterter Suchdialog als Standard", ""},
        {"NeueFensterItem", "&Neue Fenster benützen", ""},
        {"WerkzeugleisteItem", "&Werkzeugleiste ", ""},
        {"StatuszeileItem", "&Statuszeile", ""},
        {"HtmlKarteiblaetterItem", "Karteiblätter && Listen erzeugen...", ""},
        {"HtmlOrtsfamilienbuchItem", "Ortsfamilienbuch erzeugen ...", ""},
        {"HtmlVorfahrenlistenItem", "Vorfahrenlisten erzeugen ...", ""},
        {"HtmlAnzeigenItem", "HTML-Dateien &anzeigen...", ""},
        {"DruckKarteiblattItem", "&Karteiblatt...", ""},
        {"DruckLeeresKarteiblattItem", "&Leeres Karteiblatt...", ""},
        {"DruckPersonenlisteItem", "&Personenliste...", ""},
        {"DruckSpitzenahnenItem", "Spit&zenahnen...", ""},
        {"DruckVorfahrenlisteItem", "&Vorfahrenliste...", ""},
        {"DruckStammlinieItem", "&Stammlinie (Vaterlinie)...", ""},
        {"DruckNachkommenlisteItem", "&Nachkommenliste...", ""},
        {"DruckAdresslisteItem", "&Adressliste...", ""},
        {"DruckNamenlisteItem", "Na&menliste...", ""},
        {"DruckOrtslisteItem", "&Ortsliste...", ""},
        {"DruckOrtsfamilienbuchItem", "Ortsfamilien&buch...", ""},
        {"DruckFotoalbumItem", "&Fotoalbum...", ""},
        {"DruckKalenderItem", "Kalen&der...", ""},
        {"DruckGeburtenregisterItem", "Geburten-/Tauf&register...", ""},
        {"DruckEheregisterItem", "&Eheregister...", ""},
        {"DruckSterberegisterItem", "S&terbe-/Bestattungsregister...", ""},
        {"NebeneinanderItem", "&Nebeneinander anordnen", ""},
        {"UntereinanderItem", "&Untereinander anordnen", ""},
        {"UeberlappendItem", "Ueber&lappend anordnen", ""},
        {"NaechstesFensterItem", "Nä&chstes Fenster", ""},
        {"VorherigesFensterItem", "&Vorheriges Fenster", ""},
        {"SymboleAnordnenItem", "&Symbole anordnen", ""},
        {"FensterKopierenItem", "&Aktuelles Fenster in Zwischenablage kopieren", ""},
        {"FensterDruckenItem", "Aktuelles &Fenster drucken...", ""},
        {"AlleFensterSchliessenItem", "&Alle Fenster schliessen", ""},
        {"UebersichtItem", "&Uebersicht", "F1"},
        {"ProgramminfoItem", "Programminf&o ...", ""},
        {"LogFensterItem", "Protokollfenster", "Ctrl+Shift+D"},
    };
    // The row is named after the object name, so a failing row reports the command it belongs to.
    for (const auto& row : rows)
      QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]) << QString::fromLatin1(row[2]);
  }
  // Looks the action up by object name anywhere among the window's children, and QVERIFY2 stops
  // the row with that name before the null pointer would be used.
  void commandTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    TDeskView w;
    QAction* a = w.findChild<QAction*>(name);
    QVERIFY2(a, qPrintable(name));
    QCOMPARE(a->text(), text);
    // PortableText gives names such as "Ctrl+X" regardless of platform or locale, and an action
    // without a shortcut yields an empty string, which matches the rows with "".
    QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
  }

  // Compares each menu's entries in their shown order, so reordering or renaming fails the test
  // while added or removed separators do not, because they are skipped.
  void menusHoldTheirCommandsInOrder() {
    TDeskView w;
    const auto texts = [&](const char* menu) {
      QStringList t;
      for (QAction* a : w.findChild<QMenu*>(menu)->actions())
        if (!a->isSeparator()) t << a->text();
      return t;
    };
    QCOMPARE(texts("ArchivMenu"), (QStringList{"&Daten sichern...", "&Daten einlesen..."}));
    QCOMPARE(texts("GedcomMenu"), (QStringList{"&Datei schreiben...", "&Datei einlesen..."}));
    QCOMPARE(texts("PersonMenu"),
             (QStringList{"&Suchen", "&Erweiterte Suche", "&Neu", "&Löschen", "&Ehe löschen", "Neuer &Vater...",
                          "Neue &Mutter...", "Neues &Kind...", "Neuer &Partner...", "Vorhandene Person als K&ind...",
                          "Vorhandene Person als Elte&rnteil...", "Vorhandene Person als P&artner..."}));
    QCOMPARE(texts("HilfslistenMenu"),
             (QStringList{"&Namen", "Vornamen", "&Orte", "&Berufe", "&Religionen", "&Länder", "&Quellenangaben"}));
    QCOMPARE(texts("HilfeMenu"), (QStringList{"&Uebersicht", "Programminf&o ..."}));
    // The print commands open the print settings on their page first.
    QCOMPARE(Action(&w, "DruckOrtsfamilienbuchItem")->property("printPage").toInt(), 7);
    QCOMPARE(Action(&w, "DruckEheregisterItem")->property("printPage").toInt(), 5);
    // The helper-list commands carry the list file and the title as dynamic properties; an absent
    // property gives an empty string here and fails.
    QCOMPARE(Action(&w, "HilfslisteQuellenItem")->property("listFile").toString(), QStringLiteral("quelle.lst"));
    QCOMPARE(Action(&w, "HilfslisteLaenderItem")->property("listTitle").toString(), QStringLiteral("Länderliste"));
  }

  // A letter marked twice in one menu only moves between its entries.
  void thePrintMenuMarksEveryLetterOnce() {
    // Only the first '&' of each text is taken as its mark.
    TDeskView w;
    std::set<QChar> letters;
    for (QAction* a : w.findChild<QMenu*>("DruckenMenu")->actions()) {
      if (a->isSeparator()) continue;
      const qsizetype at = a->text().indexOf('&');
      // The mark must be followed by a letter; a trailing '&' or an entry without any mark fails
      // with that entry's text.
      QVERIFY2(at >= 0 && at + 1 < a->text().size(), qPrintable(a->text()));
      // Letters are lowercased, so 'D' and 'd' count as the same; insert reports false for a
      // letter already taken, which names the second entry using it.
      QVERIFY2(letters.insert(a->text().at(at + 1).toLower()).second, qPrintable(a->text()));
    }
    // Every entry adds exactly one letter, so 16 distinct letters also proves the menu has 16
    // entries: K, L, P, Z, V, S, N, A, M, O, B, F, D, R, E, T from Karteiblatt to Sterberegister.
    QCOMPARE(letters.size(), std::size_t{16});  // every entry of the menu
  }

  // Collects every shortcut of every action in the window, and a key string seen a second time
  // fails with the action that repeats it.
  void noKeyServesTwoCommands() {
    TDeskView w;
    std::set<QString> seen;
    for (QAction* a : w.findChildren<QAction*>()) {
      // The tool windows' own keys work only inside them.
      bool own = true;
      // Walks up the parent chain; an action with any TSuchenDlg ancestor is left out, and the
      // loop stops as soon as one is found.
      for (QObject* o = a; o && own; o = o->parent()) own = !qobject_cast<TSuchenDlg*>(o);
      if (!own) continue;
      // shortcuts() includes the secondary keys, so F2 and F3 are checked for clashes too, not
      // only the primary ones.
      for (const QKeySequence& key : a->shortcuts()) {
        const QString k = key.toString(QKeySequence::PortableText);
        QVERIFY2(seen.insert(k).second, qPrintable(k + " twice, at " + a->objectName()));
      }
    }
    // value(1) gives an empty QKeySequence when there is only one shortcut, so a missing second
    // key fails the comparison without an out-of-range access.
    QCOMPARE(Action(&w, "NeuPersonItem")->shortcuts().value(1), QKeySequence(Qt::Key_F2));
    QCOMPARE(Action(&w, "SuchenItem")->shortcuts().value(1), QKeySequence(Qt::Key_F3));
    // Ctrl+O belongs to the ancestor tree, not to the Open command.
    QVERIFY(Action(&w, "OeffnenItem")->shortcut().isEmpty());
  }

  // Checks the order of the buttons on the bar named Panel1, then each button's tooltip and that
  // it has an icon.
  void toolBarButtonsAndHints() {
    TDeskView w;
    QToolBar* bar = w.findChild<QToolBar*>("Panel1");
    QVERIFY(bar);
    const QStringList names{"SpeedButtonNeuP",      "SpeedButtonSuchen",    "SpeedButtonSuchenKomplex",
                            "SpeedButtonAuswahl",   "SpeedButtonVerwandt",  "SpeedButtonQuellen",
                            "SpeedButtonFavoriten", "SpeedButtonDuplikate", "SpeedButtonCut",
                            "SpeedButtonCopy",      "SpeedButtonPaste",     "SpeedButtonPerson",
                            "SpeedButtonVorf",      "SpeedButtonNachf",     "SpeedButtonGraph"};
    const QStringList hints{"Neuen Personeneintrag erstellen (F2)",
                            "Schnelle Personensuche (F3)",
                            "Erweiterte Personensuche",
                            "Personenauswahl",
                            "Verwandtschaftsrechner",
                            "Quellen",
                            "Favoriten und Verlauf",
                            "Duplikatesuche",
                            "Text ausschneiden",
                            "Text kopieren",
                            "Text einfügen",
                            "Personendaten",
                            "Vorfahrenbaum",
                            "Nachkommenbaum",
                            "Ahnengrafik"};
    QStringList order;
    // widgetForAction returns the widget the bar shows for an action, so the order compared is
    // that of the buttons as placed, without separators.
    for (QAction* a : bar->actions())
      if (!a->isSeparator()) order << bar->widgetForAction(a)->objectName();
    QCOMPARE(order, names);
    // names and hints are paired by index; both hold 15 entries, so a button added to one list
    // must be added to the other.
    for (int i = 0; i < names.size(); ++i) {
      auto* b = w.findChild<QToolButton*>(names[i]);
      QVERIFY2(b, qPrintable(names[i]));
      QCOMPARE(b->toolTip(), hints[i]);
      QVERIFY(!b->icon().isNull());
    }
  }

  // --- enabling -------------------------------------------------------------------

  void commandsFollowTheDatabase_data() {
    // project holds the raw project file text; an empty array means no database is opened in that
    // row.
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("writable");
    QTest::newRow("ohne Datenbank") << QByteArray() << false << false;
    // A file with only an [Allgemein] section opens writable, while NurLesen=1 under [Datenbank]
    // opens it read-only, so open and writable differ only in the third row.
    QTest::newRow("mit Datenbank") << QByteArray("[Allgemein]\r\n") << true << true;
    QTest::newRow("nur lesen") << QByteArray("[Datenbank]\r\nNurLesen=1\r\n") << true << false;
  }
  void commandsFollowTheDatabase() {
    QFETCH(QByteArray, project);
    QFETCH(bool, open);
    QFETCH(bool, writable);
    TDeskView w;
    env_->ReclaimPrompter();
    // Startup gets a one-element list with the path of a database made from that text; the row
    // without a database never calls it.
    if (!project.isEmpty()) w.Startup({Project(project)});
    // Config, the global configuration, is non-null exactly when a database is open, and the rest
    // of the test relies on that.
    QCOMPARE(Config != nullptr, open);

    // Commands that must work in every row, with or without a database.
    for (const char* name : {"OeffnenItem", "NeuDBItem", "BeendenItem", "HilfeMenu", "DatenbankMenu",
                             "DruckereinrichtungItem", "ReparaturItem", "UebersichtItem"})
      QVERIFY2(Enabled(w, name), name);
    // Commands and whole menus that are enabled exactly when a database is open, whether it is
    // writable or read-only.
    for (const char* name : {"InfoItem",
                             "SchliessenItem",
                             "GedcomMenu",
                             "GedcomSchreibenItem",
                             "FokoExportItem",
                             "TinyTafelExportItem",
                             "TextdateiExportItem",
                             "BearbeitenMenu",
                             "AnsichtMenu",
                             "PersonMenu",
                             "EinstellungenMenu",
                             "HtmlMenu",
                             "DruckenMenu",
                             "FensterMenu",
                             "DruckPersonenlisteItem",
                             "DruckSpitzenahnenItem",
                             "DruckVorfahrenlisteItem",
                             "DruckStammlinieItem",
                             "DruckNachkommenlisteItem",
                             "DruckKarteiblattItem",
                             "DruckLeeresKarteiblattItem",
                             "DruckAdresslisteItem",
                             "DruckNamenlisteItem",
                             "DruckOrtslisteItem",
                             "DruckOrtsfamilienbuchItem",
                             "DruckFotoalbumItem",
                             "DruckKalenderItem",
                             "DruckGeburtenregisterItem",
                             "DruckEheregisterItem",
                             "DruckSterberegisterItem",
                             "FavoritenItem",
                             "SpeedButtonFavoriten",
                             "StatistikItem"})
      QVERIFY2(Enabled(w, name) == open, name);
    // The program info stays available in all three rows.
    QVERIFY(Enabled(w, "ProgramminfoItem"));
    // What changes data: off without a database and when it is read-only.
    for (const char* name : {"NeuPersonItem", "SpeedButtonNeuP", "SchluesselworteItem", "GedcomEinlesenItem"})
      QVERIFY2(Enabled(w, name) == writable, name);
    // Without an active person data view there is nothing to delete.
    QVERIFY(!Enabled(w, "LoeschenPersonItem"));
    QVERIFY(!Enabled(w, "EheLoeschenItem"));
    // The sources, helper lists and settings need a database, also a read-only one.
    for (const char* name : {"QuellenItem", "SpeedButtonQuellen", "HilfslisteNamenItem", "HilfslisteReligionenItem",
                             "AllgemeineEinstellungenItem"})
      QVERIFY2(Enabled(w, name) == open, name);
    // Without an active child window there is no window to print.
    QVERIFY(!Enabled(w, "FensterDruckenItem"));
    // The archive commands close a database first and work without one.
    for (const char* name : {"ArchivSichernItem", "ArchivEinlesenItem"}) QVERIFY2(Enabled(w, name), name);
    // The search commands work; their menu and tool bar follow the database.
    for (const char* name : {"SuchenItem", "ErweiterteSucheItem", "SpeedButtonSuchen", "SpeedButtonSuchenKomplex"})
      QVERIFY2(Enabled(w, name), name);
    // The tool bar is hidden without a database, and its check item mirrors that state.
    QCOMPARE(w.findChild<QToolBar*>("Panel1")->isHidden(), !open);
    QCOMPARE(Action(&w, "WerkzeugleisteItem")->isChecked(), open);

    // Closing through the Schliessen command must bring back the no-database state: Config null,
    // person commands off and the tool bar hidden and unchecked.
    if (open) {
      Action(&w, "SchliessenItem")->trigger();
      QVERIFY(!Config);
      QVERIFY(!Enabled(w, "PersonMenu"));
      QVERIFY(!Enabled(w, "NeuPersonItem"));
      QVERIFY(w.findChild<QToolBar*>("Panel1")->isHidden());
      QVERIFY(!Action(&w, "WerkzeugleisteItem")->isChecked());
    }
  }

  // With a database open and no child window, a command is off only for a
  // reason of its own (nothing to act on).
  void noCommandIsLeftDisabledWithADatabaseOpen() {
    TDeskView w;
    w.show();
    // Opens a database from the default project text with no extra settings.
    w.Startup({Project()});
    QVERIFY(Config);
    // The view commands follow the view buttons, "&Bearbeiten" the focused
    // control of a child window; deleting and new relatives need a person
    // data view.
    const std::set<QString> forAReason = {
        "PersonendatenItem",       "VorfahrenbaumItem",     "NachkommenbaumItem",
        "AhnengrafikItem",         "AusschneidenItem",      "KopierenItem",
        "EinfuegenItem",           "LoeschenTextItem",      "AllesAuswaehlenItem",
        "LoeschenPersonItem",      "EheLoeschenItem",       "FensterDruckenItem",
        "NeuerVaterPersonItem",    "NeueMutterPersonItem",  "NeuesKindPersonItem",
        "NeuerPartnerPersonItem",  "KindWaehlenPersonItem", "ElternteilWaehlenPersonItem",
        "PartnerWaehlenPersonItem"};
    // all gathers disabled menus and every named command; each one still off at the end needs an
    // entry in forAReason.
    QList<QAction*> all;
    // std::function lets the lambda call itself for submenus, which a plain auto lambda could not
    // do.
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
      for (QAction* a : actions) {
        // A menu entry is added only when it is disabled, so a closed-off menu is reported under
        // its menu's name, and its items are always walked.
        if (a->menu()) {
          // A menu counts as a command of its own: it must open.
          if (!a->isEnabled()) all << a;
          collect(a->menu()->actions());
        } else if (!a->isSeparator() && !a->objectName().isEmpty()) {
          all << a;
        }
      }
    };
    // A command that appears both in a menu and on the tool bar is collected twice, so the count
    // checked below includes such repeats.
    collect(w.menuBar()->actions());
    collect(w.findChild<QToolBar*>("Panel1")->actions());
    // The lower bound keeps the test from passing with almost nothing collected, for example if
    // the bar or the menus were not found.
    QVERIFY2(all.size() > 80, qPrintable(QString::number(all.size())));
    QStringList unexplained;
    for (QAction* a : all) {
      // A menu's action is named after its QMenu, the same names that forAReason and the failure
      // list use.
      const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
      // Enabled entries pass, and entries whose names start with RecentFile or FensterListe are
      // skipped whatever their state.
      if (a->isEnabled() || name.startsWith("RecentFile") || name.startsWith("FensterListe")) continue;
      // A view button that is hidden is off with its menu item.
      if (name.startsWith("SpeedButton") && !a->isVisible()) continue;
      if (forAReason.count(name)) continue;
      unexplained << name;
    }
    // Joins the names, so one run reports every unexplained command at once.
    QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(", ")));
  }

  // Unlike the open case above, the [Darstellung] settings at 0 keep the tool bar and the status
  // bar hidden, and unchecked, even with a database open.
  void toolBarSettingHidesItWithTheDatabaseOpen() {
    TDeskView w;
    w.Startup({Project("[Darstellung]\r\nWerkzeugleiste=0\r\nStatuszeile=0\r\n")});
    QVERIFY(Config);
    QVERIFY(w.findChild<QToolBar*>("Panel1")->isHidden());
    QVERIFY(!Action(&w, "WerkzeugleisteItem")->isChecked());
    QVERIFY(w.statusBar()->isHidden());
    QVERIFY(!Action(&w, "StatuszeileItem")->isChecked());
  }

  // --- display switches --------------------------------------------------------------

  void displaySwitchesSaveTheirSetting_data() {
    // item is the action's object name, key its entry under [Darstellung], and before the check
    // state with a project file that has no [Darstellung] section.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("before");
    QTest::newRow("Neue Fenster") << "NeueFensterItem"
                                  << "NeueFenster" << true;
    QTest::newRow("Werkzeugleiste") << "WerkzeugleisteItem"
                                    << "Werkzeugleiste" << true;
    QTest::newRow("Statuszeile") << "StatuszeileItem"
                                 << "Statuszeile" << true;
    // The extended search switch starts off; the other three start on.
    QTest::newRow("Erweiterte Suche") << "KomplexeSucheItem"
                                      << "KomplexeSuche" << false;
  }
  void displaySwitchesSaveTheirSetting() {
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(bool, before);
    // The path is kept so the project file can be read back after the switch.
    const QString path = Project();
    TDeskView w;
    w.Startup({path});
    QAction* a = w.findChild<QAction*>(item);
    QCOMPARE(a->isChecked(), before);
    // Triggering a checkable action flips its check state and runs its handlers, which write the
    // setting to the project file.
    a->trigger();
    QCOMPARE(a->isChecked(), !before);
    // A new TIniFile reads the file as it is now; the default "-" tells a missing key apart from
    // "0" or "1".
    TIniFile ini(FromQ(path));
    // Example: Werkzeugleiste starts true, the trigger turns it off, so the file must hold "0";
    // KomplexeSuche starts false and must end as "1".
    QCOMPARE(ini.ReadString("Darstellung", FromQ(key), "-"), std::string(before ? "0" : "1"));
    // The bar's hidden state now equals before: shown at first, hidden after the switch.
    if (key == "Werkzeugleiste") QCOMPARE(w.findChild<QToolBar*>("Panel1")->isHidden(), before);
    if (key == "Statuszeile") QCOMPARE(w.statusBar()->isHidden(), before);
    // After switching the extended search on, the window reports it as the current search.
    if (key == "KomplexeSuche") QVERIFY(w.ExtendedSearchCurrent());
    // Turning off new windows also clears the flag in the loaded configuration, not only in the
    // file.
    if (key == "NeueFenster") QVERIFY(!Config->NeueFenster);
    // Only the display settings were written: the title stays as it was.
    QCOMPARE(ini.ReadString("Allgemein", "Titel", "-"), std::string("Test"));
  }
};

// QTEST_MAIN creates the application and runs all test slots; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(DeskMenusTest)
#include "DeskMenusTest.moc"
