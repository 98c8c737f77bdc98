// The citations of the person data view's source fields: the button beside
// each field opens the citation editor on what the field says now; what it
// gives is held in the record's Citations until the view's one save, and a
// field typed into after that keeps the citations its text still names.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "db/LifeEvents.h"
#include "db/SourceRegister.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/person/ZitateDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"

using namespace pview;

namespace {

// Ties a source field's object name to its TSourceField and to the caption the citation editor
// shows.
struct TSourceControl {
  const char* control;
  TSourceField field;
  const char* caption;
};
constexpr TSourceControl kSourceControls[] = {
    {"Quelle", TSourceField::Quelle, "Quellen"},
    {"GeburtQuelle", TSourceField::GeburtQuelle, "Geburt"},
    {"TaufQuelle", TSourceField::TaufeQuelle, "Taufe"},
    {"TodQuelle", TSourceField::TodQuelle, "Tod"},
    {"BestattQuelle", TSourceField::BestattungQuelle, "Bestattung"},
    {"HeiratQuelle", TSourceField::HeiratQuelle, "Heirat"},
    {"Scheidquelle", TSourceField::ScheidungQuelle, "Scheidung"},
};

// Finds the entry by the control's object name. An unknown name throws EDatabaseError, which lands
// inside EditCitations's Guarded block.
const TSourceControl& SourceControl(const QWidget* control) {
  const std::string name = FromQ(control->objectName());
  for (const TSourceControl& c : kSourceControls)
    if (name == c.control) return c;
  throw EDatabaseError("Kein Quellenfeld: " + name);
}

// Marriage and divorce sources belong to the marriage that is shown, not to the person.
bool OfMarriage(TSourceField field) {
  return field == TSourceField::HeiratQuelle || field == TSourceField::ScheidungQuelle;
}

// Any control that is not a QPlainTextEdit is taken to be a TListCombo.
QString FieldText(const QWidget* control) {
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) return box->toPlainText();
  return static_cast<const TListCombo*>(control)->Text();
}

void SetFieldText(QWidget* control, const QString& text) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(control)) return box->setPlainText(text);
  auto* combo = static_cast<TListCombo*>(control);
  combo->SetText(text);
  // A long text shows its beginning: the title of the first citation.
  if (QLineEdit* edit = combo->lineEdit()) edit->setCursorPosition(0);
}

// Returns the first held entry for the field, or nullptr when the record holds none for it.
TGivenCitations* GivenFor(std::vector<TGivenCitations>& given, TSourceField field) {
  for (TGivenCitations& g : given)
    if (g.field == field) return &g;
  return nullptr;
}

// The general source is a direct member. The other fields are found through the life-event table,
// whose entry holds a member pointer to its source text. A field that no event maps to gives
// nullptr.
const std::string* SourceText(const TPersonDetail& d, TSourceField field) {
  if (field == TSourceField::Quelle) return &d.Quelle;
  for (const TLifeEventDef& e : LifeEvents())
    if (SourceFieldOfColumn(e.sourceColumn) == field) return &(d.*e.source);
  return nullptr;
}

const std::string* SourceText(const TEheRec& r, TSourceField field) {
  if (field == TSourceField::HeiratQuelle) return &r.HeiratQuelle;
  if (field == TSourceField::ScheidungQuelle) return &r.ScheidungQuelle;
  return nullptr;
}

// Each held citation list is cut down to what its field's text still names. Entries whose field
// has no text in this record are left as they are.
template <class R>
void MatchGiven(R& record) {
  for (TGivenCitations& g : record.Citations)
    if (const std::string* text = SourceText(record, g.field)) g.citations = CitationsMatchedToText(g.citations, *text);
}

}  // namespace

namespace pview {

void MatchGivenCitations(TPersonDetail& person) { MatchGiven(person); }
void MatchGivenCitations(TEheRec& marriage) { MatchGiven(marriage); }

}  // namespace pview

QWidget* TPersonStdView::WithCitationButton(QWidget* parent, QWidget* field) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(field, 1);
  auto* button = new QToolButton(box);
  button->setObjectName(field->objectName() + QStringLiteral("Zitate"));
  button->setText(QStringLiteral("…"));
  button->setToolTip(QStringLiteral("Zitate bearbeiten..."));
  row->addWidget(button, 0, Qt::AlignTop);
  box->setFocusProxy(field);
  connect(button, &QToolButton::clicked, this, [this, field] { EditCitations(field); });
  return box;
}

void TPersonStdView::EditCitations(QWidget* control) {
  // Without a person or an open database the button does nothing.
  if (!person_ || !AhnenDB) return;
  Guarded([&] {
    const TSourceControl& source = SourceControl(control);
    TPersonDetail& d = *Detail();
    TPartner* marriage = nullptr;
    if (OfMarriage(source.field)) {
      // A marriage field with no valid marriage shown gives no dialog.
      if (shownMarriage_ < 0 || shownMarriage_ >= static_cast<int>(d.partners().Count())) return;
      marriage = &d.partners()[static_cast<std::size_t>(shownMarriage_)];
    }
    std::vector<TGivenCitations>& given = marriage ? marriage->Citations : d.Citations;
    const TCitationOwner owner =
        marriage ? MarriageSource(marriage->Id, source.field) : PersonSource(d.Id, source.field);
    // What the view holds unsaved, else what is stored; either as the field now reads.
    const TGivenCitations* held = GivenFor(given, source.field);
    std::vector<TCitation> shown = held ? held->citations : ReadCitations(*AhnenDB, owner);
    // Whether held or read from the database, the list shown is first matched to the field's
    // current text.
    shown = CitationsMatchedToText(shown, FromQ(FieldText(control)));

    TZitateDlg dlg(this, QString::fromUtf8(source.caption), std::move(shown), AllSources(*AhnenDB));
    if (ReadOnly()) dlg.SetReadOnly();
    // In read-only mode the dialog only shows the citations: nothing is kept, even when it is
    // accepted.
    if (ExecDialog(dlg) != QDialog::Accepted || ReadOnly()) return;
    // An existing held entry for the field is replaced; otherwise a new one is appended.
    if (TGivenCitations* g = GivenFor(given, source.field)) g->citations = dlg.Citations();
    else given.push_back({source.field, dlg.Citations()});
    // The field text is rebuilt from the chosen citations.
    SetFieldText(control, ToQ(CitationsText(dlg.Citations())));
    // A change of quality or note alone leaves the text as it was.
    if (marriage) MarriageFieldChanged();
    else PersonFieldChanged();
  });
}
