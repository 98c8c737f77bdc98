// The page "Ehe" of the person data view: marriages and partnerships, their
// fields, and the assignment of a partner with its children and the
// married name.
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/DateFormat.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/MarriedName.h"
#include "db/ParentAssignment.h"
#include "db/PartnerAssignment.h"
#include "ui/person/KinderZuordnenDlg.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RControls.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/RDatumZusatz.h"

using namespace pview;

namespace {

// Lays out the check box on a row of its own, then the date, its qualifier, the place and the
// source, each with a label.
QGroupBox* MarriageGroup(QWidget* parent, const QString& title, TRCheckBox* flag, TRDatum* date, TRDatumZusatz* zusatz,
                         QWidget* place, QWidget* source) {
  auto* box = new QGroupBox(title, parent);
  auto* form = new QFormLayout(box);
  form->addRow(flag);
  form->addRow(LabelFor(box, QStringLiteral("Datum"), date), date);
  form->addRow(LabelFor(box, QStringLiteral("Datumzusatz"), zusatz), zusatz);
  form->addRow(LabelFor(box, QStringLiteral("Ort"), place), place);
  form->addRow(LabelFor(box, QStringLiteral("Quelle"), source), source);
  return box;
}

// The new TPartner gets its own copy of the person.
std::unique_ptr<TPerson> CopyOf(const TPerson& p) { return std::make_unique<TPerson>(p); }

}  // namespace

