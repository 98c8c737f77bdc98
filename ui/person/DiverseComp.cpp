/*
 * Places each free-entry row's label, edit and citation button directly on the scroll area's
 * widget, with no layout. SetRow works out every position from the row index and raises the host's
 * minimum height, so that the scroll area can reach the row. The list owns its rows through unique
 * pointers. Removing a row renumbers and moves up every row after it.
 */
#include "ui/person/DiverseComp.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include "ui/widgets/QtText.h"

namespace {

// Pixel offsets: each row lies 45 px below the previous one, with the edit 16 px under its label.
constexpr int kRowStep = 45;
constexpr int kLabelTop = 3;
constexpr int kEditTop = 19;
constexpr int kLeft = 8;

}  // namespace

TDiverseComp::TDiverseComp(QScrollArea* area, int row, const std::string& caption) : area_(area), row_(row) {
  QWidget* host = area->widget();
  label_ = new QLabel(ToQ(caption), host);
  label_->setObjectName(QStringLiteral("DiversesLabel%1").arg(row));
  edit_ = new QLineEdit(host);
  edit_->setObjectName(QStringLiteral("DiversesEdit%1").arg(row));
  button_ = new QToolButton(host);
  button_->setText(QStringLiteral("…"));
  ShowSourceText({});
  SetRow(row);
  label_->show();
  edit_->show();
  button_->show();
}

// The widgets are children of the host, not of this object, so they are deleted here to vanish
// together with the row.
TDiverseComp::~TDiverseComp() {
  delete label_;
  delete edit_;
  delete button_;
}

void TDiverseComp::ShowSourceText(const std::string& text) {
  const QString hint = QStringLiteral("Zitate bearbeiten...");
  button_->setToolTip(text.empty() ? hint : hint + QStringLiteral("\n") + ToQ(text));
}

void TDiverseComp::SetRow(int row) {
  row_ = row;
  QWidget* host = area_->widget();
  // The edit takes the width the page offers, so long values stay readable.
  const int width = qMax(200, host->width() - 2 * kLeft);
  const int height = edit_->sizeHint().height();
  label_->setGeometry(kLeft, kLabelTop + kRowStep * row, width, label_->sizeHint().height());
  // The edit leaves room at its right end for a square button, with 2 px between them. For row 2
  // with an edit height of 22 px: the edit sits at y 109 with width 460, and the button sits at x
  // 470.
  edit_->setGeometry(kLeft, kEditTop + kRowStep * row, width - height - 2, height);
  button_->setGeometry(kLeft + width - height, kEditTop + kRowStep * row, height, height);
  label_->setObjectName(QStringLiteral("DiversesLabel%1").arg(row));
  edit_->setObjectName(QStringLiteral("DiversesEdit%1").arg(row));
  button_->setObjectName(QStringLiteral("DiversesZitate%1").arg(row));
  // The minimum height only grows. Row 2 with a 22 px edit needs 109 + 22 + 8 = 139 px; a smaller
  // value already set is raised.
  host->setMinimumHeight(qMax(host->minimumHeight(), kEditTop + kRowStep * row + edit_->sizeHint().height() + 8));
}

std::string TDiverseComp::Caption() const { return FromQ(label_->text()); }

void TDiverseCompList::Remove(std::size_t index) {
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  // Each later row takes its new index's position and object names.
  for (std::size_t i = index; i < rows_.size(); ++i) rows_[i]->SetRow(static_cast<int>(i));
}

bool TDiverseCompList::AnyChanged() const {
  for (const auto& row : rows_)
    if (row->Changed) return true;
  return false;
}
