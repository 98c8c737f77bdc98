// TStatisticView: the statistics window ("Statistik"), a child window of the
// main window. One of the statistics (analysis/Statistics.h) is computed over
// the whole database or the ancestors or descendants of a start person
// dropped on its field, within bounds of the birth date, and shown as a Qt
// chart to the right of the controls. "&Datenmenge" switches the age
// statistics to the counts behind them; "&Drucken" shows the chart on a
// page with the page frame in the print preview, "Als &PDF..." writes it. The figures are those of the last
// "&Berechnen": after a change of the data the window says so, and a start
// person that is deleted is no longer offered.
#pragma once

#include <QWidget>

#include "analysis/Statistics.h"

class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QMimeData;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TPagePrinter;
class TPageStore;
class TRDatum;
class TRunControl;
class TStartPersonEdit;
class TViewManager;
struct TPrintJobSettings;

class TStatisticView : public QWidget {
  Q_OBJECT

 public:
  explicit TStatisticView(QWidget* parent = nullptr);
  ~TStatisticView() override;

  // The field shows the person's label and the lineage choices come on; a
  // person that does not exist is passed over.
  void SetStartPerson(int id);
  int StartPersonId() const { return startId_; }
  void DropOn(const QMimeData* data, QWidget* source);

  void BerechnenClick();
  void DatenmengeClick();
  void DruckenClick();
  void PdfClick();
  // The statistic computed last, with its chart; none before "&Berechnen".
  const TStatisticType* Statistic() const { return result_.statistic.get(); }
  const TStatisticChart& ChartData() const { return result_.chart; }
  // The chart with its page frame onto a page printer (one page). False,
  // with the message shown, when smoothed curves have too many points.
  bool PrintChart(TPagePrinter& printer);
  TPrintJobSettings PrintSettings() const;

  QListWidget* StatistikListe = nullptr;
  QPushButton* BerechnenBtn = nullptr;
  QPushButton* DatenmengeBtn = nullptr;
  QProgressBar* progressBar = nullptr;
  QPushButton* stopButton = nullptr;
  QRadioButton* GesamtRadio = nullptr;
  QRadioButton* VorfahrenRadio = nullptr;
  QRadioButton* NachkommenRadio = nullptr;
  TStartPersonEdit* StartPerson = nullptr;
  TRDatum* GeburtNach = nullptr;
  TRDatum* GeburtVor = nullptr;
  QComboBox* Darstellung = nullptr;
  QPushButton* DruckenBtn = nullptr;
  QPushButton* PdfBtn = nullptr;
  QPushButton* SchliessenBtn = nullptr;
  QLabel* Hinweis = nullptr;
  QChartView* Chart = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  // The printer dialog, then the pages on the main window's printer.
  bool PrintPages(const TPageStore& store);
  void EnableLineageChoices();
  TStatisticRequest Request() const;
  void ShowChart();
  void DataChanged();
  void PersonDeleted(int id);

  TRunControl* run_ = nullptr;
  int startId_ = 0;
  TStatisticRequest request_;  // of the chart shown
  TStatisticResult result_;
};

// A new statistics window in the main window's MDI area, at the place and
// size the last one had, active.
TStatisticView* ShowStatisticView(TViewManager& views);
