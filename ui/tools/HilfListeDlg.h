// THilfListeDlg: the editor of one helper list file of the database
// directory (names, places, sources, ...), a child window of the main
// window. The list is one entry per line; it can be emptied, replaced by a
// standard list of the program directory (places of citizenship, religions)
// or extended by the values the database holds. "&Speichern" writes the
// file and closes; closing otherwise writes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

class QPlainTextEdit;
class QPushButton;

class THilfListeDlg : public QWidget {
  Q_OBJECT

 public:
  explicit THilfListeDlg(QWidget* parent = nullptr);

  // Caption and file are set by the opener: the list's title and the path
  // of its file. Loads the file and sets the buttons for the list.
  void OpenHelperList(const QString& title, const std::string& path);

  // "Alle Listeneinträge lö&schen": after asking.
  void ClearEntries();
  // The extra buttons: the standard list of the program directory.
  void UseStandardList(const char* fileName);
  // "&Liste mit Datenbankwerten erzeugen".
  void AddDatabaseValues();
  // "&Speichern": writes the lines and closes.
  void Save();

  // The entries as they stand; a final line end makes no empty entry.
  QStringList Lines() const;
  const std::string& Path() const { return path_; }

 private:
  void SetLines(const QStringList& lines);
  void MarkChanged();

  std::string path_;
  QPlainTextEdit* liste_ = nullptr;
  QPushButton* speichern_ = nullptr;
  QPushButton* buergerorte_ = nullptr;
  QPushButton* religionen_ = nullptr;
  QPushButton* erzeugen_ = nullptr;
  bool loading_ = false;
};
