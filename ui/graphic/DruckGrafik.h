// TDruckGrafik: the print dialog of the ancestor graphic ("Ahnengrafik
// drucken", stays on top): the enlargement and the page range. "&Drucken"
// and "&Vorschau" hand the job to the graphic window and leave the dialog
// open; "Drucker&einricht." sets up the main window's printer.
#pragma once

#include <QDialog>
#include <functional>

class QSpinBox;

class TDruckGrafik : public QDialog {
  Q_OBJECT

 public:
  // print(dialog, preview): runs the job with this dialog's values.
  TDruckGrafik(QWidget* parent, std::function<void(TDruckGrafik&, bool preview)> print);

  // The enlargement as a fraction (1 = 100 %).
  double Zoom() const;
  // 0 means no limit.
  int FromPage() const;
  int ToPage() const;

  QSpinBox* ZoomEdit = nullptr;
  QSpinBox* VonSeite = nullptr;
  QSpinBox* BisSeite = nullptr;
};
