// The free-entry page of the person data view: one row per field name of
// the database's settings, then one per stored entry of another name, then
// one per entry of each of the person's marriages (naming the partner); each
// row's button edits the entry's citations, stored with the view's save.
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "db/SourceRegister.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/person/ZitateDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"

using namespace pview;

// The rows widget has no layout, because TDiverseComp positions each row itself.
// setWidgetResizable lets the widget fill the area, while its minimum height, set by the rows,
// decides how far the area scrolls.
QWidget* TPersonStdView::BuildDiversesPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("DiversesPage"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  Diverses = new QScrollArea(page);
  Diverses->setObjectName(QStringLiteral("Diverses"));
  Diverses->setWidgetResizable(true);
  Diverses->setFrameShape(QFrame::NoFrame);
  auto* rows = new QWidget;
  rows->setObjectName(QStringLiteral("DiversesRows"));
  Diverses->setWidget(rows);
  rows->installEventFilter(this);
  layout->addWidget(Diverses);
  return page;
}

void TPersonStdView::ClearDiverseRows() {
  diverseRows_.Clear();
  while (!marriageEntries_.Empty()) marriageEntries_.Take(0);
  // The minimum height is reset here because SetRow only ever raises it.
  if (Diverses && Diverses->widget()) Diverses->widget()->setMinimumHeight(0);
}

TDiverseComp* TPersonStdView::AddDiverseRow(const std::string& caption) {
  // The new row's index is the count of rows already there.
  const int row = static_cast<int>(diverseRows_.Count());
  auto comp = std::make_unique<TDiverseComp>(Diverses, row, caption);
  TDiverseComp* raw = comp.get();
  raw->Edit()->setReadOnly(ReadOnly());
  // Text set while changes are ignored does not count. A real edit marks the row and enables
  // saving.
  connect(raw->Edit(), &QLineEdit::textChanged, this, [this, raw] {
    if (IgnoreChanges()) return;
    raw->Changed = true;
    EnableSave();
  });
  connect(raw->CitationButton(), &QToolButton::clicked, this, [this, raw] { EditEntryCitations(*raw); });
  diverseRows_.Insert(std::move(comp));
  return raw;
}

void TPersonStdView::LoadDiversesPage() {
  ClearDiverseRows();
  // Without a configuration there are no named rows, only the stored entries and the marriage
  // entries.
  const std::vector<std::string> names = Config ? Config->DiversesListe : std::vector<std::string>{};
  std::vector<TDiverseRowPlan> plans = DiverseRowsFor(names, Detail()->diverse());
  if (AhnenDB)
    for (TDiverseRowPlan& plan : MarriageEntryRows(*AhnenDB, Detail()->partners(), marriageEntries_))
      plans.push_back(std::move(plan));
  for (const TDiverseRowPlan& plan : plans) {
    TDiverseComp* row = AddDiverseRow(plan.caption);
    // A plan with no stored entry leaves an empty row with no Record, which the save then sees as
    // new.
    if (!plan.record) continue;
    row->Edit()->setText(ToQ(plan.record->Text));
    row->ShowSourceText(plan.record->Quelle);
    row->Record = plan.record;
    row->Title = plan.title;
  }
}

std::vector<TDiverseRowEdit> TPersonStdView::DiverseRowEdits() const {
  std::vector<TDiverseRowEdit> rows;
  // If no row changed, an empty vector is returned, even when rows exist.
  if (!diverseRows_.AnyChanged()) return rows;
  // Otherwise every row is listed in screen order, changed or not, so that the indices match the
  // rows.
  for (std::size_t i = 0; i < diverseRows_.Count(); ++i) {
    const TDiverseComp& row = diverseRows_[i];
    TDiverseRowEdit& edit = rows.emplace_back();
    edit.caption = row.Caption();
    edit.title = row.Title;
    edit.text = FromQ(row.Edit()->text());
    edit.record = row.Record;
    edit.changed = row.Changed;
    edit.citations = row.Citations;
  }
  return rows;
}

void TPersonStdView::TakeDiverseRowEdits(std::vector<TDiverseRowEdit>& rows) {
  // The edits are taken over only when they still match the rows one for one.
  if (rows.size() != diverseRows_.Count()) return;
  // Walking backwards lets a removal shift only the rows already handled.
  for (std::size_t i = rows.size(); i-- > 0;) {
    if (rows[i].removed) {
      diverseRows_.Remove(i);
      continue;
    }
    diverseRows_[i].Record = rows[i].record;
    diverseRows_[i].Changed = rows[i].changed;
    diverseRows_[i].Citations.reset();
  }
}

void TPersonStdView::EditEntryCitations(TDiverseComp& row) {
  if (!person_ || !AhnenDB) return;
  Guarded([&] {
    // What the row holds unsaved, else what the stored entry has.
    std::vector<TCitation> shown;
    // A new row with no stored entry and no held citations starts the editor empty.
    if (row.Citations) shown = *row.Citations;
    else if (row.Record) shown = ReadCitations(*AhnenDB, EntrySource(row.Record->Id, row.Record->AutoInc));
    TZitateDlg dlg(this, ToQ(row.Caption()), std::move(shown), AllSources(*AhnenDB));
    if (ReadOnly()) dlg.SetReadOnly();
    if (ExecDialog(dlg) != QDialog::Accepted || ReadOnly()) return;
    // The citations are held in the row until the view's save.
    row.Citations = dlg.Citations();
    row.ShowSourceText(CitationsText(*row.Citations));
    row.Changed = true;
    EnableSave();
  });
}
