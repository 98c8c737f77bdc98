/*
 * Maps an input field's object name to the width of the table column it edits, and caps the field
 * to that width. A name in the alias table settles the answer even when it yields 0; any other
 * name is looked up as a column of Person, then Ehe. Only Alpha columns give a width.
 * LimitToFieldWidths sets the maximum length of line edits and of combo box edit lines, and gives
 * plain text boxes a handler that removes excess text.
 */
#include "ui/person/FieldWidths.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "db/Schema.h"

namespace {

// The fields named otherwise than their columns.
struct TAlias {
  const char* control;
  TableId table;
  const char* column;
};
constexpr TAlias kAliases[] = {
    {"Taufort", TableId::Person, "TaufeOrt"},         {"TaufQuelle", TableId::Person, "TaufeQuelle"},
    {"BestattOrt", TableId::Person, "BestattungOrt"}, {"BestattQuelle", TableId::Person, "BestattungQuelle"},
    {"ScheidOrt", TableId::Ehe, "ScheidungOrt"},      {"Scheidquelle", TableId::Ehe, "ScheidungQuelle"},
    {"MediaTitle", TableId::Media, "Title"},
};

}  // namespace

int FieldWidth(const QString& name) {
  const std::string n = name.toStdString();
  for (const TAlias& a : kAliases)
    if (n == a.control) {
      const TFieldDef* f = TableDef(a.table).Field(a.column);
      return f && f->type == FieldType::Alpha ? f->size : 0;
    }
  for (const TableId table : {TableId::Person, TableId::Ehe}) {
    const TFieldDef* f = TableDef(table).Field(n);
    if (f && f->type == FieldType::Alpha) return f->size;
  }
  return 0;
}

namespace {

void LimitBox(QPlainTextEdit* box, int width) {
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, width] {
    const QString text = box->toPlainText();
    if (text.size() <= width) return;
    // What goes beyond the column is taken back at once, where it was typed.
    QTextCursor cursor = box->textCursor();
    const int at = cursor.position();
    const int excess = text.size() - width;
    const QSignalBlocker quiet(box);
    // Example: width 10 and three characters typed at position 8 give 13 characters and an excess
    // of 3, so positions 5 to 8, the characters just typed, are removed. The signal blocker keeps
    // this removal from re-entering the handler.
    cursor.setPosition(std::max(0, at - excess));
    cursor.setPosition(at, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    box->setTextCursor(cursor);
  });
}

}  // namespace

void LimitToFieldWidths(QWidget* view) {
  for (QLineEdit* edit : view->findChildren<QLineEdit*>()) {
    const int width = FieldWidth(edit->objectName());
    if (width > 0) edit->setMaxLength(width);
  }
  for (QComboBox* combo : view->findChildren<QComboBox*>()) {
    const int width = FieldWidth(combo->objectName());
    if (width > 0 && combo->lineEdit()) combo->lineEdit()->setMaxLength(width);
  }
  for (QPlainTextEdit* box : view->findChildren<QPlainTextEdit*>()) {
    const int width = FieldWidth(box->objectName());
    if (width > 0) LimitBox(box, width);
  }
}
