/*
 * A statistics window. The user picks a statistic, the persons it counts (the whole database, or
 * the ancestors or descendants of a start person dropped on the field) and birth bounds, then
 * computes the statistic and sees it as a Qt chart. BerechnenClick builds a TStatisticRequest from
 * the controls, runs ComputeStatistic under the run control and keeps the result in result_.
 * ShowChart hands that result's chart to FillQChart at the view's current width. Changes to
 * persons, marriages or the database only mark the shown numbers as outdated in Hinweis; closing
 * is refused while a computation runs, and the position is stored under kClassName.
 */
#include "ui/analysis/StatisticView.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "ui/analysis/StatisticQtChart.h"
#include "ui/base/Help.h"
#include "ui/base/PersonDrop.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/RunControl.h"
#include "ui/widgets/SelectionControls.h"

namespace {

// The key under which the sub-window position is saved and restored.
constexpr const char* kClassName = "TStatisticView";
// Shown while no start person is chosen, and again after that person is deleted.
constexpr const char* kNoStartPerson = "(Bitte Startperson bestimmen)";

}  // namespace

TStatisticView::TStatisticView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StatisticView"));
  setWindowTitle(QStringLiteral("Statistik"));
  SetHelpContext(this, kHelpStatistics);
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  // Every change to persons, marriages or the database leads to DataChanged; deletions first pass
  // through PersonDeleted, which may clear the start person.
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TStatisticView::PersonDeleted);
  for (auto signal : {&TChangeSignals::personInserted, &TChangeSignals::personChanged})
    connect(&ChangeSignals(), signal, this, &TStatisticView::DataChanged);
  for (auto signal : {&TChangeSignals::marriageChanged, &TChangeSignals::marriageDeleted})
    connect(&ChangeSignals(), signal, this, &TStatisticView::DataChanged);
  connect(&ChangeSignals(), &TChangeSignals::databaseChanged, this, &TStatisticView::DataChanged);
}

TStatisticView::~TStatisticView() = default;

