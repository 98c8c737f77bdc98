/*
 * The extended person search dialog. Two text conditions, each on a chosen field, the sex boxes,
 * four date ranges, two sort keys and seven display columns are gathered into a TExtendedFields
 * record, which Search hands to the core and whose result rows fill a grid. ids_ holds the person
 * id of each grid row in row order; ChosenIds, FocusedId and RemovePerson all read it, so rows and
 * ids_ must always change together. The fields pass through Fields/SetFields, also when read from
 * or written to the ini file. The grid drags chosen rows as persons and opens the context menu on
 * a right release.
 */
#include "ui/search/SuchenComplexDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Host.h"
#include "core/IniFile.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/ExtendedSearch.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"

namespace {

// The display choice for each grid column when the ini section has no "anzN" key; there is one
// entry per display column, in grid order.
constexpr int kDefaultAnz[kDisplayColumns] = {0, 1, 3, 8, 4, 6, 11};

// The result grid drags its chosen rows as persons, with either button: the
// right one drags, and a right click without moving opens the menu.
class TPersonGrid : public QTableWidget {
 public:
  // chosen returns the ids to drag; menu is called with a global screen position and opens the
  // context menu there.
  TPersonGrid(QWidget* parent, std::function<std::vector<int>()> chosen, std::function<void(QPoint)> menu)
      : QTableWidget(parent), chosen_(std::move(chosen)), menu_(std::move(menu)) {}

 protected:
  // Replaces the view's own item drag, so a left drag also carries the ids from chosen_ as person
  // data.
  void startDrag(Qt::DropActions) override { DragChosen(); }

  // A right press only records where it happened and arms rightDown_; the base class never sees
  // it. A press on an unselected row makes that row the only selected and current one, so a later
  // drag or menu acts on the row under the mouse. A press on an already selected row keeps a
  // multi-row selection. Below the last row rowAt gives -1, and nothing changes.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::RightButton) return QTableWidget::mousePressEvent(e);
    rightPress_ = e->position().toPoint();
    rightDown_ = true;
    const int row = rowAt(rightPress_.y());
    if (row >= 0 && !selectionModel()->isRowSelected(row, QModelIndex())) {
      setCurrentCell(row, 0);
      selectRow(row);
    }
  }
  // While the right button is held and armed, a drag starts once the Manhattan distance from the
  // press reaches startDragDistance, e.g. at 10 pixels when that distance is 10. Disarming first
  // means the following release opens no menu. Right-button moves never reach the base class.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (rightDown_ && (e->buttons() & Qt::RightButton)) {
      if ((e->position().toPoint() - rightPress_).manhattanLength() >= QApplication::startDragDistance()) {
        rightDown_ = false;
        DragChosen();
      }
      return;
    }
    QTableWidget::mouseMoveEvent(e);
  }
  // The menu opens only if no drag started since the press.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::RightButton) return QTableWidget::mouseReleaseEvent(e);
    if (rightDown_) menu_(viewport()->mapToGlobal(e->position().toPoint()));
    rightDown_ = false;
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    // The mouse's menu comes on release, so that a right drag can start.
    if (e->reason() != QContextMenuEvent::Mouse) menu_(e->globalPos());
  }

 private:
  // Nothing is dragged when no id is chosen. The drag takes over the mime data released from
  // PersonMime; exec waits until the drop ends, with copy as the default action.
  void DragChosen() {
    const std::vector<int> ids = chosen_();
    if (ids.empty()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(PersonMime(ids).release());
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
  }

  std::function<std::vector<int>()> chosen_;
  std::function<void(QPoint)> menu_;
  QPoint rightPress_;
  bool rightDown_ = false;
};

