/*
 * Lays out the HTML-sheet window in its standard dialog's body: the person choice, the page check
 * boxes built from a table, the data and place options, the output settings, a run row and the
 * generate button. The start person comes from the configuration or from a person dropped on its
 * field, and each time SetStartPerson looks it up in the database. Options() turns the controls
 * into generator options. generateBtnClick builds the generator from the stored HTML settings and
 * these options, runs it under the run control, and opens the written start page when a browser
 * handler exists.
 */
#include "ui/HtmlBlattListe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "html/HtmlSheetGenerator.h"
#include "html/StyleSheet.h"
#include "ui/ControlBuilder.h"
#include "ui/DruckEinstellungenDlg.h"
#include "ui/ErrorGuard.h"
#include "ui/FileChooser.h"
#include "ui/QtText.h"
#include "ui/RunControl.h"
#include "ui/SelectedPersons.h"
#include "ui/ViewManager.h"
#include "ui/WebBrowser.h"

namespace {

// Reads the literals as UTF-8, so the umlauts in the texts arrive intact.
QString U(const char* text) { return QString::fromUtf8(text); }

// Boxes start checked unless told otherwise; among the calls here only the Bürgerort box passes
// false.
QCheckBox* Box(QWidget* parent, const char* name, const char* text, bool checked = true) {
  auto* b = Named(new QCheckBox(U(text), parent), name);
  b->setChecked(checked);
  return b;
}

// Ties each generator page to its box's object name and label.
struct TPageBox {
  THtmlSheetPage page;
  const char* name;
  const char* text;
};

// In the order the window shows them.
const TPageBox kPageBoxes[] = {
    {hpListFirstName, "personListFirstNameDoc", "Personenliste sortiert nach Vorname"},
    {hpListLastName, "personListLastNameDoc", "Personenliste sortiert nach Familienname"},
    {hpListPlace, "personListLocationDoc", "Personenliste sortiert nach Ortsnamen"},
    {hpListBuergerort, "personListBuergerortDoc", "Personenliste sortiert nach Bürgerort"},
    {hpListOccupation, "personListBerufDoc", "Personenliste sortiert nach Beruf"},
    {hpListBirth, "personListBirthDoc", "Personenliste sortiert nach Geburt bzw. Taufe"},
    {hpListDeath, "personListDeathDoc", "Personenliste sortiert nach Tod bzw. Bestattung"},
    {hpListSource, "PersonListQuellenDoc", "Personenliste sortiert nach Quellen"},
    {hpFirstNames, "firstnameDoc", "Vornamenverzeichnis"},
    {hpLastNames, "lastnameDoc", "Familiennamenverzeichnis"},
    {hpPlaces, "locationListDoc", "Ortsnamenverzeichnis"},
    {hpBuergerorte, "buergerortDoc", "Bürgerortsverzeichnis"},
    {hpOccupations, "berufDoc", "Berufsverzeichnis"},
    {hpSheets, "personDoc", "Karteiblätter"},
    {hpSources, "quellenDoc", "Quellenverzeichnis"},
    {hpAlbum, "fotoDoc", "Fotoalbum"}};

}  // namespace

// The view manager shows the window with a starting size of 940 by 760, and the caller gets the
// window back.
THtmlBlattListe* ShowHtmlBlattListe(TViewManager& views) {
  auto* w = new THtmlBlattListe(views);
  views.ShowWindow(w, QSize(940, 760));
  return w;
}

