/*
 * Builds the general settings window as five tab pages of controls, fills them from the open
 * database's settings and writes them back. Fill copies a TGeneralSettings into the controls with
 * filling_ set, and Values reads the controls into a new one. The change signals of the controls
 * run Changed, which enables the two take-over buttons unless filling_ is set. TakeOver hands
 * Values to TakeOverGeneralSettings, adjusts the open person views to its read-only result, saves
 * if asked to, applies the settings and closes the window, which deletes itself on close. The
 * pages must be built before the change signals are connected, because the constructor finds the
 * controls among its children.
 */
#include "ui/tools/EinstellungenDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/GeneralSettings.h"
#include "ui/base/AhnenView.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

TEinstellungenDlg::TEinstellungenDlg(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EinstellungenDlg"));
  setWindowTitle(QStringLiteral("Allgemeine Einstellungen"));
  SetHelpContext(this, kHelpSettings);
  // Closing deletes the window object, so the close at the end of TakeOver also ends its life.
  setAttribute(Qt::WA_DeleteOnClose);
  // The page builders set the control fields that the later connections and Fill use, so they must
  // run first.
  pages_ = Named(new QTabWidget(this), "PageControl");
  pages_->addTab(GeneralPage(), QStringLiteral("Allgemein"));
  pages_->addTab(PersonViewPage(), QStringLiteral("Personendatensicht"));
  pages_->addTab(TreePage(), QStringLiteral("Baumsichten"));
  pages_->addTab(DataPage(), QStringLiteral("Daten"));
  pages_->addTab(SpecialPage(), QStringLiteral("Spezial"));

  speichern_ = Button(this, "SpeichernBtn", "&Speichern");
  speichern_->setDefault(true);
  verwenden_ = Button(this, "VerwendenBtn", "&Verwenden");
  QPushButton* abbrechen = Button(this, "AbbrechenBtn", "&Abbrechen");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(speichern_);
  buttons->addWidget(verwenden_);
  buttons->addWidget(abbrechen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);

  // Both buttons run TakeOver through Guarded; only the argument decides whether the settings are
  // also saved.
  connect(speichern_, &QPushButton::clicked, this, [this] { Guarded([this] { TakeOver(true); }); });
  connect(verwenden_, &QPushButton::clicked, this, [this] { Guarded([this] { TakeOver(false); }); });
  connect(abbrechen, &QPushButton::clicked, this, &QWidget::close);
  // Escape cancels, as in a dialog.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close, Qt::WidgetWithChildrenShortcut);
  // Checking the Jewish signs needs the symbol font for them.
  connect(juedisch_, &QCheckBox::toggled, this, [this](bool on) {
    // Only checking forces the font box on; unchecking the Jewish signs leaves the font box as it
    // is.
    if (on) specialFont_->setChecked(true);
  });

  // Every control counts as a change, not only the two edits of the first page.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (!qobject_cast<QSpinBox*>(e->parentWidget()))
      connect(e, &QLineEdit::textChanged, this, &TEinstellungenDlg::Changed);
  // findChildren also reaches the hidden start-person box and the disabled large-view box, so
  // their changes count too.
  for (QCheckBox* c : findChildren<QCheckBox*>()) connect(c, &QCheckBox::toggled, this, &TEinstellungenDlg::Changed);
  // Spin boxes report through valueChanged. Their inner line edits were left out above, so a spin
  // box change arrives through this signal alone.
  for (QSpinBox* s : findChildren<QSpinBox*>()) connect(s, &QSpinBox::valueChanged, this, &TEinstellungenDlg::Changed);
  // The combo box and the multi-line list are connected one by one, because the loops cover only
  // line edits, check boxes and spin boxes.
  connect(register_, &QComboBox::currentIndexChanged, this, &TEinstellungenDlg::Changed);
  connect(diversesListe_, &QPlainTextEdit::textChanged, this, &TEinstellungenDlg::Changed);

  // Without Config the controls keep their defaults.
  if (Config) Fill(ReadGeneralSettings(*Config));
  // A freshly filled window starts with nothing to take over, whatever signals fired while it was
  // built.
  speichern_->setEnabled(false);
  verwenden_->setEnabled(false);
}