// Builds the marriage list, which accepts dropped persons and has buttons for a new or chosen
// partner. Below it come the fields of the marriage that is shown. Every edit in those fields
// marks that marriage changed.
QWidget* TPersonStdView::BuildEhePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("EhePage"));
  auto* layout = new QVBoxLayout(page);
  ehen = new TPersonDropList(page);
  ehen->setObjectName(QStringLiteral("ehen"));
  ehen->setToolTip(QStringLiteral("Verknüpfungen erstellen über Ziehen&Ablegen von Personen"));
  // The list is about five lines high.
  ehen->setMaximumHeight(ehen->fontMetrics().lineSpacing() * 5 + 8);
  // Drops are taken only while a person is loaded and the view is editable.
  ehen->accepts = [this] { return person_ && !ReadOnly(); };
  ehen->dropped = [this](int id) { EheDragDrop(id); };
  // The list shows the "&" itself: no buddy, so no mnemonic.
  layout->addWidget(LabelFor(page, QStringLiteral("Ehen & Partnerschaften")));
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(ehen, 1);
  listRow->addWidget(RelativeButtons(page, {neuerPartnerItem_, partnerWaehlenItem_}));
  layout->addLayout(listRow);

  marriageFields_ = new QWidget(page);
  auto* grid = new QGridLayout(marriageFields_);
  grid->setContentsMargins(0, 0, 0, 0);
  Verheiratet = Named(new TRCheckBox(QStringLiteral("Verheiratet"), marriageFields_), "Verheiratet");
  HeiratDat = Datum(marriageFields_, "HeiratDat");
  // The year bounds are asked for at each check, so they follow the person's current data.
  HeiratDat->SetYearBounds([this] { return YearBoundsFor(TDateRole::Marriage); });
  HeiratZusatz = Zusatz(marriageFields_, "HeiratZusatz", true);
  HeiratOrt = Combo(marriageFields_, "HeiratOrt", THelperList::Places, true);
  HeiratQuelle = Combo(marriageFields_, "HeiratQuelle", THelperList::Sources, false);
  Geschieden = Named(new TRCheckBox(QStringLiteral("Geschieden"), marriageFields_), "Geschieden");
  ScheidDat = Datum(marriageFields_, "ScheidDat");
  ScheidDat->SetYearBounds([this] { return YearBoundsFor(TDateRole::Marriage); });
  ScheidZusatz = Zusatz(marriageFields_, "ScheidZusatz", true);
  ScheidOrt = Combo(marriageFields_, "ScheidOrt", THelperList::Places, true);
  Scheidquelle = Combo(marriageFields_, "Scheidquelle", THelperList::Sources, false);
  eheKommentar = new QPlainTextEdit(marriageFields_);
  eheKommentar->setObjectName(QStringLiteral("eheKommentar"));
  grid->addWidget(MarriageGroup(marriageFields_, QStringLiteral("Heirat"), Verheiratet, HeiratDat, HeiratZusatz,
                                HeiratOrt, WithCitationButton(marriageFields_, HeiratQuelle)),
                  0, 0);
  grid->addWidget(MarriageGroup(marriageFields_, QStringLiteral("Scheidung"), Geschieden, ScheidDat, ScheidZusatz,
                                ScheidOrt, WithCitationButton(marriageFields_, Scheidquelle)),
                  0, 1);
  grid->addWidget(LabelFor(marriageFields_, QStringLiteral("Kommentar zu Ehe oder Partnerschaft"), eheKommentar), 1, 0,
                  1, 2);
  grid->addWidget(eheKommentar, 2, 0, 1, 2);
  grid->setRowStretch(2, 1);
  layout->addWidget(marriageFields_, 1);

  // While loading, the row change shows nothing, because FillEheList calls ShowMarriage itself
  // after the list is filled.
  connect(ehen, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!Loading()) ShowMarriage(row);
  });
  connect(ehen, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
    // The item's user data is its index into the partners. A double click opens the partner's own
    // view when there is a partner.
    const int i = it->data(Qt::UserRole).toInt();
    if (person_ && i >= 0 && i < static_cast<int>(Detail()->partners().Count())) {
      const TPartner& p = Detail()->partners()[static_cast<std::size_t>(i)];
      if (p.Partner) OpenPersonOf(p.Partner->Id);
    }
  });
  for (TRCheckBox* c : {Verheiratet, Geschieden})
    connect(c, &QAbstractButton::clicked, this, &TPersonStdView::MarriageFieldChanged);
  for (TRDatum* d : {HeiratDat, ScheidDat}) {
    connect(d, &TRDatum::DatumChanged, this, &TPersonStdView::MarriageFieldChanged);
    connect(d, &QLineEdit::textEdited, this, &TPersonStdView::MarriageFieldChanged);
  }
  for (TRDatumZusatz* z : {HeiratZusatz, ScheidZusatz})
    connect(z, &QComboBox::activated, this, &TPersonStdView::MarriageFieldChanged);
  for (TListCombo* c : {HeiratOrt, HeiratQuelle, ScheidOrt, Scheidquelle})
    connect(c, &QComboBox::editTextChanged, this, &TPersonStdView::MarriageFieldChanged);
  connect(eheKommentar, &QPlainTextEdit::textChanged, this, &TPersonStdView::MarriageFieldChanged);
  return page;
}

void TPersonStdView::LoadEhePage() {
  // Clearing the index first keeps ShowMarriage's copy-back from writing the old fields into the
  // newly read list.
  shownMarriage_ = -1;
  FillEheList(0);
}

void TPersonStdView::FillEheList(int select) {
  TLoadingGuard loading(this);
  TPartners& partners = Detail()->partners();
  ehen->clear();
  for (std::size_t i = 0; i < partners.Count(); ++i)
    ehen->AddEntry(QStringLiteral("%1: ").arg(i + 1) + ToQ(partners[i].partnerText()), static_cast<int>(i));
  if (partners.Empty()) {
    shownMarriage_ = -1;
    ClearMarriageFields();
    return;
  }
  // The wanted row is clamped to the list: 5 with three entries gives 2, and -1 gives 0.
  const int row = qBound(0, select, ehen->count() - 1);
  ehen->setCurrentRow(row);
  ShowMarriage(row);
}

