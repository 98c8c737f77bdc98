/*
 * Builds the person-box dialog of the ancestor graphic. The ten lines are split across two boxes,
 * slots 0–1 in the marriage box and 2–9 in the person box, each joined with newlines; Lines splits
 * them back into the same slots. Through eventFilter, Enter in either box accepts the dialog and
 * Ctrl+Enter inserts a line break. The photo name comes back trimmed.
 */
#include "ui/graphic/GraphObjPerson.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/base/Help.h"
#include "ui/graphic/GraphPictureChoice.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"

namespace {

// Joins lines[from, to) with newlines after dropping trailing empties. For example, from 2 to 10
// with only slots 2 and 4 filled gives three lines, the middle one empty.
QString Join(const std::array<std::string, 10>& lines, std::size_t from, std::size_t to) {
  // Trailing empty lines are not shown.
  while (to > from && lines[to - 1].empty()) --to;
  QStringList shown;
  for (std::size_t i = from; i < to; ++i) shown << ToQ(lines[i]);
  return shown.join(QLatin1Char('\n'));
}

}  // namespace

TGraphObjPerson::TGraphObjPerson(QWidget* parent, const std::string& label, const std::array<std::string, 10>& lines,
                                 const std::string& photo)
    : QDialog(parent) {
  setObjectName(QStringLiteral("GraphObjPerson"));
  setWindowTitle(QStringLiteral("Personenobjekt in Ahnengrafik"));
  SetHelpContext(this, kHelpGraphic);
  auto* name = Named(new QLineEdit(ToQ(label)), "PersonLabel");
  name->setReadOnly(true);
  // The name comes first: a long label is shown from its start.
  name->setCursorPosition(0);
  heirat_ = Named(new QPlainTextEdit(Join(lines, 0, 2)), "HeiratText");
  person_ = Named(new QPlainTextEdit(Join(lines, 2, 10)), "PersonText");
  // The marriage box is fixed at two line heights plus 14 pixels; the person box gets at least
  // eight.
  heirat_->setFixedHeight(heirat_->fontMetrics().lineSpacing() * 2 + 14);
  person_->setMinimumHeight(person_->fontMetrics().lineSpacing() * 8 + 14);
  for (QPlainTextEdit* e : {heirat_, person_}) {
    // Without wrapping, each visible line is exactly one stored line.
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->installEventFilter(this);
  }
  photo_ = Named(new QLineEdit(ToQ(photo)), "BilddateiEdit");
  QPushButton* search = Button(this, "SuchenBtn", "Bilddatei &suchen");
  connect(search, &QPushButton::clicked, this, [this] {
    if (std::optional<QString> chosen = ChooseGraphicPicture(this, photo_->text())) photo_->setText(*chosen);
  });
  QPushButton* save = Button(this, "SpeichernBtn", "&Speichern");
  QPushButton* cancel = Button(this, "AbbrechenBtn", "&Abbrechen");
  save->setDefault(true);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Person:"), name);
  form->addRow(QStringLiteral("Heirat:\nText"), heirat_);
  form->addRow(QStringLiteral("Person:\nText"), person_);
  auto* photoRow = new QHBoxLayout;
  photoRow->addWidget(photo_, 1);
  photoRow->addWidget(search);
  form->addRow(QStringLiteral("Bilddatei:"), photoRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  resize(420, sizeHint().height());
}

bool TGraphObjPerson::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Both Return and the keypad Enter are handled.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter belongs to the dialog's default button; Ctrl+Enter breaks the line.
      if (key->modifiers() & Qt::ControlModifier)
        static_cast<QPlainTextEdit*>(watched)->insertPlainText(QStringLiteral("\n"));
      else accept();
      // Returning true consumes the key, so the edit never inserts its own break. All other events
      // go to the base filter.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::array<std::string, 10> TGraphObjPerson::Lines() const {
  std::array<std::string, 10> lines;
  // take copies at most count lines of a box into the slots starting at from. Extra lines are
  // dropped, and missing ones keep the empty string the array started with. For example, eleven
  // person lines fill slots 2–9 with the first eight.
  const auto take = [&](QPlainTextEdit* edit, std::size_t from, std::size_t count) {
    const QStringList parts = edit->toPlainText().split(QLatin1Char('\n'));
    for (std::size_t i = 0; i < count && i < static_cast<std::size_t>(parts.size()); ++i)
      lines[from + i] = FromQ(parts[static_cast<qsizetype>(i)]);
  };
  take(heirat_, 0, 2);
  take(person_, 2, 8);
  return lines;
}

std::string TGraphObjPerson::Photo() const { return FromQ(photo_->text().trimmed()); }
