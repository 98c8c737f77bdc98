/*
 * Builds the three-tab options dialog over the configuration's Grafik record and its numbered
 * option slots. The constructor builds each page, which stores its controls in members, and then
 * calls ReadConfig to fill them. StoreConfig reads the controls back into a copy of g_ and into
 * the slots. Signals between the controls keep dependent controls enabled or checked, and they
 * redraw the ten-line person data preview, which UpdatePreview rebuilds from nothing on every
 * call. Saving runs StoreConfig and then the two configuration saves; using runs StoreConfig only.
 */
#include "ui/graphic/GraphOptionView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/Configuration.h"
#include "render/QtCanvas.h"
#include "ui/base/Help.h"
#include "ui/widgets/ColorChooser.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FontChooser.h"
#include "ui/widgets/FontSampleBox.h"
#include "ui/widgets/QtText.h"

namespace {

// Index 0 of colors_ and swatches_. The background colour is kept in the Grafik record, not in
// option slot 0, so it does not clash with kSlotOrientation.
constexpr int kBackground = 0;
// The numbered option slots of the graphic.
constexpr int kSlotOrientation = 0, kSlotNumbering = 1, kSlotMen = 2, kSlotWomen = 3, kSlotUnknown = 4, kSlotBorder = 5,
              kSlotDistance = 6, kSlotStartNumber = 10, kSlotCardNumber = 11, kSlotFilter = 12, kSlotDatabaseId = 13;
// Indexed by slot number, so entries 0 and 1 only fill places. ReadConfig reads only entries 2 to
// 4.
constexpr int kDefaultColors[] = {0, 0, 0xFFCD9B, 0x9F9FFF, 0xB9FBFD};

// The suffix is for display only: abstand_ shows "100 %" while value() stays 100.
QSpinBox* Spin(const char* name, int min, int max, const char* suffix = "") {
  auto* spin = Named(new QSpinBox, name);
  spin->setRange(min, max);
  spin->setSuffix(QString::fromUtf8(suffix));
  return spin;
}

// Item indexes follow the list order, and ReadConfig and StoreConfig keep currentIndex as the
// stored value. Reordering items therefore changes what stored numbers mean.
QComboBox* Combo(const char* name, std::initializer_list<const char*> items) {
  auto* combo = Named(new QComboBox, name);
  for (const char* item : items) combo->addItem(QString::fromUtf8(item));
  return combo;
}

// Radio buttons in a framed group; the button group's ids are the item indexes.
QGroupBox* Radios(QWidget* owner, const char* name, const char* title, std::initializer_list<const char*> items,
                  QButtonGroup** group) {
  auto* box = Named(new QGroupBox(QString::fromUtf8(title)), name);
  auto* layout = new QVBoxLayout(box);
  *group = new QButtonGroup(owner);
  // Ids start at 0 and follow the list, so checkedId() is the stored option value. It is -1 while
  // no button is checked.
  int id = 0;
  for (const char* item : items) {
    // Each radio is named after the group plus its id, as "SchwundGroup0".
    auto* radio = Named(new QRadioButton(QString::fromUtf8(item)), (std::string(name) + std::to_string(id)).c_str());
    (*group)->addButton(radio, id++);
    layout->addWidget(radio);
  }
  return box;
}

// An id with no button leaves the group as it was, so callers clamp or map values to existing ids
// first.
void Choose(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

}  // namespace

// g_ is a copy of config.Grafik. StoreConfig starts from it, so record fields without a control
// are written back unchanged.
TGraphOptionView::TGraphOptionView(QWidget* parent, TConfiguration& config)
    : QDialog(parent), config_(config), g_(config.Grafik) {
  setObjectName(QStringLiteral("GraphOptionView"));
  setWindowTitle(QStringLiteral("Ahnengrafik - Einstellungen"));
  SetHelpContext(this, kHelpGraphic);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);
  auto* pages = Named(new QTabWidget(this), "PageControl");
  pages->addTab(DatenPage(), QStringLiteral("Daten"));
  pages->addTab(AussehenPage(), QStringLiteral("Aussehen"));
  pages->addTab(BaumartPage(), QStringLiteral("Baumart/Personenauswahl"));

