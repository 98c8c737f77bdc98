// The general settings dialog with the real main window: every control
// written by "&Speichern" to its own key of the project file (the file's
// lines compared), any single change enabling both buttons, "&Verwenden"
// writing nothing, the change log closed at once, the symbol font following
// the Jewish signs, the folder choice; and with person data views open, the
// read-only flag refused or the views made editable, and a new view opening
// on the default page chosen.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Configuration.h"
#include "core/DisplaySettings.h"
#include "core/GeneralSettings.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/tools/EinstellungenDlg.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/RComboBox.h"

using namespace uitest;

namespace {

// Reads the whole file. If the file cannot be opened it returns the marker "<fehlt>" instead of
// empty bytes, so a comparison against a missing file fails visibly.
QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// The lines of one section of the project file, in file order.
QStringList Section(const QString& path, const QString& name) {
  // Collects the lines of one section. Example: for name "Darstellung" and the text
  // "[Allgemein]\r\nTitel=Alt\r\n[Darstellung]\r\nNeueFenster=0\r\n", the result is
  // {"NeueFenster=0"}.
  QStringList out;
  bool in = false;
  // The bytes are decoded as Latin-1 and split on CRLF, the line ending used by every project text
  // that the tests pass to Start.
  for (const QString& line : QString::fromLatin1(FileBytes(path)).split("\r\n")) {
    // Every header line resets the flag, so only lines under a header that exactly matches
    // "[name]" are taken, up to the next header.
    if (line.startsWith('[')) {
      in = line == "[" + name + "]";
      continue;
    }
    // Empty pieces are dropped, such as the one after the final CRLF, so they never appear in the
    // compared lists.
    if (in && !line.isEmpty()) out << line;
  }
  return out;
}

}  // namespace

// Each private slot is one test. QtTest runs init before it and cleanup after it, so every test
// starts from a fresh environment, database and main window.
class EinstellungenTest : public QObject {
  Q_OBJECT

 private:
  // Kept in an optional so that init can build a new environment and cleanup can destroy it
  // explicitly, after the main window.
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;
  QString project_;

  // Requires init to have emplaced env_. The QVERIFY returns only from this helper, not from the
  // calling test, which then goes on even when no database was opened.
  void Start(const QByteArray& projectText) {
    project_ = MakeDatabase(env_->Path("db"), projectText);
    desk_ = std::make_unique<TDeskView>();
    env_->ReclaimPrompter();
    desk_->Startup({project_});
    QVERIFY(AhnenDB);
  }

  // Opens the dialog through the main window's menu action and returns the active window cast to
  // the dialog type. The result is null when the active window is something else.
  TEinstellungenDlg* OpenSettings() {
    Action(desk_.get(), "AllgemeineEinstellungenItem")->trigger();
    return qobject_cast<TEinstellungenDlg*>(desk_->Views()->ActiveWindow());
  }

  // A missing widget ends the whole test run through qFatal instead of failing one test, so
  // callers can use the result without checking it.
  template <class W>
  static W* Get(QWidget* dlg, const char* name) {
    W* w = dlg->findChild<W*>(QString::fromLatin1(name));
    if (!w) qFatal("kein %s", name);
    return w;
  }
  static QPushButton* Btn(QWidget* dlg, const char* name) { return Get<QPushButton>(dlg, name); }

  // Returns null when the opened view is not a person data view.
  TPersonStdView* OpenView(int id) {
    return qobject_cast<TPersonStdView*>(desk_->Views()->OpenView(vkPersonData, desk_.get(), id));
  }

 private slots:
  void init() { env_.emplace(); }
  // The main window is destroyed and its pending events are processed while the environment still
  // exists; only then is the environment reset.
  void cleanup() {
    desk_.reset();
    Settle();
    env_.reset();
  }

