// The entries of the person data view besides the person itself: media
// files with their names, order and pictures, free-form entries, and the
// dialog that moves children between its two lists; also dragging over the
// tabs.
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <fstream>

#include "core/Sex.h"
#include "tests/ui/support/PersonViewTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/person/KinderZuordnenDlg.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/RImage.h"

using namespace pvtest;

namespace {

// Reads the media rows the database holds for one person. Only the Id of the throwaway TPerson is
// set, so the lookup is keyed by that id alone and never goes through an open view.
std::unique_ptr<TMediae> StoredMedia(int id) {
  TPerson p;
  p.Id = id;
  return AhnenDB->getMediae(p);
}

// Inserts one media row straight into the database, before any view is opened, and returns the
// AutoInc that insertMedia left in the record. One test compares that value with the stored rows
// after a reorder.
int AddMedia(int id, const std::string& title, const std::string& file) {
  TMedia m;
  m.Id = id;
  m.Title = title;
  m.File = file;
  AhnenDB->insertMedia(m);
  return m.AutoInc;
}

// Emitting aboutToShow first lets the view update the visibility and enabled state of its actions,
// as it does before a real popup. The QVERIFY records a failure for a hidden or disabled action
// instead of triggering it regardless.
void TriggerMenu(TPersonStdView* view, const char* action) {
  emit view->ContextMenu()->aboutToShow();
  QAction* a = Child<QAction>(view, action);
  QVERIFY(a && a->isVisible() && a->isEnabled());
  a->trigger();
}

}  // namespace

// Each private slot runs as one test function. A slot with a _data twin runs once per row of that
// table.
class PersonEntriesTest : public QObject {
  Q_OBJECT

