/*
 * Builds the "Tipp" dialog: a bold heading, the tip text, and a row with the no-more-tips check
 * box, "Nächster Tipp" and "Schliessen". kTipCounterOption holds the number of the tip last shown;
 * NextTip advances it. Each toggle of the check box writes kShowTipsOption inverted. Both options
 * change only in Config until done saves the settings on any way of closing.
 */
#include "ui/tools/Tip.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/TipOfTheDay.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"

TTip::TTip(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tip"));
  setWindowTitle(QStringLiteral("Tipp"));
  SetHelpContext(this, kHelpTipAndInfo);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Wussten Sie schon, dass ... ?"), this);
  heading->setObjectName(QStringLiteral("HeadingLabel"));
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading->setFont(bold);
  layout->addWidget(heading);
  tipText_ = new QLabel(this);
  tipText_->setObjectName(QStringLiteral("TipText"));
  tipText_->setWordWrap(true);
  tipText_->setMinimumSize(360, 80);
  tipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(tipText_, 1);
  auto* row = new QHBoxLayout;
  noMoreTips_ = CheckBox(this, "NoMoreTips", "Tipps nicht mehr anzeigen");
  row->addWidget(noMoreTips_);
  row->addStretch(1);
  QPushButton* next = Button(this, "NextBtn", "&Nächster Tipp");
  QPushButton* close = Button(this, "CloseBtn", "&Schliessen");
  close->setDefault(true);
  row->addWidget(next);
  row->addWidget(close);
  layout->addLayout(row);

  // The option defaults to true, so the box starts unchecked when it was never set.
  if (Config) noMoreTips_->setChecked(!Config->GetOptionBool(kShowTipsOption, true));
  connect(noMoreTips_, &QCheckBox::toggled, this, [](bool on) {
    if (Config) Config->SetOptionBool(kShowTipsOption, !on);
  });
  connect(next, &QPushButton::clicked, this, &TTip::NextTip);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // Shown from the constructor, so every showing moves the counter on by one tip.
  NextTip();
}

void TTip::NextTip() {
  if (!Config) return;
  // The next number derives from the one stored, and that number is stored again, so the next
  // showing continues from there.
  const int n = NextTipNumber(Config->GetOptionInt(kTipCounterOption, 0));
  tipText_->setText(ToQ(TipText(n)));
  Config->SetOptionInt(kTipCounterOption, n);
}

void TTip::done(int result) {
  // The counter and the wish are kept even when the dialog is left by Esc.
  if (Config) Guarded([] { Config->SaveSettings(); });
  QDialog::done(result);
}

void ShowTipOfTheDay(QWidget* parent) {
  // Nothing is shown without Config or once the option is off.
  if (!Config || !Config->GetOptionBool(kShowTipsOption, true)) return;
  TTip tip(parent);
  ExecDialog(tip);
}
