// The header and the pages "Person", "Details" and "Zusätze" of the person
// data view, and the control builders the other pages share.
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Host.h"
#include "core/Sex.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/LifeEvents.h"
#include "db/Relations.h"
#include "html/LivingPersons.h"
#include "ui/person/FieldWidths.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RControls.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/RDatumZusatz.h"
#include "ui/widgets/REdit.h"

namespace pview {

// Converts to UTF-8 first, then truncates to width; the width is passed as size_t, so callers pass
// widths above zero.
std::string Cut(const QString& text, int width) { return utf8::Truncate(FromQ(text), static_cast<std::size_t>(width)); }

// The width comes from FieldWidth for the field's object name; a width of zero or less means no
// limit and the whole text is kept, so the builders' object names decide each field's limit.
std::string Cut(const QWidget* field, const QString& text) {
  const int width = FieldWidth(field->objectName());
  return width > 0 ? Cut(text, width) : FromQ(text);
}

// Each builder sets the object name that FieldWidth and the other code look up, so a renamed field
// loses its width limit.
TListCombo* Combo(QWidget* parent, const char* name, THelperList list, bool startWithUpper) {
  auto* c = new TListCombo(parent, list);
  c->setObjectName(QString::fromLatin1(name));
  c->SetStartWithUpper(startWithUpper);
  return c;
}

TREdit* Edit(QWidget* parent, const char* name, bool startWithUpper) {
  auto* e = new TREdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->SetStartWithUpper(startWithUpper);
  return e;
}

TRDatum* Datum(QWidget* parent, const char* name) {
  auto* d = new TRDatum(parent);
  d->setObjectName(QString::fromLatin1(name));
  // Room for the entry form dd.mm.yyyy, not more.
  d->setMaximumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
  // Minimum equals maximum, so the date field keeps one fixed width in any layout.
  d->setMinimumWidth(d->maximumWidth());
  return d;
}

TRDatumZusatz* Zusatz(QWidget* parent, const char* name, bool marriage) {
  auto* z = new TRDatumZusatz(parent);
  z->setObjectName(QString::fromLatin1(name));
  // For marriages the dqAbout entry reads "Ungefähr"; the other entries keep the texts
  // TRDatumZusatz gives them.
  if (marriage) z->setItemText(dqAbout, QStringLiteral("Ungefähr"));
  return z;
}

// The buddy is optional: with a null buddy the label is plain text with no buddy.
QLabel* LabelFor(QWidget* parent, const QString& text, QWidget* buddy) {
  auto* l = new QLabel(text, parent);
  if (buddy) l->setBuddy(buddy);
  return l;
}

// Sets the dynamic property alwaysReadOnly; the builders put it on the fields that never take
// input.
void MarkAlwaysReadOnly(QWidget* w) { w->setProperty("alwaysReadOnly", true); }

// True only for the Yes answer; any other answer counts as no.
bool Confirm(const std::string& text) {
  return Prompter().Ask(PromptKind::Confirmation, text, PromptButtons::YesNo) == PromptAnswer::Yes;
}

bool WarnYesNo(const std::string& text) {
  return Prompter().Ask(PromptKind::Warning, text, PromptButtons::YesNo) == PromptAnswer::Yes;
}

}  // namespace pview

using namespace pview;

