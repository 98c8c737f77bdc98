/*
 * Builds the dialog that shows a question text above a list of partner captions, with Ja and Nein
 * buttons. Ja, the Enter key through Ja as the default button, and a double click on a row all
 * accept the dialog; Nein rejects it. After the dialog ends, the caller reads the choice through
 * SelectedPartner, which returns the list's current row.
 */
#include "ui/person/KindZuElternView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"

TKindZuElternView::TKindZuElternView(QWidget* parent, const QString& text, const std::vector<QString>& partners)
    : QDialog(parent) {
  setObjectName(QStringLiteral("KindZuElternView"));
  setWindowTitle(QStringLiteral("Elternteil zuordnen"));
  SetHelpContext(this, kHelpPersonData);
  auto* layout = new QVBoxLayout(this);
  auto* info = new QLabel(text, this);
  info->setObjectName(QStringLiteral("InfoLabel"));
  info->setWordWrap(true);
  layout->addWidget(info);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("PartnerList"));
  list_->setMinimumWidth(360);
  for (const QString& p : partners) list_->addItem(p);
  // Preselecting the first row lets Ja pick it without a click; with no captions the row stays -1.
  if (list_->count() > 0) list_->setCurrentRow(0);
  layout->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* yes = Button(this, "JaBtn", "&Ja");
  yes->setDefault(true);
  auto* no = Button(this, "NeinBtn", "&Nein");
  buttons->addWidget(yes);
  buttons->addWidget(no);
  layout->addLayout(buttons);
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int TKindZuElternView::SelectedPartner() const { return list_->currentRow(); }
