/*
 * Edits a list of citations: citations_ is the working copy, list_ shows one row per citation in
 * the same order, and the fields below show the current row. ShowCurrent writes a citation into
 * the fields with showing_ set, so their change signals do not write back; any other edit goes
 * into the current citation and refreshes its row text. The source title is matched against the
 * sources_ register through SameText to set the citation's record id. accept drops empty citations
 * and stops at the first left without a source title; SetReadOnly turns the dialog into a viewer.
 */
#include "ui/person/ZitateDlg.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "core/Prompter.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/Schema.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/TextQuestion.h"

namespace {

// GEDCOM's four grades of certainty, and none given.
const char* const kQualities[] = {"(keine Angabe)", "0 – unzuverlässig", "1 – fraglich", "2 – sekundär", "3 – primär"};

// The column's size in the schema, used as the most characters the matching field takes.
int Width(TableId table, const char* column) { return TableDef(table).Field(column)->size; }

// The record id is not looked at: a citation with none of these texts, no quality and no media
// counts as empty.
bool Empty(const TCitation& c) {
  return c.title.empty() && c.page.empty() && c.quality == kNoQuality && c.date.empty() && c.text.empty() &&
         c.note.empty() && c.media.empty();
}

// A row whose citation gives no text still gets a visible label, so a fresh citation can be seen
// and selected.
QString RowText(const TCitation& c) {
  const QString text = ToQ(CitationText(c));
  return text.isEmpty() ? QStringLiteral("(ohne Quelle)") : text;
}

}  // namespace

TZitateDlg::TZitateDlg(QWidget* parent, const QString& caption, std::vector<TCitation> citations,
                       std::vector<TSourceRecord> sources)
    : QDialog(parent), citations_(std::move(citations)), sources_(std::move(sources)) {
  setObjectName(QStringLiteral("ZitateDlg"));
  setWindowTitle(QStringLiteral("Zitate: ") + caption);

  list_ = Named(new QListWidget(this), "ZitateListe");
  add_ = Button(this, "ZitatNeuBtn", "&Hinzufügen");
  remove_ = Button(this, "ZitatEntfernenBtn", "&Entfernen");
  up_ = Button(this, "ZitatAufBtn", "Nach &oben");
  down_ = Button(this, "ZitatAbBtn", "Nach &unten");

  source_ = Named(new QComboBox(this), "ZitatQuelle");
  source_->setEditable(true);
  source_->setInsertPolicy(QComboBox::NoInsert);
  source_->lineEdit()->setMaxLength(Width(TableId::Source, "key"));
  QStringList titles;
  for (const TSourceRecord& r : sources_) titles << ToQ(r.title);
  titles_ = new QStringListModel(titles, this);
  // With NoInsert a typed title never joins the list; only NewSource adds titles to titles_.
  source_->setModel(titles_);
  // Typing any part of a title offers the records that hold it.
  auto* completer = new QCompleter(titles_, this);
  completer->setObjectName(QStringLiteral("ZitatQuelleSuche"));
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  source_->setCompleter(completer);
  newSource_ = Button(this, "NeueQuelleBtn", "Neue Que&lle...");
  page_ = Named(new QLineEdit(this), "ZitatSeite");
  page_->setMaxLength(Width(TableId::Fact, "fact"));
  quality_ = Named(new QComboBox(this), "ZitatQualitaet");
  for (const char* q : kQualities) quality_->addItem(QString::fromUtf8(q));
  date_ = Named(new QLineEdit(this), "ZitatDatum");
  date_->setMaxLength(Width(TableId::Fact, "datum"));
  text_ = Named(new QPlainTextEdit(this), "ZitatText");
  note_ = Named(new QPlainTextEdit(this), "ZitatNotiz");
  for (QPlainTextEdit* box : {text_, note_}) {
    box->setTabChangesFocus(true);
    // Four text lines plus 12 pixels for the frame and margins.
    box->setMaximumHeight(box->fontMetrics().lineSpacing() * 4 + 12);
  }

  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(source_, 1);
  sourceRow->addWidget(newSource_);
  auto* form = new QFormLayout;
  // A row of two takes no buddy by itself: the label names the source field.
  auto* sourceLabel = new QLabel(QStringLiteral("&Quelle"), this);
  sourceLabel->setBuddy(source_);
  form->addRow(sourceLabel, sourceRow);
  form->addRow(QStringLiteral("&Seite"), page_);
  form->addRow(QStringLiteral("Qualit&ät"), quality_);
  form->addRow(QStringLiteral("&Datum"), date_);
  form->addRow(QStringLiteral("&Text"), text_);
  form->addRow(QStringLiteral("&Notiz"), note_);

  auto* listButtons = new QVBoxLayout;
  for (QPushButton* b : {add_, remove_, up_, down_}) listButtons->addWidget(b);
  listButtons->addStretch(1);
  auto* top = new QGridLayout;
  top->addWidget(list_, 0, 0);
  top->addLayout(listButtons, 0, 1);
  top->addLayout(form, 1, 0, 1, 2);

  auto* buttons = new QDialogButtonBox(this);
  // ok_ is kept so that SetDetailsEnabled can disable it in read-only mode.
  QPushButton* ok = ok_ = Button(this, "OkBtn", "OK");
  QPushButton* cancel = Button(this, "AbbrechenBtn", "Abbrechen");
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(cancel, QDialogButtonBox::RejectRole);
  // Return takes the whole dialog, never one of the list's commands.
  for (QPushButton* b : {add_, remove_, up_, down_, newSource_, cancel}) b->setAutoDefault(false);
  ok->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(buttons);
  resize(520, 460);

  // Rows are added before currentRowChanged is connected, so filling the list calls ShowCurrent
  // for no row.
  for (const TCitation& c : citations_) list_->addItem(RowText(c));
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowCurrent(); });
  connect(add_, &QPushButton::clicked, this, &TZitateDlg::Add);
  connect(remove_, &QPushButton::clicked, this, &TZitateDlg::Remove);
  connect(up_, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { Move(1); });
  connect(newSource_, &QPushButton::clicked, this, &TZitateDlg::NewSource);
  connect(source_, &QComboBox::editTextChanged, this, &TZitateDlg::TakeTitle);
  // Wraps a setter so that a field change is dropped while ShowCurrent fills the fields or no row
  // is current; otherwise the setter writes the current citation and its row text is renewed.
  const auto edited = [this](auto take) {
    return [this, take] {
      const int row = Current();
      if (showing_ || row < 0) return;
      take(citations_[static_cast<std::size_t>(row)]);
      UpdateRow(row);
    };
  };
  connect(page_, &QLineEdit::textChanged, this, edited([this](TCitation& c) { c.page = FromQ(page_->text()); }));
  // Index 0 stores -1, indices 1 to 4 store grades 0 to 3.
  connect(quality_, &QComboBox::currentIndexChanged, this,
          edited([this](TCitation& c) { c.quality = quality_->currentIndex() - 1; }));
  connect(date_, &QLineEdit::textChanged, this, edited([this](TCitation& c) { c.date = FromQ(date_->text()); }));
  connect(text_, &QPlainTextEdit::textChanged, this,
          edited([this](TCitation& c) { c.text = FromQ(text_->toPlainText()); }));
  connect(note_, &QPlainTextEdit::textChanged, this,
          edited([this](TCitation& c) { c.note = FromQ(note_->toPlainText()); }));
  connect(buttons, &QDialogButtonBox::accepted, this, &TZitateDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The explicit ShowCurrent covers the empty list, where the row stays -1 and no row change
  // signal comes.
  list_->setCurrentRow(citations_.empty() ? -1 : 0);
  ShowCurrent();
  // An empty field starts with its first citation at hand.
  if (citations_.empty()) Add();
  else list_->setFocus();
}

