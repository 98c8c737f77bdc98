// The statistics window with the main window and real person data views:
// the command, the window's state at start, computing with "&Datenmenge",
// the start person dropped from a person view with the lineage choices,
// persons deleted elsewhere, and the printout onto pages and into a PDF
// (with the refusal of smoothed curves through many points).
#include <QtTest>

#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPrintDialog>
#include <QStatusBar>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "print/FixedPages.h"
#include "print/PagePrinter.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/RunStopper.h"
#include "ui/analysis/StatisticQtChart.h"
#include "ui/analysis/StatisticView.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Preview2.h"
#include "ui/person/PersonStdView.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/SelectionControls.h"

using namespace uitest;

namespace {

int Person(const char* vorname, int sex, int vater, int mutter, const char* geburt, const char* tod = "0000.00.00") {
  TPerson p;
  p.Vorname = vorname;
  p.Nachname = "Alt";
  p.Geschlecht = sex;
  p.Vater = vater;
  p.Mutter = mutter;
  p.Geburt = geburt;
  p.Tod = tod;
  AhnenDB->insert(p);
  return p.Id;
}

// Karl (died at 69) and Berta (74), married, with Carl (died at 1) and
// Dora (80); Dora's daughter Frieda (died at 30).
struct TFamily {
  int karl, berta, carl, dora, frieda;
};
TFamily Family() {
  TFamily f;
  f.karl = Person("Karl", sexMale, 0, 0, "1850.03.00", "1920.02.00");
  f.berta = Person("Berta", sexFemale, 0, 0, "1855.06.10", "1930.06.09");
  f.carl = Person("Carl", sexMale, f.karl, f.berta, "1880.06.01", "1882.01.01");
  f.dora = Person("Dora", sexFemale, f.karl, f.berta, "1882.11.15", "1962.11.15");
  f.frieda = Person("Frieda", sexFemale, 0, f.dora, "1905.11.02", "1935.11.02");
  TEheRec marriage;
  marriage.Mann = f.karl;
  marriage.Frau = f.berta;
  AhnenDB->insertMarriage(marriage);
  return f;
}

bool DropIds(QWidget* target, const std::vector<int>& ids) {
  const std::unique_ptr<QMimeData> data = PersonMime(ids);
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

TStatisticView* OpenStatistics(TDeskView& w) {
  const int before = static_cast<int>(w.findChildren<TStatisticView*>().size());
  Action(&w, "StatistikItem")->trigger();
  const QList<TStatisticView*> all = w.findChildren<TStatisticView*>();
  return all.size() == before + 1 ? all.last() : nullptr;
}

QList<double> Values(const TStatisticView* s, int series) {
  QList<double> out;
  for (double v : s->ChartData().series.at(static_cast<std::size_t>(series)).values) out << v;
  return out;
}

void ClickEntry(TStatisticView* s, int row) {
  QListWidget* list = s->StatistikListe;
  list->setCurrentRow(row);
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace

class StatisticViewTest : public QObject, private TDeskFixture {
  Q_OBJECT

 private slots:
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  void theCommandOpensAWindowInItsFirstState() {
    TDeskView w;
    env_->ReclaimPrompter();
    QVERIFY(!Enabled(w, "StatistikItem"));
    w.Startup({Project()});
    QVERIFY(Enabled(w, "StatistikItem"));
    TStatisticView* s = OpenStatistics(w);
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Statistik"));
    QCOMPARE(w.Views()->ActiveWindow(), s);
    QStringList entries;
    for (int i = 0; i < s->StatistikListe->count(); ++i) entries << s->StatistikListe->item(i)->text();
    QCOMPARE(entries, QStringList({"Sterbealter über Jahrzent", "Sterbealterverteilung", "Sterbealter (Durchschnitt)",
                                   "Geburten pro Jahrzent", "Geburten übers Jahr", "Kinder pro Familie",
                                   "Nachnamen (Häufigkeit)", "Vornamen (Häufigkeit)"}));
    QCOMPARE(s->StatistikListe->currentRow(), 0);
    QVERIFY(s->BerechnenBtn->isDefault());
    QVERIFY(!s->DatenmengeBtn->isEnabled());
    QVERIFY(!s->DruckenBtn->isEnabled());
    QVERIFY(!s->PdfBtn->isEnabled());
    QVERIFY(s->GesamtRadio->isChecked());
    QVERIFY(!s->VorfahrenRadio->isEnabled());
    QVERIFY(!s->NachkommenRadio->isEnabled());
    QCOMPARE(s->StartPerson->text(), QStringLiteral("(Bitte Startperson bestimmen)"));
    QCOMPARE(s->GeburtNach->Datum(), std::string("0000.01.01"));
    QCOMPARE(s->GeburtVor->Datum(), std::string("2999.12.31"));
    QVERIFY(s->Chart->isHidden());
    QVERIFY(!s->Statistic());
    // Several may be open.
    QVERIFY(OpenStatistics(w));
  }

  void computeAndSwitchToTheCounts() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    Family();
    TStatisticView* s = OpenStatistics(w);
    QVERIFY(s);
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QVERIFY(!s->Chart->isHidden());
    QVERIFY(s->DruckenBtn->isEnabled());
    QVERIFY(s->DatenmengeBtn->isEnabled());
    // Decades 1850 to 1900: Karl and Berta; Carl and Dora; Frieda.
    QCOMPARE(Values(s, 0), QList<double>({74, 0, 0, 80, 0, 30}));
    QCOMPARE(Values(s, 1), QList<double>({69, 0, 0, 1, 0, 0}));
    QCOMPARE(Values(s, 2), QList<double>({71.5, 0, 0, 40.5, 0, 30}));
    QChart* chart = s->Chart->chart();
    QCOMPARE(chart->series().size(), 1);  // one bar series of three sets
    QVERIFY(chart->title().startsWith("Durchschnittl. Sterbealter pro Jahrzent (Test)"));
    QVERIFY(chart->legend()->isVisible());

    QTest::mouseClick(s->DatenmengeBtn, Qt::LeftButton);
    QCOMPARE(s->DatenmengeBtn->text(), QStringLiteral("&Statistik"));
    QCOMPARE(Values(s, 2), QList<double>({2, 0, 0, 2, 0, 1}));
    QVERIFY(chart->title().contains("(Datenmenge)"));
    QTest::mouseClick(s->DatenmengeBtn, Qt::LeftButton);
    QCOMPARE(s->DatenmengeBtn->text(), QStringLiteral("&Datenmenge"));
    QCOMPARE(Values(s, 2), QList<double>({71.5, 0, 0, 40.5, 0, 30}));

    // Another entry: the counts button waits for the next computation.
    ClickEntry(s, 3);
    QVERIFY(!s->DatenmengeBtn->isEnabled());
    QTest::mouseDClick(s->StatistikListe->viewport(), Qt::LeftButton, Qt::NoModifier,
                       s->StatistikListe->visualItemRect(s->StatistikListe->item(3)).center());
    QCOMPARE(s->ChartData().labels, std::vector<std::string>({"1850-9", "1880-9", "1900-9"}));
    QVERIFY(!s->DatenmengeBtn->isEnabled());
    // The display kinds redraw the same figures.
    s->Darstellung->setCurrentIndex(2);
    QCOMPARE(chart->series().size(), 3);
    QCOMPARE(chart->series().at(0)->type(), QAbstractSeries::SeriesTypeSpline);

    // "Kinder pro Familie" has one series and no legend.
    ClickEntry(s, 5);
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QCOMPARE(Values(s, 0), QList<double>({0, 0, 1}));  // Karl and Berta with 2
    QVERIFY(!chart->legend()->isVisible());

    // The first names: five persons, five names, each once.
    ClickEntry(s, 7);
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QCOMPARE(s->ChartData().labels, std::vector<std::string>({"Berta", "Carl", "Dora", "Frieda", "Karl"}));
    QCOMPARE(Values(s, 2), QList<double>({1, 1, 1, 1, 1}));
  }

  void aComputationShowsItsProgressAndStopsOnStopp() {
    TDeskView w;
    w.resize(1280, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    env_->ReclaimPrompter();
    w.Startup({Project()});
    constexpr int kPersons = 2500;
    {
      // In one commit: a commit each would take minutes.
      const auto writing = AhnenDB->Transaction();
      for (int i = 0; i < kPersons; ++i)
        Person(i % 2 ? "Anna" : "Otto", i % 2 ? sexFemale : sexMale, 0, 0, i < 1000 ? "1850.01.01" : "1900.01.01");
      writing->Commit();
    }
    TStatisticView* s = OpenStatistics(w);
    QVERIFY(s);
    QCOMPARE(s->stopButton->text(), QStringLiteral("Stopp"));
    QVERIFY(!s->stopButton->isEnabled());

    // "Vornamen (Häufigkeit)" to the end: the bar ends full.
    ClickEntry(s, 7);
    ClickOn(s->BerechnenBtn);
    QCOMPARE(s->ChartData().labels, std::vector<std::string>({"Anna", "Otto"}));
    QCOMPARE(s->progressBar->value(), s->progressBar->maximum());
    QVERIFY(!s->stopButton->isEnabled());

    // "Geburten pro Jahrzent", stopped on the way: the bar stood part of
    // the way through the persons, and the window shows the names as before.
    ClickEntry(s, 3);
    {
      TRunStopper stopper(s->stopButton, s->progressBar);
      ClickOn(s->BerechnenBtn);
      QVERIFY(stopper.clicked);
      QCOMPARE(stopper.barMaximum, kPersons);
      QVERIFY(stopper.barValue > 0 && stopper.barValue < kPersons);
    }
    QCOMPARE(s->ChartData().labels, std::vector<std::string>({"Anna", "Otto"}));
    QVERIFY(!s->Chart->isHidden());
    QVERIFY(!s->stopButton->isEnabled());
    QVERIFY(s->BerechnenBtn->isEnabled());

    // Once more without a stop: the decades.
    ClickOn(s->BerechnenBtn);
    QCOMPARE(s->ChartData().labels, std::vector<std::string>({"1850-9", "1900-9"}));
  }

  // The labels under the points by the chart's width: the long ones side by
  // side where they fit, the short ones where those fit, else every fifth
  // or tenth short one, still side by side.
  void theLabelsFitTheWidth_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("some");
    QTest::newRow("room for the long ones") << 20 << 20000.0 << "1800 bis 1809 einschliesslich" << QStringList();
    QTest::newRow("room for the short ones") << 20 << 2000.0 << "1800" << QStringList();
    // 12 pixels a decade: a label every 50 years.
    QTest::newRow("no room side by side") << 20 << 300.0 << "" << QStringList{"1800", "1850", "1900", "1950"};
    QTest::newRow("33 decades in the window")
        << 33 << 640.0 << "" << QStringList{"1800", "1850", "1900", "1950", "2000", "2050", "2100"};
  }
  void theLabelsFitTheWidth() {
    QFETCH(int, points);
    QFETCH(double, width);
    QFETCH(QString, first);
    QFETCH(QStringList, some);
    TStatisticChart data;
    TChartSeries series;
    for (int p = 0; p < points; ++p) {
      data.labels.push_back(std::to_string(1800 + 10 * p) + " bis " + std::to_string(1809 + 10 * p) +
                            " einschliesslich");
      data.keyLabels.push_back(std::to_string(1800 + 10 * p));
      series.values.push_back(p);
    }
    data.series.push_back(series);
    data.axisMaximum = points;
    QChart chart;
    FillQChart(chart, data, ckBars, width);
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    QCOMPARE(axes.front()->labelsAngle(), 0);
    if (some.isEmpty()) {
      auto* axis = qobject_cast<QBarCategoryAxis*>(axes.front());
      QVERIFY(axis);
      QCOMPARE(axis->categories().size(), points);
      QCOMPARE(axis->categories().front(), first);
      return;
    }
    auto* axis = qobject_cast<QCategoryAxis*>(axes.front());
    QVERIFY(axis);
    QCOMPARE(axis->categoriesLabels(), some);
    QCOMPARE(axis->min(), -0.5);
    QCOMPARE(axis->max(), points - 0.5);
    QCOMPARE(axis->endValue(QStringLiteral("1850")), 5.0);
  }

  // Names stay all shown, upright, where they do not fit side by side.
  void namesStandUpright() {
    TStatisticChart data;
    TChartSeries series;
    for (const char* name : {"Müller", "Meier", "Schmid", "Keller", "Weber", "Huber", "Schneider", "Meyer"}) {
      data.labels.push_back(name);
      data.keyLabels.push_back(name);
      series.values.push_back(1);
    }
    data.series.push_back(series);
    data.axisMaximum = 1;
    QChart chart;
    FillQChart(chart, data, ckBars, 200.0);
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart.axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    QCOMPARE(axis->categories().size(), 8);
    QCOMPARE(axis->labelsAngle(), -90);
  }

  void theStartPersonComesFromAPersonViewAndDeletionsShow() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const TFamily f = Family();
    TStatisticView* s = OpenStatistics(w);
    QVERIFY(s);
    // Dora from her person data view: the drag carries no ids, the view
    // answers with its person.
    auto* view = qobject_cast<TPersonStdView*>(w.Views()->OpenView(vkPersonData, nullptr, f.dora));
    QVERIFY(view);
    QWidget* control = view->findChildren<QWidget*>().value(0);
    QMimeData bare;
    s->DropOn(&bare, control);
    QCOMPARE(s->StartPersonId(), f.dora);
    QCOMPARE(s->StartPerson->text(), ToQ(AhnenDB->getPerson(f.dora)->listText()));
    QVERIFY(s->VorfahrenRadio->isEnabled());
    QVERIFY(s->NachkommenRadio->isEnabled());

    // Births per decade of Dora's ancestors: Karl and Berta, Dora.
    ClickEntry(s, 3);
    s->VorfahrenRadio->setChecked(true);
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QCOMPARE(Values(s, 2), QList<double>({2, 1}));
    QCOMPARE(s->ChartData().selectionTitle, "Vorfahren von " + AhnenDB->getPerson(f.dora)->listText());
    QVERIFY(s->Chart->chart()->title().contains("Vorfahren von "));
    // Another start person as dragged ids; the descendants of Karl.
    QVERIFY(DropIds(s->StartPerson, {f.karl}));
    QCOMPARE(s->StartPersonId(), f.karl);
    s->NachkommenRadio->setChecked(true);
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QCOMPARE(Values(s, 2), QList<double>({1, 2, 1}));  // Karl; Carl, Dora; Frieda
    QVERIFY(s->Hinweis->text().isEmpty());

    // Frieda deleted elsewhere: the window says its figures are old, and
    // the next computation no longer counts her.
    QVERIFY(AhnenDB->DeletePersonWithRelations(f.frieda));
    QVERIFY(s->Hinweis->text().contains("geändert"));
    QCOMPARE(Values(s, 2), QList<double>({1, 2, 1}));
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QCOMPARE(Values(s, 2), QList<double>({1, 2}));
    QVERIFY(s->Hinweis->text().isEmpty());

    // The start person deleted: the walks from it are no longer offered.
    QVERIFY(AhnenDB->DeletePersonWithRelations(f.karl));
    QCOMPARE(s->StartPersonId(), 0);
    QCOMPARE(s->StartPerson->text(), QStringLiteral("(Bitte Startperson bestimmen)"));
    QVERIFY(s->GesamtRadio->isChecked());
    QVERIFY(!s->NachkommenRadio->isEnabled());
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QCOMPARE(s->ChartData().selectionTitle, std::string());
    QCOMPARE(Values(s, 2), QList<double>({1, 2}));  // Berta; Carl and Dora
  }

  void theChartIsPrintedInsideThePageFrame() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    const TFamily f = Family();
    TStatisticView* s = OpenStatistics(w);
    QVERIFY(s);
    s->SetStartPerson(f.dora);
    s->NachkommenRadio->setChecked(true);
    s->GeburtNach->SetDatum("1850.00.00");
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QVERIFY(s->Statistic());

    // The frame on fixed-metric pages: the title's three lines, the footer.
    TFixedPages pages(210, 297);
    TPagePrinter printer(pages);
    QVERIFY(s->PrintChart(printer));
    QCOMPARE(pages.pages, 1);
    QStringList texts;
    for (const std::string& op : pages.PageOps(1))
      if (op.rfind("text ", 0) == 0) {
        QString t = ToQ(op.substr(op.find(' ', 5) + 1));
        texts << (t.startsWith("bold ") ? t.mid(5) : t);
      }
    QCOMPARE(texts.value(0), QStringLiteral("Orvelin-Statistik Sterbealter über Jahrzent"));
    QCOMPARE(texts.value(1), "Nachkommen von " + ToQ(AhnenDB->getPerson(f.dora)->listText()));
    QCOMPARE(texts.value(2), QStringLiteral("(Geburt der Personen nach 1850)"));
    QVERIFY(texts.contains(QStringLiteral("Seite 1")));
    QVERIFY(LogHas(w, "Anzahl Elemente: 3"));
    QVERIFY(LogHas(w, "Darstellungsart: 00000000 (0)"));

    // Into a PDF through the file choice.
    const QString pdf = env_->Path("statistik.pdf");
    SetFileChooser([&](const FileRequest& r) -> std::optional<QString> {
      return r.title == "Statistik in PDF-Datei schreiben" ? std::optional<QString>(pdf) : std::nullopt;
    });
    QTest::mouseClick(s->PdfBtn, Qt::LeftButton);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 2000);
    QCOMPARE(w.statusBar()->currentMessage(), "PDF-Datei geschrieben: " + pdf);
    QVERIFY(env_->prompter.asked.empty());
  }

  void printingGoesThroughThePreviewToTheDeskPrinter() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    Family();
    TStatisticView* s = OpenStatistics(w);
    QVERIFY(s);
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QPrinter& printer = DeskPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(env_->Path("drucker.pdf"));
    // The preview shows one page; its "&Drucken" asks the printer dialog
    // and prints on the main window's printer.
    QStringList dialogs;
    int previewPages = 0;
    SetDialogRunner([&](QDialog& dialog) {
      dialogs << dialog.metaObject()->className();
      if (auto* p = qobject_cast<TPreview2*>(&dialog)) {
        previewPages = p->PageCount();
        p->PrintClick();
        return int(QDialog::Rejected);
      }
      return qobject_cast<QPrintDialog*>(&dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::mouseClick(s->DruckenBtn, Qt::LeftButton);
    QCOMPARE(dialogs, QStringList({"TPreview2", "QPrintDialog"}));
    QCOMPARE(previewPages, 1);
    QFile file(env_->Path("drucker.pdf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(env_->prompter.asked.empty());
  }

  void smoothedCurvesThroughManyPointsAreNotPrinted() {
    TDeskView w;
    env_->ReclaimPrompter();
    w.Startup({Project()});
    Family();
    TStatisticView* s = OpenStatistics(w);
    QVERIFY(s);
    ClickEntry(s, 1);  // 0-5 up to 80-85 Jahre: 17 points
    QTest::mouseClick(s->BerechnenBtn, Qt::LeftButton);
    QCOMPARE(s->Statistic()->PointCount, 17);
    s->Darstellung->setCurrentIndex(2);
    const QString pdf = env_->Path("glatt.pdf");
    SetFileChooser([&](const FileRequest&) -> std::optional<QString> { return pdf; });
    QTest::mouseClick(s->PdfBtn, Qt::LeftButton);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(Warning(),
             std::string("Die vorliegende Statistik hat zuviele Datenpunkte als dass sie mit geglätteten Kurven "
                         "ausgedruckt werden kann! Wählen Sie bitte eine andere Darstellungsart für den Ausdruck "
                         "oder verringern Sie die Anzahl Datenpunkte (z.B. nur Nachfahren berücksichtigen lassen)."));
    // Lines through the same points print.
    s->Darstellung->setCurrentIndex(1);
    QTest::mouseClick(s->PdfBtn, Qt::LeftButton);
    QVERIFY(QFile::exists(pdf));
  }
};

QTEST_MAIN(StatisticViewTest)
#include "StatisticViewTest.moc"