QWidget* TEinstellungenDlg::GeneralPage() {
  auto* page = new QWidget;
  titel_ = Named(new QLineEdit(page), "TitelEdit");
  mediaDir_ = Named(new QLineEdit(page), "MediaDirEdit");
  QPushButton* choose = Button(page, "AuswaehlenBtn", "Auswählen");
  connect(choose, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseMediaDir(); }); });
  log_ = CheckBox(page, "LogDBAktionenChbx", "Datenbankänderungen in Datei schreiben");
  nurLesen_ = CheckBox(page, "NurLesenChbx", "Daten nur lesen");
  useStartPerson_ = CheckBox(page, "StartPersonChbx", "Beim Starten automatisch Person anzeigen");
  startPerson_ = Named(new QSpinBox(page), "StartPersonEdit");
  // Start ids run from 0 to 999999; setValue in Fill clamps a stored value outside this range.
  startPerson_->setRange(0, 999999);
  auto* startLabel = new QLabel(QStringLiteral("DB-Id der gewünschten Startperson:"), page);
  // Kept with their stored values, not offered.
  for (QWidget* w :
       {static_cast<QWidget*>(useStartPerson_), static_cast<QWidget*>(startPerson_), static_cast<QWidget*>(startLabel)})
    w->setVisible(false);
  auto* dialogs = Named(new QGroupBox(QStringLiteral("Einstellungsdialog anzeigen"), page), "DialogGroup");
  grafikDialog_ = CheckBox(dialogs, "GrafikDialogChbx", "vor dem Oeffnen der &Ahnengrafikansicht");
  druckDialog_ = CheckBox(dialogs, "DruckDialogChbx", "vor dem Starten der &Druckfunktionen ");
  webDialog_ = CheckBox(dialogs, "WebDialogChbx", "vor dem Starten der HTML-&Webseitengenerierung");
  auto* dialogsLayout = new QVBoxLayout(dialogs);
  for (QCheckBox* c : {grafikDialog_, druckDialog_, webDialog_}) dialogsLayout->addWidget(c);
  tipps_ = CheckBox(page, "TippsChbx", "Tipps beim Oeffnen der Datenbank anzeigen");

  auto* media = new QHBoxLayout;
  media->addWidget(mediaDir_, 1);
  media->addWidget(choose);
  auto* start = new QHBoxLayout;
  start->addWidget(startLabel);
  start->addWidget(startPerson_);
  start->addStretch(1);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Datenbank-Titel:"), titel_);
  form->addRow(QStringLiteral("Media-Verzeichnis:"), media);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  for (QCheckBox* c : {log_, nurLesen_, useStartPerson_}) layout->addWidget(c);
  layout->addLayout(start);
  layout->addWidget(dialogs);
  layout->addWidget(tipps_);
  layout->addStretch(1);
  return page;
}

QWidget* TEinstellungenDlg::PersonViewPage() {
  auto* page = new QWidget;
  register_ = Named(new QComboBox(page), "StandardRegisterCombo");
  // The item order fixes the index stored as standardRegister: 0 is Person and 5 is Diverses.
  register_->addItems({QStringLiteral("Person"), QStringLiteral("Details"), QStringLiteral("Ehe"),
                       QStringLiteral("Eltern-Kinder"), QStringLiteral("Multimedia"), QStringLiteral("Diverses")});
  ansichtGross_ = CheckBox(page, "AnsichtGrossChbx", "Register standardmässig anzeigen (Detailansicht)");
  // Though disabled and hidden, the box still carries its stored value from Fill back through
  // Values.
  ansichtGross_->setEnabled(false);
  ansichtGross_->setVisible(false);
  auto* group = Named(new QGroupBox(QStringLiteral("Register Diverses"), page), "DiversesGroup");
  diversesTitel_ = Named(new QLineEdit(group), "DiversesTitelEdit");
  diversesListe_ = Named(new QPlainTextEdit(group), "DiversesListeMemo");
  // Without wrapping, each visible line is one field name, matching the split in Values.
  diversesListe_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* fieldsLabel = new QLabel(QStringLiteral("Benutzerdefinierte\nFelder:"), group);
  auto* groupForm = new QFormLayout(group);
  groupForm->addRow(QStringLiteral("Registertitel:"), diversesTitel_);
  groupForm->addRow(fieldsLabel, diversesListe_);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Standard-Register:"), register_);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(ansichtGross_);
  layout->addWidget(group, 1);
  return page;
}

QWidget* TEinstellungenDlg::TreePage() {
  auto* page = new QWidget;
  generationen_ = Named(new QSpinBox(page), "GenerationenEdit");
  // Example: a stored 50 shows as 40 and is taken over as 40; a stored 0 becomes 1.
  generationen_->setRange(1, 40);
  generationen_->setMaximumWidth(80);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Maximale angezeigte Generationen:"), generationen_);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addStretch(1);
  return page;
}