// -1 when no row is selected or the row lies past citations_.
int TZitateDlg::Current() const {
  const int row = list_->currentRow();
  return row >= 0 && row < static_cast<int>(citations_.size()) ? row : -1;
}

// In read-only mode the combos and buttons are disabled, while the line and text boxes only turn
// read-only, so their text stays selectable; Nach oben and Nach unten are handled in ShowCurrent.
void TZitateDlg::SetDetailsEnabled(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{source_, page_, quality_, date_, text_, note_, remove_})
    w->setEnabled(enabled);
  if (!readOnly_) return;
  // Readable, selectable, not editable.
  for (QWidget* w : std::initializer_list<QWidget*>{source_, quality_, remove_, add_, newSource_, ok_})
    w->setEnabled(false);
  for (QLineEdit* e : {page_, date_}) e->setReadOnly(true);
  for (QPlainTextEdit* box : {text_, note_}) box->setReadOnly(true);
}

// Remove works on the current row, which is the citation the constructor's Add selected when the
// field was empty.
void TZitateDlg::SetReadOnly() {
  readOnly_ = true;
  // An empty field started with a citation to fill in: none to show here.
  if (citations_.size() == 1 && Empty(citations_.front())) Remove();
  ShowCurrent();
}

// With no current row a default citation is shown, which clears every field.
void TZitateDlg::ShowCurrent() {
  const int row = Current();
  showing_ = true;
  const TCitation none;
  const TCitation& c = row >= 0 ? citations_[static_cast<std::size_t>(row)] : none;
  source_->setEditText(ToQ(c.title));
  page_->setText(ToQ(c.page));
  // Grades 0 to 3 show at indices 1 to 4; any other value shows "(keine Angabe)".
  quality_->setCurrentIndex(c.quality >= 0 && c.quality <= 3 ? c.quality + 1 : 0);
  date_->setText(ToQ(c.date));
  text_->setPlainText(ToQ(c.text));
  note_->setPlainText(ToQ(c.note));
  showing_ = false;
  SetDetailsEnabled(row >= 0);
  // Up and down stay off in read-only mode; with three citations, row 2 enables only up and row 0
  // only down.
  up_->setEnabled(!readOnly_ && row > 0);
  down_->setEnabled(!readOnly_ && row >= 0 && row + 1 < static_cast<int>(citations_.size()));
}

