// The entries of a marriage (an engagement ...) in the person view: both
// partners see them on the free-entry page, each row naming the partner;
// typed over and saved, the entry keeps its marriage, title and citations;
// its citation button shows the citations it has. Driven by clicks on the
// window and keys to the focused field.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "core/Sex.h"
#include "db/Citations.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/PersonViewTestSupport.h"
#include "tests/ui/support/UserInput.h"

using namespace pvtest;
using uitest::ClickOn;
using uitest::KeyIntoFocus;
using uitest::TDialogScript;
using uitest::TypeIntoFocus;

namespace {

// The free-entry page, chosen by a click on its tab.
void ClickDiversesTab(TPersonStdView* view) {
  auto* tabs = Child<QTabWidget>(view, "PageControl");
  ClickOn(tabs->tabBar(), Qt::LeftButton, tabs->tabBar()->tabRect(ppDiverses).center());
  QCOMPARE(tabs->currentIndex(), static_cast<int>(ppDiverses));
}

// The number of the row captioned so, or -1.
int RowCaptioned(TPersonStdView* view, const QString& caption) {
  for (int i = 0;; ++i) {
    auto* label = view->findChild<QLabel*>(QStringLiteral("DiversesLabel%1").arg(i));
    if (!label) return -1;
    if (label->text() == caption) return i;
  }
}

}  // namespace

class MarriageEntriesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void bothPartnersSeeAndEditTheMarriagesEntry() {
    TDatabase db;
    const int otto = NewPerson("Otto", "Muster", sexMale);
    const int eva = NewPerson("Eva", "Meier", sexFemale);
    TEheRec rec;
    rec.Mann = otto;
    rec.Frau = eva;
    rec.Verheiratet = true;
    AhnenDB->insertMarriage(rec);
    TDiverses engagement;
    engagement.Ehe = rec.Id;
    engagement.Title = "Verlobung";
    engagement.Text = "Bern";
    engagement.Datum = "1899.03.05";
    TCitation c;
    c.title = "Kirchenbuch Bern";
    c.page = "Verlobungen S. 3";
    c.quality = 2;
    engagement.Citations.push_back({TSourceField::EntryQuelle, {c}});
    AhnenDB->insertDiverses(engagement);

    TPersonStdView* view = OpenView(eva);
    ClickDiversesTab(view);
    const int row = RowCaptioned(view, QStringLiteral("Verlobung (Ehe mit Otto Muster)"));
    QVERIFY(row >= 0);
    auto* edit = Child<QLineEdit>(view, qPrintable(QStringLiteral("DiversesEdit%1").arg(row)));
    QCOMPARE(edit->text(), QStringLiteral("Bern"));

    // The citation button shows the entry's stored citation.
    TDialogScript script;
    QString page;
    script.steps["ZitateDlg"] = [&](QDialog& d) {
      page = Child<QLineEdit>(&d, "ZitatSeite")->text();
      ClickOn(Child<QPushButton>(&d, "AbbrechenBtn"));
    };
    ClickOn(Child<QToolButton>(view, qPrintable(QStringLiteral("DiversesZitate%1").arg(row))));
    QCOMPARE(script.seen, QStringList{"ZitateDlg"});
    QCOMPARE(page, QStringLiteral("Verlobungen S. 3"));

    ClickOn(edit);
    KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
    TypeIntoFocus(QStringLiteral("Basel"));
    ClickOn(Child<QPushButton>(view, "SaveBtn"));
    QVERIFY(!view->HasUnsavedChanges());
    Discard(view);

    const auto entries = AhnenDB->getMarriageEntries(rec.Id);
    QCOMPARE(entries->Count(), std::size_t{1});
    const TDiverses& stored = (*entries)[0];
    QCOMPARE(stored.Title, std::string("Verlobung"));
    QCOMPARE(stored.Text, std::string("Basel"));
    QCOMPARE(stored.Id, 0);
    QCOMPARE(stored.Datum, std::string("1899.03.05"));
    QCOMPARE(stored.Quelle, std::string("Kirchenbuch Bern: Verlobungen S. 3"));
    const auto cited = ReadCitations(*AhnenDB, EntrySource(0, stored.AutoInc));
    QCOMPARE(cited.size(), std::size_t{1});
    QCOMPARE(cited[0].quality, 2);
    QVERIFY(AhnenDB->getDiverse(*AhnenDB->getPerson(eva))->Empty());

    // The other partner sees it, naming her.
    view = OpenView(otto);
    ClickDiversesTab(view);
    const int his = RowCaptioned(view, QStringLiteral("Verlobung (Ehe mit Eva Meier)"));
    QVERIFY(his >= 0);
    QCOMPARE(Child<QLineEdit>(view, qPrintable(QStringLiteral("DiversesEdit%1").arg(his)))->text(),
             QStringLiteral("Basel"));
    Discard(view);
  }
};

QTEST_MAIN(MarriageEntriesWindowTest)
#include "MarriageEntriesWindowTest.moc"
