// "Stopp" clicked during a long run, as a user does it: once the run has
// switched the button on, the click waits in the queue for the first moment
// the run lets events run. What the progress bar showed then is kept.
#pragma once

#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "tests/ui/support/UserInput.h"

namespace uitest {

class TRunStopper : public QObject {
 public:
  TRunStopper(QPushButton* stop, QProgressBar* bar) : stop_(stop), bar_(bar) { stop_->installEventFilter(this); }

  bool clicked = false;
  int barValue = -1, barMaximum = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange && stop_->isEnabled() && !armed_) {
      armed_ = true;
      QTimer::singleShot(0, this, [this] {
        barValue = bar_->value();
        barMaximum = bar_->maximum();
        clicked = ClickOn(stop_) == stop_;
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPushButton* stop_;
  QProgressBar* bar_;
  bool armed_ = false;
};

}  // namespace uitest