namespace {

// The completed years of life; for a person who counts as living (the
// rule the published pages follow) the age today.
std::string AgeShown(const TPersonDetail& d) {
  // The birth and death dates, as birthOrBaptismDate and deathOrBurialDate give them.
  const std::string birth = d.birthOrBaptismDate();
  const std::string death = d.deathOrBurialDate();
  // A known death year or an unknown birth year gives the plain age between the two dates; only a
  // known birth with no known death goes on to the living test.
  if (YearKnown(death) || !YearKnown(birth)) return AgeText(birth, death);
  const std::string today = TodayDateString();
  // Example: born 1950 with no known death; if CountsAsLiving is true, the age up to today with "
  // (heute)" is shown, otherwise AgeText gets the unknown death date as before.
  if (!CountsAsLiving(d, {}, {}, today)) return AgeText(birth, death);
  return AgeText(birth, today) + " (heute)";
}

// Date, qualifier, place and source of one event, in a group box.
QGroupBox* EventGroup(QWidget* parent, const QString& title, TRDatum* date, TRDatumZusatz* zusatz, QWidget* place,
                      QWidget* source) {
  auto* box = new QGroupBox(title, parent);
  auto* form = new QFormLayout(box);
  // The date row is optional: the person page passes none, because its birth and death dates are
  // in the header.
  if (date) form->addRow(LabelFor(box, QStringLiteral("Datum"), date), date);
  form->addRow(LabelFor(box, QStringLiteral("Datumzusatz"), zusatz), zusatz);
  form->addRow(LabelFor(box, QStringLiteral("Ort"), place), place);
  form->addRow(LabelFor(box, QStringLiteral("Quelle"), source), source);
  return box;
}

// Joins the lines with '\n'; LinesOf splits the box text at the same character.
QString Lines(const std::vector<std::string>& lines) {
  QStringList l;
  for (const std::string& s : lines) l << ToQ(s);
  return l.join('\n');
}

std::vector<std::string> LinesOf(const QPlainTextEdit* edit) {
  std::vector<std::string> lines;
  const QString text = edit->toPlainText();
  // An empty box gives no lines rather than one empty line, so an empty comment is stored as an
  // empty list.
  if (text.isEmpty()) return lines;
  for (const QString& l : text.split('\n')) lines.push_back(FromQ(l));
  return lines;
}

// The qualifier, place and source boxes of one life event.
struct TEventBoxes {
  // The three controls hold one event's qualifier, place and source; ShowEvent fills them and
  // TakeEvent reads them back.
  TRDatumZusatz* zusatz;
  TListCombo* ort;
  TListCombo* quelle;
};

// LifeEventOf gives member pointers into TPersonDetail for the event's place, source and
// qualifier, so one function serves the birth, death, baptism and burial events.
void ShowEvent(const TPersonDetail& d, TLifeEvent event, const TEventBoxes& b) {
  const TLifeEventDef& e = LifeEventOf(event);
  b.ort->SetText(ToQ(d.*e.place));
  b.quelle->SetText(ToQ(d.*e.source));
  b.zusatz->SetZusatz(d.*e.qualifier);
}

// The reverse of ShowEvent; place and source are cut to their field widths on the way into the
// record.
void TakeEvent(TPersonDetail& d, TLifeEvent event, const TEventBoxes& b) {
  const TLifeEventDef& e = LifeEventOf(event);
  d.*e.place = Cut(b.ort, b.ort->Text());
  d.*e.source = Cut(b.quelle, b.quelle->Text());
  d.*e.qualifier = b.zusatz->Zusatz();
}

}  // namespace

QWidget* TPersonStdView::BuildPersonPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("PersonPage"));
  auto* grid = new QGridLayout(page);
  // Famname is the married name: its label reads "Name durch Heirat:".
  Famname = Combo(page, "Famname", THelperList::Surnames, true);
  Buergerort = Combo(page, "Buergerort", THelperList::Places, false);
  Beruf = Combo(page, "Beruf", THelperList::Occupations, true);
  Ausbildung = Combo(page, "Ausbildung", THelperList::Occupations, false);
  Kommentar = new QPlainTextEdit(page);
  Kommentar->setObjectName(QStringLiteral("Kommentar"));
  GeburtZusatz = Zusatz(page, "GeburtZusatz");
  GeburtOrt = Combo(page, "GeburtOrt", THelperList::Places, true);
  GeburtQuelle = Combo(page, "GeburtQuelle", THelperList::Sources, false);
  TodZusatz = Zusatz(page, "TodZusatz");
  TodOrt = Combo(page, "TodOrt", THelperList::Places, true);
  TodQuelle = Combo(page, "TodQuelle", THelperList::Sources, false);

  auto* form = new QFormLayout;
  form->addRow(LabelFor(page, QStringLiteral("Name durch Heirat:"), Famname), Famname);
  form->addRow(LabelFor(page, QStringLiteral("Bürgerort"), Buergerort), Buergerort);
  form->addRow(LabelFor(page, QStringLiteral("Beruf"), Beruf), Beruf);
  form->addRow(LabelFor(page, QStringLiteral("Ausbildung"), Ausbildung), Ausbildung);
  grid->addLayout(form, 0, 0, 1, 2);
  grid->addWidget(EventGroup(page, QStringLiteral("Geburt"), nullptr, GeburtZusatz, GeburtOrt,
                             WithCitationButton(page, GeburtQuelle)),
                  1, 0);
  grid->addWidget(
      EventGroup(page, QStringLiteral("Tod"), nullptr, TodZusatz, TodOrt, WithCitationButton(page, TodQuelle)), 1, 1);
  grid->addWidget(LabelFor(page, QStringLiteral("Kommentar"), Kommentar), 2, 0, 1, 2);
  grid->addWidget(Kommentar, 3, 0, 1, 2);
  // Only the comment row grows with the page.
  grid->setRowStretch(3, 1);

  // Combos report typing through editTextChanged; TListCombo::SetText blocks signals, so loading a
  // record does not mark the person changed.
  for (TListCombo* c : {Famname, Buergerort, Beruf, Ausbildung, GeburtOrt, GeburtQuelle, TodOrt, TodQuelle})
    connect(c, &QComboBox::editTextChanged, this, &TPersonStdView::PersonFieldChanged);
  // Qualifiers report only through activated, which Qt emits for a choice by the user, not for a
  // value set from the record.
  for (TRDatumZusatz* z : {GeburtZusatz, TodZusatz})
    connect(z, &QComboBox::activated, this, &TPersonStdView::PersonFieldChanged);
  connect(Kommentar, &QPlainTextEdit::textChanged, this, &TPersonStdView::PersonFieldChanged);
  return page;
}

