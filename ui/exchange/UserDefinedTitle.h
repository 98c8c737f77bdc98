// TUserDefinedTitle: the modal dialog "Benutzerdefinierte Felder benennen"
// that asks the name under which an unknown GEDCOM tag is stored, showing
// the tag and a sample value. TUserDefinedTitleNamer asks it for the import.
#pragma once

#include <QDialog>

#include "exchange/gedcom/GedImportHost.h"

class QLineEdit;

class TUserDefinedTitle : public QDialog {
  Q_OBJECT

 public:
  TUserDefinedTitle(const QString& tag, const QString& sample, QWidget* parent = nullptr);

  // The name entered, trimmed.
  QString Title() const;

 private:
  QLineEdit* GEDTitel = nullptr;
};

class TUserDefinedTitleNamer : public IGedTagNamer {
 public:
  explicit TUserDefinedTitleNamer(QWidget* parent) : parent_(parent) {}
  // Empty when the user names nothing or closes the dialog.
  std::string NameTag(const std::string& tag, const std::string& sample) override;

 private:
  QWidget* parent_;
};