THtmlBlattListe::THtmlBlattListe(TViewManager& views, QWidget* parent)
    : TStandardDlg(parent, "&Schliessen"), views_(views) {
  setObjectName(QStringLiteral("HtmlBlattListe"));
  setWindowTitle(U("Erstellung von HTML-Blättern, -Listen, -Verzeichnissen"));
  CloseBtn->setObjectName(QStringLiteral("closeButton"));
  CloseBtn->setToolTip(U("Formular schliessen"));

  auto* who = Named(new QGroupBox(U("Welche Personen sollen im HTML-Dokument angezeigt werden ? "), this), "PersonenGroup");
  ExportAll = Named(new QRadioButton(U("&Alle Personen"), who), "ExportAll");
  ExportSelected = Named(new QRadioButton(U("&Nur ausgewählte Personen"), who), "ExportSelected");
  ExportAll->setChecked(true);
  selectPersonBtn = Button(who, "selectPersonBtn", "&Personenauswahl anzeigen");
  auto* whoRow = new QHBoxLayout(who);
  whoRow->addWidget(ExportAll);
  whoRow->addWidget(ExportSelected);
  whoRow->addWidget(selectPersonBtn);
  whoRow->addStretch(1);

  auto* docs = Named(new QGroupBox(U("Welche Dokumente sollen erstellt werden?"), this), "DokumenteGroup");
  auto* grid = new QGridLayout(docs);
  startDoc = Box(docs, "startDoc", "Startseite");
  // Always checked and disabled, so the start page cannot be turned off; Options() does not read
  // it.
  startDoc->setEnabled(false);
  showStartPerson = Box(docs, "showStartPerson", "Startperson anzeigen");
  selPerson = Named(new QLineEdit(docs), "selPerson");
  selPerson->setReadOnly(true);
  selPerson->setPlaceholderText(U("(Bitte Startperson bestimmen)"));
  selPerson->setToolTip(U("Startperson für Nachkommen/Vorfahren mit Ziehen&Ablegen auf Feld ziehen"));
  // Drags and drops on the field reach this window's eventFilter, which accepts only data carrying
  // person ids.
  selPerson->setAcceptDrops(true);
  selPerson->installEventFilter(this);
  grid->addWidget(startDoc, 0, 0);
  grid->addWidget(showStartPerson, 1, 0);
  grid->addWidget(selPerson, 1, 1);
  // One box a line: the long texts stay readable.
  int row = 2;
  for (const TPageBox& b : kPageBoxes) {
    // pageBoxes is indexed by page value rather than by table order, so every page below
    // kSheetPageCount needs an entry in the table, since Options() reads each slot.
    pageBoxes[b.page] = Box(docs, b.name, b.text);
    grid->addWidget(pageBoxes[b.page], row++, 0, 1, 2);
  }

  auto* data = Named(new QGroupBox(U("Welche Daten sollen angezeigt werden ? "), this), "DatenGroup");
  auto* dataBox = new QVBoxLayout(data);
  Button1 = Button(data, "Button1", "Datenfelder && -optionen bestimmen...");
  personEntryCompactForm = Box(data, "personEntryCompactForm", "Personeneinträge in kompakter Form");
  dataBox->addWidget(Button1);
  dataBox->addWidget(personEntryCompactForm);
  for (const char* line : {"Die in den Karteiblättern auszugebenden", "Daten können in den Druckeinstellungen",
                           "im Register HTML/Web definiert werden."})
    dataBox->addWidget(new QLabel(U(line), data));

  auto* places = Named(new QGroupBox(U("Datenfelder für Ortsnamenverzeichnis"), this), "OrteGroup");
  auto* placeBox = new QGridLayout(places);
  ort = Box(places, "ort", "Lebensort");
  buergerort = Box(places, "buergerort", "Bürgerort", false);
  Geburtsort = Box(places, "Geburtsort", "Geburtsort");
  taufort = Box(places, "taufort", "Taufort");
  Sterbeort = Box(places, "Sterbeort", "Sterbeort");
  Bestattungsort = Box(places, "Bestattungsort", "Bestattungsort");
  int i = 0;
  // Three to a row: i/3 gives the row and i%3 the column, so Taufort (i=3) starts row 1 at column
  // 0.
  for (QCheckBox* b : {ort, buergerort, Geburtsort, taufort, Sterbeort, Bestattungsort}) placeBox->addWidget(b, i / 3, i % 3), ++i;

  auto* web = Named(new QGroupBox(U("HTML Angaben"), this), "HtmlGroup");
  auto* form = new QFormLayout(web);
  webDir = Named(new QLineEdit(web), "webDir");
  // Without a configuration the directory starts empty.
  if (Config) webDir->setText(ToQ(DefaultWebDir(Config->DBPath)));
  SelectDataDirBtn = Button(web, "SelectDataDirBtn", "A&endern ...");
  auto* dirRow = new QHBoxLayout;
  dirRow->addWidget(webDir, 1);
  dirRow->addWidget(SelectDataDirBtn);
  form->addRow(U("Ausgabeverzeichnis:"), dirRow);
  HomePageURL = Named(new QLineEdit(web), "HomePageURL");
  HomePageURL->setToolTip(U("Zusätzliche URL, die auf jeder erzeugten Seite angezeigt wird."));
  form->addRow(U("URL zu Homepage:"), HomePageURL);
  HomePageText = Named(new QLineEdit(U("Homepage"), web), "HomePageText");
  HomePageText->setToolTip(U("Text, der auf jeder Seite angezeigten URL"));
  form->addRow(U("Text:"), HomePageText);
  fileextension = Named(new QLineEdit(U("html"), web), "fileextension");
  form->addRow(U("Dateinamenendung:"), fileextension);
  cssStyle = Named(new QComboBox(web), "cssStyle");
  cssStyle->addItems({U("Standard"), U("Altmodisch"), U("Ortsfamilienbuch"), U("Ahnenliste")});
  cssStyle->setToolTip(U("Formatierung kann nachträglich in Datei orvelin.css angepasst werden"));
  form->addRow(U("Formatierung:"), cssStyle);
  probandenSortierung = Named(new QComboBox(web), "probandenSortierung");
  probandenSortierung->addItems(
      {U("Datenbank-Id"), U("Nachname"), U("Vorname"), U("Karteinummer"), U("Ort"), U("Bürgerort")});
  // Preselects Nachname; the box stays hidden, yet Options() still passes its text as the order.
  probandenSortierung->setCurrentIndex(1);
  probandenSortierung->hide();

  Body()->addWidget(who);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(docs);
  auto* right = new QVBoxLayout;
  right->addWidget(data);
  right->addWidget(places);
  right->addWidget(web);
  right->addStretch(1);
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  Body()->addLayout(columns);

  // The run control's progress bar and stop button sit in the body, above the button row.
  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  run_->CancelButton()->setObjectName(QStringLiteral("StoppBtn"));
  auto* runRow = new QHBoxLayout;
  runRow->addWidget(run_->Bar(), 1);
  runRow->addWidget(run_->CancelButton());
  Body()->addLayout(runRow);

  // The label matches generateBtnClick, which opens the start page only when a browser handler
  // exists.
  generateBtn = Button(this, "generateBtn",
                       BrowserHandlerExists() ? "Dateien &erstellen und ansehen" : "Dateien erstellen");
  generateBtn->setDefault(true);
  AddButton(generateBtn);

  // A stored start person is looked up at once; Guarded catches a failing lookup, so the window is
  // still built.
  if (Config && Config->StartPerson > 0) Guarded([&] { SetStartPerson(Config->StartPerson); });

  // generateBtnClick is connected without Guarded because it guards its own work.
  connect(generateBtn, &QPushButton::clicked, this, [this] { generateBtnClick(); });
  connect(selectPersonBtn, &QPushButton::clicked, this, [this] { Guarded([this] { selectPersonBtnClick(); }); });
  connect(SelectDataDirBtn, &QPushButton::clicked, this, [this] { SelectDataDirBtnClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
}

void THtmlBlattListe::SetStartPerson(int id) {
  // Cleared first, so an id of 0 or an unknown person leaves no start person rather than the
  // previous one.
  startPerson_ = 0;
  selPerson->clear();
  if (id <= 0 || !AhnenDB) return;
  auto p = AhnenDB->getPersonDetail(id);
  // A detail with an Id not above zero counts as not found.
  if (p->Id <= 0) return;
  startPerson_ = p->Id;
  selPerson->setText(ToQ(p->listText()));
}

bool THtmlBlattListe::eventFilter(QObject* watched, QEvent* event) {
  if (watched == selPerson) {
    // Drag enter and move are always consumed, but the action is accepted only when the data
    // carries a person id, so the cursor shows whether a drop would take.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* e = static_cast<QDropEvent*>(event);
      if (!TViewManager::PersonIds(e->mimeData()).empty()) e->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* e = static_cast<QDropEvent*>(event);
      const std::vector<int> ids = TViewManager::PersonIds(e->mimeData());
      if (!ids.empty()) {
        // Of several dragged persons only the first becomes the start person.
        Guarded([&] { SetStartPerson(ids.front()); });
        e->acceptProposedAction();
      }
      return true;
    }
  }
  // Other objects and events go to the base dialog.
  return TStandardDlg::eventFilter(watched, event);
}

void THtmlBlattListe::selectPersonBtnClick() {
  // Opening the selection also switches the export to the selected persons.
  ExportSelected->setChecked(true);
  ShowSelectionWindow(views_);
}

void THtmlBlattListe::SelectDataDirBtnClick() {
  FileRequest r;
  r.title = U("Wählen Sie bitte das Verzeichnis aus!");
  r.kind = FileRequestKind::Directory;
  r.directory = webDir->text();
  // A cancelled choice keeps the old directory.
  if (const std::optional<QString> chosen = ChooseDirectory(this, r)) webDir->setText(*chosen);
}

void THtmlBlattListe::Button1Click() {
  // Does nothing without a configuration.
  if (Config) ShowPrintSettings(this, *Config, 7);
}

THtmlSheetOptions THtmlBlattListe::Options() const {
  THtmlSheetOptions o;
  o.selectedOnly = ExportSelected->isChecked();
  o.showStartPerson = showStartPerson->isChecked();
  o.startPerson = startPerson_;
  for (int k = 0; k < kSheetPageCount; ++k) o.pages[k] = pageBoxes[k]->isChecked();
  o.compactForm = personEntryCompactForm->isChecked();
  o.placeOrt = ort->isChecked();
  o.placeBuergerort = buergerort->isChecked();
  o.placeGeburt = Geburtsort->isChecked();
  o.placeTaufe = taufort->isChecked();
  o.placeTod = Sterbeort->isChecked();
  o.placeBestattung = Bestattungsort->isChecked();
  o.homePageUrl = FromQ(HomePageURL->text().trimmed());
  o.homePageText = FromQ(HomePageText->text());
  const QString ext = fileextension->text().trimmed();
  // The dot is dropped and blanks are trimmed: " .htm " gives "htm", and an empty field gives
  // "html".
  o.extension = ext.isEmpty() ? "html" : FromQ(ext.startsWith('.') ? ext.mid(1) : ext);
  // The style number is derived from the shown text of the combo box.
  o.style = HtmlStyleNumber(FromQ(cssStyle->currentText()));
  o.order = FromQ(probandenSortierung->currentText());
  return o;
}

void THtmlBlattListe::generateBtnClick() {
  // A click with no database or configuration, or while a run goes on, is ignored.
  if (!AhnenDB || !Config || run_->Running()) return;
  const std::string dir = FromQ(webDir->text().trimmed());
  THtmlSheetResult result;
  // The button stays off for the run and comes back on whether or not it failed.
  generateBtn->setEnabled(false);
  const bool ok = Guarded([&] {
    THtmlSheetGenerator generator(*AhnenDB, ReadHtmlSettings(*Config), Options());
    run_->Run([&] { result = generator.Run(dir, Prompter(), *run_); });
  });
  generateBtn->setEnabled(true);
  // Only a run whose status is Written gets the message and the browser; any other status or a
  // failure ends quietly here.
  if (!ok || result.status != THtmlSheetResult::Written) return;
  ShowInformation(kHtmlFilesWritten);
  // A browser that fails to start leaves the pages as they are.
  if (BrowserHandlerExists()) OpenInBrowser(ToQ(result.startPage));
}