// Holds the wait cursor for one scope and restores it on every return, including Search's early
// ones.
struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Fills the first `entries` items from the column choices or the search fields; entries must not
// exceed the size of the chosen table.
QComboBox* Combo(QWidget* parent, const char* name, int entries, bool columns) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  for (int i = 0; i < entries; ++i)
    c->addItem(QString::fromUtf8(columns ? ColumnChoices()[static_cast<std::size_t>(i)].entry
                                         : ExtendedSearchFields()[static_cast<std::size_t>(i)].entry));
  return c;
}

// Falls back to def when a stored index is out of range, e.g. 99 in a box of 12 items.
void SetIndex(QComboBox* c, int index, int def) { c->setCurrentIndex(index >= 0 && index < c->count() ? index : def); }

// An empty date becomes kNoDate, so Fields and the ini file always carry kNoDate instead of an
// empty string.
std::string DateOf(const TRDatum* d) { return d->Datum().empty() ? kNoDate : d->Datum(); }

}  // namespace

// SetFields with a default record resets every control before the header is built from what the
// controls show after clamping. RestoreFormPosition comes after the resize, so a saved geometry
// replaces the 640-pixel height.
TSuchenComplexDlg::TSuchenComplexDlg(QWidget* parent)
    : TSuchenToolDlg(parent, "SuchenComplexDlg", "Person suchen (Erweiterte Suche)") {
  BuildControls();
  BuildContextMenu(false);
  SetFields(TExtendedFields());
  const TExtendedFields f = Fields();
  SetHeader(std::vector<int>(std::begin(f.anz), std::end(f.anz)));
  resize(sizeHint().width(), 640);
  RestoreFormPosition(this);
  // A deleted person's id may be given to the next new one.
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TSuchenComplexDlg::RemovePerson);
}

