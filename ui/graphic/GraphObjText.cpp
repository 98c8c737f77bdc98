/*
 * Builds the text-object dialog: one line of text plus a font held in font_, a copy of the
 * TIniFont passed in. Choosing a font converts font_ to a QFont for the chooser, then converts the
 * choice back with FromQFont, which also receives the old font_. ShowFont then renders the sample
 * label in the name, size and colour of font_. Text returns the text untrimmed.
 */
#include "ui/graphic/GraphObjText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "render/QtCanvas.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/FontChooser.h"
#include "ui/widgets/QtText.h"

TGraphObjText::TGraphObjText(QWidget* parent, const std::string& text, const TIniFont& font)
    : QDialog(parent), font_(font) {
  setObjectName(QStringLiteral("GraphObjText"));
  setWindowTitle(QStringLiteral("Textobjekt für Ahnengrafik"));
  SetHelpContext(this, kHelpGraphic);
  text_ = Named(new QLineEdit(ToQ(text)), "TextEdit");
  text_->setMinimumWidth(320);
  sample_ = Named(new QLabel, "FontSample");
  QPushButton* choose = Button(this, "SchriftBtn", "Schriftart &wählen");
  QPushButton* save = Button(this, "SpeichernBtn", "&Speichern");
  QPushButton* cancel = Button(this, "AbbrechenBtn", "&Abbrechen");
  save->setDefault(true);
  connect(choose, &QPushButton::clicked, this, [this] {
    // Cancelling the chooser leaves font_ and the sample unchanged.
    if (std::optional<QFont> chosen = ChooseFont(this, ToQFont(font_))) {
      font_ = FromQFont(*chosen, font_);
      ShowFont();
    }
  });
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Text:")));
  row->addWidget(text_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(choose);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(sample_);
  layout->addLayout(buttons);
  // The first call makes the sample show the given font before any choice is made.
  ShowFont();
}

std::string TGraphObjText::Text() const { return FromQ(text_->text()); }

void TGraphObjText::ShowFont() {
  sample_->setFont(ToQFont(font_));
  QPalette palette = sample_->palette();
  // The stored colour is cast to TColor and converted by TQtCanvas for the label's palette.
  palette.setColor(QPalette::WindowText, TQtCanvas::ToQColor(static_cast<TColor>(font_.Color)));
  sample_->setPalette(palette);
  // For example, the name "Serif" at size 12 shows "Serif, 12 pt".
  sample_->setText(QStringLiteral("%1, %2 pt").arg(ToQ(font_.Name)).arg(font_.Size));
}