void TPersonStdView::ClearMarriageFields() {
  TLoadingGuard loading(this);
  Verheiratet->setChecked(false);
  Geschieden->setChecked(false);
  HeiratDat->SetDatum(kNoDate);
  ScheidDat->SetDatum(kNoDate);
  HeiratZusatz->SetZusatz(dqExact);
  ScheidZusatz->SetZusatz(dqExact);
  for (TListCombo* c : {HeiratOrt, HeiratQuelle, ScheidOrt, Scheidquelle}) c->SetText(QString());
  eheKommentar->clear();
  // With no marriage shown, the fields cannot be edited.
  marriageFields_->setEnabled(false);
}

void TPersonStdView::ShowMarriage(int index) {
  // Edits of the marriage shown until now go back into its record before another is shown.
  CopyMarriageBack();
  TPartners& partners = Detail()->partners();
  if (index < 0 || index >= static_cast<int>(partners.Count())) {
    shownMarriage_ = -1;
    ClearMarriageFields();
    return;
  }
  shownMarriage_ = index;
  // The guard keeps the setters below from marking the marriage changed.
  TLoadingGuard loading(this);
  const TPartner& p = partners[static_cast<std::size_t>(index)];
  Verheiratet->setChecked(p.Verheiratet);
  HeiratOrt->SetText(ToQ(p.HeiratOrt));
  HeiratQuelle->SetText(ToQ(p.HeiratQuelle));
  HeiratDat->SetDatum(p.Heirat);
  HeiratZusatz->SetZusatz(p.HeiratZusatz);
  Geschieden->setChecked(p.Geschieden);
  ScheidOrt->SetText(ToQ(p.ScheidungOrt));
  Scheidquelle->SetText(ToQ(p.ScheidungQuelle));
  ScheidDat->SetDatum(p.Scheidung);
  ScheidZusatz->SetZusatz(p.ScheidungZusatz);
  QStringList lines;
  for (const std::string& l : p.Kommentar) lines << ToQ(l);
  eheKommentar->setPlainText(lines.join('\n'));
  marriageFields_->setEnabled(true);
}

void TPersonStdView::CopyMarriageBack() {
  // Nothing is copied when the partners are not read, no marriage is shown, or the shown one is
  // unchanged.
  if (!person_ || !Detail()->partnersLoaded()) return;
  TPartners& partners = Detail()->partners();
  if (shownMarriage_ < 0 || shownMarriage_ >= static_cast<int>(partners.Count())) return;
  TPartner& p = partners[static_cast<std::size_t>(shownMarriage_)];
  if (!p.Changed) return;
  // A date still being typed counts as entered.
  for (TRDatum* d : {HeiratDat, ScheidDat})
    if (d->InEntryMode()) d->ApplyEntry();
  p.Verheiratet = Verheiratet->isChecked();
  p.HeiratOrt = Cut(HeiratOrt, HeiratOrt->Text());
  p.HeiratQuelle = Cut(HeiratQuelle, HeiratQuelle->Text());
  p.Heirat = HeiratDat->Datum();
  p.HeiratZusatz = HeiratZusatz->Zusatz();
  p.Geschieden = Geschieden->isChecked();
  p.ScheidungOrt = Cut(ScheidOrt, ScheidOrt->Text());
  p.ScheidungQuelle = Cut(Scheidquelle, Scheidquelle->Text());
  p.Scheidung = ScheidDat->Datum();
  p.ScheidungZusatz = ScheidZusatz->Zusatz();
  p.Kommentar.clear();
  const QString text = eheKommentar->toPlainText();
  // An empty comment gives no lines instead of a single empty line.
  if (!text.isEmpty())
    for (const QString& l : text.split('\n')) p.Kommentar.push_back(FromQ(l));
  // The held citations are matched to the new source texts.
  MatchGivenCitations(p);
}

void TPersonStdView::MarriageFieldChanged() {
  if (IgnoreChanges() || !person_ || shownMarriage_ < 0) return;
  Detail()->partners()[static_cast<std::size_t>(shownMarriage_)].Changed = true;
  EnableSave();
}

