// Merging a duplicate pair from the duplicate search window in the real
// main window, by clicks: the pair chosen in the list, "Zusammenführen...",
// a field chosen in the side-by-side dialog, confirmed. Open person views,
// the favourites and the list follow; a pair the editing rules forbid is
// refused with its message and stays as it was.
#include <QtTest>

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/ToolWindows.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/analysis/DuplikatSuche.h"
#include "ui/analysis/DuplikatTree.h"
#include "ui/analysis/ZusammenfuehrenDlg.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/PersonStdView.h"
#include "ui/tools/FavoritenDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"

using namespace uitest;

namespace {

int Add(const char* first, const char* surname, int sex, const char* birth, int vater = 0, int mutter = 0) {
  TPersonDetail p;
  p.Vorname = first;
  p.Nachname = surname;
  p.Geschlecht = sex;
  p.Geburt = birth;
  p.Vater = vater;
  p.Mutter = mutter;
  AhnenDB->insert(p);
  return p.Id;
}

QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

QList<int> Ids(const QListWidget* list) {
  QList<int> ids;
  for (int row = 0; row < list->count(); ++row) ids << list->item(row)->data(Qt::UserRole).toInt();
  return ids;
}

}  // namespace

class MergeWindowTest : public QObject {
  Q_OBJECT

 private:
  std::optional<TTestEnvironment> env_;
  std::unique_ptr<TDeskView> desk_;

  // Opens the duplicate search by its menu command and runs the search by
  // its button.
  TDuplikatSuche* Search() {
    Action(desk_.get(), "DuplikatesucheItem")->trigger();
    TDuplikatSuche* search = DuplicateSearchWindow();
    if (!search) return nullptr;
    if (auto* sub = desk_->Views()->SubWindowOf(search)) sub->showMaximized();
    QTest::qWait(20);
    ClickOn(search->DuplikatStartBtn);
    return search;
  }
  void ClickPair(TDuplikatSuche* search, int k) {
    QTreeWidgetItem* pair = search->dupTree->topLevelItem(k);
    ClickOn(search->dupTree->viewport(), Qt::LeftButton, search->dupTree->visualItemRect(pair).center());
  }

 private slots:
  void init() {
    env_.emplace();
    desk_ = std::make_unique<TDeskView>();
    desk_->resize(1400, 1000);
    desk_->show();
    QVERIFY(QTest::qWaitForWindowActive(desk_.get()));
    // Johan Mayer (2) is a favourite before the database holds him.
    desk_->Startup({MakeDatabase(env_->Path("db"),
                                 "[Allgemein]\r\nTitel=Test\r\n[Favoriten]\r\nid0=2\r\nt0=Johan Mayer [2]\r\n"
                                 "ch0=False\r\n")});
    env_->ReclaimPrompter();
    QVERIFY(AhnenDB);
  }
  void cleanup() {
    SetDialogRunner({});
    desk_.reset();
    Settle();
    env_.reset();
  }