void TSuchenComplexDlg::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  const auto label = [this](const char* text, QWidget* buddy = nullptr) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    if (buddy) l->setBuddy(buddy);
    return l;
  };
  const auto button = [this](const char* text, const char* name) {
    QPushButton* b = Button(this, name, text);
    b->setAutoDefault(false);
    return b;
  };
  const auto date = [this](const char* name) {
    auto* d = new TRDatum(this);
    d->setObjectName(QString::fromLatin1(name));
    // Wide enough for a date text plus 16 pixels of margin.
    d->setFixedWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    return d;
  };

  auto* conditions =
      new QGroupBox(QString::fromUtf8("Suchbedingungen (beide müssen erfüllt sein; Platzhalter mit % oder *)"), this);
  auto* cg = new QGridLayout(conditions);
  Suchtext1 = new QLineEdit(this);
  Suchtext1->setObjectName(QStringLiteral("Suchtext1"));
  Suchtext2 = new QLineEdit(this);
  Suchtext2->setObjectName(QStringLiteral("Suchtext2"));
  const int fields = static_cast<int>(ExtendedSearchFields().size());
  SuchAttr1 = Combo(this, "SuchAttr1", fields, false);
  SuchAttr2 = Combo(this, "SuchAttr2", fields, false);
  male = CheckBox(this, "male", "Männlich");
  female = CheckBox(this, "female", "Weiblich");
  cg->addWidget(label("&1.Suchtext:", Suchtext1), 0, 0);
  cg->addWidget(Suchtext1, 0, 1);
  cg->addWidget(label("im Feld:", SuchAttr1), 0, 2);
  cg->addWidget(SuchAttr1, 0, 3);
  cg->addWidget(male, 0, 4);
  cg->addWidget(label("&2.Suchtext:", Suchtext2), 1, 0);
  cg->addWidget(Suchtext2, 1, 1);
  cg->addWidget(label("im Feld:", SuchAttr2), 1, 2);
  cg->addWidget(SuchAttr2, 1, 3);
  cg->addWidget(female, 1, 4);
  cg->setColumnStretch(1, 1);

  auto* dates = new QGroupBox(QStringLiteral("Datumseinschränkung"), this);
  auto* dg = new QGridLayout(dates);
  GeburtStart = date("GeburtStart");
  GeburtEnd = date("GeburtEnd");
  TodStart = date("TodStart");
  TodEnd = date("TodEnd");
  TaufeStart = date("TaufeStart");
  TaufeEnd = date("TaufeEnd");
  BestattStart = date("BestattStart");
  BestattEnd = date("BestattEnd");
  TaufeDito = button("dito", "TaufeDito");
  BestattDito = button("dito", "BestattDito");
  for (QPushButton* b : {TaufeDito, BestattDito})
    b->setToolTip(QString::fromUtf8("Suchwert aus Geburtsdatum übernehmen"));
  // One row per date range: its label, the two date fields and, for baptism and burial only, a
  // button that copies the birth or death range.
  const struct {
    const char* text;
    TRDatum* from;
    TRDatum* to;
    QPushButton* dito;
  } rows[] = {{"Geburtsdatum:  von", GeburtStart, GeburtEnd, nullptr},
              {"Todesdatum:  von", TodStart, TodEnd, nullptr},
              {"Taufe von:", TaufeStart, TaufeEnd, TaufeDito},
              {"Bestattung von:", BestattStart, BestattEnd, BestattDito}};
  for (int r = 0; r < 4; ++r) {
    dg->addWidget(label(rows[r].text, rows[r].from), r, 0);
    dg->addWidget(rows[r].from, r, 1);
    dg->addWidget(label("bis"), r, 2);
    dg->addWidget(rows[r].to, r, 3);
    if (rows[r].dito) dg->addWidget(rows[r].dito, r, 4);
  }

  auto* sorting = new QGroupBox(QStringLiteral("Sortierung"), this);
  auto* sg = new QGridLayout(sorting);
  // The sort boxes get kColumnNone entries, so they stop before that choice and offer no "-"
  // entry.
  Sort1 = Combo(this, "Sort1", kColumnNone, true);
  Sort2 = Combo(this, "Sort2", kColumnNone, true);
  sg->addWidget(label("1.", Sort1), 0, 0);
  sg->addWidget(Sort1, 0, 1);
  sg->addWidget(label("2.", Sort2), 1, 0);
  sg->addWidget(Sort2, 1, 1);
  sg->setRowStretch(2, 1);

  auto* display = new QGroupBox(QStringLiteral("Anzeigefelder"), this);
  auto* ag = new QGridLayout(display);
  // Four display boxes per row: box i goes to row i / 4, column i % 4, so box 5 is at row 1,
  // column 1.
  for (int i = 0; i < kDisplayColumns; ++i) {
    Anz[static_cast<std::size_t>(i)] =
        Combo(this, ("Anz" + std::to_string(i)).c_str(), static_cast<int>(ColumnChoices().size()), true);
    ag->addWidget(Anz[static_cast<std::size_t>(i)], i / 4, i % 4);
  }

  SuchenBtn = button("S&uchen", "SuchenBtn");
  SuchenBtn->setDefault(true);
  LoeschenBtn = button("Suchfelder löschen", "LoeschenBtn");
  AnzeigenBtn = button("&Personendaten", "AnzeigenBtn");
  AnzeigenBtn->setEnabled(false);
  Schliessen = button("&Schliessen", "Schliessen");
  useMaxRecs = CheckBox(this, "useMaxRecs", "Maximal 1000 Personen anzeigen", true);
  // Shown without a buddy, so the ampersand is plain text.
  auto* note = new QLabel(QStringLiteral("Ziehen&Ablegen mit\nrechter Maustaste !"), this);
  note->setObjectName(QStringLiteral("DragNote"));

  auto* buttons = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{SuchenBtn, LoeschenBtn, AnzeigenBtn, Schliessen})
    buttons->addWidget(w);
  buttons->addStretch(1);
  buttons->addWidget(useMaxRecs);
  buttons->addWidget(note);

  // The conditions, dates and sorting above the display columns; the
  // buttons beside them all.
  auto* top = new QGridLayout;
  top->addWidget(conditions, 0, 0, 1, 2);
  top->addWidget(dates, 1, 0);
  top->addWidget(sorting, 1, 1);
  top->addWidget(display, 2, 0, 1, 2);
  top->addLayout(buttons, 0, 2, 3, 1);
  top->setColumnStretch(1, 1);
  layout->addLayout(top);

  PersonListBox = new TPersonGrid(
      this, [this] { return ChosenIds(); }, [this](QPoint at) { ContextMenu()->popup(at); });
  PersonListBox->setObjectName(QStringLiteral("PersonListBox"));
  PersonListBox->setColumnCount(kDisplayColumns);
  PersonListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
  PersonListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  PersonListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PersonListBox->setDragEnabled(true);
  PersonListBox->setDragDropMode(QAbstractItemView::DragOnly);
  PersonListBox->verticalHeader()->hide();
  // Rows are the font height plus 6 pixels.
  PersonListBox->verticalHeader()->setDefaultSectionSize(PersonListBox->fontMetrics().height() + 6);
  PersonListBox->horizontalHeader()->setHighlightSections(false);
  layout->addWidget(PersonListBox, 1);

  connect(SuchenBtn, &QPushButton::clicked, this, [this] { Search(); });
  connect(Suchtext1, &QLineEdit::returnPressed, this, [this] { Search(); });
  connect(Suchtext2, &QLineEdit::returnPressed, this, [this] { Search(); });
  connect(LoeschenBtn, &QPushButton::clicked, this, [this] { ClearFields(); });
  connect(AnzeigenBtn, &QPushButton::clicked, this, [this] { Guarded([this] { OpenChosen(vkPersonData); }); });
  connect(Schliessen, &QPushButton::clicked, this, [this] { close(); });
  // The dito buttons copy the birth range into the baptism range and the death range into the
  // burial range, both ends at once.
  connect(TaufeDito, &QPushButton::clicked, this, [this] {
    TaufeStart->SetDatum(GeburtStart->Datum());
    TaufeEnd->SetDatum(GeburtEnd->Datum());
  });
  connect(BestattDito, &QPushButton::clicked, this, [this] {
    BestattStart->SetDatum(TodStart->Datum());
    BestattEnd->SetDatum(TodEnd->Datum());
  });
  connect(PersonListBox, &QTableWidget::cellDoubleClicked, this, [this] { OpenFocused(); });
  // "Personendaten" is enabled only while the grid has rows and a current row.
  connect(PersonListBox, &QTableWidget::itemSelectionChanged, this,
          [this] { AnzeigenBtn->setEnabled(PersonListBox->rowCount() > 0 && PersonListBox->currentRow() >= 0); });
}

