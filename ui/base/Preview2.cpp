/*
 * Builds a print preview dialog over a TPageStore. A tool bar holds print, page stepping, a page
 * label and an editable zoom box, above a scroll area with a TPreviewPage showing the current
 * page. Page moves go through GoToPage, which bounds the page, scrolls to the top and calls
 * UpdateControls for the buttons and the label. Zoom is picked from the list, typed with Enter, or
 * applied when the focus leaves the box. Each path ends in the clamping SetZoom and then writes
 * the zoom in effect into the box. A fitting choice is kept in fitItem_ so a resize fits again.
 */
#include "ui/base/Preview2.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Prompter.h"
#include "render/PageStore.h"
#include "ui/base/Help.h"
#include "ui/base/PreviewPage.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"

namespace {

// SetZoom clamps every zoom to these bounds, whether picked, typed or fitted.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;
// The three fitting items follow the seven percentages.
constexpr int kFitWidth = 7;
constexpr int kFitHeight = 8;
constexpr int kFitWhole = 9;
// How long after a choice the box shows the zoom in effect.
constexpr int kZoomShowMs = 150;

}  // namespace

// The order is relied on: indices 0 to 6 are read as percentages by dropping the '%', and 7 to 9
// must stay the fitting items at kFitWidth, kFitHeight and kFitWhole.
const QStringList& TPreview2::ZoomItems() {
  static const QStringList items = {QStringLiteral("200%"),
                                    QStringLiteral("175%"),
                                    QStringLiteral("150%"),
                                    QStringLiteral("125%"),
                                    QStringLiteral("100%"),
                                    QStringLiteral("75%"),
                                    QStringLiteral("50%"),
                                    QStringLiteral("Seitenbreite anpassen"),
                                    QStringLiteral("Seitenhöhe anpassen"),
                                    QStringLiteral("Ganze Seite anzeigen")};
  return items;
}