  void aChosenPairIsMergedByClicksWithOtherWindowsOpen() {
    // Johann Meier entered twice, the second time as Johan Mayer with his
    // wife, his son, his occupation and a picture.
    const int kept = Add("Johann", "Meier", sexMale, "1850.03.12");
    const int gone = Add("Johan", "Mayer", sexMale, "1850.03.12");
    QCOMPARE(gone, 2);
    const int eva = Add("Eva", "Roth", sexFemale, "1855.00.00");
    const int karl = Add("Karl", "Mayer", sexMale, "1880.00.00", gone, eva);
    TEheRec ehe;
    ehe.Mann = gone;
    ehe.Frau = eva;
    AhnenDB->insertMarriage(ehe);
    auto detail = AhnenDB->getPersonDetail(gone);
    detail->Beruf = "Bäcker";
    AhnenDB->update(*detail);
    TMedia bild;
    bild.Id = gone;
    bild.File = "mayer.jpg";
    AhnenDB->insertMedia(bild);

    // Other windows open: the person views of the one that goes and of his
    // son, and the favourites.
    TViewManager* views = desk_->Views();
    QVERIFY(views->OpenView(vkPersonData, desk_.get(), gone));
    auto* karlView = qobject_cast<TPersonStdView*>(views->OpenView(vkPersonData, desk_.get(), karl));
    QVERIFY(karlView);
    // His parents' page, chosen by its tab.
    QTabBar* tabs = karlView->findChild<QTabWidget*>("PageControl")->tabBar();
    ClickOn(tabs, Qt::LeftButton, tabs->tabRect(ppElternKinder).center());
    auto* fathers = karlView->findChild<QListWidget*>("vater");
    QVERIFY(fathers);
    QVERIFY(fathers->isVisible());
    QVERIFY(Texts(fathers).join("|").contains("Johan Mayer"));
    auto* favourites = Favoriten(*desk_)->findChild<QListWidget*>("FavoritenList");
    auto* history = Favoriten(*desk_)->findChild<QListWidget*>("VerlaufList");
    QCOMPARE(Ids(favourites), QList<int>{gone});
    QVERIFY(Ids(history).contains(gone));

    TDuplikatSuche* search = Search();
    QVERIFY(search);
    QCOMPARE(search->dupTree->topLevelItemCount(), 1);
    QCOMPARE(TDuplikatTree::IdOf(search->dupTree->topLevelItem(0)->child(1)), gone);
    QVERIFY(search->ZusammenfuehrenBtn->isVisible());
    QVERIFY(!search->ZusammenfuehrenBtn->isEnabled());  // nothing chosen yet
    ClickPair(search, 0);
    QVERIFY(search->ZusammenfuehrenBtn->isEnabled());

    QString info;
    bool defaultsRight = false, chosen = false;
    SetDialogRunner([&](QDialog& d) {
      auto* dialog = qobject_cast<TZusammenfuehrenDlg*>(&d);
      if (!dialog) return int(QDialog::Rejected);
      dialog->show();
      if (!QTest::qWaitForWindowExposed(dialog)) return int(QDialog::Rejected);
      info = dialog->findChild<QLabel*>("InfoLabel")->text();
      const auto radio = [&](const char* name) { return dialog->findChild<QRadioButton*>(name); };
      // The first person's values stay; its empty occupation is filled.
      defaultsRight = radio("Vorname1")->isChecked() && radio("Nachname1")->isChecked() &&
                      radio("Beruf2")->isChecked() && radio("Beruf1")->text() == "(leer)" &&
                      radio("Geburt1")->text() == "12.03.1850" && !radio("Tod1");
      // On its round mark: the button is wider than what takes a click.
      QRadioButton* mayer = radio("Nachname2");
      ClickOn(mayer, Qt::LeftButton, QPoint(8, mayer->height() / 2));
      chosen = mayer->isChecked() && !radio("Nachname1")->isChecked();
      ClickOn(dialog->findChild<QPushButton*>("ZusammenfuehrenBtn"));
      return dialog->result();
    });
    ClickOn(search->ZusammenfuehrenBtn);
    Settle();

    QCOMPARE(info, QStringLiteral("\"Johan Mayer (12.03.1850-) [2]\" wird mit \"Johann Meier (12.03.1850-) [1]\" "
                                  "zusammengeführt und danach gelöscht. Wählen Sie für jedes Feld den Wert, der "
                                  "bleiben soll; ein abweichender Wert bleibt als freier Eintrag erhalten. Die "
                                  "Quellenangaben und Kommentare beider Personen werden vereinigt, Ehen mit "
                                  "demselben Partner zu einer zusammengeführt. Eltern, "
                                  "Kinder, Ehen, weitere Beziehungen, Multimedia und freie Einträge gehen auf die "
                                  "bleibende Person über."));
    QVERIFY(defaultsRight);
    QVERIFY(chosen);
    QVERIFY(env_->prompter.asked.empty());
    // The tables: one person with the chosen name, the filled occupation,
    // the son, the marriage and the picture.
    QVERIFY(!AhnenDB->personExists(gone));
    const auto merged = AhnenDB->getPersonDetail(kept);
    QCOMPARE(QString::fromStdString(merged->Vorname), QStringLiteral("Johann"));
    QCOMPARE(QString::fromStdString(merged->Nachname), QStringLiteral("Mayer"));
    QCOMPARE(QString::fromStdString(merged->Beruf), QStringLiteral("Bäcker"));
    QCOMPARE(AhnenDB->getPerson(karl)->Vater, kept);
    QCOMPARE(AhnenDB->findMarriage(kept, eva), ehe.Id);
    QCOMPARE(AhnenDB->getMediae(*merged)->Count(), std::size_t{1});

    // The windows: the view of the one that went shows the kept one, the
    // son's view names his father anew, the favourites name the kept one,
    // and the pair left the list.
    QVERIFY(!views->FindPersonView(gone));
    QVERIFY(views->FindPersonView(kept));
    const QString keptText = ToQ(AhnenDB->personText(kept));
    QCOMPARE(Texts(fathers).size(), 1);
    QVERIFY2(Texts(fathers).front().contains(keptText), qPrintable(Texts(fathers).front()));
    QCOMPARE(Ids(favourites), QList<int>{kept});
    QCOMPARE(Texts(favourites), QStringList{keptText});
    QVERIFY(!Ids(history).contains(gone));
    QCOMPARE(search->dupTree->topLevelItemCount(), 0);
    // What was kept aside stands below: the names not chosen.
    QCOMPARE(search->message->text(), "Person [2] in " + keptText +
                                          " zusammengeführt.\n"
                                          "Abweichend, als freier Eintrag behalten: Vorname (abweichend): Johan\n"
                                          "Abweichend, als freier Eintrag behalten: Nachname (abweichend): Meier");
    QVERIFY(!search->ZusammenfuehrenBtn->isVisible());
  }

