// While a long run lets pending events run, user input must reach only the
// window of the run (and the dialogs it opens): a person saved meanwhile
// would go into the run's transaction and vanish with a cancelled import.
// The guard swallows mouse, key, wheel, drop and shortcut events aimed at
// any other widget for as long as it lives.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QWidget;

class TRunInputGuard : public QObject {
 public:
  // window: the run's window; its sub-window in the MDI area counts with it.
  explicit TRunInputGuard(QWidget* window);
  ~TRunInputGuard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Allowed(QObject* receiver, QEvent::Type type) const;

  QPointer<QWidget> root_;
};