void TZitateDlg::UpdateRow(int row) {
  if (QListWidgetItem* item = list_->item(row)) item->setText(RowText(citations_[static_cast<std::size_t>(row)]));
}

// Returns the first record whose title matches by SameText, or nullptr; sources_ is not changed
// after construction, so the pointer stays valid.
const TSourceRecord* TZitateDlg::SourceTitled(const std::string& title) const {
  for (const TSourceRecord& r : sources_)
    if (SameText(r.title, title)) return &r;
  return nullptr;
}

void TZitateDlg::TakeTitle(const QString& text) {
  const int row = Current();
  if (showing_ || row < 0) return;
  TCitation& c = citations_[static_cast<std::size_t>(row)];
  // Blanks and control characters around the title are dropped before it is matched and stored.
  c.title = TrimBlanksAndControls(FromQ(text));
  // The record is the one of the title, whatever it was before.
  const TSourceRecord* r = SourceTitled(c.title);
  c.source = r ? r->id : 0;
  UpdateRow(row);
}

// The new citation is empty and selected, with focus on the source field for its title.
void TZitateDlg::Add() {
  citations_.emplace_back();
  list_->addItem(RowText(citations_.back()));
  list_->setCurrentRow(static_cast<int>(citations_.size()) - 1);
  ShowCurrent();
  source_->setFocus();
}

// The same index stays selected, or the last row when the removed one was last: removing row 2 of
// 3 selects row 1, removing the only row leaves -1 and disables the fields.
void TZitateDlg::Remove() {
  const int row = Current();
  if (row < 0) return;
  citations_.erase(citations_.begin() + row);
  delete list_->takeItem(row);
  list_->setCurrentRow(std::min(row, static_cast<int>(citations_.size()) - 1));
  ShowCurrent();
}

// Up on row 0 or down on the last row returns unchanged; otherwise both rows swap their texts and
// the selection follows the moved citation.
void TZitateDlg::Move(int delta) {
  const int row = Current();
  const int to = row + delta;
  if (row < 0 || to < 0 || to >= static_cast<int>(citations_.size())) return;
  std::swap(citations_[static_cast<std::size_t>(row)], citations_[static_cast<std::size_t>(to)]);
  UpdateRow(row);
  UpdateRow(to);
  list_->setCurrentRow(to);
  ShowCurrent();
}

// A new title joins only titles_, not sources_, so setEditText below passes through TakeTitle and
// gives the citation that title with record id 0.
void TZitateDlg::NewSource() {
  const std::optional<QString> title =
      AskText(this, "NeueQuelleDlg", QStringLiteral("Neue Quelle"), QStringLiteral("&Kurztitel der neuen Quelle:"),
              Width(TableId::Source, "key"));
  if (!title || title->isEmpty()) return;
  // A title the register holds already names that record.
  if (!SourceTitled(FromQ(*title))) {
    QStringList titles = titles_->stringList();
    titles << *title;
    titles.sort(Qt::CaseInsensitive);
    titles_->setStringList(titles);
  }
  // Without a current row a citation is added first, so the title has one to land in.
  if (Current() < 0) Add();
  source_->setEditText(*title);
  page_->setFocus();
}

// Titles that match a record take the record's spelling. The first citation left without a title
// stops the dialog: the list is rebuilt because erasing shifted the rows, that citation is
// selected and named by its position. With citations A, an empty one and one with only a page, two
// remain and the warning names the 2nd.
void TZitateDlg::accept() {
  std::erase_if(citations_, Empty);
  for (std::size_t i = 0; i < citations_.size(); ++i) {
    TCitation& c = citations_[i];
    if (!c.title.empty()) {
      if (const TSourceRecord* r = SourceTitled(c.title)) c.title = r->title;
      continue;
    }
    // Shown again as they are now, without the empty ones.
    list_->clear();
    for (const TCitation& each : citations_) list_->addItem(RowText(each));
    list_->setCurrentRow(static_cast<int>(i));
    ShowCurrent();
    Prompter().Ask(PromptKind::Warning,
                   "Das " + std::to_string(i + 1) +
                       ". Zitat nennt keine Quelle. Wählen Sie eine Quelle oder entfernen Sie das Zitat.",
                   PromptButtons::Ok);
    source_->setFocus();
    return;
  }
  QDialog::accept();
}
