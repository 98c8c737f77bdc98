#include "ui/widgets/FontSampleBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/FontChooser.h"

TFontSampleBox::TFontSampleBox(const QString& title, const QString& sample, const char* name, QWidget* parent)
    : QGroupBox(title, parent) {
  const QByteArray prefix(name);
  setObjectName(QString::fromLatin1(prefix + "FontBox"));
  sample_ = Named(new QLabel(sample, this), QByteArray(prefix + "FontSample").constData());
  sample_->setMinimumHeight(40);
  sample_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* button = Button(this, QByteArray(prefix + "FontBtn").constData(), "Setzen ...");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(sample_, 1);
  layout->addWidget(button, 0, Qt::AlignVCenter);
  connect(button, &QPushButton::clicked, this, [this] {
    if (std::optional<QFont> chosen = ChooseFont(this, sample_->font())) {
      font_ = FromQFont(*chosen, font_);
      ShowSample();
      emit fontChosen();
    }
  });
  ShowSample();
}

void TFontSampleBox::SetIniFont(const TIniFont& font) {
  font_ = font;
  ShowSample();
}

void TFontSampleBox::ShowSample() {
  sample_->setFont(ToQFont(font_));
  // Colours with the top bit set name system colours: the label keeps its own.
  QPalette palette = sample_->palette();
  if (font_.Color >= 0) {
    const int c = font_.Color;
    palette.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  } else {
    palette.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
  }
  sample_->setPalette(palette);
  sample_->setToolTip(QStringLiteral("%1, %2").arg(QString::fromStdString(font_.Name)).arg(font_.Size));
}
