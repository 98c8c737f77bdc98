/*
 * Supplies three controls for the person view: a combo box filled from a helper list of the
 * configuration, a list that takes persons dropped on it, and a button from which a person can be
 * dragged. TListCombo reloads its entries from Config each time its popup opens, keeps the typed
 * text across the refill and sizes itself by a fixed count of characters instead of its entries.
 * TPersonDropList keeps each entry's value under Qt::UserRole and passes the first dropped person
 * id to its dropped callback when its accepts callback agrees. TPersonDragButton starts a drag of
 * the id its personId callback gives once the left button has moved far enough.
 */
#include "ui/person/PersonStdControls.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include "core/Configuration.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

namespace {

// The number of 'X' widths a list combo is sized for, used both in the constructor and in
// sizeHint.
constexpr int kContentsLength = 8;

}  // namespace

TListCombo::TListCombo(QWidget* parent, THelperList list) : TRComboBox(parent, true), list_(list) {
  // Long helper lists must not make the field as wide as their longest
  // entry. The width is the size hint's below, not the combo's policy for
  // it: setting that builds the popup of every combo a view holds, at once.
  setMinimumContentsLength(kContentsLength);
  setMaxVisibleItems(20);
  Fill();
}

QSize TListCombo::sizeHint() const {
  // As the combo's own hint for a minimum contents length with an icon.
  const QFontMetrics fm = fontMetrics();
  const QSize icon = iconSize();
  // Width is 8 'X' advances plus the icon width plus 4; height is the font height (at least 14)
  // plus 2, or the icon height plus 2 if that is more; the style then adds its frame and arrow.
  QSize contents(kContentsLength * fm.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
                 qMax(qMax(qCeil(QFontMetricsF(fm).height()), 14) + 2, icon.height() + 2));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

// Layouts cannot shrink the combo below its hint.
QSize TListCombo::minimumSizeHint() const { return sizeHint(); }

void TListCombo::Fill() {
  // With no list or no configuration the entries stay as they are.
  if (list_ == THelperList::None || !Config) return;
  std::vector<std::string> entries;
  switch (list_) {
    case THelperList::Surnames: Config->LoadNameList(entries); break;
    case THelperList::FirstNames: Config->LoadFirstNameList(entries); break;
    case THelperList::Places: Config->LoadPlaceList(entries); break;
    case THelperList::Sources: Config->LoadSourceList(entries); break;
    case THelperList::Occupations: Config->LoadOccupationList(entries); break;
    case THelperList::Religions: Config->LoadReligionList(entries); break;
    case THelperList::Countries: Config->LoadCountryList(entries); break;
    case THelperList::None: break;
  }
  // Adding to an empty combo selects the first entry; the text must stay.
  const QSignalBlocker quiet(this);
  // The typed text is kept across the refill and put back below.
  const QString text = currentText();
  clear();
  for (const std::string& e : entries) addItem(ToQ(e));
  // Index -1 keeps any entry from being selected, so the edit shows only the kept text.
  setCurrentIndex(-1);
  setEditText(text);
}

// Signals are blocked, so setting text from the record reports no edit.
void TListCombo::SetText(const QString& text) {
  const QSignalBlocker quiet(this);
  setCurrentIndex(-1);
  setEditText(text);
}

void TListCombo::showPopup() {
  // Read again each time: a save or an import may have added entries.
  Fill();
  TRComboBox::showPopup();
}

TPersonDropList::TPersonDropList(QWidget* parent) : QListWidget(parent) {
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

// -1 for a row that has no item.
int TPersonDropList::ItemValue(int row) const {
  const QListWidgetItem* it = item(row);
  return it ? it->data(Qt::UserRole).toInt() : -1;
}

// The stored value of the first selected item, or -1 when none is selected.
int TPersonDropList::SelectedValue() const {
  const QList<QListWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : items.front()->data(Qt::UserRole).toInt();
}

void TPersonDropList::AddEntry(const QString& text, int value) {
  auto* it = new QListWidgetItem(text, this);
  it->setData(Qt::UserRole, value);
  it->setToolTip(text);
  // In one-line mode every entry is fitted again to include the new one.
  if (oneLine_) FitEntries();
}

void TPersonDropList::SetOneLine() {
  // Without scroll bars, long entries are cut off at the right.
  oneLine_ = true;
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  FitEntries();
}

void TPersonDropList::FitEntries() {
  const int width = viewport()->width();
  for (int row = 0; row < count(); ++row) {
    QListWidgetItem* it = item(row);
    // Every entry is one text line high and as wide as the viewport, so a longer text is cut off
    // instead of widening the row.
    it->setSizeHint(QSize(width, fontMetrics().height() + 2));
  }
}

void TPersonDropList::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  if (oneLine_) FitEntries();
}

// Needs the person format and an accepts callback that returns true; with no callback nothing is
// taken.
bool TPersonDropList::Offered(const QMimeData* data) const {
  return data && data->hasFormat(QString::fromLatin1(kPersonMimeType)) && accepts && accepts();
}

void TPersonDropList::dragEnterEvent(QDragEnterEvent* event) {
  // A person is always taken here, even when refused below, so that the
  // drag does not pass on to the view (which would show the person).
  if (event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(kPersonMimeType))) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TPersonDropList::dragMoveEvent(QDragMoveEvent* event) {
  if (Offered(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

// A refused drop is still accepted, with IgnoreAction, so it does not reach the view either.
void TPersonDropList::dropEvent(QDropEvent* event) {
  if (!Offered(event->mimeData())) {
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    return;
  }
  const std::vector<int> ids = PersonIds(event->mimeData());
  event->acceptProposedAction();
  // Only the first dropped id is passed on; the rest are left out.
  if (!ids.empty() && dropped) dropped(ids.front());
}

void TPersonDropList::mousePressEvent(QMouseEvent* event) {
  // Emitted on a click and on focus, before the base handling.
  emit clickedInto();
  QListWidget::mousePressEvent(event);
}

void TPersonDropList::focusInEvent(QFocusEvent* event) {
  emit clickedInto();
  QListWidget::focusInEvent(event);
}

TPersonDragButton::TPersonDragButton(QWidget* parent) : QToolButton(parent) {}

void TPersonDragButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressAt_ = event->position().toPoint();
    pressed_ = true;
  }
  QToolButton::mousePressEvent(event);
}

void TPersonDragButton::mouseMoveEvent(QMouseEvent* event) {
  // Without a press, a held left button or a personId callback, moves go to the normal button
  // handling.
  if (!pressed_ || !(event->buttons() & Qt::LeftButton) || !personId) return QToolButton::mouseMoveEvent(event);
  if ((event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
  // One press starts at most one drag; setDown(false) releases the pressed look before the drag
  // loop runs.
  pressed_ = false;
  setDown(false);
  const int id = personId();
  // An id of zero or less starts no drag.
  if (id <= 0) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(PersonMime({id}).release());
  // Copy, move and link are offered, with copy as the default action; the drag is created with the
  // button as its parent.
  drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}