// Gives the plausible year range for a date of the given role from the person's other dates, with
// 120 years as the longest life. Example: deaths in 1900 and 1902 bound a birth to 1782..1900;
// births in 1850 and 1851 bound a death to 1851..1970.
TYearBounds TPersonStdView::YearBoundsFor(TDateRole role) const {
  const TPersonDetail& d = *Detail();
  const auto year = [](const TRDatum* field, const std::string& stored) {
    // A null field falls back to the value stored in the record.
    const std::string date = field ? field->Datum() : stored;
    // An unknown year gives 0, which the loops below drop.
    return YearKnown(date) ? DateYear(date) : 0;
  };
  std::vector<int> births, deaths;
  for (int y : {year(GeburtDat, d.Geburt), year(TaufDat, d.Taufe)})
    if (y > 0) births.push_back(y);
  for (int y : {year(TodDat, d.Tod), year(BestattDat, d.Bestattung)})
    if (y > 0) deaths.push_back(y);
  constexpr int kLongestLife = 120;
  // With no date of the needed kind, the default TYearBounds is returned.
  TYearBounds b;
  // minmax_element returns end iterators on an empty vector; each branch below dereferences them
  // only after checking that the vector is not empty.
  const auto [bornFirst, bornLast] = std::minmax_element(births.begin(), births.end());
  const auto [diedFirst, diedLast] = std::minmax_element(deaths.begin(), deaths.end());
  switch (role) {
    case TDateRole::Birth:
      // From the latest death back 120 years, up to the earliest death.
      if (!deaths.empty()) b = {*diedLast - kLongestLife, *diedFirst};
      break;
    case TDateRole::Death:
      // From the latest birth up to 120 years after the earliest birth.
      if (!births.empty()) b = {*bornLast, *bornFirst + kLongestLife};
      break;
    case TDateRole::Marriage:
      // A marriage has only the ends that are known: from the latest birth, up to the latest
      // death.
      if (!births.empty()) b.first = *bornLast;
      if (!deaths.empty()) b.last = *diedLast;
      break;
  }
  return b;
}

