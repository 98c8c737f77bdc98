// The start of a program with no database to open: the start window over
// the empty main window, its sample (the user's copy of the installed one,
// made on first use) and its new database (proposed in the documents
// folder); a database opened before opens instead. A GEDCOM file given
// asks for the database, then shows the import window for it. Driven with
// clicks on the windows' buttons.
#include <QtTest>

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <optional>

#include "core/Configuration.h"
#include "core/RecentFiles.h"
#include "core/UserStore.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/desk/DeskView.h"
#include "ui/exchange/GedForm.h"
#include "ui/widgets/FileChooser.h"

using namespace uitest;

namespace {

// Every file below dir with its bytes: what a copy must leave as it was.
QMap<QString, QByteArray> Contents(const QString& dir) {
  QMap<QString, QByteArray> files;
  QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) files[QDir(dir).relativeFilePath(path)] = f.readAll();
  }
  return files;
}

}  // namespace

class StartWindowTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  QByteArray home_, dataDir_;

  // The start window over the main window, or null.
  static QDialog* StartWindow(TDeskView& w) {
    auto* start = w.findChild<QDialog*>(QStringLiteral("StartDlg"));
    return start && start->isVisible() ? start : nullptr;
  }

  bool Started(TDeskView& w, const QStringList& arguments = {}) {
    env_->ReclaimPrompter();
    w.resize(1000, 700);
    w.show();
    if (!QTest::qWaitForWindowActive(&w)) return false;
    w.Startup(arguments);
    return true;
  }

 private slots:
  void init() {
    env_.emplace();
    home_ = qgetenv("HOME");
    dataDir_ = qgetenv("ORVELIN_DATA_DIR");
    qputenv("HOME", env_->Path("home").toUtf8());
    QDir().mkpath(env_->Path("home"));
    // The installed data: a sample database of its own.
    qputenv("ORVELIN_DATA_DIR", env_->Path("share/orvelin").toUtf8());
    MakeDatabase(env_->Path("share/orvelin/sample"), "[Allgemein]\r\nTitel=Beispielfamilie\r\n", "Orvelin.ov");
  }
  void cleanup() {
    env_.reset();
    qputenv("HOME", home_);
    if (dataDir_.isNull()) qunsetenv("ORVELIN_DATA_DIR");
    else qputenv("ORVELIN_DATA_DIR", dataDir_);
  }

  void sampleOpensTheUsersCopy() {
    const auto installed = Contents(env_->Path("share/orvelin/sample"));
    QVERIFY(installed.contains("Orvelin.ov"));
    TDeskView w;
    QVERIFY(Started(w));
    QVERIFY(!Config);
    QDialog* start = StartWindow(w);
    QVERIFY(start);
    QCOMPARE(start->windowTitle(), QStringLiteral("Willkommen bei Orvelin"));
    QCOMPARE(Child<QPushButton>(start, "BeispielBtn")->text(), QStringLiteral("&Beispieldatenbank öffnen"));
    QCOMPARE(Child<QPushButton>(start, "NeuBtn")->text(), QStringLiteral("&Neue Datenbank..."));

    ClickOn(Child<QPushButton>(start, "BeispielBtn"));
    QTRY_VERIFY(!StartWindow(w));
    QVERIFY(Config);
    // No user-dirs.dirs: the documents folder is the home directory.
    const QString copy = env_->Path("home/Orvelin/Beispielfamilie/Orvelin.ov");
    QCOMPARE(QString::fromStdString(Config->ConfigFileName), copy);
    QVERIFY(w.close());
    QCOMPARE(Contents(env_->Path("share/orvelin/sample")), installed);

    // The next start opens the copy as the database opened last.
    userstore::Reset();
    TDeskView again;
    QVERIFY(Started(again));
    QVERIFY(Config);
    QCOMPARE(QString::fromStdString(Config->ConfigFileName), copy);
    QVERIFY(!StartWindow(again));
    QVERIFY(again.close());
  }

  void newDatabaseProposedInTheDocumentsFolder() {
    QDir().mkpath(env_->Path("config"));
    QFile dirs(env_->Path("config/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    dirs.close();
    TDeskView w;
    QVERIFY(Started(w));
    QDialog* start = StartWindow(w);
    QVERIFY(start);

    TDialogScript script;
    QString proposed;
    script.steps["NewDbDlg2"] = [&](QDialog& d) {
      QVERIFY(Child<QLineEdit>(&d, "NameEdit")->hasFocus());
      KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
      TypeIntoFocus("Familie Huber");
      ClickOn(Child<QPushButton>(&d, "Weiter1Btn"));
      proposed = Child<QLineEdit>(&d, "VerzeichnisEdit")->text();
      ClickOn(Child<QPushButton>(&d, "Abbrechen2Btn"));
    };
    ClickOn(Child<QPushButton>(start, "NeuBtn"));
    QTRY_COMPARE(script.seen, QStringList{"NewDbDlg2"});
    QCOMPARE(proposed, env_->Path("home/Dokumente/Orvelin/Familie Huber"));
    QVERIFY(!StartWindow(w));
    QVERIFY(!Config);
  }

  void closedStartWindowLeavesTheEmptyFrame() {
    TDeskView w;
    QVERIFY(Started(w));
    QDialog* start = StartWindow(w);
    QVERIFY(start);
    ClickOn(Child<QPushButton>(start, "SchliessenBtn"));
    QTRY_VERIFY(!StartWindow(w));
    QVERIFY(!Config);
    QVERIFY(!QDir(env_->Path("home/Orvelin")).exists());
  }

  // The main window carries the program's own icon, drawn from the SVG in
  // every size: the father's box blue, the mother's red, the corner clear.
  void mainWindowCarriesTheProgramsIcon() {
    TDeskView w;
    const QIcon icon = w.windowIcon();
    QVERIFY(!icon.isNull());
    const auto near = [](QColor a, QColor b) {
      return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
             std::abs(a.blue() - b.blue()) < 40 && a.alpha() > 200;
    };
    for (int size : {16, 32, 48, 256}) {
      const QImage image = icon.pixmap(size, size).toImage();
      QCOMPARE(image.width(), size);
      const auto at = [&](int x, int y) { return image.pixelColor(x * size / 256, y * size / 256); };
      QVERIFY2(near(at(78, 76), QColor(0x7f, 0xba, 0xf5)), qPrintable(QString::number(size)));
      QVERIFY2(near(at(178, 76), QColor(0xf5, 0x8f, 0x8f)), qPrintable(QString::number(size)));
      QCOMPARE(at(1, 1).alpha(), 0);
    }
  }

  void gedcomFileAsksForTheDatabaseThenShowsTheImport() {
    const QString project = MakeDatabase(env_->Path("db"), "[Allgemein]\r\nTitel=Ziel\r\n");
    {
      TRecentFiles recent;
      recent.Add(project.toStdString());
      QVERIFY(recent.Store());
    }
    userstore::Reset();
    const QString ged = env_->Path("Familie.ged");
    QFile f(ged);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("0 HEAD\r\n1 GEDC\r\n2 VERS 5.5\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Anna /Huber/\r\n0 TRLR\r\n");
    f.close();

    FileRequest asked;
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r;
      return project;
    });
    TDeskView w;
    QVERIFY(Started(w, {ged}));
    QCOMPARE(asked.title, QStringLiteral("Datenbank für den Import von Familie.ged wählen"));
    QCOMPARE(asked.fileName, QStringLiteral("Test.ov"));
    QVERIFY(Config);
    QCOMPARE(QString::fromStdString(Config->ConfigFileName), project);
    QVERIFY(!StartWindow(w));
    // The import window for the file given, in the database chosen.
    QMdiSubWindow* active = w.MdiArea()->activeSubWindow();
    QVERIFY(active);
    auto* form = qobject_cast<TGedForm*>(active->widget());
    QVERIFY(form);
    QCOMPARE(form->objectName(), QStringLiteral("GedImport"));
    QCOMPARE(form->FileName(), ged);
    QVERIFY(w.close());
  }
};

QTEST_MAIN(StartWindowTest)
#include "StartWindowTest.moc"
