// The person limit of the ancestor chart set in its options dialog: the
// chart is filled generation by generation, so both sides of the near
// generations stay and the farthest one is cut, and the window says that
// the chart is incomplete.
#include <QtTest>

#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "db/AhnenDB.h"
#include "graphic/GraphicDoc.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "ui/graphic/GraphView.h"

using namespace uitest;

namespace {

// An ancestors chart of six generations, without the options dialog before it.
const QByteArray kProject =
    "[Allgemein]\r\nTitel=Grafik\r\n"
    "[GrafikOptionen]\r\nShowDialog=0\r\nBaumArt=1\r\nEhepartner=0\r\nFoto=0\r\nMinGenerationen=-6\r\n";

}  // namespace

class GraphLimitTest : public QObject, TDeskFixture {
  Q_OBJECT

 private:
  std::unique_ptr<TDeskView> desk_;

  int Add(int n, int vater, int mutter) {
    TPerson p;
    p.Vorname = "N" + std::to_string(n);
    p.Nachname = "Muster";
    p.Geschlecht = n % 2;
    p.Vater = vater;
    p.Mutter = mutter;
    AhnenDB->insert(p);
    return p.Id;
  }

  // Through "&Einstellungen...": the tab of the persons, the limit typed,
  // "&Verwenden".
  void SetLimit(TGraphView* view, int limit) {
    bool shown = false;
    SetDialogRunner([&](QDialog& d) -> int {
      shown = true;
      d.show();
      if (!QTest::qWaitForWindowExposed(&d)) return QDialog::Rejected;
      QTabBar* tabs = Child<QTabWidget>(&d, "PageControl")->tabBar();
      int page = -1;
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QStringLiteral("Baumart/Personenauswahl")) page = i;
      if (page < 0) return QDialog::Rejected;
      ClickOn(tabs, Qt::LeftButton, tabs->tabRect(page).center());
      ClickOn(Child<QSpinBox>(&d, "MaxPersonenEdit"));
      KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
      TypeIntoFocus(QString::number(limit));
      ClickOn(Child<QPushButton>(&d, "VerwendenBtn"));
      return d.result();
    });
    ClickOn(Child<QPushButton>(view, "EinstellungenBtn"));
    QVERIFY(shown);
  }

 private slots:
  void init() {
    Init();
    desk_ = std::make_unique<TDeskView>();
    desk_->Startup({Project(kProject)});
    env_->ReclaimPrompter();
    desk_->resize(1400, 1000);
    desk_->show();
    QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
  }
  void cleanup() {
    desk_.reset();
    Cleanup();
  }

  void theLimitCutsTheFarthestGenerationAndIsReported() {
    // Six full generations: Kekulé number n has the parents 2n and 2n + 1.
    std::vector<int> id(64, 0);
    for (int n = 63; n >= 1; --n) id[n] = Add(n, n < 32 ? id[2 * n] : 0, n < 32 ? id[2 * n + 1] : 0);
    auto* view = qobject_cast<TGraphView*>(desk_->Views()->OpenView(vkGraph, desk_.get(), id[1]));
    QVERIFY(view);
    Settle();
    QCOMPARE(view->Doc().BoxCount(), 63);
    QVERIFY(env_->prompter.asked.empty());

    SetLimit(view, 20);
    QCOMPARE(view->Doc().BoxCount(), 20);
    QCOMPARE(Warning(), std::string("Die Ahnengrafik ist unvollständig: 20 Personen (Grenze 20)"));
    // Both parents and all four generations nearest the start person.
    for (int n = 1; n <= 15; ++n) QVERIFY2(view->Doc().FindBox(id[n]), ("Nr. " + std::to_string(n)).c_str());
    for (int n = 32; n < 64; ++n) QVERIFY2(!view->Doc().FindBox(id[n]), ("Nr. " + std::to_string(n)).c_str());
    // The mother's side is painted as well as the father's.
    const TGraphicElement* mother = view->Doc().FindBox(id[3]);
    QVERIFY(mother->Width > 0 && mother->Height > 0);
    QVERIFY(mother->Left != view->Doc().FindBox(id[2])->Left || mother->Top != view->Doc().FindBox(id[2])->Top);

    // A limit with room for all: the chart is whole again and nothing more is said.
    env_->prompter.asked.clear();
    SetLimit(view, 1000);
    QCOMPARE(view->Doc().BoxCount(), 63);
    QVERIFY(env_->prompter.asked.empty());
  }
};

QTEST_MAIN(GraphLimitTest)
#include "GraphLimitTest.moc"
