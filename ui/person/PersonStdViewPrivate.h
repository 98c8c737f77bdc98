// Shared by the source files of the person data view: the loading guard,
// the error guard of its commands and small builders of its controls.
// Not for other windows.
#pragma once

#include <exception>

#include "core/Prompter.h"
#include "ui/person/PersonStdControls.h"
#include "ui/person/PersonStdView.h"
#include "ui/widgets/ErrorGuard.h"

class QLabel;

// While one exists, change signals of the controls are not taken as edits.
class TLoadingGuard {
 public:
  explicit TLoadingGuard(TPersonStdView* view) : view_(view) { ++view_->loading_; }
  ~TLoadingGuard() { --view_->loading_; }
  TLoadingGuard(const TLoadingGuard&) = delete;
  TLoadingGuard& operator=(const TLoadingGuard&) = delete;

 private:
  TPersonStdView* view_;
};

template <class F>
bool TPersonStdView::Guarded(F&& f) {
  struct TOwnChanges {
    int& n;
    explicit TOwnChanges(int& count) : n(++count) {}
    ~TOwnChanges() { --n; }
  } own(ownChanges_);
  return ::Guarded(std::function<void()>(std::forward<F>(f)));
}

namespace pview {

// At most width characters of text.
std::string Cut(const QString& text, int width);
// At most what the field's column holds (FieldWidths.h), all of it for a
// field without a column.
std::string Cut(const QWidget* field, const QString& text);

TListCombo* Combo(QWidget* parent, const char* name, THelperList list, bool startWithUpper);
TREdit* Edit(QWidget* parent, const char* name, bool startWithUpper = false);
TRDatum* Datum(QWidget* parent, const char* name);
// Births and deaths offer "Um", marriages "Ungefähr" for code 3.
TRDatumZusatz* Zusatz(QWidget* parent, const char* name, bool marriage = false);
QLabel* LabelFor(QWidget* parent, const QString& text, QWidget* buddy = nullptr);
// A field that shows but never takes input, whatever the view's mode.
void MarkAlwaysReadOnly(QWidget* w);

// The citations the view holds for a record's source fields brought in
// line with the fields' texts as typed (CitationFields.cpp).
void MatchGivenCitations(TPersonDetail& person);
void MatchGivenCitations(TEheRec& marriage);

// The view's question boxes.
bool Confirm(const std::string& text);
bool WarnYesNo(const std::string& text);

}  // namespace pview
