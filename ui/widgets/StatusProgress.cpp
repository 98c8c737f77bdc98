#include "ui/widgets/StatusProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "ui/widgets/QtText.h"

namespace {

// Repaints a few times a second: often enough to be seen moving.
constexpr int kPaintEveryMs = 100;

// Paints only: neither the user's input nor a signal or a finished process
// (they come through socket notifiers) can act on the half-read database.
void Paint() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace

TStatusProgress::TStatusProgress(QStatusBar* bar, const QString& text)
    : bar_(bar), label_(new QLabel(text)), progress_(new QProgressBar) {
  label_->setObjectName(QStringLiteral("StatusProgressText"));
  progress_->setObjectName(QStringLiteral("StatusProgressBar"));
  progress_->setMaximumWidth(200);
  progress_->setRange(0, 0);
  bar_->clearMessage();
  bar_->addWidget(label_, 1);
  bar_->addPermanentWidget(progress_);
  Paint();
  sincePaint_.start();
}

TStatusProgress::~TStatusProgress() {
  bar_->removeWidget(progress_);
  bar_->removeWidget(label_);
  delete progress_;
  delete label_;
}

void TStatusProgress::Progress(int done, int total) {
  if (total <= 0) {
    progress_->setRange(0, 0);
    return;
  }
  progress_->setRange(0, total);
  progress_->setValue(done < total ? done : total);
}

void TStatusProgress::Status(const std::string& text) {
  if (!text.empty()) label_->setText(ToQ(text));
}

void TStatusProgress::LetEventsRun() {
  if (sincePaint_.elapsed() < kPaintEveryMs) return;
  // A message of the step's own work would hide what is being read.
  if (!bar_->currentMessage().isEmpty()) bar_->clearMessage();
  Paint();
  sincePaint_.restart();
}