QWidget* TEinstellungenDlg::DataPage() {
  auto* page = new QWidget;
  auto* married = Named(new QGroupBox(QStringLiteral("Name durch Heirat"), page), "HeiratGroup");
  famNameAuto_ = CheckBox(married, "FamNameAutoChbx",
                          "'Name durch Heirat' bei Frauen automatisch aus Nachname des Partners herleiten");
  famNameBeide_ = CheckBox(married, "FamNameBeideChbx", "'Name durch Heirat' zusammensetzen (Partnername-Nachname)");
  famNameListe_ =
      CheckBox(married, "FamNameListeChbx", "Bei Listen 'Name durch Heirat' anstatt lediger Nachname verwenden");
  auto* marriedLayout = new QVBoxLayout(married);
  for (QCheckBox* c : {famNameAuto_, famNameBeide_, famNameListe_}) marriedLayout->addWidget(c);
  auto* lists = Named(new QGroupBox(QStringLiteral("Anzeige von Personeneinträgen in Listen"), page), "ListenGroup");
  nachnameGross_ = CheckBox(lists, "NachnameGrossChbx", "Nachname in Grossbuchstaben anzeigen");
  datumJahr_ = CheckBox(lists, "DatumJahrChbx", "Bei Daten nur Jahreszahl anzeigen");
  auto* listsLayout = new QVBoxLayout(lists);
  listsLayout->addWidget(nachnameGross_);
  listsLayout->addWidget(datumJahr_);
  alternativDatum_ = CheckBox(page, "AlternativDatumChbx",
                              "Taufe/Bestattung in Listen und Grafik anzeigen, falls Geburt/Tod nicht bekannt");
  monatsname_ = CheckBox(page, "MonatsnameChbx", "In Datum Monatsname anstatt Monatsnummer darstellen (wo möglich)");
  detailSeparator_ = Named(new QLineEdit(page), "DetailTrennzeichenEdit");
  sourceSeparator_ = Named(new QLineEdit(page), "QuellenTrennzeichenEdit");
  // The separator edits are narrow; Values passes their text on unchanged, an empty one included.
  for (QLineEdit* e : {detailSeparator_, sourceSeparator_}) e->setMaximumWidth(60);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Trennzeichen für Quellendetaillierung:"), detailSeparator_);
  form->addRow(QStringLiteral("Quellentrennzeichen:"), sourceSeparator_);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(married);
  layout->addWidget(lists);
  layout->addWidget(alternativDatum_);
  layout->addWidget(monatsname_);
  layout->addLayout(form);
  layout->addStretch(1);
  return page;
}

QWidget* TEinstellungenDlg::SpecialPage() {
  auto* page = new QWidget;
  juedisch_ = CheckBox(page, "JuedischChbx", "Jüdische Zeichen verwenden");
  specialFont_ =
      CheckBox(page, "SpecialFontChbx", "Genealogischer Zeichensatz OVFont verwenden (Muss korrekt installiert sein.");
  specialFont_->setToolTip(QStringLiteral(
      "Falls Geburt-, Taufe-, Tod- oder Bestattungszeichen in der Ahnengrafik oder der HTML-Ausgabe nicht korrekt "
      "dargestellt werden, so deaktivieren Sie diese Option."));
  auto* note =
      new QLabel(QStringLiteral("Ebenso werden gewisse Windows-Fonts für die HTML-Darstellung vorausgesetzt.)"), page);
  // The left margin lines the note up under the check box text that it continues.
  note->setContentsMargins(20, 0, 0, 0);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(juedisch_);
  layout->addWidget(specialFont_);
  layout->addWidget(note);
  layout->addStretch(1);
  return page;
}

// With filling_ set, the signals from every setter below leave the buttons as they are.
void TEinstellungenDlg::Fill(const TGeneralSettings& s) {
  filling_ = true;
  titel_->setText(ToQ(s.titel));
  mediaDir_->setText(ToQ(s.mediaDir));
  log_->setChecked(s.logDBAktionen);
  nurLesen_->setChecked(s.nurLesen);
  useStartPerson_->setChecked(s.useStartPerson);
  startPerson_->setValue(s.startPerson);
  grafikDialog_->setChecked(s.grafikDialog);
  druckDialog_->setChecked(s.druckDialog);
  webDialog_->setChecked(s.webDialog);
  tipps_->setChecked(s.tipps);
  // An index outside the six entries falls back to 0: a stored 6 or -1 selects Person.
  register_->setCurrentIndex(s.standardRegister >= 0 && s.standardRegister < register_->count() ? s.standardRegister
                                                                                                : 0);
  ansichtGross_->setChecked(s.ansichtGross);
  diversesTitel_->setText(ToQ(s.diversesTitel));
  QStringList fields;
  for (const std::string& f : s.diversesListe) fields << ToQ(f);
  // The names are joined with line ends, one per line, so that Values can split them back the same
  // way.
  diversesListe_->setPlainText(fields.join(QLatin1Char('\n')));
  generationen_->setValue(s.maxBaumGenerationen);
  famNameAuto_->setChecked(s.famNameAuto);
  famNameBeide_->setChecked(s.famNameBeide);
  famNameListe_->setChecked(s.famNameListe);
  nachnameGross_->setChecked(s.nachnameGross);
  datumJahr_->setChecked(s.datumJahr);
  alternativDatum_->setChecked(s.alternativDatum);
  monatsname_->setChecked(s.monatsname);
  detailSeparator_->setText(ToQ(s.detailSeparator));
  sourceSeparator_->setText(ToQ(s.sourceSeparator));
  // Example: stored Jewish signs true and font false. This check fires the toggle and checks the
  // font box, then the next line clears it again, so the stored pair is kept.
  juedisch_->setChecked(s.juedischeZeichen);
  // After the Jewish signs, whose check checks it too.
  specialFont_->setChecked(s.specialFont);
  filling_ = false;
}

