/*
 * Builds the picture dialog of the ancestor graphic: the file name, its use as a radio group whose
 * ids match the Use enum, and a scale. For a new picture, all four uses can be chosen and the
 * scale sits beside "Vergrösserung:". When editing, the choice box is disabled and the scale moves
 * to its own row below it. The caller reads FileName, Scale and Choice.
 */
#include "ui/graphic/GraphObjBild.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "ui/base/Help.h"
#include "ui/graphic/GraphPictureChoice.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"

TGraphObjBild::TGraphObjBild(QWidget* parent, const std::string& file, double scale, bool editing) : QDialog(parent) {
  setObjectName(QStringLiteral("GraphObjBild"));
  setWindowTitle(QStringLiteral("Bildobjekt für Ahnengrafik"));
  SetHelpContext(this, kHelpGraphic);
  file_ = Named(new QLineEdit(ToQ(file)), "BilddateiEdit");
  file_->setMinimumWidth(320);
  QPushButton* search = Button(this, "SuchenBtn", "Bilddatei &suchen");
  connect(search, &QPushButton::clicked, this, [this] {
    if (std::optional<QString> chosen = ChooseGraphicPicture(this, file_->text())) file_->setText(*chosen);
  });

  auto* choice = Named(new QGroupBox, "ChoiceGroup");
  auto* grid = new QGridLayout(choice);
  use_ = new QButtonGroup(this);
  const char* items[] = {"Vergrösserung:", "Auf Hintergrund kacheln", "Auf Hintergrund vergrössern",
                         "Auf Hintergrund vergrössern (Proportionen beibehalten)"};
  // The button ids 0 to 3 equal the Use values, so Choice can cast checkedId directly.
  for (int i = 0; i < 4; ++i) {
    auto* radio = Named(new QRadioButton(QString::fromUtf8(items[i])), ("Choice" + std::to_string(i)).c_str());
    use_->addButton(radio, i);
    grid->addWidget(radio, i, 0);
  }
  // AsObject is preselected. When editing, the box is disabled, so Choice then always returns
  // AsObject.
  use_->button(AsObject)->setChecked(true);
  percent_ = Named(new QSpinBox, "VergroesserungEdit");
  percent_->setRange(1, 9999);
  percent_->setSuffix(QStringLiteral(" %"));
  // The scale is rounded to whole percent: 1.234 shows 123 %, and Scale then returns 1.23. Values
  // outside 1 to 9999 are clamped by the spin box.
  percent_->setValue(static_cast<int>(std::lround(scale * 100)));
  grid->addWidget(percent_, 0, 1);
  choice->setEnabled(!editing);
  // The scale stays editable for an object.
  if (editing) {
    // The spin box leaves the grid here so that it can be added to its own row below, outside the
    // disabled group box, where it stays enabled.
    grid->removeWidget(percent_);
  }

  QPushButton* save = Button(this, "SpeichernBtn", "&Speichern");
  QPushButton* cancel = Button(this, "AbbrechenBtn", "&Abbrechen");
  save->setDefault(true);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(new QLabel(QStringLiteral("Bilddatei:")));
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(search);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fileRow);
  layout->addWidget(choice);
  if (editing) {
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(new QLabel(QStringLiteral("Vergrösserung:")));
    scaleRow->addWidget(percent_);
    scaleRow->addStretch(1);
    layout->addLayout(scaleRow);
  }
  layout->addLayout(buttons);
}

// The file name comes back trimmed of surrounding spaces.
std::string TGraphObjBild::FileName() const { return FromQ(file_->text().trimmed()); }
double TGraphObjBild::Scale() const { return percent_->value() / 100.0; }
TGraphObjBild::Use TGraphObjBild::Choice() const { return static_cast<Use>(use_->checkedId()); }
