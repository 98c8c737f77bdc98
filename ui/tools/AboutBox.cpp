/*
 * Builds the Info dialog once, at construction. It holds the program caption in a bold font 1.6
 * times the normal size, a grid with one row for each resource kind 0 to 2 showing
 * FreeResourcePercent as a percentage, and an OK button that accepts the dialog. The percentages
 * are read only here, so they do not change while the box stays open.
 */
#include "ui/tools/AboutBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/FreeRes.h"
#include "ui/base/Help.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info"));
  SetHelpContext(this, kHelpTipAndInfo);
  auto* layout = new QVBoxLayout(this);
  auto* product = new QLabel(QString::fromUtf8(kProgramCaption), this);
  product->setObjectName(QStringLiteral("ProductName"));
  QFont big = product->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.6);
  product->setFont(big);
  product->setAlignment(Qt::AlignCenter);
  layout->addWidget(product);

  auto* grid = new QGridLayout;
  const char* names[] = {"System Resourcen:", "User Resourcen:", "GDI Resourcen:"};
  const char* objectNames[] = {"SystemRes", "UserRes", "GdiRes"};
  // Row kind takes the label names[kind] and the object name objectNames[kind]; both arrays have
  // three entries to match the loop.
  for (int kind = 0; kind < 3; ++kind) {
    grid->addWidget(new QLabel(QString::fromUtf8(names[kind]), this), kind, 0);
    auto* value = new QLabel(QString::number(FreeResourcePercent(kind)) + QStringLiteral("% frei"), this);
    value->setObjectName(QString::fromLatin1(objectNames[kind]));
    grid->addWidget(value, kind, 1);
  }
  layout->addLayout(grid);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}
