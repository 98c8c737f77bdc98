/*
 * Keeps the register's records in records_ and the id of the displayed record in shown_; the list,
 * the form fields and the uses tree are all refilled from these two. Refresh reads records and
 * citation counts from the database, rebuilds the list and chooses shown_ again; it then shows the
 * whole record, or only its uses while edits are pending. filling_ is set around every change the
 * code makes to the list or fields, so the slots do not mistake those changes for user choices or
 * typing. Change signals only mark the data stale and queue one zero-delay reading, which runs
 * while the panel is visible; showEvent catches up otherwise. Choosing another record, "Neue
 * Quelle" and "Zusammenführen" first pass through SettleEdits, which saves, drops or keeps the
 * pending edits.
 */
#include "ui/tools/SourceRegisterPanel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Prompter.h"
#include "core/TextCase.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/TextQuestion.h"

namespace {

// Role under which list rows and merge choices keep a record id and uses rows keep a person id.
constexpr int kIdRole = Qt::UserRole;

// Label for the "Feld" column of the uses tree; a value outside the switch gets an empty label.
const char* FieldName(TSourceField field) {
  switch (field) {
    case TSourceField::Quelle: return "Quellen";
    case TSourceField::GeburtQuelle: return "Geburt";
    case TSourceField::TaufeQuelle: return "Taufe";
    case TSourceField::TodQuelle: return "Tod";
    case TSourceField::BestattungQuelle: return "Bestattung";
    case TSourceField::HeiratQuelle: return "Heirat";
    case TSourceField::ScheidungQuelle: return "Scheidung";
    case TSourceField::EntryQuelle: return "Eintrag";
  }
  return "";
}

// Maximum length of a column of the source table, taken from the schema; it limits both the form's
// line edits and the new-title prompt.
int Width(const char* column) { return TableDef(TableId::Source).Field(column)->size; }

// The record another is merged into, chosen from the others; 0 when cancelled.
int ChooseTarget(QWidget* parent, const TSourceRecord& gone, const std::vector<TSourceRecord>& records) {
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("QuelleWaehlenDlg"));
  dlg.setWindowTitle(QStringLiteral("Zusammenführen"));
  auto* list = Named(new QListWidget(&dlg), "QuellenAuswahl");
  // The record being merged away is left out, so it cannot be chosen as its own target; the rest
  // keep the order of records_.
  for (const TSourceRecord& r : records) {
    if (r.id == gone.id) continue;
    auto* item = new QListWidgetItem(ToQ(r.title), list);
    item->setData(kIdRole, r.id);
  }
  auto* buttons = new QDialogButtonBox(&dlg);
  QPushButton* ok = Button(&dlg, "OkBtn", "OK");
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(Button(&dlg, "AbbrechenBtn", "Abbrechen"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dlg, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dlg);
  layout->addWidget(new QLabel("Die Zitate von \"" + ToQ(gone.title) + "\" nennen künftig:", &dlg));
  layout->addWidget(list);
  layout->addWidget(buttons);
  // OK pressed with no row current counts as a cancel and yields 0; a double click makes its row
  // current before it accepts.
  if (ExecDialog(dlg) != QDialog::Accepted || !list->currentItem()) return 0;
  return list->currentItem()->data(kIdRole).toInt();
}

}  // namespace