QWidget* TPersonStdView::BuildDetailsPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("DetailsPage"));
  auto* grid = new QGridLayout(page);
  TaufDat = Datum(page, "TaufDat");
  // The bounds are read through the lambda when they are needed, so they follow the dates as now
  // typed; baptism is bounded like a birth and burial like a death.
  TaufDat->SetYearBounds([this] { return YearBoundsFor(TDateRole::Birth); });
  TaufZusatz = Zusatz(page, "TaufZusatz");
  Taufort = Combo(page, "Taufort", THelperList::Places, true);
  TaufQuelle = Combo(page, "TaufQuelle", THelperList::Sources, false);
  BestattDat = Datum(page, "BestattDat");
  BestattDat->SetYearBounds([this] { return YearBoundsFor(TDateRole::Death); });
  Bestattzusatz = Zusatz(page, "Bestattzusatz");
  BestattOrt = Combo(page, "BestattOrt", THelperList::Places, true);
  BestattQuelle = Combo(page, "BestattQuelle", THelperList::Sources, false);
  grid->addWidget(
      EventGroup(page, QStringLiteral("Taufe"), TaufDat, TaufZusatz, Taufort, WithCitationButton(page, TaufQuelle)), 0,
      0);
  grid->addWidget(EventGroup(page, QStringLiteral("Bestattung"), BestattDat, Bestattzusatz, BestattOrt,
                             WithCitationButton(page, BestattQuelle)),
                  0, 1);

  auto* address = new QGroupBox(QStringLiteral(" Adresse "), page);
  auto* af = new QGridLayout(address);
  Strasse = Edit(address, "Strasse", true);
  PLZ = Edit(address, "PLZ");
  // Wide enough for ten digits plus a margin.
  PLZ->setMaximumWidth(PLZ->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
  AdressOrt = Combo(address, "AdressOrt", THelperList::Places, false);
  Land = Combo(address, "Land", THelperList::Countries, true);
  Telefon = Edit(address, "Telefon");
  Korrespondenz = Named(new TRCheckBox(QStringLiteral("Korrespondenz"), address), "Korrespondenz");
  af->addWidget(LabelFor(address, QStringLiteral("Strasse"), Strasse), 0, 0);
  af->addWidget(Strasse, 0, 1, 1, 3);
  af->addWidget(LabelFor(address, QStringLiteral("PLZ"), PLZ), 1, 0);
  af->addWidget(PLZ, 1, 1);
  af->addWidget(LabelFor(address, QStringLiteral("Ort"), AdressOrt), 1, 2);
  af->addWidget(AdressOrt, 1, 3);
  af->addWidget(LabelFor(address, QStringLiteral("Land"), Land), 2, 0);
  af->addWidget(Land, 2, 1, 1, 3);
  af->addWidget(LabelFor(address, QStringLiteral("Telefon"), Telefon), 3, 0);
  af->addWidget(Telefon, 3, 1, 1, 2);
  af->addWidget(Korrespondenz, 3, 3);
  af->setColumnStretch(3, 1);
  grid->addWidget(address, 1, 0);

  auto* misc = new QWidget(page);
  auto* mf = new QFormLayout(misc);
  mf->setContentsMargins(0, 0, 0, 0);
  Religion = Combo(misc, "Religion", THelperList::Religions, false);
  KarteiNr = Edit(misc, "KarteiNr");
  Todesursache = Edit(misc, "Todesursache");
  Quelle = new QPlainTextEdit(misc);
  Quelle->setObjectName(QStringLiteral("Quelle"));
  // The sources box is at most three lines high, plus a margin.
  Quelle->setMaximumHeight(Quelle->fontMetrics().lineSpacing() * 3 + 12);
  Alter = new QLineEdit(misc);
  Alter->setObjectName(QStringLiteral("Alter"));
  Neu = new QLineEdit(misc);
  Neu->setObjectName(QStringLiteral("Neu"));
  geaendert = new QLineEdit(misc);
  geaendert->setObjectName(QStringLiteral("geaendert"));
  // Age, creation and change dates are only shown and are never copied back to the record.
  for (QLineEdit* e : {Alter, Neu, geaendert}) {
    e->setReadOnly(true);
    MarkAlwaysReadOnly(e);
  }
  mf->addRow(LabelFor(misc, QStringLiteral("Religion"), Religion), Religion);
  mf->addRow(LabelFor(misc, QStringLiteral("KarteiNr."), KarteiNr), KarteiNr);
  mf->addRow(LabelFor(misc, QStringLiteral("Todesursache"), Todesursache), Todesursache);
  mf->addRow(LabelFor(misc, QStringLiteral("Quellen"), Quelle), WithCitationButton(misc, Quelle));
  mf->addRow(LabelFor(misc, QStringLiteral("Alter:")), Alter);
  mf->addRow(LabelFor(misc, QStringLiteral("Erstellungsdatum:")), Neu);
  mf->addRow(LabelFor(misc, QStringLiteral("Aenderungsdatum:")), geaendert);
  grid->addWidget(misc, 1, 1);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  // A user edit to any of these fields reports a change of the person.
  for (TListCombo* c : {Taufort, TaufQuelle, BestattOrt, BestattQuelle, AdressOrt, Land, Religion})
    connect(c, &QComboBox::editTextChanged, this, &TPersonStdView::PersonFieldChanged);
  for (TRDatumZusatz* z : {TaufZusatz, Bestattzusatz})
    connect(z, &QComboBox::activated, this, &TPersonStdView::PersonFieldChanged);
  for (TRDatum* d : {TaufDat, BestattDat}) {
    // Both the date signal and plain typing report a change.
    connect(d, &TRDatum::DatumChanged, this, &TPersonStdView::PersonFieldChanged);
    connect(d, &QLineEdit::textEdited, this, &TPersonStdView::PersonFieldChanged);
  }
  for (TREdit* e : {Strasse, PLZ, Telefon, KarteiNr, Todesursache})
    connect(e, &QLineEdit::textChanged, this, &TPersonStdView::PersonFieldChanged);
  connect(Korrespondenz, &QAbstractButton::clicked, this, &TPersonStdView::PersonFieldChanged);
  connect(Quelle, &QPlainTextEdit::textChanged, this, &TPersonStdView::PersonFieldChanged);
  return page;
}

