// TTip: the tip of the day ("Tipp"), shown modally after a database opens
// while tips are wanted. Each showing and "&Nächster Tipp" moves the
// project's tip counter on; "Tipps nicht mehr anzeigen" takes effect at
// once, and closing writes the settings.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

class TTip : public QDialog {
  Q_OBJECT

 public:
  // Needs an open database (Config).
  explicit TTip(QWidget* parent = nullptr);

  // Shows the tip after the one last shown and counts it.
  void NextTip();

 protected:
  void done(int result) override;

 private:
  QLabel* tipText_ = nullptr;
  QCheckBox* noMoreTips_ = nullptr;
};

// Shows the tip dialog when a database is open and tips are wanted.
void ShowTipOfTheDay(QWidget* parent);