TExtendedFields TSuchenComplexDlg::Fields() const {
  TExtendedFields f;
  f.text1 = FromQ(Suchtext1->text());
  f.text2 = FromQ(Suchtext2->text());
  f.attr1 = SuchAttr1->currentIndex();
  f.attr2 = SuchAttr2->currentIndex();
  f.geburtStart = DateOf(GeburtStart);
  f.geburtEnd = DateOf(GeburtEnd);
  f.todStart = DateOf(TodStart);
  f.todEnd = DateOf(TodEnd);
  f.taufeStart = DateOf(TaufeStart);
  f.taufeEnd = DateOf(TaufeEnd);
  f.bestattStart = DateOf(BestattStart);
  f.bestattEnd = DateOf(BestattEnd);
  f.male = male->isChecked();
  f.female = female->isChecked();
  f.sort1 = Sort1->currentIndex();
  f.sort2 = Sort2->currentIndex();
  for (int i = 0; i < kDisplayColumns; ++i) f.anz[i] = Anz[static_cast<std::size_t>(i)]->currentIndex();
  return f;
}

// Each combo goes through SetIndex: search fields and sort keys fall back to the first entry,
// display columns to kColumnNone, which hides the column.
void TSuchenComplexDlg::SetFields(const TExtendedFields& f) {
  Suchtext1->setText(ToQ(f.text1));
  Suchtext2->setText(ToQ(f.text2));
  SetIndex(SuchAttr1, f.attr1, 0);
  SetIndex(SuchAttr2, f.attr2, 0);
  GeburtStart->SetDatum(f.geburtStart);
  GeburtEnd->SetDatum(f.geburtEnd);
  TodStart->SetDatum(f.todStart);
  TodEnd->SetDatum(f.todEnd);
  TaufeStart->SetDatum(f.taufeStart);
  TaufeEnd->SetDatum(f.taufeEnd);
  BestattStart->SetDatum(f.bestattStart);
  BestattEnd->SetDatum(f.bestattEnd);
  male->setChecked(f.male);
  female->setChecked(f.female);
  SetIndex(Sort1, f.sort1, 0);
  SetIndex(Sort2, f.sort2, 0);
  for (int i = 0; i < kDisplayColumns; ++i) SetIndex(Anz[static_cast<std::size_t>(i)], f.anz[i], kColumnNone);
}