 private slots:
  // A new media row gets an empty grid row and gives focus to its title field. Because the chosen
  // file lies inside the media directory, only its bare name is kept. The database is reopened
  // before the read, so the check covers the written row and not state held in memory.
  void newMediaEntryIsStoredRelativeToTheMediaDirectory() {
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = db.dir.filePath("media/anna.jpg");
    QVERIFY(picture.save(file, "JPG"));
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppMedia);
    TriggerMenu(view, "NeuMenu");
    auto* grid = Child<QTableWidget>(view, "MediaGrid");
    QCOMPARE(grid->rowCount(), 1);
    QVERIFY(Child<QLineEdit>(view, "MediaTitle")->hasFocus());
    QTest::keyClicks(Child<QLineEdit>(view, "MediaTitle"), "Portrait");
    FileRequest asked;
    // The chooser replacement records the request (title, start directory, filter) and answers
    // with the saved picture, as if the user had picked it.
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r;
      return file;
    });
    QTest::mouseClick(Child<QPushButton>(view, "MediaSuchen"), Qt::LeftButton);
    // The dialog title carries the person's display form with its id. For id 1 that is "Anna Meier
    // (-) [1]" inside the quotes.
    QCOMPARE(asked.title, QStringLiteral("Bild für \"Anna Meier (-) [%1]\"auswählen").arg(id));
    QCOMPARE(asked.directory, ToQ(Config->MediaDir));
    QVERIFY(asked.filter.startsWith("Multimedia ("));
    QCOMPARE(Child<QLineEdit>(view, "MediaFilename")->text(), QStringLiteral("anna.jpg"));
    // Column 1 holds the kind derived from the file's extension, so a .jpg shows as "Bild".
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Bild"));
    // The picture widget holds the decoded image, so its size matches the 40x20 image saved above.
    QCOMPARE(Child<TRImage>(view, "Foto")->Picture().size(), QSize(40, 20));
    QVERIFY(Child<TRImage>(view, "Foto")->isVisible());
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    db.Reopen();
    const auto media = StoredMedia(id);
    QCOMPARE(media->Count(), std::size_t{1});
    QCOMPARE((*media)[0].Title, std::string("Portrait"));
    QCOMPARE((*media)[0].File, std::string("anna.jpg"));
  }

  // A database folder copied by hand whose project file an older version
  // wrote with the original's absolute media directory: "Suchen..." opens
  // the copy's own folder, and a file chosen there is stored by its name,
  // not by a path back into the original.
  void aCopiedDatabaseLinksIntoItsOwnMediaFolder() {
    // The original folder needs only a project file and an old media file. The copy's settings
    // keep pointing at this folder's absolute media path.
    QTemporaryDir original;
    QVERIFY(QDir(original.path()).mkpath("media"));
    const std::string originalMedia = FromQ(original.path()) + "/media/";
    std::ofstream(FromQ(original.filePath("Test.ov"))) << "[Allgemein]\r\n";
    std::ofstream(FromQ(original.filePath("media/alt.jpg"))) << "alt";
    // Seeds Verzeichnisse/Media-Dir with the original's absolute path, as a copied project file
    // would hold it.
    TDatabase db({{"Verzeichnisse", "Media-Dir", originalMedia}});
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString file = db.dir.filePath("media/anna.jpg");
    QVERIFY(picture.save(file, "JPG"));
    // Reopening is where the absolute path pointing outside the copy is replaced. The next line
    // expects the copy's own media folder.
    db.Reopen();  // the copy as opened after copying, its media with it
    QCOMPARE(Config->MediaDir, db.Path() + "media/");

    const int id = NewPerson("Anna", "Meier", sexFemale);
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppMedia);
    TriggerMenu(view, "NeuMenu");
    FileRequest asked;
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r;
      return file;
    });
    QVERIFY(uitest::ClickOn(Child<QPushButton>(view, "MediaSuchen")));
    // The chooser starts in the copy's media folder, not in the original's, even though the
    // project file named the original.
    QCOMPARE(asked.directory, ToQ(db.Path() + "media/"));
    QCOMPARE(Child<QLineEdit>(view, "MediaFilename")->text(), QStringLiteral("anna.jpg"));
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    QCOMPARE((*StoredMedia(id))[0].File, std::string("anna.jpg"));
    // The next save of the settings keeps it relative, for the next copy.
    Config->SaveSettings();
    QFile project(db.project);
    QVERIFY(project.open(QIODevice::ReadOnly));
    // The raw bytes are searched so that the CRLF line ending of the project file is part of the
    // match.
    QVERIFY(project.readAll().contains("Media-Dir=media/\r\n"));
  }

  // A picture's name typed into its field shows the picture as soon as it
  // names a file, without choosing the row again; half a name is no error.
  void aPictureNamedByTypingShowsAtOnce() {
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(db.dir.filePath("media/anna.jpg"), "JPG"));
    // The row starts with an empty file name, so the picture widget is hidden until a name is
    // typed.
    AddMedia(id, "Portrait", "");
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppMedia);
    auto* foto = Child<TRImage>(view, "Foto");
    QVERIFY(!foto->isVisible());
    // "anna.jp" names no existing file. The picture stays hidden, and the empty prompt list
    // checked below shows no message was raised for it.
    TypeInto(Child<QLineEdit>(view, "MediaFilename"), "anna.jp");
    QVERIFY(!foto->isVisible());
    // Sends to whichever widget has focus, relying on the file name field still holding it after
    // TypeInto. The "g" completes the name of the saved picture.
    uitest::TypeIntoFocus("g");
    QVERIFY(foto->isVisible());
    QCOMPARE(foto->Picture().size(), QSize(40, 20));
    QCOMPARE(Child<QTableWidget>(view, "MediaGrid")->item(0, 1)->text(), QStringLiteral("Bild"));
    // An empty prompt list proves that the incomplete name raised no message box.
    QVERIFY(db.prompter.asked.empty());
    Discard(view);
  }

  // Pictures as cameras and phones write them are pictures, and the file
  // choice offers today's sound and video formats too.
  void todaysFormatsAreShownAndOffered() {
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    QImage picture(30, 50, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(db.dir.filePath("media/anna.png"), "PNG"));
    // Rows are inserted as sound, picture and video. The grid keeps that order and derives Ton,
    // Bild and Video from the .mp3, .png and .mp4 extensions.
    AddMedia(id, "Ton", "lied.mp3");
    AddMedia(id, "Portrait", "anna.png");
    AddMedia(id, "Film", "hochzeit.mp4");
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppMedia);
    auto* grid = Child<QTableWidget>(view, "MediaGrid");
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Ton"));
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("Bild"));
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("Video"));
    // Choosing row 1 loads the PNG, whose size is 30x50.
    grid->setCurrentCell(1, 0);
    QCOMPARE(Child<TRImage>(view, "Foto")->Picture().size(), QSize(30, 50));

    FileRequest asked;
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      asked = r;
      // Returning nullopt answers like a cancelled choice. Only the request is recorded.
      return std::nullopt;
    });
    QTest::mouseClick(Child<QPushButton>(view, "MediaSuchen"), Qt::LeftButton);
    // Splitting on ";;" gives five groups. Index 0 is the combined group, 1 pictures, 2 sound, 3
    // video, and 4 all files, as the checks below require.
    const QStringList filters = asked.filter.split(";;");
    QCOMPARE(filters.size(), 5);
    // Splits one group on spaces and parentheses, so a pattern must appear as a whole token. For
    // "X (*.png *.jpg)" the tokens include "*.png" and "*.jpg", so "*.jp" would not match.
    const auto offers = [&](int at, const char* pattern) {
      return filters[at].split(QRegularExpression("[ ()]")).contains(pattern);
    };
    // Older formats must still be in the combined first group.
    for (const char* old : {"*.BMP", "*.jif", "*.wav", "*.avi", "*.QTM"}) QVERIFY2(offers(0, old), old);
    // The match is case-sensitive, so both "*.png" and "*.PNG" are checked. Every picture pattern
    // must appear in the picture group and in the combined group.
    for (const char* p : {"*.png", "*.PNG", "*.jpeg", "*.tif", "*.webp"}) QVERIFY2(offers(1, p) && offers(0, p), p);
    // Sound patterns must not leak into the picture group before them. The next loop checks video
    // against sound the same way.
    for (const char* p : {"*.mp3", "*.ogg", "*.flac", "*.m4a"}) QVERIFY2(offers(2, p) && !offers(1, p), p);
    for (const char* p : {"*.mp4", "*.mkv", "*.webm", "*.mov"}) QVERIFY2(offers(3, p) && !offers(2, p), p);
    QVERIFY(filters[4] == "Alle (*)");
    Discard(view);
  }

  void tooLongMediaNameKeepsThePreviousName() {
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    AddMedia(id, "Brief", "brief.wav");
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppMedia);
    // 56 x's plus ".jpg" make 60 characters, one more than the 59 that the typing check below
    // shows is accepted.
    const std::string longName = std::string(56, 'x') + ".jpg";  // 60 characters
    SetFileChooser(
        [&](const FileRequest&) -> std::optional<QString> { return db.dir.filePath(ToQ("media/" + longName)); });
    QTest::mouseClick(Child<QPushButton>(view, "MediaSuchen"), Qt::LeftButton);
    // The message names the rejected file and the configured media directory, pointing the user to
    // keep the file there.
    const QString message = ToQ("Der Dateiname \"" + longName +
                                "\" ist zu lang und kann nicht gespeichert werden.\n\nLegen Sie die Mediadatei im "
                                "Multimediaverzeichnis \"" +
                                Config->MediaDir + "\" ab, dann wird der Dateiname korrekt gespeichert.");
    QCOMPARE(db.env.LastPrompt(), message);
    // The refused choice leaves the old name in place and marks nothing as changed.
    QCOMPARE(Child<QLineEdit>(view, "MediaFilename")->text(), QStringLiteral("brief.wav"));
    QVERIFY(!view->HasUnsavedChanges());

    // Typing the sixtieth character is refused the same way.
    auto* name = Child<QLineEdit>(view, "MediaFilename");
    // selectAll makes the first typed character replace the existing "brief.wav".
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QString(59, 'y'));
    QCOMPARE(name->text(), QString(59, 'y'));
    // The 60th keystroke is dropped, so the field keeps exactly 59 characters.
    QTest::keyClick(name, 'z');
    QCOMPARE(name->text(), QString(59, 'y'));
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    // The stored name is the full 59 characters, so the limit that applies on typing also holds on
    // saving.
    QCOMPARE(ToQ((*StoredMedia(id))[0].File), QString(59, 'y'));
  }

  void mediaOrderCanBeChanged() {
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    // The AutoInc of the first inserted row is kept for the check after the move.
    const int first = AddMedia(id, "Eins", "eins.wav");
    AddMedia(id, "Zwei", "zwei.avi");
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppMedia);
    auto* grid = Child<QTableWidget>(view, "MediaGrid");
    auto* up = Child<QToolButton>(view, "mediaAufBtn");
    auto* down = Child<QToolButton>(view, "mediaAbBtn");
    // With row 0 current, the up button is hidden and the down button shown. After the move the
    // current row follows the entry to row 1 and the buttons swap.
    QCOMPARE(grid->currentRow(), 0);
    QVERIFY(!up->isVisible());
    QVERIFY(down->isVisible());
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Ton"));
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(grid->currentRow(), 1);
    QVERIFY(up->isVisible());
    QVERIFY(!down->isVisible());
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Zwei"));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Video"));
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("eins.wav"));
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    const auto media = StoredMedia(id);
    // After the save, the first stored row still has the first row's AutoInc but holds the second
    // entry's title. The new order is therefore written into the existing rows by position rather
    // than by swapping their ids.
    QCOMPARE((*media)[0].AutoInc, first);
    QCOMPARE((*media)[0].Title, std::string("Zwei"));
    QCOMPARE((*media)[1].File, std::string("eins.wav"));
  }

  void mediaLinkIsDeletedAfterAsking() {
    TDatabase db;
    const int id = NewPerson("Anna", "Meier", sexFemale);
    AddMedia(id, "Brief", "brief.wav");
    TPersonStdView* view = OpenView(id);
    ShowPage(view, ppMedia);
    // Queues one Yes answer for the confirmation prompt.
    db.prompter.answers = {PromptAnswer::Yes};
    TriggerMenu(view, "LoeschenMenu");
    QCOMPARE(db.env.LastPrompt(),
             QStringLiteral("Soll die Verbindung zur Datei \"brief.wav (Brief)\" wirklich gelöscht "
                            "werden?"));
    // Deleting the only row empties the grid and disables the title field. The database row is
    // already gone without a save, as the StoredMedia check shows.
    QCOMPARE(Child<QTableWidget>(view, "MediaGrid")->rowCount(), 0);
    QVERIFY(!Child<QLineEdit>(view, "MediaTitle")->isEnabled());
    QVERIFY(StoredMedia(id)->Empty());
    Discard(view);
  }

  void freeFormEntriesAreStored() {
    // The settings rename the tab and fix two labelled rows. The stored entry with the title
    // "Hobby" matches neither, so it takes the next row, index 2.
    TDatabase db({{"DiversesRegister", "Titel", "Allerlei"},
                  {"DiversesRegister", "0", "Spitzname"},
                  {"DiversesRegister", "1", "Konfession"}});
    const int id = NewPerson("Anna", "Meier", sexFemale);
    TDiverses other;
    other.Id = id;
    other.Title = "Hobby";
    other.Text = "Geige";
    AhnenDB->insertDiverses(other);
    TPersonStdView* view = OpenView(id);
    QCOMPARE(Child<QTabWidget>(view, "PageControl")->tabText(ppDiverses), QStringLiteral("Allerlei"));
    ShowPage(view, ppDiverses);
    QCOMPARE(Child<QLabel>(view, "DiversesLabel0")->text(), QStringLiteral("Spitzname"));
    QCOMPARE(Child<QLabel>(view, "DiversesLabel1")->text(), QStringLiteral("Konfession"));
    QCOMPARE(Child<QLabel>(view, "DiversesLabel2")->text(), QStringLiteral("Hobby"));
    QCOMPARE(Child<QLineEdit>(view, "DiversesEdit2")->text(), QStringLiteral("Geige"));
    // Consecutive rows are laid out 45 pixels apart.
    QCOMPARE(Child<QLineEdit>(view, "DiversesEdit1")->y() - Child<QLineEdit>(view, "DiversesEdit0")->y(), 45);
    // The surrounding spaces are trimmed on save: "  Anni " is stored as "Anni".
    QTest::keyClicks(Child<QLineEdit>(view, "DiversesEdit0"), "  Anni ");
    QVERIFY(view->HasUnsavedChanges());
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    db.Reopen();
    TPerson p;
    p.Id = id;
    auto entries = AhnenDB->getDiverse(p);
    // Only two entries are stored. The fixed row 1 stays empty and produces no record.
    QCOMPARE(entries->Count(), std::size_t{2});
    std::map<std::string, std::string> byTitle;
    for (const auto& e : *entries) byTitle[e->Title] = e->Text;
    QCOMPARE(byTitle["Spitzname"], std::string("Anni"));
    QCOMPARE(byTitle["Hobby"], std::string("Geige"));

    // Emptying a row deletes its entry.
    view = OpenView(id);
    ShowPage(view, ppDiverses);
    auto* hobby = Child<QLineEdit>(view, "DiversesEdit2");
    QCOMPARE(hobby->text(), QStringLiteral("Geige"));
    hobby->clear();
    QVERIFY(view->SaveBtnClick());
    Discard(view);
    // Clearing the text and saving removes the record, leaving only the first fixed row's entry.
    entries = AhnenDB->getDiverse(p);
    QCOMPARE(entries->Count(), std::size_t{1});
    QCOMPARE((*entries)[0].Title, std::string("Spitzname"));
  }

  // Each row gives the left-list rows to mark, the button to click, the expected left and right
  // lists, and the left list's current row afterwards, where -1 means none.
  void childDialogMovesEntries_data() {
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<int>("keptRow");
    // Marking A and C moves them in reverse order, C before A, and leaves the current row at 0.
    QTest::newRow("markierte, umgekehrt")
        << QList<int>{0, 2} << "RechtsBtn" << QStringList{"B", "D"} << QStringList{"C", "A"} << 0;
    // Moving the last entry leaves the current row on the new last row, 2.
    QTest::newRow("letzte markiert") << QList<int>{3} << "RechtsBtn" << QStringList{"A", "B", "C"} << QStringList{"D"}
                                     << 2;
    // An empty mark list with AlleRechtsBtn moves everything, leaving no current row.
    QTest::newRow("alle") << QList<int>{} << "AlleRechtsBtn" << QStringList{} << QStringList{"A", "B", "C", "D"} << -1;
  }
  void childDialogMovesEntries() {
    QFETCH(QList<int>, marked);
    QFETCH(QString, button);
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(int, keptRow);
    // Four children with ids 1 to 4, named A to D in the same order.
    TKinderZuordnenDlg dlg(nullptr, "Text", {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
    auto* from = Child<QListWidget>(&dlg, "VerfuegbarList");
    auto* to = Child<QListWidget>(&dlg, "ZugeordnetList");
    // LinksBtn starts disabled because the right list is empty.
    QVERIFY(!Child<QPushButton>(&dlg, "LinksBtn")->isEnabled());
    for (int row : marked) from->item(row)->setSelected(true);
    QTest::mouseClick(Child<QPushButton>(&dlg, button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(Entries(from), left);
    QCOMPARE(Entries(to), right);
    QCOMPARE(from->currentRow(), keptRow);
    // RechtsBtn stays enabled only while something is left to move.
    QCOMPARE(Child<QPushButton>(&dlg, "RechtsBtn")->isEnabled(), !left.isEmpty());
    QVERIFY(Child<QPushButton>(&dlg, "AlleLinksBtn")->isEnabled());
    std::vector<int> expected;
    // Ids come from the names: "A" is 1 and "C" is 3. For the right list {"C","A"} AssignedIds
    // must therefore be {3,1}, following the right list's order.
    for (const QString& name : right) expected.push_back(name[0].unicode() - 'A' + 1);
    QCOMPARE(dlg.AssignedIds(), expected);
  }

  void draggingOverTheTabsOpensTheRelationPages() {
    TDatabase db;
    TPersonStdView* view = OpenView(NewPerson("Anna", "Meier", sexFemale));
    QTabBar* tabs = Child<QTabWidget>(view, "PageControl")->tabBar();
    // Builds drag data carrying person id 1.
    const std::unique_ptr<QMimeData> data = PersonMime({1});
    const auto moveOver = [&](int tab) {
      // The tab's centre is mapped into view coordinates, because the drag events are sent to the
      // view and not to the tab bar.
      const QPoint at = tabs->mapTo(view, tabs->tabRect(tab).center());
      QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view, &enter);
      QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view, &move);
    };
    moveOver(ppEhe);
    QCOMPARE(Child<QTabWidget>(view, "PageControl")->currentIndex(), int(ppEhe));
    moveOver(ppElternKinder);
    QCOMPARE(Child<QTabWidget>(view, "PageControl")->currentIndex(), int(ppElternKinder));
    // Hovering the media tab does not switch pages. The current index stays on the last relation
    // page.
    moveOver(ppMedia);
    QCOMPARE(Child<QTabWidget>(view, "PageControl")->currentIndex(), int(ppElternKinder));
    Discard(view);
  }
};

// Generates the main function that runs every slot. The .moc include supplies the meta-object code
// that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_MAIN(PersonEntriesTest)
#include "PersonEntriesTest.moc"