  // The three buttons are made before the layout and are placed in the right-hand row further
  // down.
  QPushButton* save = Button(this, "SpeichernBtn", "&Speichern");
  QPushButton* use = Button(this, "VerwendenBtn", "&Verwenden");
  QPushButton* cancel = Button(this, "AbbrechenBtn", "&Abbrechen");
  save->setDefault(true);
  // StoreConfig runs first so that SaveGraphicSettings writes the new record. If either save
  // throws, config_ already holds the new values, but the dialog stays open because accept() runs
  // only when Guarded returns true.
  connect(save, &QPushButton::clicked, this, [this] {
    if (Guarded([this] {
          StoreConfig();
          config_.SaveGraphicSettings();
          config_.SaveSettings();
        }))
      accept();
  });
  // Only config_ in memory changes; nothing is written to the project file.
  connect(use, &QPushButton::clicked, this, [this] {
    if (Guarded([this] { StoreConfig(); })) accept();
  });
  // Controls write to config_ only in StoreConfig, so rejecting leaves the configuration as it
  // was.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(use);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  layout->addLayout(buttons);
  // Runs last, when every control exists. The toggled and valueChanged signals it fires reach
  // UpdatePreview, which now passes its guard.
  ReadConfig();
}

// The box is made without a parent and is reparented when a layout takes it. Passing previewed =
// false keeps boxes that do not affect the preview lines from redrawing it.
QCheckBox* TGraphOptionView::Check(const char* name, const char* text, bool previewed) {
  QCheckBox* box = CheckBox(nullptr, name, text);
  if (previewed) connect(box, &QCheckBox::toggled, this, &TGraphOptionView::UpdatePreview);
  return box;
}

// --- pages ------------------------------------------------------------------------------

QWidget* TGraphOptionView::DatenPage() {
  auto* page = new QWidget;
  auto* data = new QVBoxLayout;
  vorname_ = Check("VornameCheck", "Vorname");
  nachname_ = Check("NachnameCheck", "Nachname");
  eineZeile_ = Check("EineZeileCheck", "Namen auf einer Zeile");
  zuerstVorname_ = Check("ZuerstVornameCheck", "Vorname vor Nachname");
  geburt_ = Check("GeburtCheck", "Geburt");
  tod_ = Check("TodCheck", "Tod");
  geburtTod_ = Check("GeburtTodCheck", "Geburt-Tod auf eine Zeile");
  geburtOrt_ = Check("GeburtOrtCheck", "Geburtsort");
  todOrt_ = Check("TodOrtCheck", "Sterbeort");
  ort_ = Check("OrtCheck", "Ort");
  buergerort_ = Check("BuergerortCheck", "Bürgerort");
  beruf_ = Check("BerufCheck", "Beruf");
  ausbildung_ = Check("AusbildungCheck", "Ausbildung");
  // The layout order here is the order on the page, from top to bottom.
  for (QCheckBox* b : {vorname_, nachname_, eineZeile_, zuerstVorname_, geburt_, tod_, geburtTod_, geburtOrt_, todOrt_,
                       ort_, buergerort_, beruf_, ausbildung_})
    data->addWidget(b);
  auto* photo = new QHBoxLayout;
  foto_ = Check("FotoCheck", "Foto; Höhe");
  fotoHoehe_ = Spin("FotoHoeheEdit", 1, 9999);
  // The preview is redrawn on every step of the height field, not only when editing ends.
  connect(fotoHoehe_, &QSpinBox::valueChanged, this, &TGraphOptionView::UpdatePreview);
  photo->addWidget(foto_);
  photo->addWidget(fotoHoehe_);
  photo->addStretch(1);
  data->addLayout(photo);
  data->addWidget(new QLabel(QStringLiteral("Falls Ehepartner angezeigt:")));
  heirat_ = Check("HeiratCheck", "Heiratsdatum");
  scheidung_ = Check("ScheidungCheck", "Scheidungsdatum");
  data->addWidget(heirat_);
  data->addWidget(scheidung_);
  // The caption of this box continues in the label added below it.
  nummerieren_ = Check("NummerierenCheck", "Personen nummerieren (Nachkommen: Saragossa,");
  data->addWidget(nummerieren_);
  data->addWidget(new QLabel(QStringLiteral("Vorfahren: Kekulé, Gesamtbaum: Kartei-Nr.)")));
  data->addWidget(new QLabel(QStringLiteral("Startnummer Proband (für Vorfahren-/Nachkommenbaum)")));
  startNummer_ = Named(new QLineEdit, "StartnummerEdit");
  data->addWidget(startNummer_);
  karteiNr_ = Check("KarteiNrCheck", "Kartei-Nr. in allen Darstellungen verwenden");
  datenbankId_ = Check("DatenbankIdCheck", "Datenbank-Id in allen Darstellungen verwenden");
  data->addWidget(karteiNr_);
  data->addWidget(datenbankId_);
  data->addStretch(1);
  // Numbering switches the start number and the two number boxes on or off, then redraws the
  // preview.
  connect(nummerieren_, &QCheckBox::toggled, this, &TGraphOptionView::UpdateNumberingControls);
  // The two numbers exclude each other.
  connect(karteiNr_, &QCheckBox::toggled, this, [this](bool on) {
    // Unchecking the other box fires its lambda with on = false, which does nothing, so the two
    // lambdas never loop. Both boxes may be unchecked at once.
    if (on) datenbankId_->setChecked(false);
  });
  connect(datenbankId_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) karteiNr_->setChecked(false);
  });

  auto* previewBox = Named(new QGroupBox(QStringLiteral("Personendaten-Vorschau")), "PreviewBox");
  auto* grid = new QGridLayout(previewBox);
  grid->addWidget(new QLabel(QStringLiteral("Gewählte Zeilen-Schriftart:")), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("(Standard: Schrift 1)")), 1, 0, 1, 2);
  // There are ten preview lines in grid rows 2 to 11 below the two caption rows. font2_[i] chooses
  // Schrift 2 for line i instead of Schrift 1.
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i + 1);
    preview_[i] = Named(new QLabel, ("PreviewLine" + n).c_str());
    preview_[i]->setAlignment(Qt::AlignCenter);
    preview_[i]->setMinimumWidth(220);
    font2_[i] = Check(("Schrift2Check" + n).c_str(), "Schrift 2");
    grid->addWidget(preview_[i], i + 2, 0);
    grid->addWidget(font2_[i], i + 2, 1);
  }
  // Row 12 is just below the last line (i = 9 is row 11), so the stretch keeps the lines together
  // at the top.
  grid->setRowStretch(12, 1);

  auto* layout = new QHBoxLayout(page);
  layout->addLayout(data);
  layout->addWidget(previewBox, 1);
  return page;
}

