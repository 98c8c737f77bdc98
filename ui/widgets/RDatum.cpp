#include "ui/widgets/RDatum.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <chrono>

#include "core/Clock.h"
#include "core/DateEntry.h"
#include "core/Host.h"
#include "core/MonthNames.h"
#include "core/Prompter.h"
#include "ui/widgets/QtText.h"

namespace {

const char* const kInvalidDate =
    "Es wurde ein ungültiger Datumswert eingegeben!\n\n"
    "Das gültige Format ist tt.mm.jjjj, wobei\n"
    "tt zwischen 00 und 31, mm zwischen 00 und 12 und\n"
    "jjjj zwischen 0000 und 9999 liegen muss.";

int CurrentYear() {
  const auto days = std::chrono::floor<std::chrono::days>(Now());
  return static_cast<int>(std::chrono::year_month_day(days).year());
}

// A date set from code may be short; the missing parts count as unknown.
QString Padded(const std::string& datum) {
  QString d = ToQ(datum).left(10);
  const QString none = QStringLiteral("0000.00.00");
  if (d.size() < none.size()) d += none.mid(d.size());
  return d;
}

}  // namespace

QString DatumDisplayText(const std::string& datum) {
  const QString d = Padded(datum);
  const QString year = d.mid(0, 4), month = d.mid(5, 2), day = d.mid(8, 2);
  if (day != QLatin1String("00")) return day + '.' + month + '.' + year;
  if (month != QLatin1String("00")) return ToQ(MonthAbbrev(month.toInt())) + ' ' + year;
  if (year != QLatin1String("0000")) return year;
  return QString();
}

QString DatumEntryText(const std::string& datum) {
  const QString d = Padded(datum);
  if (d == QLatin1String("0000.00.00")) return QString();
  return d.mid(8, 2) + '.' + d.mid(5, 2) + '.' + d.mid(0, 4);
}

TRDatum::TRDatum(QWidget* parent) : QLineEdit(parent) {
  // Only what can be part of a date gets in; the display forms ("Mär 1900")
  // are set by the control itself, past the validator.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9. ]{0,12}")), this));
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (entryMode_) edited_ = true;
  });
}

void TRDatum::SetDatum(const std::string& datum) {
  datum_ = datum.substr(0, 10);
  edited_ = false;
  Rewrite(entryMode_ ? DatumEntryText(datum_) : DatumDisplayText(datum_));
  if (entryMode_) setCursorPosition(0);
}

void TRDatum::SetReadOnly(bool readOnly) {
  setReadOnly(readOnly);
  if (readOnly && entryMode_) {
    ShowDisplayForm();
  } else if (!readOnly && !entryMode_ && hasFocus()) {
    EnterEntryMode();
  }
}

void TRDatum::Rewrite(const QString& text) {
  const QSignalBlocker quiet(this);
  setText(text);
}

void TRDatum::EnterEntryMode() {
  {
    const QSignalBlocker quiet(this);
    setText(DatumEntryText(datum_));
    selectAll();
  }
  entryMode_ = true;
  edited_ = false;
}

void TRDatum::ShowDisplayForm() {
  {
    const QSignalBlocker quiet(this);
    setText(DatumDisplayText(datum_));
  }
  entryMode_ = false;
  edited_ = false;
}

bool TRDatum::ApplyEntry() {
  if (!entryMode_ || !edited_) return true;
  // What cannot be read stays in the field for correcting.
  const std::optional<TDateEntry> entry =
      ReadDateEntry(FromQ(text()), CurrentYear(), bounds_ ? bounds_() : TYearBounds{});
  if (!entry) {
    ShowErrorBox(kInvalidDate);
    return false;
  }
  const std::string before = datum_.empty() ? std::string("0000.00.00") : datum_;
  datum_ = entry->datum;
  edited_ = false;
  if (entry->impossible && datum_ != before)
    Prompter().Ask(PromptKind::Warning, ImpossibleDateWarning(datum_), PromptButtons::Ok);
  if (const std::string note = TwoDigitYearNote(*entry); !note.empty()) Host().ShowStatus(note);
  if (datum_ != before) emit DatumChanged();
  return true;
}

void TRDatum::focusInEvent(QFocusEvent* event) {
  // Coming back after a refused entry or a window switch keeps what is typed.
  const bool entering = !entryMode_ && !isReadOnly();
  if (entering) EnterEntryMode();
  QLineEdit::focusInEvent(event);
  // The press that brought the focus places the cursor; its release selects
  // the whole entry, unless the user dragged a selection of his own.
  selectOnRelease_ = entering && event->reason() == Qt::MouseFocusReason;
}

void TRDatum::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (selectOnRelease_ && !hasSelectedText()) selectAll();
  selectOnRelease_ = false;
}

void TRDatum::mouseDoubleClickEvent(QMouseEvent* event) {
  // A date has no words worth picking: a double click takes all of it.
  QLineEdit::mouseDoubleClickEvent(event);
  if (entryMode_) selectAll();
}

void TRDatum::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // Another window or a context menu taking the focus is no leaving.
  const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
  if (entryMode_ && leaving) {
    if (isReadOnly() || ApplyEntry()) {
      ShowDisplayForm();
    } else {
      if (isVisible() && isEnabled()) {
        setFocus(Qt::OtherFocusReason);
        if (hasFocus()) return;
      }
      // The focus cannot be held (the control is going away): the entry is
      // dropped and the old date shown again.
      ShowDisplayForm();
    }
  }
  QLineEdit::focusOutEvent(event);
}