void TStatisticView::BuildControls() {
  auto* layout = new QHBoxLayout(this);
  auto* controls = new QVBoxLayout;
  layout->addLayout(controls);

  auto* available = new QGroupBox(QStringLiteral("Verfügbare Statistiken"), this);
  auto* availableLayout = new QVBoxLayout(available);
  StatistikListe = Named(new QListWidget(available), "StatistikListe");
  for (const std::string& entry : StatisticEntries()) StatistikListe->addItem(ToQ(entry));
  // The first statistic is current from the start, so a request always names an entry.
  StatistikListe->setCurrentRow(0);
  // The list is sized to exactly its rows plus its frame, so every entry shows without scrolling.
  StatistikListe->setFixedHeight(StatistikListe->sizeHintForRow(0) * StatistikListe->count() +
                                 2 * StatistikListe->frameWidth() + 4);
  availableLayout->addWidget(StatistikListe);
  controls->addWidget(available);

  auto* buttons = new QHBoxLayout;
  BerechnenBtn = Button(this, "BerechnenBtn", "&Berechnen");
  BerechnenBtn->setDefault(true);
  DatenmengeBtn = Button(this, "DatenmengeBtn", "&Datenmenge");
  // Enabled only by a computed statistic that has a counts mode.
  DatenmengeBtn->setEnabled(false);
  buttons->addWidget(BerechnenBtn);
  buttons->addWidget(DatenmengeBtn);
  controls->addLayout(buttons);
  run_ = new TRunControl(this);
  auto* progress = new QHBoxLayout;
  // The run control's bar and cancel button become this window's visible progress controls;
  // ComputeStatistic gets the run control for its progress.
  progressBar = Named(run_->Bar(), "progressBar");
  stopButton = Named(run_->CancelButton(), "stopButton");
  stopButton->setText(QStringLiteral("Stopp"));
  progress->addWidget(progressBar, 1);
  progress->addWidget(stopButton);
  controls->addLayout(progress);

  auto* persons = new QGroupBox(QStringLiteral("Berücksichtigte Personen"), this);
  auto* personsLayout = new QVBoxLayout(persons);
  GesamtRadio = Named(new QRadioButton(QStringLiteral("Gesamte Datenbank"), persons), "GesamtRadio");
  GesamtRadio->setChecked(true);
  VorfahrenRadio =
      Named(new QRadioButton(QStringLiteral("Vorfahren von ... (inkl. Startperson)"), persons), "VorfahrenRadio");
  NachkommenRadio =
      Named(new QRadioButton(QStringLiteral("Nachkommen von ... (inkl. Startp.)"), persons), "NachkommenRadio");
  StartPerson = Named(new TStartPersonEdit(persons), "StartPerson");
  StartPerson->setText(QString::fromUtf8(kNoStartPerson));
  StartPerson->setToolTip(QStringLiteral("Startperson für Nachkommen/Vorfahren mit Ziehen&Ablegen auf Feld ziehen"));
  // A drop is accepted only while a database is open and the data carries a person.
  StartPerson->accepts = [](const QMimeData* data, QWidget* source) { return AhnenDB && CarriesPerson(data, source); };
  StartPerson->dropped = [this](const QMimeData* data, QWidget* source) { Guarded([&] { DropOn(data, source); }); };
  for (QWidget* w : std::initializer_list<QWidget*>{GesamtRadio, VorfahrenRadio, NachkommenRadio, StartPerson})
    personsLayout->addWidget(w);
  auto* bounds = new QFormLayout;
  GeburtNach = Named(new TRDatum(persons), "GeburtNach");
  // The birth bounds start at the widest range.
  GeburtNach->SetDatum(kLowestBirth);
  GeburtVor = Named(new TRDatum(persons), "GeburtVor");
  GeburtVor->SetDatum(kHighestBirth);
  bounds->addRow(QStringLiteral("Geburt nach"), GeburtNach);
  bounds->addRow(QStringLiteral("Geburt vor"), GeburtVor);
  personsLayout->addLayout(bounds);
  controls->addWidget(persons);
  // There is no start person yet, so only the whole database can be chosen.
  EnableLineageChoices();

  auto* kind = new QFormLayout;
  Darstellung = Named(new QComboBox(this), "Darstellung");
  Darstellung->addItems(ChartKindNames());
  kind->addRow(QStringLiteral("Darstellung"), Darstellung);
  controls->addLayout(kind);

  auto* print = new QHBoxLayout;
  DruckenBtn = Button(this, "DruckenBtn", "&Drucken");
  DruckenBtn->setEnabled(false);
  PdfBtn = Button(this, "PdfBtn", "Als &PDF...");
  PdfBtn->setEnabled(false);
  print->addWidget(DruckenBtn);
  print->addWidget(PdfBtn);
  controls->addLayout(print);
  Hinweis = Named(new QLabel(this), "Hinweis");
  Hinweis->setWordWrap(true);
  controls->addWidget(Hinweis);
  controls->addStretch(1);
  SchliessenBtn = Button(this, "SchliessenBtn", "&Schliessen");
  controls->addWidget(SchliessenBtn);

  // Hidden until the first result; the event filter redraws it when it is resized.
  Chart = Named(new QChartView(this), "Chart");
  Chart->setRenderHint(QPainter::Antialiasing);
  Chart->chart()->setAnimationOptions(QChart::NoAnimation);
  Chart->setMinimumWidth(420);
  Chart->hide();
  Chart->installEventFilter(this);
  layout->addWidget(Chart, 1);

  // Choosing another statistic disables Datenmenge, which belongs to the result already shown.
  connect(StatistikListe, &QListWidget::itemClicked, this, [this] { DatenmengeBtn->setEnabled(false); });
  connect(StatistikListe, &QListWidget::itemDoubleClicked, this, [this] { BerechnenClick(); });
  connect(BerechnenBtn, &QPushButton::clicked, this, &TStatisticView::BerechnenClick);
  connect(DatenmengeBtn, &QPushButton::clicked, this, &TStatisticView::DatenmengeClick);
  connect(DruckenBtn, &QPushButton::clicked, this, &TStatisticView::DruckenClick);
  connect(PdfBtn, &QPushButton::clicked, this, &TStatisticView::PdfClick);
  connect(SchliessenBtn, &QPushButton::clicked, this, &QWidget::close);
  // Changing the display kind redraws the current result without computing it again.
  connect(Darstellung, &QComboBox::currentIndexChanged, this, [this] {
    if (Statistic()) ShowChart();
  });
  resize(1000, 560);
}

// --- the start person ---------------------------------------------------------------------

void TStatisticView::EnableLineageChoices() {
  // Ancestors and descendants need a start person; without one, the choice falls back to the whole
  // database.
  VorfahrenRadio->setEnabled(startId_ > 0);
  NachkommenRadio->setEnabled(startId_ > 0);
  if (startId_ <= 0) GesamtRadio->setChecked(true);
}

void TStatisticView::SetStartPerson(int id) {
  // Ids of 0 or below are ignored. A person returned with an Id of 0 or below counts as not found
  // and leaves the start person unchanged.
  if (!AhnenDB || id <= 0) return;
  const auto person = AhnenDB->getPerson(id);
  if (person->Id <= 0) return;
  startId_ = person->Id;
  StartPerson->setText(ToQ(person->listText()));
  // Shows the beginning of the text when it is longer than the field.
  StartPerson->setCursorPosition(0);
  EnableLineageChoices();
}

void TStatisticView::DropOn(const QMimeData* data, QWidget* source) {
  // Repeats the accepts test at the moment of the drop itself.
  if (!AhnenDB || !CarriesPerson(data, source)) return;
  SetStartPerson(DroppedPerson(data, source));
}