// The swatch goes into swatches_[slot], and the button opens ChooseColor starting from
// colors_[slot]. An empty optional, as on cancel, leaves everything as it was. A chosen colour
// goes through SetColor, so a uniform men's colour spreads to the other slots.
QWidget* TGraphOptionView::ColorRow(int slot, const char* name, const char* caption, QPushButton** button) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QString::fromUtf8(caption));
  label->setMinimumWidth(90);
  swatches_[slot] = Named(new QLabel, (std::string(name) + "Sample").c_str());
  swatches_[slot]->setFixedSize(48, 20);
  swatches_[slot]->setAutoFillBackground(true);
  swatches_[slot]->setFrameShape(QFrame::Box);
  QPushButton* set = Button(row, (std::string(name) + "Btn").c_str(), "Setzen ...");
  connect(set, &QPushButton::clicked, this, [this, slot] {
    if (std::optional<int> chosen = ChooseColor(this, colors_[slot])) SetColor(slot, *chosen);
  });
  // The caller keeps the button only where it must be switched later, as the women's and unknown
  // buttons are by UpdateUniformColour.
  if (button) *button = set;
  layout->addWidget(label);
  layout->addWidget(swatches_[slot]);
  layout->addWidget(set);
  layout->addStretch(1);
  return row;
}

