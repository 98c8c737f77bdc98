// window_bench: drives the program's windows offscreen on a synthetic
// database (100,000 persons unless --persons says otherwise) by keys and
// clicks, as a user would, and times each step until the event loop has
// nothing left to do: the start to the first person view, the quick search
// per keystroke, a person view from a hit, each page, both trees and back,
// the relationship, the selection filled with all and sorted, the selection
// taken into a print window, a statistic.
// Run on demand; it prints figures and never fails on them.
//   window_bench [--persons N] [--keep DIR]
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>
#include <iostream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "ui/analysis/StatisticView.h"
#include "ui/analysis/Verwandtschaft.h"
#include "ui/base/FrameHooks.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/print/DruckListe.h"
#include "ui/search/SelectedPersons.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/SelectionControls.h"
#include "ui/widgets/SelectionListModel.h"

namespace {

// The processor time of the last timed step: on a loaded machine the wall
// clock says more of the load than of the step.
double lastCpuMs = 0;

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Line(const std::string& what, double ms, const std::string& target) {
  const std::string cpu = ms > 0 ? " [CPU " + std::to_string(static_cast<long>(lastCpuMs + 0.5)) + " ms]" : "";
  ::Line(what + cpu, ms, "ms", target, 64, 1);
}

// Until the event loop is idle: a zero timer fires once the queue (paints
// included) is through; twice, so that what the first round posted runs too.
void Idle() {
  for (int round = 0; round < 2; ++round) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

double Timed(const std::function<void()>& step) {
  const auto started = Clock::now();
  const double cpuStarted = CpuMs();
  step();
  Idle();
  lastCpuMs = CpuMs() - cpuStarted;
  return Millis(started);
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  if (to) QTest::keyClick(to, key, modifiers);
}

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-window-bench", nullptr, [&](TBenchRun& run) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const std::string project =
        SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); });

    TDeskView desk;
    desk.resize(1400, 1000);
    desk.show();
    desk.activateWindow();
    (void)QTest::qWaitForWindowActive(&desk);
    FrameHooks().tipOfTheDay = [](QWidget*) {};
    // Where the user never opened a database the start opens the help; on
    // a machine without a browser its box would wait for a click forever.
    TScriptedPrompter answered;
    SetPrompter(&answered);
    const double start = Timed([&] { desk.Startup({ToQ(project)}); });
    if (!AhnenDB) throw std::runtime_error("Die Datenbank ist nicht offen.");
    const int persons = AhnenDB->RecordCount(TableId::Person);
    std::cout << persons << " persons\n";
    Line("start to the first person view", start, "-");

    // The quick search: a surname typed letter by letter.
    Key(Qt::Key_F, Qt::ControlModifier);
    Idle();
    auto* search = desk.findChild<TSuchenSimpleDlg*>();
    if (!search) throw std::runtime_error("Keine Schnellsuche.");
    search->SuchAttr->setCurrentIndex(1);  // "Nachname"
    search->Suchtext->clear();
    search->Suchtext->setFocus();
    Idle();
    // Its first letters up to one the test keyboard has no key for (an umlaut).
    std::string surname = AhnenDB->getPerson(persons / 2)->Nachname;
    for (std::size_t i = 0; i < surname.size(); ++i)
      if (static_cast<unsigned char>(surname[i]) >= 0x80) surname.resize(i);
    for (std::size_t i = 0; i < std::min<std::size_t>(4, surname.size()); ++i) {
      const QString letter = ToQ(surname.substr(i, 1));
      const double ms = Timed([&] { QTest::keyClicks(search->Suchtext, letter); });
      Line("quick search, key '" + surname.substr(i, 1) + "' (" + std::to_string(search->PersonListBox->count()) +
               " hits)",
           ms, "<= 100 ms");
    }

    // A person view from the first hit.
    const std::size_t viewsBefore = desk.Views()->PersonViews().size();
    // A click, then the double click a quick second click gives.
    const auto doubleClickHit = [&](int row) {
      QListWidget* list = search->PersonListBox;
      const QPoint at = list->visualItemRect(list->item(row)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    const double fromHit = Timed([&] { doubleClickHit(0); });
    const bool newView = desk.Views()->PersonViews().size() > viewsBefore;
    Line(newView ? "person view from a hit" : "person view from a hit (the open view reused)", fromHit, "<= 100 ms");
    if (!newView) {
      // With no person view open, the hit makes one.
      for (TAhnenView* view : desk.Views()->PersonViews())
        if (QMdiSubWindow* sub = desk.Views()->SubWindowOf(view)) sub->close();
      Idle();
      search->activateWindow();
      Idle();
      const double fromHitNew = Timed([&] { doubleClickHit(1); });
      Line(std::string("person view from a hit (") +
               (desk.Views()->PersonViews().empty() ? "none opened" : "a new view") + ")",
           fromHitNew, "<= 100 ms");
    }

    // Each page of the view, with the main window active again.
    desk.activateWindow();
    Idle();
    if (TAhnenView* view = desk.Views()->PersonViews().empty() ? nullptr : desk.Views()->PersonViews().back()) {
      if (auto* pages = view->findChild<QTabWidget*>(QStringLiteral("PageControl"))) {
        for (int page = 1; page < pages->count(); ++page) {
          const double ms = Timed([&] {
            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, Qt::NoModifier, pages->tabBar()->tabRect(page).center());
          });
          Line("page " + FromQ(pages->tabText(page)), ms, "<= 100 ms");
        }
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, Qt::NoModifier, pages->tabBar()->tabRect(0).center());
        Idle();
      }
      if (auto* field = view->findChild<QWidget*>(QStringLiteral("Vorname")))
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
      Idle();
    }

    // Both trees, and back to the person data each time.
    Line("ancestor tree", Timed([] { Key(Qt::Key_O, Qt::ControlModifier); }), "<= 100 ms");
    Line("  back to the person data", Timed([] { Key(Qt::Key_D, Qt::ControlModifier); }), "<= 100 ms");
    Line("descendant tree", Timed([] { Key(Qt::Key_K, Qt::ControlModifier); }), "<= 100 ms");
    Line("  back to the person data", Timed([] { Key(Qt::Key_D, Qt::ControlModifier); }), "<= 100 ms");

    // The relationship of two persons far apart.
    Key(Qt::Key_R, Qt::ControlModifier);
    Idle();
    if (auto* relation = desk.findChild<TVerwandtschaft*>()) {
      for (int field = 0; field < 2; ++field) {
        QLineEdit* id = field == 0 ? relation->idPerson1 : relation->idPerson2;
        id->setFocus();
        id->clear();
        QTest::keyClicks(id, QString::number(field == 0 ? persons / 3 : persons / 3 + 7));
        QTest::keyClick(id, Qt::Key_Return);
        Idle();
      }
      Line("relationship", Timed([&] { Click(relation->calculateBtn); }), "<= 100 ms");
    }

    // The selection: all persons, then sorted by surname.
    desk.activateWindow();
    Key(Qt::Key_W, Qt::ControlModifier);
    Idle();
    // The key toggles: a window the last session left open has just closed.
    if (!SelectionWindow()) {
      Key(Qt::Key_W, Qt::ControlModifier);
      Idle();
    }
    if (TSelectedPersons* s = SelectionWindow()) {
      // On its mark: a wide radio button takes clicks on its mark and text only.
      QTest::mouseClick(s->AllPersons, Qt::LeftButton, Qt::NoModifier, QPoint(8, s->AllPersons->height() / 2));
      Line("selection filled with all", Timed([&] { Click(s->add); }), "<= 1000 ms (progress)");
      Line("  " + FromQ(s->info->text()), 0, "-");
      s->probandenSortierung->setCurrentIndex(1);  // "Nachname"
      Line("selection sorted by surname", Timed([&] { Click(s->SortBtn); }), "<= 1000 ms (progress)");
      s->probandenSortierung->setCurrentIndex(2);  // "Vorname"
      Line("selection sorted by first name", Timed([&] { Click(s->SortBtn); }), "<= 1000 ms (progress)");
    }

    // The person list's print window takes the whole selection, then again
    // (every person listed already).
    if (Config) Config->ShowDruckDialog = false;
    if (auto* command = desk.findChild<QAction*>(QStringLiteral("DruckPersonenlisteItem"))) command->trigger();
    Idle();
    if (auto* print = desk.findChild<TDruckListe*>()) {
      const double taken = Timed([&] { Click(print->AuswahlBtn); });
      Line("print list takes the selection (" + std::to_string(print->Entries->Count()) + " persons)", taken,
           "<= 1000 ms");
      Line("  the selection again, all listed", Timed([&] { Click(print->AuswahlBtn); }), "<= 1000 ms");
      print->close();
      Idle();
    }

    // A statistic over the whole database.
    // No key of its own: the menu's command.
    if (auto* command = desk.findChild<QAction*>(QStringLiteral("StatistikItem"))) command->trigger();
    Idle();
    if (auto* statistic = desk.findChild<TStatisticView*>()) {
      Line("statistic 'Sterbealter über Jahrzent'", Timed([&] { Click(statistic->BerechnenBtn); }),
           "<= 1000 ms (progress)");
    }

    desk.CloseCommand();
    Idle();
  });
}