TSourceRegisterPanel::TSourceRegisterPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("QuellenRegister"));
  list_ = Named(new QListWidget(this), "QuellenRegisterListe");
  // Each line edit is capped at its column's width, so typed text always fits the field it is
  // stored in.
  const auto edit = [this](const char* name, const char* column) {
    auto* e = Named(new QLineEdit(this), name);
    e->setMaxLength(Width(column));
    return e;
  };
  title_ = edit("RegKurztitel", "key");
  fullTitle_ = edit("RegTitel", "text");
  author_ = edit("RegAutor", "author");
  publication_ = edit("RegVeroeffentlichung", "publication");
  repository_ = edit("RegArchiv", "repository");
  repoAddress_ = edit("RegArchivadresse", "repoAddress");
  callNumber_ = edit("RegSignatur", "callNumber");
  note_ = Named(new QPlainTextEdit(this), "RegNotiz");
  note_->setTabChangesFocus(true);
  // Lets the note show about three lines, plus room for the frame.
  note_->setMaximumHeight(note_->fontMetrics().lineSpacing() * 3 + 12);
  media_ = edit("RegDatei", "media");
  uses_ = Named(new QTreeWidget(this), "QuellenVerwendung");
  uses_->setHeaderLabels({QStringLiteral("Person"), QStringLiteral("Feld"), QStringLiteral("Seite")});
  uses_->setRootIsDecorated(false);
  uses_->setSelectionMode(QAbstractItemView::SingleSelection);
  uses_->header()->setStretchLastSection(false);
  uses_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  uses_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  uses_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  save_ = Button(this, "RegSpeichernBtn", "&Speichern");
  new_ = Button(this, "RegNeuBtn", "&Neue Quelle...");
  merge_ = Button(this, "RegZusammenfuehrenBtn", "Zusammen&führen...");
  delete_ = Button(this, "RegLoeschenBtn", "&Löschen");

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Kurztitel"), title_);
  form->addRow(QStringLiteral("&Titel"), fullTitle_);
  form->addRow(QStringLiteral("Au&tor"), author_);
  form->addRow(QStringLiteral("&Veröffentlichung"), publication_);
  form->addRow(QStringLiteral("A&rchiv"), repository_);
  form->addRow(QStringLiteral("Archiva&dresse"), repoAddress_);
  form->addRow(QStringLiteral("Si&gnatur"), callNumber_);
  form->addRow(QStringLiteral("N&otiz"), note_);
  form->addRow(QStringLiteral("Dat&ei"), media_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {save_, new_, merge_, delete_}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Quellenregister:"), this));
  layout->addWidget(list_, 1);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(new QLabel(QStringLiteral("Zitiert bei:"), this));
  layout->addWidget(uses_, 1);

  connect(list_, &QListWidget::currentRowChanged, this, [this] {
    // Rows set by Select, Refresh or Clear arrive here with filling_ set and are ignored.
    if (filling_) return;
    const int id = SelectedSource();
    // Reaching the displayed record again needs no prompt and no redisplay.
    if (id == shown_) return;
    // The choice goes back while edits of the last one wait for an answer.
    if (!SettleEdits()) return Select(shown_);
    // A save in between read the list anew.
    Select(id);
    // If the record of id is gone after that reading, Select leaves no row current; shown_ becomes
    // 0, and the fields appear empty and disabled.
    shown_ = SelectedSource();
    ShowRecord();
  });
  // textEdited fires only for typing, not for setText, so these need no filling_ check. The note's
  // textChanged also fires for setPlainText, hence the check there.
  for (QLineEdit* e : {title_, fullTitle_, author_, publication_, repository_, repoAddress_, callNumber_, media_})
    connect(e, &QLineEdit::textEdited, this, [this] { SetEdited(true); });
  connect(note_, &QPlainTextEdit::textChanged, this, [this] {
    if (!filling_) SetEdited(true);
  });
  connect(uses_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    // A use whose row holds no positive person id opens nothing; nothing opens either while
    // openPerson is unset.
    const int id = item ? item->data(0, kIdRole).toInt() : 0;
    if (id > 0 && openPerson) Guarded([&] { openPerson(id); });
  });
  connect(save_, &QPushButton::clicked, this, [this] { Guarded([this] { SaveClick(); }); });
  connect(new_, &QPushButton::clicked, this, [this] { Guarded([this] { NewClick(); }); });
  connect(merge_, &QPushButton::clicked, this, [this] { Guarded([this] { MergeClick(); }); });
  connect(delete_, &QPushButton::clicked, this, [this] { Guarded([this] { DeleteClick(); }); });
  // Citations come and go with every save of a person, marriage or entry;
  // a run of saves (a source renamed in many fields) is read once after it.
  const auto changed = [this] {
    stale_ = true;
    // For example, ten personChanged signals during one rename set stale_ ten times but queue a
    // single reading, which runs once control is back in the event loop.
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
      queued_ = false;
      // A hidden panel skips the reading but stays stale, so showEvent does it on the next show.
      // If something else read the register in between, stale_ is already false and nothing is
      // read twice.
      if (isVisible() && stale_) Guarded([this] { Refresh(); });
    });
  };
  TChangeSignals& events = ChangeSignals();
  connect(&events, &TChangeSignals::personChanged, this, changed);
  connect(&events, &TChangeSignals::personDeleted, this, changed);
  connect(&events, &TChangeSignals::marriageChanged, this, changed);
  connect(&events, &TChangeSignals::marriageDeleted, this, changed);
  connect(&events, &TChangeSignals::entryChanged, this, changed);
  connect(&events, &TChangeSignals::entryDeleted, this, changed);
  connect(&events, &TChangeSignals::databaseChanged, this, changed);
  // With no records yet and shown_ at 0, the fields start empty and disabled; "Neue Quelle" is
  // enabled only while a database is open.
  ShowRecord();
}

void TSourceRegisterPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // stale_ starts true, so the first show always reads the register.
  if (stale_) Guarded([this] { Refresh(); });
}

int TSourceRegisterPanel::SelectedSource() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->data(kIdRole).toInt() : 0;
}

// The list is cleared under filling_, so clearing asks nothing about pending edits; they are
// dropped, and stale_ makes the next show read again.
void TSourceRegisterPanel::Clear() {
  filling_ = true;
  list_->clear();
  filling_ = false;
  records_.clear();
  shown_ = 0;
  edited_ = false;
  stale_ = true;
  ShowRecord();
}

void TSourceRegisterPanel::Refresh() {
  if (!AhnenDB) return Clear();
  stale_ = false;
  records_ = AllSources(*AhnenDB);
  const std::map<int, int> counts = CitationCounts(*AhnenDB);
  filling_ = true;
  list_->clear();
  for (const TSourceRecord& r : records_) {
    const auto n = counts.find(r.id);
    // Each row reads as title and citation count, for example "Kirchenbuch (3)"; a record missing
    // from counts shows "(0)".
    auto* item =
        new QListWidgetItem(ToQ(r.title) + QStringLiteral(" (%1)").arg(n == counts.end() ? 0 : n->second), list_);
    item->setData(kIdRole, r.id);
  }
  filling_ = false;
  const int keep = shown_;
  Select(keep);
  // When the kept record has vanished (deleted or merged elsewhere), its pending edits go with it
  // and shown_ drops to 0.
  if (SelectedSource() != keep) edited_ = false;
  shown_ = SelectedSource();
  // Fields being edited stay as typed; the uses follow the tables.
  if (edited_) ShowUses();
  else ShowRecord();
}

void TSourceRegisterPanel::Select(int id) {
  filling_ = true;
  // Clearing the row first means an id absent from the list leaves no row current.
  list_->setCurrentRow(-1);
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->data(kIdRole).toInt() == id) list_->setCurrentRow(row);
  filling_ = false;
}

// Searches records_ as last read. It still returns true when the user cancels at SettleEdits: the
// title exists, but the current choice stays.
bool TSourceRegisterPanel::SelectTitle(const std::string& title) {
  for (const TSourceRecord& r : records_)
    if (SameText(r.title, title)) {
      if (r.id == shown_) return true;
      if (!SettleEdits()) return true;
      Select(r.id);
      shown_ = SelectedSource();
      ShowRecord();
      return true;
    }
  return false;
}

void TSourceRegisterPanel::ShowRecord() {
  // A default record when shown_ is not in records_, so every field is cleared.
  TSourceRecord r;
  for (const TSourceRecord& each : records_)
    if (each.id == shown_) r = each;
  filling_ = true;
  title_->setText(ToQ(r.title));
  fullTitle_->setText(ToQ(r.fullTitle));
  author_->setText(ToQ(r.author));
  publication_->setText(ToQ(r.publication));
  repository_->setText(ToQ(r.repository));
  repoAddress_->setText(ToQ(r.repoAddress));
  callNumber_->setText(ToQ(r.callNumber));
  note_->setPlainText(ToQ(r.note));
  media_->setText(ToQ(r.media));
  filling_ = false;
  // The fields, "Zusammenführen" and "Löschen" work only while a record is shown.
  const bool any = shown_ > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{title_, fullTitle_, author_, publication_, repository_,
                                                    repoAddress_, callNumber_, note_, media_, merge_, delete_})
    w->setEnabled(any);
  new_->setEnabled(AhnenDB != nullptr);
  // Called after filling, so the pending-edit flag is reset and "Speichern" is disabled.
  SetEdited(false);
  ShowUses();
}

void TSourceRegisterPanel::ShowUses() {
  uses_->clear();
  if (shown_ <= 0 || !AhnenDB) return;
  for (const TSourceUse& use : SourceUses(*AhnenDB, shown_)) {
    const TCitationOwner& o = use.owner;
    int person = o.person;
    std::string caption;
    // Citations in marriage fields belong to marriage o.entry; the row opens the husband if he is
    // set, otherwise the wife, and shows the marriage text as its caption.
    if (o.field == TSourceField::HeiratQuelle || o.field == TSourceField::ScheidungQuelle) {
      const std::unique_ptr<TEheRec> m = AhnenDB->getMarriage(o.entry);
      person = m->Mann > 0 ? m->Mann : m->Frau;
      caption = m->marriageText();
    } else {
      caption = AhnenDB->personText(person);
    }
    auto* item =
        new QTreeWidgetItem(uses_, {ToQ(caption), QString::fromUtf8(FieldName(o.field)), ToQ(use.citation.page)});
    item->setData(0, kIdRole, person);
  }
}