TPreview2::TPreview2(const TPageStore& store, std::function<bool()> print, QWidget* parent)
    : QDialog(parent), store_(store), print_(std::move(print)) {
  setObjectName(QStringLiteral("Preview2"));
  setWindowTitle(QStringLiteral("Druckvorschau"));
  SetHelpContext(this, kHelpPreview);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  ToolBar = Named(new QToolBar(this), "ToolBar");
  DruckenBtn = Button(ToolBar, "DruckenBtn", "&Drucken");
  VorherigeSeiteBtn = Button(ToolBar, "VorherigeSeiteBtn", "<");
  VorherigeSeiteBtn->setToolTip(QStringLiteral("Vorherige Seite (Bild auf)"));
  NaechsteSeiteBtn = Button(ToolBar, "NaechsteSeiteBtn", ">");
  NaechsteSeiteBtn->setToolTip(QStringLiteral("Nächste Seite (Bild ab)"));
  SeiteLabel = Named(new QLabel(ToolBar), "SeiteLabel");
  SeiteLabel->setMinimumWidth(120);
  SeiteLabel->setAlignment(Qt::AlignCenter);
  ZoomBox = Named(new QComboBox(ToolBar), "ZoomBox");
  ZoomBox->setEditable(true);
  // NoInsert keeps typed text out of the item list, so the item indices never shift.
  ZoomBox->setInsertPolicy(QComboBox::NoInsert);
  ZoomBox->addItems(ZoomItems());
  ZoomBox->setMinimumContentsLength(20);
  ZoomBox->setEditText(QStringLiteral("100%"));
  SchliessenBtn = Button(ToolBar, "SchliessenBtn", "&Schliessen");
  for (QWidget* w :
       std::initializer_list<QWidget*>{DruckenBtn, VorherigeSeiteBtn, NaechsteSeiteBtn, SeiteLabel, ZoomBox})
    ToolBar->addWidget(w);
  ToolBar->addSeparator();
  ToolBar->addWidget(SchliessenBtn);
  layout->addWidget(ToolBar);

  Scroll = Named(new QScrollArea(this), "Scroll");
  Scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Scroll->setBackgroundRole(QPalette::Dark);
  PageView = new TPreviewPage(store_, Scroll);
  Scroll->setWidget(PageView);
  layout->addWidget(Scroll, 1);

  // Page Up and Page Down turn the pages while the focus is in the tool bar.
  auto* up = new QShortcut(QKeySequence(Qt::Key_PageUp), ToolBar, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  auto* down = new QShortcut(QKeySequence(Qt::Key_PageDown), ToolBar, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  connect(up, &QShortcut::activated, this, [this] { GoToPage(CurrentPage() - 1); });
  connect(down, &QShortcut::activated, this, [this] { GoToPage(CurrentPage() + 1); });
  connect(VorherigeSeiteBtn, &QPushButton::clicked, this, [this] { GoToPage(CurrentPage() - 1); });
  connect(NaechsteSeiteBtn, &QPushButton::clicked, this, [this] { GoToPage(CurrentPage() + 1); });
  connect(DruckenBtn, &QPushButton::clicked, this, [this] { Guarded([this] { PrintClick(); }); });
  connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::reject);

  zoomTimer_ = new QTimer(this);
  zoomTimer_->setSingleShot(true);
  zoomTimer_->setInterval(kZoomShowMs);
  connect(zoomTimer_, &QTimer::timeout, this, &TPreview2::ShowZoom);
  connect(ZoomBox, &QComboBox::activated, this, &TPreview2::ZoomChosen);
  // The box is its text's focus proxy: typed keys and the focus leaving
  // reach the box, which hands them to the text without its filters.
  ZoomBox->installEventFilter(this);

  resize(900, 700);
  // Sets buttons and label for the store as it is now, before any page move.
  UpdateControls();
}

int TPreview2::CurrentPage() const { return PageView->Page(); }
int TPreview2::Zoom() const { return PageView->Zoom(); }
int TPreview2::PageCount() const { return store_.PageCount(); }

void TPreview2::PagesChanged() {
  PageView->PagesChanged();
  UpdateControls();
}

void TPreview2::GoToPage(int page) {
  // Out-of-range pages are ignored, so stepping past either end, or any move with no pages, does
  // nothing.
  if (page < 1 || page > store_.PageCount()) return;
  PageView->SetPage(page);
  Scroll->verticalScrollBar()->setValue(0);
  UpdateControls();
}

void TPreview2::UpdateControls() {
  const int count = store_.PageCount();
  const int page = CurrentPage();
  VorherigeSeiteBtn->setEnabled(page > 1);
  NaechsteSeiteBtn->setEnabled(page < count);
  // With no pages the label reads "Seite 0 von 0", whatever page the view reports.
  SeiteLabel->setText(QStringLiteral("Seite %1 von %2").arg(count == 0 ? 0 : page).arg(count));
  // The job prints once it has ended; one without pages says so.
  DruckenBtn->setEnabled(store_.Finished() || count == 0);
}

void TPreview2::PrintClick() {
  // An empty store is answered even before the job finishes, which is why UpdateControls enables
  // the button then.
  if (store_.PageCount() == 0) {
    ShowInformation("Es gibt nichts zu drucken.");
    return;
  }
  if (!store_.Finished()) return;
  // A missing print callback, or one returning false, is reported as a cancelled print.
  if (!print_ || !print_()) ShowInformation("Sie haben den Druckvorgang abgebrochen.");
}

// --- zoom ----------------------------------------------------------------------------------------

void TPreview2::SetZoom(int percent) { PageView->SetZoom(std::clamp(percent, kMinZoom, kMaxZoom)); }

// Shows the zoom after clamping, e.g. a typed 500 comes back as "400%".
void TPreview2::ShowZoom() { ZoomBox->setEditText(QString::number(Zoom()) + QStringLiteral("%")); }

// Percent at which the page's 100% size fills the room, e.g. room 800 wide and a page 400 wide
// gives 200. max(1, …) keeps an empty page size from dividing by zero.
int TPreview2::FitZoom(bool width, bool height) const {
  // The room of the scroll area less the page's grey border and a scroll bar.
  const QSize room = Scroll->maximumViewportSize() - QSize(20 + Scroll->verticalScrollBar()->sizeHint().width(), 20);
  const QSize page = PageView->PageSizeAt(100);
  const int byWidth = room.width() * 100 / std::max(1, page.width());
  const int byHeight = room.height() * 100 / std::max(1, page.height());
  // The whole page fits only at the smaller of the two percentages.
  if (width && height) return std::min(byWidth, byHeight);
  return width ? byWidth : byHeight;
}

void TPreview2::ZoomChosen(int index) {
  // Cleared first, so a percentage item or an index outside the list cancels any remembered fit.
  fitItem_ = -1;
  if (index == kFitWidth || index == kFitHeight || index == kFitWhole) {
    fitItem_ = index;
    // kFitWidth fits the width only, kFitHeight the height only, kFitWhole both.
    SetZoom(FitZoom(index != kFitHeight, index != kFitWidth));
  } else if (index >= 0 && index < kFitWidth) {
    // chopped(1) drops the '%', so "125%" gives 125.
    SetZoom(ZoomItems()[index].chopped(1).toInt());
  }
  // After kZoomShowMs the timer replaces the item's text, such as "Seitenbreite anpassen", with
  // the zoom now in effect.
  zoomTimer_->start();
}

void TPreview2::ZoomTyped() {
  static const QRegularExpression plainNumber(QStringLiteral("^\\s*\\d+\\s*$"));
  const QString text = ZoomBox->currentText();
  // Only digits with optional surrounding spaces apply here; "150%" does not match and waits for
  // ZoomLeft.
  if (!plainNumber.match(text).hasMatch()) return;  // anything else is ignored
  // Stops a pending ShowZoom from a list choice so it cannot overwrite the typed result.
  zoomTimer_->stop();
  fitItem_ = -1;
  SetZoom(text.trimmed().toInt());
  ShowZoom();
}

void TPreview2::ZoomLeft() {
  // A choice just made, its text not yet replaced by its zoom: the zoom stands.
  const int chosen = ZoomBox->currentIndex();
  if (zoomTimer_->isActive() && chosen >= 0 && ZoomBox->currentText() == ZoomBox->itemText(chosen)) {
    zoomTimer_->stop();
    ShowZoom();
    return;
  }
  QString text = ZoomBox->currentText();
  // Text before the first '%' is used. Without '%', indexOf gives -1 and left(-1) keeps the whole
  // string, so "80" and "80 %" both give 80.
  text = text.left(text.indexOf(QLatin1Char('%'))).trimmed();
  if (text.isEmpty()) text = QStringLiteral("100");
  bool ok = false;
  const int percent = text.toInt(&ok);
  zoomTimer_->stop();
  fitItem_ = -1;
  // Empty text and text that is not a number both fall back to 100.
  SetZoom(ok ? percent : 100);
  ShowZoom();
}

bool TPreview2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ZoomBox) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ZoomTyped();
        // Enter is consumed so the box itself does nothing more with it.
        return true;
      }
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      // A focus loss to a popup, such as the item list opening, is skipped so the half-typed text
      // is not applied.
      ZoomLeft();
    }
  }
  // Every event still goes on to the base filter.
  return QDialog::eventFilter(watched, event);
}

void TPreview2::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Only a remembered fitting choice follows the window size; a percentage zoom stays as it is.
  if (fitItem_ >= 0) {
    SetZoom(FitZoom(fitItem_ != kFitHeight, fitItem_ != kFitWidth));
    ShowZoom();
  }
}