QWidget* TGraphOptionView::AussehenPage() {
  auto* page = new QWidget;
  auto* left = new QVBoxLayout;
  font1_ = new TFontSampleBox(QStringLiteral("Schrift 1:"), QStringLiteral("Peter Meier 1963"), "Schrift1");
  fontName_ = new TFontSampleBox(QStringLiteral("Schrift 2:"), QStringLiteral("Peter Meier 1963"), "Schrift2");
  // Choosing a font in either sample box redraws the preview, since each line's font and colour
  // come from these boxes.
  connect(font1_, &TFontSampleBox::fontChosen, this, &TGraphOptionView::UpdatePreview);
  connect(fontName_, &TFontSampleBox::fontChosen, this, &TGraphOptionView::UpdatePreview);
  left->addWidget(font1_);
  left->addWidget(fontName_);

  auto* boxes = Named(new QGroupBox(QStringLiteral("Kästchen")), "KaestchenBox");
  auto* boxLayout = new QVBoxLayout(boxes);
  auto* randRow = new QHBoxLayout;
  // The item index is stored in kSlotBorder, and ReadConfig clamps it to 0..3.
  rand_ = Combo("RandCombo", {"Ohne", "Linie", "3-Dimens.", "Schatten"});
  randRow->addWidget(new QLabel(QStringLiteral("Rand")));
  randRow->addWidget(rand_);
  randRow->addStretch(1);
  boxLayout->addLayout(randRow);
  boxLayout->addWidget(ColorRow(kSlotMen, "FarbeMann", "Farbe Mann:"));
  boxLayout->addWidget(ColorRow(kSlotWomen, "FarbeFrau", "Farbe Frau:", &frauBtn_));
  boxLayout->addWidget(ColorRow(kSlotUnknown, "FarbeUnbek", "Farbe Unbek.:", &unbekBtn_));
  unbekBtn_->setToolTip(QStringLiteral("Nur Schwarz als Linienfarbe möglich"));
  // Not previewed. Toggling it only switches the women's and unknown colour buttons and may copy
  // the men's colour.
  einheitlich_ = Check("EinheitlichCheck", "Einheitliche Farbe (wie bei Mann)", false);
  connect(einheitlich_, &QCheckBox::toggled, this, &TGraphOptionView::UpdateUniformColour);
  boxLayout->addWidget(einheitlich_);
  left->addWidget(boxes);

  auto* ground = Named(new QGroupBox(QStringLiteral("Hintergrund")), "HintergrundBox");
  (new QVBoxLayout(ground))->addWidget(ColorRow(kBackground, "Hintergrund", "Farbe:"));
  left->addWidget(ground);
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  auto* lines = Named(new QGroupBox(QStringLiteral("Linien")), "LinienBox");
  auto* linesLayout = new QGridLayout(lines);
  linien_ =
      Combo("LinienCombo", {"Schräge Linien", "Schräge Linien mit Pfeil", "Rechtwinklig", "Rechtwinklig mit Pfeil",
                            "Gerundete Linien", "Gerundete Linien mit Pfeil", "Ohne Linien"});
  // The generation distance is edited as a percentage from 1 to 9999.
  abstand_ = Spin("AbstandEdit", 1, 9999, " %");
  linesLayout->addWidget(new QLabel(QStringLiteral("Form:")), 0, 0);
  linesLayout->addWidget(linien_, 0, 1);
  linesLayout->addWidget(new QLabel(QStringLiteral("Abstand zw. Generationen:")), 1, 0);
  linesLayout->addWidget(abstand_, 1, 1);
  right->addWidget(lines);

  // Radio ids 0..2 are the values of g.Schwund.
  QGroupBox* schwund = Radios(this, "SchwundGroup", "Ahnenschwund",
                              {"Schwund nicht behandeln. Verbindungen zusammenführen.",
                               "Schwund anzeigen. Nur dieses Kästchen doppelt zeichnen.",
                               "Alle Personenkästchen doppelt/redundant fortführen."},
                              &schwund_);
  schwundMarkierung_ = Check("SchwundMarkierungCheck", "Schwund kennzeichnen", false);
  schwundTransparent_ = Check("SchwundTransparentCheck", "Hintergrundfarbe als Füllfarbe verwenden", false);
  schwundPfeil_ = Check("SchwundPfeilCheck", "Pfeil mit Richtung Orginalperson zeichnen", false);
  // The three marking boxes go into the group's own layout under the radios. UpdateSchwundControls
  // enables them only when a handling other than id 0 is chosen.
  for (QCheckBox* b : {schwundMarkierung_, schwundTransparent_, schwundPfeil_}) schwund->layout()->addWidget(b);
  // idToggled fires for the button that was unchecked and for the one that was checked. The update
  // depends only on checkedId, so the second run gives the same result.
  connect(schwund_, &QButtonGroup::idToggled, this, &TGraphOptionView::UpdateSchwundControls);
  right->addWidget(schwund);
  right->addStretch(1);

  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addLayout(right);
  return page;
}