void TPersonStdView::DeleteMarriageAt(int index) {
  TPartners& partners = Detail()->partners();
  if (index < 0 || index >= static_cast<int>(partners.Count())) return;
  TPartner& p = partners[static_cast<std::size_t>(index)];
  const std::string caption = p.Partner ? p.Partner->listText() : std::string();
  // Nothing is deleted unless the user confirms; with no partner the name in the question is
  // empty.
  if (!WarnYesNo("Soll die Ehe/Partnerschaft mit \"" + caption + "\" wirklich gelöscht werden?")) return;
  // The marriage leaves the database before it leaves the list; the page is then reloaded from
  // scratch.
  AhnenDB->deleteMarriage(p);
  CopyMarriageBack();
  shownMarriage_ = -1;
  partners.Take(static_cast<std::size_t>(index));
  loaded_[ppEhe] = false;
  loadTabData(ppEhe);
}

void TPersonStdView::DropMarriage(int marriageId) {
  if (!person_ || !Detail()->partnersLoaded()) return;
  TPartners& partners = Detail()->partners();
  int found = -1;
  for (std::size_t i = 0; i < partners.Count(); ++i)
    if (partners[i].Id == marriageId) found = static_cast<int>(i);
  if (found < 0) return;
  CopyMarriageBack();
  int keep = shownMarriage_;
  // The selection follows the same marriage. Showing 3 and dropping 1 keeps the same marriage at
  // 2. Dropping the shown last one (3 of 4) moves to 2. Dropping a shown middle one selects the
  // one that takes its place.
  if (keep > found || (keep == found && keep == static_cast<int>(partners.Count()) - 1)) --keep;
  shownMarriage_ = -1;
  partners.Take(static_cast<std::size_t>(found));
  // The list is refilled only if the page was loaded.
  if (loaded_[ppEhe]) FillEheList(keep);
}

void TPersonStdView::AddMarriage(const TEheRec& rec, std::unique_ptr<TPerson> partner) {
  // Not loaded yet: the marriage comes with the first reading.
  if (!person_ || !Detail()->partnersLoaded()) return;
  CopyMarriageBack();
  // The same index stays selected, or the first when none was shown.
  const int keep = shownMarriage_;
  Detail()->partners().Insert(std::make_unique<TPartner>(rec, std::move(partner)));
  shownMarriage_ = -1;
  if (loaded_[ppEhe]) FillEheList(keep < 0 ? 0 : keep);
}

void TPersonStdView::SetMarriedName(const std::string& text) {
  if (!person_ || ReadOnly()) return;
  {
    // The guard keeps this text from counting as a typed change; the change is marked through
    // viewFlag and EnableSave instead.
    TLoadingGuard loading(this);
    Famname->SetText(ToQ(text));
  }
  Detail()->viewFlag = true;
  EnableSave();
  UpdateCaption();
}

std::string TPersonStdView::MarriedName() const { return Cut(Famname, Famname->Text()); }

void TPersonStdView::EheDragDrop(int personId) {
  if (!person_ || ReadOnly() || !AhnenDB) return;
  Guarded([&] {
    TPersonDetail& me = *Detail();
    std::unique_ptr<TPerson> other = AhnenDB->getPerson(personId);
    // A person with an Id of zero or less ends the drop silently.
    if (other->Id <= 0) return;
    const std::string refusal = PartnerRefusal(*AhnenDB, me, *other);
    // A refusal is shown as a warning, and nothing is assigned.
    if (!refusal.empty()) return ShowWarning(refusal);
    if (!Confirm("Soll \"" + other->listText() + "\" als (Ehe-)Partner von \"" + Caption() + "\" zugeordnet werden?"))
      return;
    // The marriage is stored in the database before the view's list is touched.
    const TEheRec rec = AssignPartner(*AhnenDB, me, *other);
    CopyMarriageBack();
    // A list not read yet brings the new marriage with it.
    if (me.partnersLoaded()) me.partners().Insert(std::make_unique<TPartner>(rec, CopyOf(*other)));
    else me.partners();
    shownMarriage_ = -1;
    // The new marriage, last in the list, becomes the one shown.
    if (loaded_[ppEhe]) FillEheList(static_cast<int>(me.partners().Count()) - 1);

    // Children are offered in both directions, and then a married name is proposed.
    AssignChildrenToPartner(*other);
    AssignPartnerChildrenToMe(*other);
    // When this person is not male, the other person is taken as the husband.
    if (me.Geschlecht == sexMale) ProposeMarriedName(me, *other);
    else ProposeMarriedName(*other, me);
  });
}

