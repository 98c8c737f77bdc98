// The GEDCOM 7.0 choice of the export window and GEDZIP archives through the
// export and import windows, driven by clicks as a user gives them.
#include <QtTest>

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <filesystem>
#include <fstream>

#include "core/Configuration.h"
#include "core/DisplaySettings.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "exchange/gedcom/GedcomReader.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/desk/DeskView.h"
#include "ui/exchange/GedExportForm.h"
#include "ui/exchange/GedImportForm.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/LongRun.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

// Collects each person's "Vorname Nachname" in id order, so a test can compare the whole table
// with one expected list.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  auto it = TPersonIterator::Create("id");
  for (auto p = it->first(); p; p = it->next()) names.push_back(p->Vorname + " " + p->Nachname);
  return names;
}

// Clicks the tab with this title on the window's page control.
void ClickTab(QWidget* form, const QString& title) {
  auto* pages = Child<QTabWidget>(form, "PageControl");
  QTabBar* bar = pages->tabBar();
  // Each tab whose text matches is clicked with the mouse. When none matches, the comparison below
  // fails and names the tab that is current.
  for (int i = 0; i < bar->count(); ++i)
    if (bar->tabText(i) == title) ClickOn(bar, Qt::LeftButton, bar->tabRect(i).center());
  QCOMPARE(pages->tabText(pages->currentIndex()), title);
}

}  // namespace

// Each test gets a fresh environment from init() and drops it in cleanup(); the main window is
// rebuilt whenever a test moves to another database directory.
class Ged7WindowsTest : public QObject {
  Q_OBJECT

 private:
  // Optional, so that every test builds its own environment and the previous one is gone before
  // the next starts.
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;

  QString Path(const QString& name) const { return env_->Path(name); }

  void Desk(const QString& dir) {
    // A second call first shuts the open database and window, so one test can write in one
    // database and read in another.
    if (desk_) Close();
    desk_ = std::make_unique<TDeskView>();
    // Shown, so that clicks land where a user would click.
    desk_->resize(1000, 760);
    desk_->show();
    QVERIFY2(QTest::qWaitForWindowExposed(desk_.get()), "the main window is not shown");
    // Taken back after the window is shown, so that questions asked during the start go to the
    // environment's prompter.
    env_->ReclaimPrompter();
    desk_->Startup({MakeDatabase(Path(dir), "[Allgemein]\r\n")});
  }

  void Close() {
    // Sub-windows close first and their events are settled before the database closes.
    // SchliessenItem is only triggered while a configuration is still loaded.
    for (QMdiSubWindow* sub : desk_->MdiArea()->subWindowList()) sub->close();
    Settle();
    if (Config) Action(desk_.get(), "SchliessenItem")->trigger();
    desk_.reset();
  }

  TGedExportForm* OpenExport(const QString& file) {
    // The chooser answers only a save request, with the given file. Right after the command it is
    // set to UnexpectedFileChoice, so any later file question is flagged.
    SetFileChooser([file](const FileRequest& r) -> std::optional<QString> {
      if (r.kind != FileRequestKind::Save) return std::nullopt;
      return file;
    });
    Action(desk_.get(), "GedcomSchreibenItem")->trigger();
    SetFileChooser(UnexpectedFileChoice);
    return OpenForm<TGedExportForm>(*desk_);
  }

  TGedImportForm* OpenImport(const QString& file) {
    SetFileChooser([file](const FileRequest& r) -> std::optional<QString> {
      if (r.kind != FileRequestKind::Open) return std::nullopt;
      return file;
    });
    Action(desk_.get(), "GedcomEinlesenItem")->trigger();
    SetFileChooser(UnexpectedFileChoice);
    TGedImportForm* form = OpenForm<TGedImportForm>(*desk_);
    // Waits up to 20000 ms for the reading; a timeout only warns, and the test's own checks on the
    // window then fail.
    if (form && !QTest::qWaitFor([form] { return form->ReadDone(); }, 20000))
      qWarning("the import window did not finish reading its file");
    return form;
  }

 private slots:
  void init() { env_.emplace(); }
  void cleanup() {
    if (desk_) Close();
    env_.reset();
  }

  void sevenChosenInTheExportWindowWritesSeven() {
    Desk("db");
    AddPerson("Anna", "Berg");
    TGedExportForm* form = OpenExport(Path("aus.ged"));
    QVERIFY(form);
    ClickTab(form, QStringLiteral("Optionen"));
    auto* seven = Child<QRadioButton>(form, "Version70");
    // 5.5 is the default, and with it the character set can still be chosen.
    QVERIFY(Child<QRadioButton>(form, "Version55")->isChecked());
    QVERIFY(Child<QGroupBox>(form, "Zeichensatz")->isEnabled());
    ClickOn(seven);
    QVERIFY(seven->isChecked());
    // 7.0 is UTF-8 whatever the character set says.
    QVERIFY(!Child<QGroupBox>(form, "Zeichensatz")->isEnabled());
    ClickOn(Child<QPushButton>(form, "StartBtn"));
    // Start has returned and no long run is left, so the file is complete before it is read back.
    QVERIFY(!TLongRun::Active());
    TGedReader reader(FromQ(Path("aus.ged")));
    TGedRecord head;
    QVERIFY(reader.Next(head));
    QCOMPARE(head.Child("GEDC")->ChildValue("VERS"), std::string("7.0"));
    // A 7.0 head carries no CHAR line.
    QVERIFY(!head.Child("CHAR"));
  }

  void archiveWrittenAndReadThroughTheWindows() {
    Desk("quelle");
    const int anna = AddPerson("Anna", "Berg");
    // The media folder comes from this database's display settings; the picture is written there
    // with the four bytes "BILD".
    const std::string media = DisplaySettings().mediaDir;
    QVERIFY(!media.empty());
    std::filesystem::create_directories(media);
    std::ofstream(media + "anna.jpg", std::ios::binary) << "BILD";
    TMedia m;
    m.Id = anna;
    m.Title = "Anna";
    m.File = "anna.jpg";
    // The media row is tied to Anna through her person id, so the export has a file to put in the
    // archive.
    AhnenDB->insertMedia(m);

    // The ".gdz" name alone makes the window choose 7.0 and lock the version choice.
    TGedExportForm* out = OpenExport(Path("anna.gdz"));
    QVERIFY(out);
    ClickTab(out, QStringLiteral("Optionen"));
    // An archive holds 7.0 only.
    QVERIFY(Child<QRadioButton>(out, "Version70")->isChecked());
    QVERIFY(!Child<QGroupBox>(out, "Version")->isEnabled());
    ClickOn(Child<QPushButton>(out, "StartBtn"));
    QVERIFY(QFile::exists(Path("anna.gdz")));

    // A second database in another directory; its media folder must differ, or the copy checked
    // below would prove nothing.
    Desk("ziel");
    const std::string target = DisplaySettings().mediaDir;
    QVERIFY(target != media);
    TGedImportForm* in = OpenImport(Path("anna.gdz"));
    QVERIFY(in);
    ClickOn(Child<QPushButton>(in, "StartBtn"));
    QVERIFY(!TLongRun::Active());
    QCOMPARE(Names(), std::vector<std::string>{"Anna Berg"});
    std::ifstream copied(target + "anna.jpg", std::ios::binary);
    // The copied picture is read whole and must hold the same four bytes that were written.
    std::string bytes((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
    QCOMPARE(bytes, std::string("BILD"));
  }
};

QTEST_MAIN(Ged7WindowsTest)
#include "Ged7WindowsTest.moc"