void TSourceRegisterPanel::SetEdited(bool edited) {
  // With no record shown, nothing counts as edited, so "Speichern" stays disabled.
  edited_ = edited && shown_ > 0;
  save_->setEnabled(edited_);
}

TSourceRecord TSourceRegisterPanel::Edited() const {
  // Starts from the stored record, so the id and any members not in the form carry over; only the
  // short title is trimmed.
  TSourceRecord r;
  for (const TSourceRecord& each : records_)
    if (each.id == shown_) r = each;
  r.title = FromQ(title_->text().trimmed());
  r.fullTitle = FromQ(fullTitle_->text());
  r.author = FromQ(author_->text());
  r.publication = FromQ(publication_->text());
  r.repository = FromQ(repository_->text());
  r.repoAddress = FromQ(repoAddress_->text());
  r.callNumber = FromQ(callNumber_->text());
  r.note = FromQ(note_->toPlainText());
  r.media = FromQ(media_->text());
  return r;
}

bool TSourceRegisterPanel::SettleEdits() {
  if (!edited_) return true;
  const PromptAnswer a =
      Prompter().Ask(PromptKind::Confirmation, "Die Änderungen an der Quelle \"" + Edited().title + "\" speichern?",
                     PromptButtons::YesNoCancel);
  if (a == PromptAnswer::Cancel) return false;
  // "Ja" counts as settled only if Guarded reports success and SaveClick cleared edited_;
  // otherwise the caller keeps the current choice.
  if (a == PromptAnswer::Yes) return Guarded([this] { SaveClick(); }) && !edited_;
  // "Nein" only clears the flag; the caller then shows another record, which overwrites the typed
  // fields.
  SetEdited(false);
  return true;
}

void TSourceRegisterPanel::SaveClick() {
  if (shown_ <= 0 || !AhnenDB) return;
  // A new title is written into every field citing the record, and those
  // saves refresh this panel; what was typed is stored by then.
  const TSourceRecord r = Edited();
  UpdateSource(*AhnenDB, r);
  // Cleared before Refresh, so Refresh shows the stored record in full rather than keeping the
  // fields as typed.
  SetEdited(false);
  Refresh();
}

void TSourceRegisterPanel::NewClick() {
  if (!AhnenDB || !SettleEdits()) return;
  const std::optional<QString> title = AskText(this, "NeueQuelleDlg", QStringLiteral("Neue Quelle"),
                                               QStringLiteral("&Kurztitel der neuen Quelle:"), Width("key"));
  // A cancelled or empty title adds nothing.
  if (!title || title->isEmpty()) return;
  TSourceRecord r;
  r.title = FromQ(*title);
  InsertSource(*AhnenDB, r);
  // Uses r.id as InsertSource left it, so the following Refresh chooses the new record.
  shown_ = r.id;
  Refresh();
}

void TSourceRegisterPanel::MergeClick() {
  if (shown_ <= 0 || !AhnenDB || !SettleEdits()) return;
  const std::optional<TSourceRecord> stored = GetSource(*AhnenDB, shown_);
  // When the record has vanished from the database, the panel is only read anew.
  if (!stored) return Refresh();
  const TSourceRecord& gone = *stored;
  const int kept = ChooseTarget(this, gone, records_);
  if (kept <= 0) return;
  const std::optional<TSourceRecord> target = GetSource(*AhnenDB, kept);
  // When the chosen target has vanished in the meantime, nothing is merged.
  if (!target) return;
  if (!ConfirmYesNo("Soll die Quelle \"" + gone.title + "\" mit \"" + target->title +
                    "\" zusammengeführt werden? Ihre Zitate nennen danach \"" + target->title + "\", und \"" +
                    gone.title + "\" wird gelöscht."))
    return;
  MergeSources(*AhnenDB, gone.id, kept);
  // After the merge, the kept record is the one shown.
  shown_ = kept;
  Refresh();
}

void TSourceRegisterPanel::DeleteClick() {
  if (shown_ <= 0 || !AhnenDB) return;
  const std::optional<TSourceRecord> r = GetSource(*AhnenDB, shown_);
  if (!r) return Refresh();
  if (!ConfirmYesNo("Soll die Quelle \"" + r->title + "\" gelöscht werden?")) return;
  DeleteSource(*AhnenDB, r->id);
  // The deleted record's pending edits are dropped without asking, and after the reading no record
  // is shown.
  shown_ = 0;
  edited_ = false;
  Refresh();
}