// Only the texts and dates are reset; fields, sex, sorting and display columns stay as they are.
void TSuchenComplexDlg::ClearFields() {
  Suchtext1->clear();
  Suchtext2->clear();
  for (TRDatum* d : {GeburtStart, GeburtEnd, TodStart, TodEnd, TaufeStart, TaufeEnd, BestattStart, BestattEnd})
    d->SetDatum(kNoDate);
}

// Choices shorter than kDisplayColumns are padded with kColumnNone, and a choice outside
// 0..kColumnNone shows as kColumnNone; a choice with width 0 hides its column.
void TSuchenComplexDlg::SetHeader(const std::vector<int>& choices) {
  const auto& all = ColumnChoices();
  // The widths are those of a small dialog font, where a date takes some 54
  // pixels; a larger font widens every column alike, so dates stay whole.
  const double scale =
      std::max(1.0, (PersonListBox->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 8) / 62.0);
  QStringList captions;
  for (int c = 0; c < kDisplayColumns; ++c) {
    const int choice = c < static_cast<int>(choices.size()) ? choices[static_cast<std::size_t>(c)] : kColumnNone;
    const TColumnChoice& ch =
        all[static_cast<std::size_t>(choice >= 0 && choice <= kColumnNone ? choice : kColumnNone)];
    captions << QString::fromUtf8(ch.caption);
    PersonListBox->setColumnHidden(c, ch.width == 0);
    // Rounds half up: width 80 at scale 1.258 gives 100.6 + 0.5, so 101 pixels.
    if (ch.width > 0) PersonListBox->setColumnWidth(c, static_cast<int>(ch.width * scale + 0.5));
  }
  PersonListBox->setHorizontalHeaderLabels(captions);
}

