// TGraphObjPerson: the dialog of a person box of the ancestor graphic
// ("Personenobjekt in Ahnengrafik"): the box's label (read-only), its two
// marriage lines, its eight person lines and its photo file. The fields take
// no line breaks from Enter; the caller takes the lines back.
#pragma once

#include <QDialog>
#include <array>
#include <string>

class QLineEdit;
class QPlainTextEdit;

class TGraphObjPerson : public QDialog {
  Q_OBJECT

 public:
  TGraphObjPerson(QWidget* parent, const std::string& label, const std::array<std::string, 10>& lines,
                  const std::string& photo);

  // Lines 1-2 from "Heirat:", 3-10 from "Person:"; missing ones empty,
  // further ones ignored.
  std::array<std::string, 10> Lines() const;
  std::string Photo() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* heirat_ = nullptr;
  QPlainTextEdit* person_ = nullptr;
  QLineEdit* photo_ = nullptr;
};