QWidget* TGraphOptionView::BaumartPage() {
  auto* page = new QWidget;
  auto* left = new QVBoxLayout;
  QGroupBox* kind =
      Radios(this, "BaumartGroup", "Baumart",
             {"Nachkommen", "Vorfahren (Stammtafel, Ahnentafel)", "Gesamtbaum (nicht unterstützt)"}, &baumArt_);
  // The whole tree crosses its lines between families: it is not offered.
  baumArt_->button(2)->hide();
  // Only the signal for the newly checked button acts, so each change of tree kind updates once.
  connect(baumArt_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) UpdateTreeKindControls();
  });
  left->addWidget(kind);
  // Its checked and enabled state is set by UpdateTreeKindControls from the tree kind.
  ehepartner_ = Check("EhepartnerCheck", "(Ehe-)Partner anzeigen (wählbar nur bei Nachkommenbaum)");
  left->addWidget(ehepartner_);
  left->addWidget(new QLabel(QStringLiteral("Ausrichtung (älteste zur jüngsten Person)")));
  ausrichtung_ = Combo("AusrichtungCombo", {"von oben nach unten", "von links nach rechts", "von unten nach oben",
                                            "von rechts nach links"});
  // The index is stored in kSlotOrientation. ReadConfig clamps it to 0..3.
  connect(ausrichtung_, &QComboBox::currentIndexChanged, this, &TGraphOptionView::UpdatePreview);
  left->addWidget(ausrichtung_);
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  auto* persons = Named(new QGroupBox(QStringLiteral("Anzuzeigende Personen")), "PersonenBox");
  auto* grid = new QGridLayout(persons);
  // Shown as a positive count; ReadConfig and StoreConfig negate it to and from MinGenerationen.
  vorgehende_ = Spin("VorgehendeEdit", 0, 50);
  nachfolgende_ = Spin("NachfolgendeEdit", 0, 50);
  maxPersonen_ = Spin("MaxPersonenEdit", 1, 1000000);
  for (QSpinBox* s : {vorgehende_, nachfolgende_, maxPersonen_})
    connect(s, &QSpinBox::valueChanged, this, &TGraphOptionView::UpdatePreview);
  grid->addWidget(new QLabel(QStringLiteral("Maximale Anzahl Generationen:")), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Vorgehende:")), 1, 0);
  grid->addWidget(vorgehende_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Nachfolgende:")), 2, 0);
  grid->addWidget(nachfolgende_, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Maximale Anzahl Personen:")), 3, 0);
  grid->addWidget(maxPersonen_, 3, 1);
  right->addWidget(persons);
  // Ids 0..2 are stored in kSlotFilter.
  QGroupBox* filter = Radios(this, "PersonenkreisGroup", "Personenkreis einschränken",
                             {"&Personenkreis nicht einschränken", "&Nur Personen der Personenauswahlliste",
                              "&Ohne Personen der Personenauswahlliste"},
                             &filter_);
  const QString hint =
      QStringLiteral("Personenauswahl kann über das Hauptmenü 'Ansicht' >> 'Ausgewählte Personen' bestimmt werden");
  // Only the two choices that depend on the selection list get the hint.
  filter_->button(1)->setToolTip(hint);
  filter_->button(2)->setToolTip(hint);
  right->addWidget(filter);
  right->addStretch(1);

  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addLayout(right);
  return page;
}

// --- reading and storing ----------------------------------------------------------------

void TGraphOptionView::ReadConfig() {
  // Record values come from g_, not from config_.Grafik, while slot values come straight from
  // config_. After StoreConfig both hold the same record.
  const TGraphOptions& g = g_;
  const std::pair<QCheckBox*, bool> checks[] = {{vorname_, g.Vorname},
                                                {nachname_, g.Nachname},
                                                {eineZeile_, g.EineZeile},
                                                {zuerstVorname_, g.ZuerstVorname},
                                                {geburt_, g.Geburt},
                                                {tod_, g.Tod},
                                                {geburtTod_, g.geburtTodEineZeile},
                                                {geburtOrt_, g.GeburtOrt},
                                                {todOrt_, g.TodOrt},
                                                {ort_, g.Ort},
                                                {buergerort_, g.Buergerort},
                                                {beruf_, g.Beruf},
                                                {ausbildung_, g.Ausbildung},
                                                {foto_, g.Foto},
                                                {heirat_, g.Heirat},
                                                {scheidung_, g.Scheidung},
                                                {schwundMarkierung_, g.SchwundMarkierung},
                                                {schwundTransparent_, g.SchwundDrawTransparent},
                                                {schwundPfeil_, g.SchwundPfeil}};
  // Each setChecked that changes a box fires toggled and so redraws the preview once per change.
  for (const auto& [box, value] : checks) box->setChecked(value);
  for (int i = 0; i < 10; ++i) font2_[i]->setChecked(g.UseFont2[i]);
  fotoHoehe_->setValue(g.FotoHoehe);
  // True is passed as the default for the numbering slot; the other boolean slots pass false.
  nummerieren_->setChecked(config_.GetOptionBool(kSlotNumbering, true));
  startNummer_->setText(ToQ(config_.GetOption(kSlotStartNumber, "")));
  karteiNr_->setChecked(config_.GetOptionBool(kSlotCardNumber, false));
  // This runs after the card number box is set. If both slots are stored true, checking this box
  // unchecks the card number box, so the database id wins.
  datenbankId_->setChecked(config_.GetOptionBool(kSlotDatabaseId, false));
  font1_->SetIniFont(g.DefaultFont);
  fontName_->SetIniFont(g.NamenFont);
  // Out-of-range stored values land on the nearest item: 7 shows "Schatten" (3), and -1 shows
  // "Ohne" (0).
  rand_->setCurrentIndex(std::clamp(config_.GetOptionInt(kSlotBorder, 2), 0, 3));
  // Each colour slot falls back to its kDefaultColors entry. Einheitlich is unchecked here, so no
  // colour is copied.
  for (int slot : {kSlotMen, kSlotWomen, kSlotUnknown})
    SetColor(slot, config_.GetOptionInt(slot, kDefaultColors[slot]));
  SetColor(kBackground, g.backgroundColor);
  linien_->setCurrentIndex(std::clamp(g.LineAussehen, 0, 6));
  abstand_->setValue(config_.GetOptionInt(kSlotDistance, 100));
  // Clamped so that Choose always finds a button; a stored 5 shows the third choice.
  Choose(schwund_, std::clamp(g.Schwund, 0, 2));
  // A project that still asks for the whole tree is shown the descendants.
  Choose(baumArt_, g.BaumArt == 1 ? 1 : 0);
  // UpdateTreeKindControls below sets this box again from the tree kind. With descendants it ends
  // checked, with ancestors unchecked, whatever g.Ehepartner held.
  ehepartner_->setChecked(g.Ehepartner);
  ausrichtung_->setCurrentIndex(std::clamp(config_.GetOptionInt(kSlotOrientation, 0), 0, 3));
  // MinGenerationen counts back as a negative number: -3 shows 3. The spin box keeps values inside
  // 0..50, so a positive MinGenerationen such as 5 shows 0.
  vorgehende_->setValue(-g.MinGenerationen);
  nachfolgende_->setValue(g.MaxGenerationen);
  // The spin box keeps the value inside 1..1000000.
  maxPersonen_->setValue(g.MaxPersonen);
  const int filter = config_.GetOptionInt(kSlotFilter, 0);
  // Any stored value other than 1 or 2, including a negative one, selects "not restricted".
  Choose(filter_, filter == 1 || filter == 2 ? filter : 0);
  // These run explicitly because the signals fire only on a real change of state. The enabled
  // states and the preview must match the loaded values in every case.
  UpdateTreeKindControls();
  UpdateSchwundControls();
  UpdateNumberingControls();
  UpdatePreview();
}

void TGraphOptionView::StoreConfig() {
  // Starts from the record as read, so fields with no control on these pages keep their values.
  TGraphOptions g = g_;
  g.Vorname = vorname_->isChecked();
  g.Nachname = nachname_->isChecked();
  g.EineZeile = eineZeile_->isChecked();
  g.ZuerstVorname = zuerstVorname_->isChecked();
  g.Geburt = geburt_->isChecked();
  g.Tod = tod_->isChecked();
  g.geburtTodEineZeile = geburtTod_->isChecked();
  g.GeburtOrt = geburtOrt_->isChecked();
  g.TodOrt = todOrt_->isChecked();
  g.Ort = ort_->isChecked();
  g.Buergerort = buergerort_->isChecked();
  g.Beruf = beruf_->isChecked();
  g.Ausbildung = ausbildung_->isChecked();
  g.Foto = foto_->isChecked();
  g.FotoHoehe = fotoHoehe_->value();
  g.Heirat = heirat_->isChecked();
  g.Scheidung = scheidung_->isChecked();
  for (int i = 0; i < 10; ++i) g.UseFont2[i] = font2_[i]->isChecked();
  g.DefaultFont = font1_->IniFont();
  g.NamenFont = fontName_->IniFont();
  g.backgroundColor = colors_[kBackground];
  g.LineAussehen = linien_->currentIndex();
  // After ReadConfig each group has a checked button, so the ids stored here are 0..2. The hidden
  // "Gesamtbaum" button is never checked by ReadConfig.
  g.Schwund = schwund_->checkedId();
  g.SchwundMarkierung = schwundMarkierung_->isChecked();
  g.SchwundDrawTransparent = schwundTransparent_->isChecked();
  g.SchwundPfeil = schwundPfeil_->isChecked();
  g.BaumArt = baumArt_->checkedId();
  g.Ehepartner = ehepartner_->isChecked();
  // Negated back: 3 preceding generations are stored as MinGenerationen = -3.
  g.MinGenerationen = -vorgehende_->value();
  g.MaxGenerationen = nachfolgende_->value();
  g.MaxPersonen = maxPersonen_->value();
  // Both copies get the new record, so a later ReadConfig shows exactly what was stored.
  config_.Grafik = g;
  g_ = g;

  config_.SetOptionBool(kSlotNumbering, nummerieren_->isChecked());
  config_.SetOption(kSlotStartNumber, FromQ(startNummer_->text()));
  config_.SetOptionBool(kSlotCardNumber, karteiNr_->isChecked());
  config_.SetOptionBool(kSlotDatabaseId, datenbankId_->isChecked());
  config_.SetOptionInt(kSlotBorder, rand_->currentIndex());
  // Only the three box colours go to slots; the background colour went into the record above.
  for (int slot : {kSlotMen, kSlotWomen, kSlotUnknown}) config_.SetOptionInt(slot, colors_[slot]);
  config_.SetOptionInt(kSlotDistance, abstand_->value());
  config_.SetOptionInt(kSlotOrientation, ausrichtung_->currentIndex());
  config_.SetOptionInt(kSlotFilter, filter_->checkedId());
}

// --- interplay of the controls ----------------------------------------------------------

void TGraphOptionView::SetColor(int slot, int color) {
  // Sets the slot and its swatch. When the men's slot changes while Einheitlich is checked, women
  // and unknown get the same colour. For example, picking a colour for men copies it into
  // colors_[3] and colors_[4]. einheitlich_ is tested for null because the men's row exists before
  // that checkbox.
  colors_[slot] = color;
  ShowColor(slot);
  if (slot == kSlotMen && einheitlich_ && einheitlich_->isChecked()) {
    for (int other : {kSlotWomen, kSlotUnknown}) {
      colors_[other] = color;
      ShowColor(other);
    }
  }
}

void TGraphOptionView::ShowColor(int slot) {
  QPalette palette = swatches_[slot]->palette();
  // The stored int is cast to TColor and converted for the swatch's window colour. The swatch
  // fills its background because of setAutoFillBackground.
  palette.setColor(QPalette::Window, TQtCanvas::ToQColor(static_cast<TColor>(colors_[slot])));
  swatches_[slot]->setPalette(palette);
}

// Turning Einheitlich on disables the women's and unknown buttons and passes the men's colour
// through SetColor, which copies it over. Turning it off keeps the copied colours.
void TGraphOptionView::UpdateUniformColour() {
  const bool uniform = einheitlich_->isChecked();
  frauBtn_->setEnabled(!uniform);
  unbekBtn_->setEnabled(!uniform);
  if (uniform) SetColor(kSlotMen, colors_[kSlotMen]);
}

void TGraphOptionView::UpdateTreeKindControls() {
  // Descendants (0) allow partners and check them. Ancestors (1) uncheck and lock them. Any other
  // id, including -1 with nothing checked, checks and locks them. The setChecked calls fire
  // toggled, and UpdatePreview then runs once more at the end.
  switch (baumArt_->checkedId()) {
    case 0:
      ehepartner_->setEnabled(true);
      ehepartner_->setChecked(true);
      break;
    case 1:
      ehepartner_->setChecked(false);
      ehepartner_->setEnabled(false);
      break;
    default:
      ehepartner_->setChecked(true);
      ehepartner_->setEnabled(false);
      break;
  }
  UpdatePreview();
}

void TGraphOptionView::UpdateSchwundControls() {
  // Every checked id except 0 counts as handling the loss, including -1 before a button is chosen.
  const bool handled = schwund_->checkedId() != 0;
  for (QCheckBox* b : {schwundMarkierung_, schwundTransparent_, schwundPfeil_}) b->setEnabled(handled);
}

// The start number and both number choices are usable only while numbering is on.
void TGraphOptionView::UpdateNumberingControls() {
  const bool on = nummerieren_->isChecked();
  startNummer_->setEnabled(on);
  karteiNr_->setEnabled(on);
  datenbankId_->setEnabled(on);
  UpdatePreview();
}

void TGraphOptionView::UpdatePreview() {
  // Called while the controls are still being made.
  if (!preview_[9] || !ehepartner_ || !nummerieren_ || !font1_ || !fontName_) return;
  // With DatumJahr the sample dates show only the year.
  const bool year = config_.DatumJahr;
  const std::string birth = config_.BirthSign(), death = config_.DeathSign();
  std::array<std::string, 10> lines;
  if (ehepartner_->isChecked()) {
    if (heirat_->isChecked()) lines[0] = config_.MarriageSign() + (year ? " 1838" : " 21.5.1838");
    if (scheidung_->isChecked()) lines[1] = config_.DivorceSign() + (year ? " 1852" : "  3.9.1852");
  }
  std::size_t next = 2;
  const auto add = [&](const std::string& text) {
    if (next < lines.size()) lines[next++] = text;
  };
  const bool first = vorname_->isChecked(), last = nachname_->isChecked();
  // The two name checkboxes give four arrangements. For example, first name first on one line
  // gives "Johann Müller", and neither option gives "Müller" then "Johann".
  if (first && last) {
    const bool firstFirst = zuerstVorname_->isChecked(), oneLine = eineZeile_->isChecked();
    if (firstFirst && oneLine) add("Johann Müller");
    else if (firstFirst) {
      add("Johann");
      add("Müller");
    } else if (oneLine) add("Müller Johann");
    else {
      add("Müller");
      add("Johann");
    }
  } else if (first) {
    add("Johann");
  } else if (last) {
    add("Müller");
  }
  // The combined birth–death line is used only when both dates are on. Otherwise each date has its
  // own line, and only the birth line can take a place.
  if (geburtTod_->isChecked() && geburt_->isChecked() && tod_->isChecked()) {
    add(year ? birth + " 1809 " + death + " 1871" : birth + " 3.4.1809 " + death + " Mai 1871");
  } else {
    if (geburt_->isChecked())
      add(birth + (year ? " 1809" : " 3.4.1809") + (geburtOrt_->isChecked() ? " in St.Gallen" : ""));
    if (tod_->isChecked()) add(death + (year ? " 1871" : " Mai 1871"));
  }
  if (ort_->isChecked()) add("St.Gallen");
  if (buergerort_->isChecked()) add("von Wil");
  // Profession and training share one sample line.
  if (beruf_->isChecked() || ausbildung_->isChecked()) add("Maurermeister");
  if (nummerieren_->isChecked()) add("Nr. 3243");

  // A line is drawn in the symbol font when SpecialFont is set and its first byte equals the first
  // byte of any non-empty sign. The marriage line, which starts with MarriageSign, therefore
  // switches font.
  const std::string signs[] = {birth, death, config_.MarriageSign(), config_.DivorceSign()};
  for (int i = 0; i < 10; ++i) {
    // Each line takes its font and text colour from Schrift 2 when its checkbox is checked,
    // otherwise from Schrift 1. Empty lines still get the font and palette.
    const TIniFont& f = font2_[i]->isChecked() ? fontName_->IniFont() : font1_->IniFont();
    QFont font = ToQFont(f);
    const bool symbol = !lines[i].empty() && config_.SpecialFont &&
                        std::any_of(std::begin(signs), std::end(signs),
                                    [&](const std::string& s) { return !s.empty() && lines[i][0] == s[0]; });
    if (symbol) font.setFamily(QStringLiteral("OVFont"));
    preview_[i]->setFont(font);
    QPalette palette = preview_[i]->palette();
    palette.setColor(QPalette::WindowText, TQtCanvas::ToQColor(static_cast<TColor>(f.Color)));
    preview_[i]->setPalette(palette);
    preview_[i]->setText(ToQ(lines[i]));
  }
}
