// TPersonDropFilter: makes a field take a person dragged onto it. A drag
// that carries persons is accepted; on the drop the first of them goes to
// the callback, under the error guard. The filter belongs to the field.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class TPersonDropFilter : public QObject {
  Q_OBJECT

 public:
  // Installs itself on field and lets the field accept drops.
  TPersonDropFilter(QWidget* field, std::function<void(int id)> dropped);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int)> dropped_;
};