std::vector<int> TPersonStdView::ChooseChildren(const TPerson& parent, const TPerson& newParent,
                                                const std::string& text) {
  // With no children to offer, no dialog opens.
  const std::unique_ptr<TChildren> offered = ChildrenToOffer(*AhnenDB, parent, newParent);
  if (offered->Empty()) return {};
  std::vector<std::pair<int, QString>> available;
  for (const auto& child : *offered) available.emplace_back(child->Id, ToQ(child->listText()));
  TKinderZuordnenDlg dlg(this, ToQ(text), available);
  // A cancelled dialog gives an empty choice, and the callers then assign nothing.
  if (ExecDialog(dlg) != QDialog::Accepted) return {};
  return dlg.AssignedIds();
}

void TPersonStdView::AssignChildrenToPartner(const TPerson& partner) {
  const std::vector<int> chosen = ChooseChildren(
      *Detail(), partner, "Wählen Sie die Kinder für den neuen (Ehe-)Partner\n\"" + partner.listText() + "\" aus:");
  if (chosen.empty()) return;
  AssignChildren(*AhnenDB, partner, chosen);
  // The other parent shows beside each child here.
  RefreshChildren();
}

void TPersonStdView::AssignPartnerChildrenToMe(const TPerson& partner) {
  const std::vector<int> chosen =
      ChooseChildren(partner, *Detail(),
                     "Wählen Sie nun die Kinder des neuen (Ehe-)Partners \"\n\"" + partner.listText() +
                         "\" aus, die auch bei \n\"" + Caption() + "\" als Kinder eingetragen werden sollen:");
  if (chosen.empty()) return;
  AssignChildren(*AhnenDB, *Detail(), chosen);
  RefreshChildren();
}

void TPersonStdView::ProposeMarriedName(const TPerson& husband, const TPerson& wife) {
  const TPersonDetail& me = *Detail();
  // This person's surname as typed, the other's as stored.
  const std::string husbandName = husband.Id == me.Id ? CurrentSurname() : husband.Nachname;
  const std::string wifeName = wife.Id == me.Id ? CurrentSurname() : wife.Nachname;
  const std::vector<TPersonStdView*> wifeViews =
      wife.Id == me.Id ? std::vector<TPersonStdView*>{this} : OpenViews(wife.Id);
  std::string current;
  if (!wifeViews.empty()) {
    // The current married name comes from her first open view, or else from her stored record; an
    // unknown wife ends the proposal.
    current = wifeViews.front()->MarriedName();
  } else {
    const std::unique_ptr<TPerson> stored = AhnenDB->getPerson(wife.Id);
    if (stored->Id <= 0) return;
    current = stored->Famname;
  }
  const TMarriedNamePlan plan = PlanMarriedName(husbandName, wifeName, wife, current);
  // An empty plan proposes nothing. A question is asked only when the plan has one, and a "no"
  // ends it.
  if (plan.name.empty()) return;
  if (!plan.question.empty() && !Confirm(plan.question)) return;
  if (!wifeViews.empty()) {
    // Open views get the name unsaved, each to be stored with its own save; only with no view open
    // is it written to the database at once.
    for (TPersonStdView* v : wifeViews) v->SetMarriedName(plan.name);
    return;
  }
  StoreMarriedName(*AhnenDB, wife.Id, plan.name);
}