  void bothValuesOfATextFieldAreKeptByClicks() {
    // One man entered twice with two occupations and two comments.
    const int kept = Add("Johann", "Meier", sexMale, "1850.03.12");
    const int gone = Add("Johann", "Meier", sexMale, "1850.03.12");
    for (const auto& [id, beruf, kommentar] :
         {std::tuple{kept, "Bäcker", "Notiz-Alpha"}, std::tuple{gone, "Müller", "Notiz-Beta"}}) {
      auto p = AhnenDB->getPersonDetail(id);
      p->Beruf = beruf;
      p->Kommentar = {kommentar};
      AhnenDB->update(*p);
    }
    TDuplikatSuche* search = Search();
    QVERIFY(search);
    QCOMPARE(search->dupTree->topLevelItemCount(), 1);
    ClickPair(search, 0);

    bool offered = false, chosen = false;
    SetDialogRunner([&](QDialog& d) {
      auto* dialog = qobject_cast<TZusammenfuehrenDlg*>(&d);
      if (!dialog) return int(QDialog::Rejected);
      dialog->show();
      if (!QTest::qWaitForWindowExposed(dialog)) return int(QDialog::Rejected);
      const auto radio = [&](const char* name) { return dialog->findChild<QRadioButton*>(name); };
      // Text fields offer both, the comment has it chosen; a date never.
      offered = radio("BerufBeide") && radio("KommentarBeide") && radio("KommentarBeide")->isChecked() &&
                radio("Beruf1")->isChecked() && !radio("GeburtBeide") &&
                radio("BerufBeide")->text() == QStringLiteral("beide behalten");
      QRadioButton* both = radio("BerufBeide");
      // Six fields: all of them in view without scrolling.
      if (both->visibleRegion().isEmpty()) return int(QDialog::Rejected);
      ClickOn(both, Qt::LeftButton, QPoint(8, both->height() / 2));
      chosen = both->isChecked() && !radio("Beruf1")->isChecked() && !radio("Beruf2")->isChecked();
      ClickOn(dialog->findChild<QPushButton*>("ZusammenfuehrenBtn"));
      return dialog->result();
    });
    ClickOn(search->ZusammenfuehrenBtn);
    Settle();

    QVERIFY(offered);
    QVERIFY(chosen);
    QVERIFY(!AhnenDB->personExists(gone));
    const auto merged = AhnenDB->getPersonDetail(kept);
    QCOMPARE(QString::fromStdString(merged->Beruf), QStringLiteral("Bäcker / Müller"));
    QCOMPARE(merged->Kommentar,
             (std::vector<std::string>{"Notiz-Alpha", "--- Kommentar von Johann Meier [2] ---", "Notiz-Beta"}));
    QCOMPARE(AhnenDB->getDiverse(*merged)->Count(), std::size_t{0});
    QVERIFY2(search->message->text().endsWith("\nBeide Werte behalten in \"Beruf\", angefügt: Müller\n"
                                              "Beide Werte behalten in \"Kommentar\", angefügt: Notiz-Beta"),
             qPrintable(search->message->text()));
  }

  void aPairTheRulesForbidIsRefusedAndStays() {
    // Two Hans Muster of one birth date, sons of different fathers.
    const int otto = Add("Otto", "Muster", sexMale, "1820.00.00");
    const int paul = Add("Paul", "Muster", sexMale, "1822.00.00");
    const int a = Add("Hans", "Muster", sexMale, "1850.03.12", otto);
    const int b = Add("Hans", "Muster", sexMale, "1850.03.12", paul);
    TDuplikatSuche* search = Search();
    QVERIFY(search);
    QCOMPARE(search->dupTree->topLevelItemCount(), 1);
    // A person node of the pair chooses the pair as well.
    QTreeWidgetItem* second = search->dupTree->topLevelItem(0)->child(1);
    ClickOn(search->dupTree->viewport(), Qt::LeftButton, search->dupTree->visualItemRect(second).center());
    QVERIFY(search->ZusammenfuehrenBtn->isEnabled());
    int dialogs = 0;
    SetDialogRunner([&](QDialog&) { return ++dialogs, int(QDialog::Rejected); });
    ClickOn(search->ZusammenfuehrenBtn);
    QCOMPARE(dialogs, 0);
    QCOMPARE(env_->LastPrompt(),
             QStringLiteral("\"Hans Muster (12.03.1850-) [3]\" und \"Hans Muster (12.03.1850-) [4]\" "
                            "haben verschiedene Väter; zusammengeführt hätte die Person zwei "
                            "Väter. Führen Sie zuerst die Väter zusammen oder entfernen Sie "
                            "einen davon."));
    QVERIFY(AhnenDB->personExists(a) && AhnenDB->personExists(b));
    QCOMPARE(search->dupTree->topLevelItemCount(), 1);

    // Cancelled in the dialog, a pair that may be merged stays too.
    auto p = AhnenDB->getPerson(b);
    p->Vater = 0;
    AhnenDB->update(*p);
    ClickOn(search->ZusammenfuehrenBtn);
    QCOMPARE(dialogs, 1);
    QVERIFY(AhnenDB->personExists(a) && AhnenDB->personExists(b));
    QCOMPARE(search->dupTree->topLevelItemCount(), 1);
  }
};

QTEST_MAIN(MergeWindowTest)
#include "MergeWindowTest.moc"