void TStatisticView::PersonDeleted(int id) {
  if (id == startId_) {
    // The walks cannot start from a person that is gone.
    startId_ = 0;
    StartPerson->setText(QString::fromUtf8(kNoStartPerson));
    EnableLineageChoices();
  }
  // Still calls DataChanged, since removing any person can change the numbers.
  DataChanged();
}

void TStatisticView::DataChanged() {
  // Without a computed statistic there is nothing outdated to point out.
  if (Statistic())
    Hinweis->setText(
        QStringLiteral("Die Daten wurden seit der Berechnung geändert: "
                       "\"Berechnen\" zeigt die neuen Zahlen."));
}

// --- computing ----------------------------------------------------------------------------

TStatisticRequest TStatisticView::Request() const {
  TStatisticRequest request;
  // currentRow is -1 when there is no current item; std::max turns that into entry 0.
  request.entry = std::max(0, StatistikListe->currentRow());
  // A lineage set is requested only with a start person; otherwise request.set stays as
  // TStatisticRequest gives it.
  if (startId_ > 0 && VorfahrenRadio->isChecked()) request.set = TStatisticSet::Vorfahren;
  if (startId_ > 0 && NachkommenRadio->isChecked()) request.set = TStatisticSet::Nachkommen;
  request.startId = startId_;
  request.startLabel = FromQ(StartPerson->text());
  request.lower = GeburtNach->Datum();
  request.upper = GeburtVor->Datum();
  return request;
}

void TStatisticView::BerechnenClick() {
  // Running() stops a second computation from starting out of the events a running one lets
  // through, such as a double-click on the list.
  if (!AhnenDB || !Config || run_->Running()) return;
  const TStatisticRequest request = Request();
  TStatisticResult computed;
  bool stopped = false;
  const bool done = Guarded([&] {
    run_->Run([&] {
      try {
        computed = ComputeStatistic(*AhnenDB, request, Config->Titel, *run_);
      } catch (const TStatisticStopped&) {
        stopped = true;
      }
    });
  });
  // A stopped computation leaves the window as it was.
  if (stopped) return;
  DruckenBtn->setEnabled(true);
  PdfBtn->setEnabled(true);
  // The last statistic goes, also when this one failed.
  result_ = std::move(computed);
  Hinweis->clear();
  if (!done) {
    // A failed run leaves an empty result and no Datenmenge, and the chart is not redrawn.
    result_ = TStatisticResult{};
    DatenmengeBtn->setEnabled(false);
    return;
  }
  // The request is kept only after a successful run.
  request_ = request;
  // Datenmenge starts again in statistic mode, with its own label.
  DatenmengeBtn->setEnabled(result_.statistic->HasCountsMode());
  DatenmengeBtn->setText(QStringLiteral("&Datenmenge"));
  ShowChart();
}

void TStatisticView::DatenmengeClick() {
  if (!Statistic() || !Statistic()->HasCountsMode()) return;
  ToggleCountsMode(result_);
  // After ToggleCountsMode, the button offers the mode not shown: Statistik while counts are
  // shown, Datenmenge otherwise.
  DatenmengeBtn->setText(Statistic()->CountsMode ? QStringLiteral("&Statistik") : QStringLiteral("&Datenmenge"));
  ShowChart();
}

void TStatisticView::ShowChart() {
  // The view's width decides the labels, and the combo index serves as the TChartKind.
  FillQChart(*Chart->chart(), result_.chart, Darstellung->currentIndex(), Chart->width());
  Chart->show();
}

bool TStatisticView::eventFilter(QObject* watched, QEvent* event) {
  // The labels that fit depend on the width.
  if (watched == Chart && event->type() == QEvent::Resize && Statistic() && !Chart->isHidden())
    QMetaObject::invokeMethod(this, [this] { if (Statistic()) ShowChart(); }, Qt::QueuedConnection);
  // The redraw is queued so it runs after the resize, at the new width; the queued call checks for
  // a result again because it comes later.
  return QWidget::eventFilter(watched, event);
}

// --- opening and closing ------------------------------------------------------------------

void TStatisticView::closeEvent(QCloseEvent* event) {
  // A computation lets events run; the window must outlive it.
  if (run_->Running()) return event->ignore();
  // The position is saved only when the close is accepted.
  SaveSubWindowPosition(this, kClassName);
  event->accept();
}

TStatisticView* ShowStatisticView(TViewManager& views) {
  // Each call makes a new window; no open one is reused.
  auto* window = new TStatisticView;
  QMdiSubWindow* sub = views.ShowWindow(window, window->size());
  RestoreSubWindowPosition(sub, kClassName);
  // The stored position is restored first, and FitIntoArea then keeps the sub-window inside the
  // area.
  views.FitIntoArea(sub);
  return window;
}
