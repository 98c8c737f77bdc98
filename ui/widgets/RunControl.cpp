#include "ui/widgets/RunControl.h"

#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ui/widgets/LongRun.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunInputGuard.h"

TRunControl::TRunControl(QWidget* window)
    : QObject(window),
      window_(window),
      bar_(new QProgressBar(window)),
      cancel_(new QPushButton(QStringLiteral("&Abbrechen"), window)) {
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(true);
  cancel_->setEnabled(false);
  connect(cancel_, &QPushButton::clicked, this, &TRunControl::RequestStop);
}

bool TRunControl::RequestStop() {
  if (!running_) return false;
  stopRequested_ = true;
  return true;
}

void TRunControl::Run(const std::function<void()>& work) {
  if (running_) return;
  // Undone in reverse order however work ends.
  struct TRestore {
    TRunControl& c;
    bool cancelWasOn;
    ~TRestore() {
      QApplication::restoreOverrideCursor();
      c.running_ = false;
      c.cancel_->setEnabled(cancelWasOn);
    }
  };
  const TLongRun busy;
  const TRunInputGuard guard(window_);
  running_ = true;
  stopRequested_ = false;
  const TRestore restore{*this, cancel_->isEnabled()};
  cancel_->setEnabled(true);
  bar_->setValue(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  work();
  // A bar back at "0%" would read as a run that never went; a stopped run
  // keeps where it stood.
  if (!stopRequested_) bar_->setValue(bar_->maximum());
}

void TRunControl::Progress(int done, int total) {
  const int maximum = total > 0 ? total : 100;
  if (bar_->maximum() != maximum) bar_->setRange(0, maximum);
  bar_->setValue(std::clamp(done, 0, maximum));
}

void TRunControl::Status(const std::string& text) {
  if (statusLine_) statusLine_->setText(ToQ(text));
}

void TRunControl::LetEventsRun() { QCoreApplication::processEvents(); }
