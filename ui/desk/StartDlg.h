// TStartDlg: the small window an installed program shows when it starts
// without a database to open (none given, none opened before): "Beispiel-
// datenbank öffnen" opens the user's copy of the installed sample (made on
// first use, db/SampleDatabase.h), "Neue Datenbank..." the new-database
// dialog, "Datenbank öffnen..." the file choice. Each closes the window
// first; "Schliessen" leaves the empty main window.
#pragma once

#include <QDialog>

class TDeskView;

class TStartDlg : public QDialog {
  Q_OBJECT

 public:
  TStartDlg(TDeskView* desk, std::string dataDir);

 private:
  void OpenSample();

  TDeskView* desk_;
  std::string dataDir_;
};