QWidget* TPersonStdView::BuildZusaetzePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ZusaetzePage"));
  auto* form = new QFormLayout(page);
  zsRufname = Combo(page, "zsRufname", THelperList::FirstNames, false);
  zsTitel = Edit(page, "zsTitel");
  ListBox1 = new QListWidget(page);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  // Nothing of this page is stored, so nothing may be typed into it.
  zsRufname->SetReadOnly(true);
  zsTitel->setReadOnly(true);
  // The casts give the initializer list a single element type.
  for (QWidget* w : {static_cast<QWidget*>(zsRufname), static_cast<QWidget*>(zsTitel)}) {
    MarkAlwaysReadOnly(w);
    w->setToolTip(QStringLiteral("Diese Angaben werden nicht gespeichert."));
  }
  form->addRow(LabelFor(page, QStringLiteral("Rufname"), zsRufname), zsRufname);
  form->addRow(LabelFor(page, QStringLiteral("Titel"), zsTitel), zsTitel);
  form->addRow(LabelFor(page, QStringLiteral("Paten"), ListBox1), ListBox1);
  return page;
}

void TPersonStdView::ShowHeader() {
  // The guard lives for the whole function, so every header field is filled under it.
  TLoadingGuard loading(this);
  const TPersonDetail& d = *Detail();
  Nachname->SetText(ToQ(d.Nachname));
  Famname->SetText(ToQ(d.Famname));
  Vorname->SetText(ToQ(d.Vorname));
  GeburtDat->SetDatum(d.Geburt);
  TodDat->SetDatum(d.Tod);
  Ort->SetText(ToQ(d.Ort));
  // The id is shown in brackets, e.g. "[42]".
  Id->setText(QStringLiteral("[%1]").arg(d.Id));
  ShowSex(d.Geschlecht);
}

void TPersonStdView::ShowSex(int sex) {
  // Exclusive buttons cannot be cleared one by one; unknown shows neither.
  Mann->setAutoExclusive(false);
  Frau->setAutoExclusive(false);
  Mann->setChecked(sex == sexMale);
  Frau->setChecked(sex == sexFemale);
  // Exclusivity returns once the state is set, so a later click still switches between the two.
  Mann->setAutoExclusive(true);
  Frau->setAutoExclusive(true);
}

void TPersonStdView::LoadPersonPage() {
  const TPersonDetail& d = *Detail();
  // Birth and death dates are not set here; ShowHeader fills them in the header.
  ShowEvent(d, TLifeEvent::Geburt, {GeburtZusatz, GeburtOrt, GeburtQuelle});
  ShowEvent(d, TLifeEvent::Tod, {TodZusatz, TodOrt, TodQuelle});
  Ausbildung->SetText(ToQ(d.Ausbildung));
  Beruf->SetText(ToQ(d.Beruf));
  Buergerort->SetText(ToQ(d.Buergerort));
  Kommentar->setPlainText(Lines(d.Kommentar));
}

void TPersonStdView::LoadDetailsPage() {
  const TPersonDetail& d = *Detail();
  ShowEvent(d, TLifeEvent::Taufe, {TaufZusatz, Taufort, TaufQuelle});
  TaufDat->SetDatum(d.Taufe);
  ShowEvent(d, TLifeEvent::Bestattung, {Bestattzusatz, BestattOrt, BestattQuelle});
  BestattDat->SetDatum(d.Bestattung);
  Korrespondenz->setChecked(d.Korrespondenz);
  Strasse->setText(ToQ(d.Strasse));
  PLZ->setText(ToQ(d.PLZ));
  AdressOrt->SetText(ToQ(d.AdressOrt));
  Land->SetText(ToQ(d.Land));
  Telefon->setText(ToQ(d.Telefon));
  Religion->SetText(ToQ(d.Religion));
  KarteiNr->setText(ToQ(d.KarteiNr));
  Quelle->setPlainText(ToQ(d.Quelle));
  Todesursache->setText(ToQ(d.Todesursache));
  // The age is worked out again at each load from the dates and today's date.
  Alter->setText(ToQ(AgeShown(d)));
  Neu->setText(ToQ(FormatDate(d.Neu)));
  geaendert->setText(ToQ(FormatDate(d.Geaendert)));
}