// Pending events are handled first, then the grid is cleared before the database check, so old
// results go even when no database is open. A date entry that fails leaves the grid empty. The
// trimmed texts are written back, so the boxes show what was searched. When the guarded search
// fails, the grid stays empty.
void TSuchenComplexDlg::Search() {
  Host().ProcessMessages();
  AnzeigenBtn->setEnabled(false);
  TWaitCursor wait;
  Clear();
  if (!AhnenDB) return;
  // A date still being typed counts as entered.
  for (TRDatum* d : {GeburtStart, GeburtEnd, TodStart, TodEnd, TaufeStart, TaufeEnd, BestattStart, BestattEnd})
    if (d->InEntryMode() && !d->ApplyEntry()) return;
  Suchtext1->setText(Suchtext1->text().trimmed());
  Suchtext2->setText(Suchtext2->text().trimmed());
  const TExtendedFields fields = Fields();
  TExtendedResult result;
  if (!Guarded([&] { result = RunExtendedSearch(*AhnenDB, BuildExtendedQuery(fields), useMaxRecs->isChecked()); }))
    return;
  // The header is built from the same fields the query used, so columns line up with the cells.
  SetHeader(std::vector<int>(std::begin(fields.anz), std::end(fields.anz)));
  // Painting is off while rows are filled and turned on again afterwards.
  PersonListBox->setUpdatesEnabled(false);
  PersonListBox->setRowCount(static_cast<int>(result.rows.size()));
  for (int r = 0; r < static_cast<int>(result.rows.size()); ++r) {
    const TExtendedRow& row = result.rows[static_cast<std::size_t>(r)];
    // Pushed in row order, so ids_[r] is the id of grid row r.
    ids_.push_back(row.id);
    // The cells come for the display choices other than "-", in grid order.
    std::size_t cell = 0;
    // Cells count only the shown columns: with anz {0, kColumnNone, 3}, column 0 takes cells[0],
    // column 1 is skipped and column 2 takes cells[1]. A missing cell leaves its grid cell empty
    // but still advances the count.
    for (int c = 0; c < kDisplayColumns; ++c) {
      if (fields.anz[c] < 0 || fields.anz[c] >= kColumnNone) continue;
      if (cell < row.cells.size()) PersonListBox->setItem(r, c, new QTableWidgetItem(ToQ(row.cells[cell])));
      ++cell;
    }
  }
  PersonListBox->setUpdatesEnabled(true);
  // The first row becomes selected and current, so "Personendaten" works at once.
  if (!result.rows.empty()) {
    PersonListBox->setCurrentCell(0, 0);
    PersonListBox->selectRow(0);
    AnzeigenBtn->setEnabled(true);
  }
  Host().ShowStatus(result.StatusText());
}

// Rows and ids_ are emptied together to keep them in step.
void TSuchenComplexDlg::Clear() {
  PersonListBox->setRowCount(0);
  ids_.clear();
  AnzeigenBtn->setEnabled(false);
}

// Walks from the bottom, so removing a row does not shift rows still to be checked; every row with
// this id goes, not only the first.
void TSuchenComplexDlg::RemovePerson(int id) {
  for (int row = static_cast<int>(ids_.size()) - 1; row >= 0; --row) {
    if (ids_[static_cast<std::size_t>(row)] != id) continue;
    PersonListBox->removeRow(row);
    ids_.erase(ids_.begin() + row);
  }
  AnzeigenBtn->setEnabled(PersonListBox->rowCount() > 0 && PersonListBox->currentRow() >= 0);
}

// Selected rows in grid order, limited to both the row count and ids_. With no selected row it
// falls back to the focused one, and with neither it returns an empty list.
std::vector<int> TSuchenComplexDlg::ChosenIds() const {
  std::vector<int> ids;
  for (int row = 0; row < PersonListBox->rowCount() && row < static_cast<int>(ids_.size()); ++row)
    if (PersonListBox->selectionModel()->isRowSelected(row, QModelIndex()))
      ids.push_back(ids_[static_cast<std::size_t>(row)]);
  if (ids.empty()) {
    if (const int id = FocusedId(); id > 0) ids.push_back(id);
  }
  return ids;
}

// 0 means no current row, or one without a stored id.
int TSuchenComplexDlg::FocusedId() const {
  const int row = PersonListBox->currentRow();
  return row >= 0 && row < static_cast<int>(ids_.size()) ? ids_[static_cast<std::size_t>(row)] : 0;
}

// Null when nothing is focused, no database is open, or the lookup gives no person or one whose Id
// is not positive.
std::unique_ptr<TPerson> TSuchenComplexDlg::GetSelectedPerson() {
  const int id = FocusedId();
  if (id <= 0 || !AhnenDB) return nullptr;
  auto person = AhnenDB->getPerson(id);
  return person && person->Id > 0 ? std::move(person) : nullptr;
}