// Reads every control into a fresh TGeneralSettings, the hidden and disabled ones included, so
// their stored values pass through unchanged.
TGeneralSettings TEinstellungenDlg::Values() const {
  TGeneralSettings s;
  s.titel = FromQ(titel_->text());
  s.mediaDir = FromQ(mediaDir_->text());
  s.logDBAktionen = log_->isChecked();
  s.nurLesen = nurLesen_->isChecked();
  s.useStartPerson = useStartPerson_->isChecked();
  s.startPerson = startPerson_->value();
  s.grafikDialog = grafikDialog_->isChecked();
  s.druckDialog = druckDialog_->isChecked();
  s.webDialog = webDialog_->isChecked();
  s.tipps = tipps_->isChecked();
  s.standardRegister = register_->currentIndex();
  s.ansichtGross = ansichtGross_->isChecked();
  s.diversesTitel = FromQ(diversesTitel_->text());
  // One field name a line; a final line end adds none.
  QStringList fields = diversesListe_->toPlainText().split(QLatin1Char('\n'));
  if (!fields.isEmpty() && fields.back().isEmpty()) fields.removeLast();
  for (const QString& f : fields) s.diversesListe.push_back(FromQ(f));
  s.maxBaumGenerationen = generationen_->value();
  s.famNameAuto = famNameAuto_->isChecked();
  s.famNameBeide = famNameBeide_->isChecked();
  s.famNameListe = famNameListe_->isChecked();
  s.nachnameGross = nachnameGross_->isChecked();
  s.datumJahr = datumJahr_->isChecked();
  s.alternativDatum = alternativDatum_->isChecked();
  s.monatsname = monatsname_->isChecked();
  s.detailSeparator = FromQ(detailSeparator_->text());
  s.sourceSeparator = FromQ(sourceSeparator_->text());
  s.juedischeZeichen = juedisch_->isChecked();
  s.specialFont = specialFont_->isChecked();
  return s;
}

void TEinstellungenDlg::Changed() {
  // Changes made while Fill runs do not count, including the font box checked by the Jewish-signs
  // toggle.
  if (filling_) return;
  speichern_->setEnabled(true);
  verwenden_->setEnabled(true);
}

void TEinstellungenDlg::ChooseMediaDir() {
  FileRequest request;
  request.title = QStringLiteral("Wählen Sie bitte das Verzeichnis aus!");
  request.kind = FileRequestKind::Directory;
  // The folder choice starts at the current text; if nothing is chosen, the edit stays as it was.
  request.directory = mediaDir_->text();
  if (const std::optional<QString> dir = ChooseDirectory(this, request)) mediaDir_->setText(*dir);
}

void TEinstellungenDlg::TakeOver(bool save) {
  // Without an open database nothing is taken over and the window stays open.
  if (!Config) return;
  TViewManager* views = ViewManager();
  // Only the person views are gathered. Whether any are open is passed on, and they are the views
  // made writable on Cleared.
  const std::vector<TAhnenView*> personViews = views ? views->PersonViews() : std::vector<TAhnenView*>{};
  const TReadOnlyChange change = TakeOverGeneralSettings(*Config, Values(), !personViews.empty());
  // Refused unchecks the read-only box; Cleared makes every gathered person view writable.
  if (change == TReadOnlyChange::Refused) nurLesen_->setChecked(false);
  if (change == TReadOnlyChange::Cleared)
    for (TAhnenView* view : personViews) view->SetReadOnly(false);
  // Saving comes before applying, and both follow the taking over of the new values.
  if (save) Config->SaveSettings();
  Config->ApplySettings();
  // close deletes the window, because it was created with WA_DeleteOnClose.
  close();
}