void TPersonStdView::CopyHeaderToRecord() {
  TPersonDetail& d = *Detail();
  // The header is always copied back, with each text cut to its field's width.
  d.Nachname = Cut(Nachname, Nachname->Text());
  d.Famname = Cut(Famname, Famname->Text());
  d.Vorname = Cut(Vorname, Vorname->Text());
  d.Geburt = GeburtDat->Datum();
  d.Tod = TodDat->Datum();
  d.Ort = Cut(Ort, Ort->Text());
  // With neither button checked the stored sex stays as it is; nothing here sets an unknown sex.
  if (Mann->isChecked()) d.Geschlecht = sexMale;
  if (Frau->isChecked()) d.Geschlecht = sexFemale;
}

void TPersonStdView::CopyPersonPagesToRecord() {
  TPersonDetail& d = *Detail();
  // Only loaded pages are copied back: a page never loaded still holds empty fields that would
  // blank the stored values.
  if (loaded_[ppPerson]) {
    d.Buergerort = Cut(Buergerort, Buergerort->Text());
    TakeEvent(d, TLifeEvent::Geburt, {GeburtZusatz, GeburtOrt, GeburtQuelle});
    TakeEvent(d, TLifeEvent::Tod, {TodZusatz, TodOrt, TodQuelle});
    d.Ausbildung = Cut(Ausbildung, Ausbildung->Text());
    d.Beruf = Cut(Beruf, Beruf->Text());
    d.Kommentar = LinesOf(Kommentar);
  }
  if (loaded_[ppDetails]) {
    TakeEvent(d, TLifeEvent::Taufe, {TaufZusatz, Taufort, TaufQuelle});
    TakeEvent(d, TLifeEvent::Bestattung, {Bestattzusatz, BestattOrt, BestattQuelle});
    d.Taufe = TaufDat->Datum();
    d.Bestattung = BestattDat->Datum();
    d.Korrespondenz = Korrespondenz->isChecked();
    d.Strasse = Cut(Strasse, Strasse->text());
    d.PLZ = Cut(PLZ, PLZ->text());
    d.AdressOrt = Cut(AdressOrt, AdressOrt->Text());
    d.Land = Cut(Land, Land->Text());
    d.Telefon = Cut(Telefon, Telefon->text());
    d.Religion = Cut(Religion, Religion->Text());
    d.KarteiNr = Cut(KarteiNr, KarteiNr->text());
    // The field keeps the box's line breaks, as an import puts them there
    // and the export writes them as continuation lines.
    d.Quelle = Cut(Quelle, Quelle->toPlainText());
    d.Todesursache = Cut(Todesursache, Todesursache->text());
  }
  // Runs after all fields are in the record.
  MatchGivenCitations(d);
}

void TPersonStdView::SexClicked(int sex) {
  if (!person_) return;
  // While changes are ignored the buttons return to the stored sex.
  if (IgnoreChanges()) return ShowSex(Detail()->Geschlecht);
  TPersonDetail& d = *Detail();
  const int shownBefore = d.Geschlecht;
  // Clicking the sex already stored only redraws the buttons.
  if (sex == shownBefore) return ShowSex(sex);
  if (!AhnenDB) return ShowSex(shownBefore);
  // An empty refusal allows the change; otherwise the buttons return to the old sex and the
  // refusal shows in the status bar.
  const std::string refusal = SexChangeRefusal(*AhnenDB, d.Id, shownBefore, sex);
  if (!refusal.empty()) {
    ShowSex(shownBefore);
    Host().ShowStatus(refusal);
    return;
  }
  // Relations dropped before the next save already follow the new sex.
  d.Geschlecht = sex;
  ShowSex(sex);
  // The new sex counts as an edit to be saved, like any other field.
  PersonFieldChanged();
}

// The surname cut to its field width, as CopyHeaderToRecord stores it.
std::string TPersonStdView::CurrentSurname() const { return Cut(Nachname, Nachname->Text()); }