// Ids whose lookup gives no valid person are skipped, so the result can be shorter than ChosenIds.
std::vector<std::unique_ptr<TPerson>> TSuchenComplexDlg::GetSelectedPersons() {
  std::vector<std::unique_ptr<TPerson>> persons;
  if (!AhnenDB) return persons;
  for (int id : ChosenIds())
    if (auto p = AhnenDB->getPerson(id); p && p->Id > 0) persons.push_back(std::move(p));
  return persons;
}

void TSuchenComplexDlg::SelectAll() { PersonListBox->selectAll(); }

// An empty grid returns before the prompt; declining the warning deletes nothing.
void TSuchenComplexDlg::DeleteChosen() {
  if (PersonListBox->rowCount() == 0) return;
  if (!AskWarning("Achtung: Sollen die ausgewählten Personen und alle ihre Beziehungen wirklich und "
                  "unwiderruflich gelöscht werden?"))
    return;
  DeletePersons(ChosenIds());
}

// Reads section s with a default for each missing key. SetFields then clamps the values, and the
// header is built from the clamped controls, so an out-of-range stored column shows as hidden.
void TSuchenComplexDlg::ReadFromInifile(TIniFile& ini, const std::string& s) {
  TExtendedFields f;
  f.text1 = ini.ReadString(s, "suchtext1", "");
  f.text2 = ini.ReadString(s, "suchtext2", "");
  f.attr1 = ini.ReadInteger(s, "suchattr1", 0);
  f.attr2 = ini.ReadInteger(s, "suchattr2", 0);
  f.geburtStart = ini.ReadString(s, "geburtStart", kNoDate);
  f.geburtEnd = ini.ReadString(s, "geburtEnd", kNoDate);
  f.todStart = ini.ReadString(s, "todStart", kNoDate);
  f.todEnd = ini.ReadString(s, "todEnd", kNoDate);
  f.taufeStart = ini.ReadString(s, "taufeStart", kNoDate);
  f.taufeEnd = ini.ReadString(s, "taufeEnd", kNoDate);
  f.bestattStart = ini.ReadString(s, "bestattStart", kNoDate);
  f.bestattEnd = ini.ReadString(s, "bestattEnd", kNoDate);
  f.male = male->isChecked();
  f.female = female->isChecked();
  f.sort1 = ini.ReadInteger(s, "sort1", 9);
  f.sort2 = ini.ReadInteger(s, "sort2", 3);
  for (int i = 0; i < kDisplayColumns; ++i) f.anz[i] = ini.ReadInteger(s, "anz" + std::to_string(i), kDefaultAnz[i]);
  SetFields(f);
  // The grid shows the chosen columns before the first search.
  const TExtendedFields shown = Fields();
  SetHeader(std::vector<int>(std::begin(shown.anz), std::end(shown.anz)));
}

// Each key written here is read by ReadFromInifile under the same name; dates are stored as
// kNoDate when empty.
void TSuchenComplexDlg::WriteToInifile(TIniFile& ini, const std::string& s) const {
  const TExtendedFields f = Fields();
  ini.WriteString(s, "suchtext1", f.text1);
  ini.WriteString(s, "suchtext2", f.text2);
  ini.WriteInteger(s, "suchattr1", f.attr1);
  ini.WriteInteger(s, "suchattr2", f.attr2);
  ini.WriteString(s, "geburtStart", f.geburtStart);
  ini.WriteString(s, "geburtEnd", f.geburtEnd);
  ini.WriteString(s, "todStart", f.todStart);
  ini.WriteString(s, "todEnd", f.todEnd);
  ini.WriteString(s, "taufeStart", f.taufeStart);
  ini.WriteString(s, "taufeEnd", f.taufeEnd);
  ini.WriteString(s, "bestattStart", f.bestattStart);
  ini.WriteString(s, "bestattEnd", f.bestattEnd);
  ini.WriteInteger(s, "sort1", f.sort1);
  ini.WriteInteger(s, "sort2", f.sort2);
  for (int i = 0; i < kDisplayColumns; ++i) ini.WriteInteger(s, "anz" + std::to_string(i), f.anz[i]);
}