  void everySettingSavedToItsKey() {
    // In this project text, Options key 8 holds the tips flag: "8=False" is shown as an unchecked
    // TippsChbx and is written back as "8=True".
    Start(
        "[Allgemein]\r\nTitel=Alt\r\nUseStartPerson=1\r\nStartPerson=7\r\n"
        "[Darstellung]\r\nNeueFenster=0\r\n"
        "[DiversesRegister]\r\nTitel=Diverses\r\n0=Alt1\r\n1=Alt2\r\n2=Alt3\r\n"
        "[Options]\r\n8=False\r\n");
    TEinstellungenDlg* dlg = OpenSettings();
    QVERIFY(dlg);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Allgemeine Einstellungen"));
    // Before any change, both "&Speichern" and "&Verwenden" are disabled.
    QVERIFY(!Btn(dlg, "SpeichernBtn")->isEnabled());
    QVERIFY(!Btn(dlg, "VerwendenBtn")->isEnabled());
    // What the dialog shows.
    QCOMPARE(Get<QLineEdit>(dlg, "TitelEdit")->text(), QStringLiteral("Alt"));
    QVERIFY(!Get<QCheckBox>(dlg, "TippsChbx")->isChecked());
    QCOMPARE(Get<QLineEdit>(dlg, "DetailTrennzeichenEdit")->text(), QStringLiteral(":"));
    QCOMPARE(Get<QLineEdit>(dlg, "QuellenTrennzeichenEdit")->text(), QStringLiteral(";"));
    QCOMPARE(Get<QPlainTextEdit>(dlg, "DiversesListeMemo")->toPlainText(), QStringLiteral("Alt1\nAlt2\nAlt3"));
    // The start person controls are hidden, yet their keys come back unchanged in the saved
    // section further down.
    QVERIFY(Get<QCheckBox>(dlg, "StartPersonChbx")->isHidden());
    QVERIFY(Get<QSpinBox>(dlg, "StartPersonEdit")->isHidden());
    QVERIFY(Get<QCheckBox>(dlg, "AnsichtGrossChbx")->isHidden());
    QVERIFY(!Get<QCheckBox>(dlg, "AnsichtGrossChbx")->isEnabled());
    QCOMPARE(Get<QTabWidget>(dlg, "PageControl")->count(), 5);

    Get<QLineEdit>(dlg, "TitelEdit")->setText("Familie Meier");
    Get<QLineEdit>(dlg, "MediaDirEdit")->setText("/daten/bilder/");
    Get<QCheckBox>(dlg, "LogDBAktionenChbx")->setChecked(false);
    Get<QCheckBox>(dlg, "GrafikDialogChbx")->setChecked(false);
    Get<QCheckBox>(dlg, "WebDialogChbx")->setChecked(false);
    Get<QCheckBox>(dlg, "TippsChbx")->setChecked(true);
    // Index 4 comes back in the file as "StandardPersonenRegister=4".
    Get<QComboBox>(dlg, "StandardRegisterCombo")->setCurrentIndex(4);
    Get<QLineEdit>(dlg, "DiversesTitelEdit")->setText("Sonstiges");
    // The trailing newline makes no empty entry: the section ends up as exactly Titel, 0=Hof and
    // 1=Zunft. The old key 2=Alt3 is gone, not kept.
    Get<QPlainTextEdit>(dlg, "DiversesListeMemo")->setPlainText("Hof\nZunft\n");
    Get<QSpinBox>(dlg, "GenerationenEdit")->setValue(12);
    Get<QCheckBox>(dlg, "FamNameAutoChbx")->setChecked(false);
    Get<QCheckBox>(dlg, "FamNameBeideChbx")->setChecked(true);
    Get<QCheckBox>(dlg, "NachnameGrossChbx")->setChecked(true);
    Get<QCheckBox>(dlg, "DatumJahrChbx")->setChecked(true);
    Get<QCheckBox>(dlg, "MonatsnameChbx")->setChecked(true);
    Get<QLineEdit>(dlg, "DetailTrennzeichenEdit")->setText("/");
    Get<QLineEdit>(dlg, "QuellenTrennzeichenEdit")->setText("|");
    Get<QCheckBox>(dlg, "SpecialFontChbx")->setChecked(true);
    Btn(dlg, "SpeichernBtn")->click();
    Settle();
    // Saving closes the dialog; the Settle is needed before its absence can be checked.
    QVERIFY(!desk_->findChild<TEinstellungenDlg*>());

    // Keys of the file that the dialog does not edit keep their values;
    // the hidden start person controls keep theirs.
    QStringList general = Section(project_, "Allgemein");
    // Written at the opening: the helper lists were filled from the persons.
    QVERIFY(general.removeOne(QStringLiteral("HilfslistenErgaenzt=1")));
    // The unchecked WebDialogChbx becomes "ShowWebDialog=0". GrafikDialogChbx goes to its own
    // section as "ShowDialog=0".
    QCOMPARE(general, (QStringList{"Titel=Familie Meier", "UseStartPerson=1", "StartPerson=7", "ShowWebDialog=0",
                                   "ShowDruckDialog=1"}));
    QCOMPARE(Section(project_, "Verzeichnisse"), QStringList{"Media-Dir=/daten/bilder/"});
    QCOMPARE(Section(project_, "Darstellung"),
             (QStringList{"NeueFenster=0", "StandardPersonenRegister=4", "PersonenAnsichtGross=0", "JuedischeZeichen=0",
                          "SpecialFont=1", "MaxBaumGenerationen=12"}));
    QCOMPARE(Section(project_, "Datenbank"), (QStringList{"NurLesen=0", "LogDBAktionen=0"}));
    QCOMPARE(Section(project_, "Daten"),
             (QStringList{"AlternativDatum=0", "Monatsname=1", "FamNameAuto=0", "FamNameBeide=1", "FamNameListe=0",
                          "NachnameGross=1", "DatumJahr=1"}));
    QCOMPARE(Section(project_, "DiversesRegister"), (QStringList{"Titel=Sonstiges", "0=Hof", "1=Zunft"}));
    QCOMPARE(Section(project_, "GrafikOptionen"), QStringList{"ShowDialog=0"});
    const QStringList options = Section(project_, "Options");
    // The exact count catches option lines that were added or lost. The loop then checks the tips
    // flag, both separators (27 and 28), and key 7 with an empty value.
    QCOMPARE(options.size(), 61);
    for (const char* line : {"8=True", "27=/", "28=|", "7="}) QVERIFY2(options.contains(line), line);

    // Applied to the main window and the helpers of the whole program.
    QCOMPARE(desk_->windowTitle(), QStringLiteral("Orvelin 6.0.15 - Familie Meier"));
    // The typed folder already ends with a separator and is kept as it is. Compare the folder
    // choice test, where the separator is appended.
    QCOMPARE(DisplaySettings().mediaDir, std::string("/daten/bilder/"));
    QVERIFY(DisplaySettings().datumJahr);
    QVERIFY(DisplaySettings().nachnameGross);
    QCOMPARE(Config->GetOption(28, ";"), std::string("|"));
  }

  // Each row names one control. The test body changes it according to its widget type, so one body
  // covers line edits, check boxes, the spin box, the combo box and the memo.
  void anySingleChangeEnablesBothButtons_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Titel") << "TitelEdit";
    QTest::newRow("Media") << "MediaDirEdit";
    QTest::newRow("Kontrollkästchen") << "DatumJahrChbx";
    QTest::newRow("Nur lesen") << "NurLesenChbx";
    QTest::newRow("Tipps") << "TippsChbx";
    QTest::newRow("Quellentrennzeichen") << "QuellenTrennzeichenEdit";
    QTest::newRow("Detailtrennzeichen") << "DetailTrennzeichenEdit";
    QTest::newRow("Generationen") << "GenerationenEdit";
    QTest::newRow("Register") << "StandardRegisterCombo";
    QTest::newRow("Registertitel") << "DiversesTitelEdit";
    QTest::newRow("Felder") << "DiversesListeMemo";
  }
  // Only one of the casts below matches a given widget, so exactly one kind of edit is made per
  // row.
  void anySingleChangeEnablesBothButtons() {
    QFETCH(QString, control);
    Start("[Allgemein]\r\nTitel=Test\r\n");
    const QByteArray before = FileBytes(project_);
    TEinstellungenDlg* dlg = OpenSettings();
    QWidget* w = dlg->findChild<QWidget*>(control);
    QVERIFY(w);
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->click();
    // The line edit gets focus and the caret moves to the end before "x" is typed, so the edit
    // comes from real key input and the text differs from the old one.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      e->setFocus();
      QTest::keyClick(e, Qt::Key_End);
      QTest::keyClicks(e, "x");
    }
    if (auto* s = qobject_cast<QSpinBox*>(w)) s->stepDown();
    if (auto* b = qobject_cast<QComboBox*>(w)) b->setCurrentIndex(2);
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) QTest::keyClicks(m, "Hof");
    QVERIFY(Btn(dlg, "SpeichernBtn")->isEnabled());
    QVERIFY(Btn(dlg, "VerwendenBtn")->isEnabled());

    // "&Verwenden" takes the change over and writes nothing.
    const TGeneralSettings was = ReadGeneralSettings(*Config);
    Btn(dlg, "VerwendenBtn")->click();
    Settle();
    QVERIFY(!desk_->findChild<TEinstellungenDlg*>());
    QCOMPARE(FileBytes(project_), before);
    const TGeneralSettings now = ReadGeneralSettings(*Config);
    // The OR spans every field that any data row can touch, so the same check works whatever
    // control the row changed.
    const bool changed = was.titel != now.titel || was.mediaDir != now.mediaDir || was.datumJahr != now.datumJahr ||
                         was.nurLesen != now.nurLesen || was.tipps != now.tipps ||
                         was.sourceSeparator != now.sourceSeparator || was.detailSeparator != now.detailSeparator ||
                         was.maxBaumGenerationen != now.maxBaumGenerationen ||
                         was.standardRegister != now.standardRegister || was.diversesTitel != now.diversesTitel ||
                         was.diversesListe != now.diversesListe;
    QVERIFY(changed);
  }

  void cancelTakesNothingOver() {
    Start("[Allgemein]\r\nTitel=Test\r\n");
    TEinstellungenDlg* dlg = OpenSettings();
    Get<QLineEdit>(dlg, "TitelEdit")->setText("Anders");
    Get<QCheckBox>(dlg, "DatumJahrChbx")->setChecked(true);
    Btn(dlg, "AbbrechenBtn")->click();
    Settle();
    // After cancelling, the configuration keeps the title and date flag from the file, and the
    // window title is unchanged.
    QCOMPARE(Config->Titel, std::string("Test"));
    QVERIFY(!Config->DatumJahr);
    QCOMPARE(desk_->windowTitle(), QStringLiteral("Orvelin 6.0.15 - Test"));
  }

  void switchingTheChangeLogOffClosesItAtOnce() {
    Start("[Allgemein]\r\nTitel=Test\r\n");
    const int anna = AddPerson("Anna", "Meier");
    TEinstellungenDlg* dlg = OpenSettings();
    QVERIFY(Get<QCheckBox>(dlg, "LogDBAktionenChbx")->isChecked());
    Get<QCheckBox>(dlg, "LogDBAktionenChbx")->setChecked(false);
    // There is no Settle here: the configuration is already updated when click returns.
    Btn(dlg, "VerwendenBtn")->click();
    QVERIFY(!Config->LogDBAktionen);
    // The log is captured after the switch-off. The insertion and the deletion that follow must
    // leave it byte for byte the same.
    const QByteArray log = FileBytes(env_->Path("db/dbLog.txt"));
    AddPerson("Hans", "Huber");
    AhnenDB->DeletePersonWithRelations(anna);
    QCOMPARE(FileBytes(env_->Path("db/dbLog.txt")), log);
    // Anna's insertion, made before the switch-off, is in the log. The umlaut is the single byte
    // \xfc.
    QVERIFY(log.contains("Person eingef\xfcgt"));  // code page 1252
  }

  void jewishSignsCheckTheSymbolFont() {
    Start("[Allgemein]\r\nTitel=Test\r\n");
    TEinstellungenDlg* dlg = OpenSettings();
    QVERIFY(!Get<QCheckBox>(dlg, "SpecialFontChbx")->isChecked());
    Get<QCheckBox>(dlg, "JuedischChbx")->click();
    // Checking the Jewish signs sets the symbol font.
    QVERIFY(Get<QCheckBox>(dlg, "SpecialFontChbx")->isChecked());
    // Unchecking it again leaves the font alone.
    Get<QCheckBox>(dlg, "JuedischChbx")->click();
    QVERIFY(Get<QCheckBox>(dlg, "SpecialFontChbx")->isChecked());
  }

  void folderChoiceFillsTheMediaDirectory() {
    Start("[Allgemein]\r\nTitel=Test\r\n");
    FileRequest asked;
    // The stub records the request and returns a path without a trailing separator.
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r;
      return QStringLiteral("/daten/medien");
    });
    TEinstellungenDlg* dlg = OpenSettings();
    Btn(dlg, "AuswaehlenBtn")->click();
    QCOMPARE(asked.kind, FileRequestKind::Directory);
    QCOMPARE(asked.title, QStringLiteral("Wählen Sie bitte das Verzeichnis aus!"));
    QCOMPARE(Get<QLineEdit>(dlg, "MediaDirEdit")->text(), QStringLiteral("/daten/medien"));
    QVERIFY(Btn(dlg, "VerwendenBtn")->isEnabled());
    Btn(dlg, "VerwendenBtn")->click();
    // Applied: the separator added.
    QCOMPARE(Config->MediaDir, std::string("/daten/medien/"));
  }

  void oneSettingsWindowAtATime() {
    Start("[Allgemein]\r\nTitel=Test\r\n");
    TEinstellungenDlg* first = OpenSettings();
    QVERIFY(first);
    // A second trigger returns the same dialog, and only one window is open.
    QCOMPARE(OpenSettings(), first);
    QCOMPARE(OpenWindows(*desk_), 1);
  }

  // --- with person data views open -----------------------------------------------------------

  void readOnlyRefusedWhileAPersonViewIsOpen() {
    Start("[Allgemein]\r\nTitel=Test\r\n");
    TPersonStdView* view = OpenView(AddPerson("Anna", "Meier"));
    QVERIFY(view && !view->ReadOnly());
    TEinstellungenDlg* dlg = OpenSettings();
    Get<QCheckBox>(dlg, "NurLesenChbx")->setChecked(true);
    Btn(dlg, "SpeichernBtn")->click();
    // Saving with a person view open raises exactly one information prompt, and the read-only flag
    // is not taken over.
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Information);
    QCOMPARE(
        env_->prompter.asked[0].text,
        std::string("Nur-Lesen-Zugriffsschutz kann nur gesetzt werden, wenn keine Personenansichten mehr offen sind!"));
    QVERIFY(!Config->NurLesen);
    // The save still wrote the section, with NurLesen=0 next to the other key of the same section.
    QCOMPARE(Section(project_, "Datenbank"), (QStringList{"NurLesen=0", "LogDBAktionen=1"}));
    QVERIFY(!view->ReadOnly());
    QVERIFY(Action(desk_.get(), "NeuPersonItem")->isEnabled());
  }

  void readOnlySetWithoutViewsTurnsWritingCommandsOff() {
    Start("[Allgemein]\r\nTitel=Test\r\n");
    TEinstellungenDlg* dlg = OpenSettings();
    Get<QCheckBox>(dlg, "NurLesenChbx")->setChecked(true);
    Btn(dlg, "VerwendenBtn")->click();
    // With no person views open, the flag is set without any prompt.
    QVERIFY(env_->prompter.asked.empty());
    QVERIFY(Config->NurLesen);
    QVERIFY(!Action(desk_.get(), "NeuPersonItem")->isEnabled());
    // A person view opened now shows its person read-only.
    TPersonStdView* view = OpenView(AddPerson("Anna", "Meier"));
    QVERIFY(view && view->ReadOnly());
  }

  void clearingReadOnlyMakesTheOpenViewsEditable() {
    // The project starts read-only from its file, so both views open read-only, down to their
    // combo boxes.
    Start("[Allgemein]\r\nTitel=Test\r\n[Datenbank]\r\nNurLesen=1\r\n");
    TPersonStdView* anna = OpenView(AddPerson("Anna", "Meier"));
    TPersonStdView* hans = OpenView(AddPerson("Hans", "Huber"));
    QVERIFY(anna->ReadOnly() && hans->ReadOnly());
    QVERIFY(anna->findChild<TRComboBox*>("Vorname")->ReadOnly());
    QVERIFY(!Action(desk_.get(), "NeuPersonItem")->isEnabled());
    TEinstellungenDlg* dlg = OpenSettings();
    Get<QCheckBox>(dlg, "NurLesenChbx")->setChecked(false);
    // Clearing the flag through "&Verwenden" also switches the person views that are already open
    // to editable.
    Btn(dlg, "VerwendenBtn")->click();
    QVERIFY(!Config->NurLesen);
    QVERIFY(!anna->ReadOnly());
    QVERIFY(!hans->ReadOnly());
    // Its controls take input again.
    auto* vorname = anna->findChild<TRComboBox*>("Vorname");
    QVERIFY(vorname && !vorname->ReadOnly());
    QVERIFY(Action(desk_.get(), "NeuPersonItem")->isEnabled());
  }

  void aNewPersonViewOpensOnTheDefaultPageChosen() {
    Start("[Allgemein]\r\nTitel=Test\r\n");
    const int anna = AddPerson("Anna", "Meier");
    TPersonStdView* before = OpenView(anna);
    QCOMPARE(before->findChild<QTabWidget*>("PageControl")->currentIndex(), 0);
    // The view is closed and settled, so the later OpenView builds a new view that reads the new
    // default page.
    before->close();
    Settle();
    TEinstellungenDlg* dlg = OpenSettings();
    Get<QComboBox>(dlg, "StandardRegisterCombo")->setCurrentIndex(2);
    Get<QLineEdit>(dlg, "DiversesTitelEdit")->setText("Sonstiges");
    Btn(dlg, "VerwendenBtn")->click();
    Settle();
    TPersonStdView* after = OpenView(anna);
    auto* pages = after->findChild<QTabWidget*>("PageControl");
    // The new view opens on index 2, the page chosen in the dialog. Its last tab carries the title
    // set in DiversesTitelEdit.
    QCOMPARE(pages->currentIndex(), 2);
    QCOMPARE(pages->tabText(pages->count() - 1), QStringLiteral("Sonstiges"));
  }
};

// Generates main, which runs every private slot of the class, each one between init and cleanup.
QTEST_MAIN(EinstellungenTest)
#include "EinstellungenTest.moc"
