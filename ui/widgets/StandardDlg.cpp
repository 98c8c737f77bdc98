#include "ui/widgets/StandardDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/ControlBuilder.h"

TStandardDlg::TStandardDlg(QWidget* parent, const char* closeText) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  body_ = new QVBoxLayout;
  layout->addLayout(body_, 1);
  buttons_ = new QHBoxLayout;
  buttons_->addStretch(1);
  CloseBtn = Button(this, "CloseBtn", closeText);
  buttons_->addWidget(CloseBtn);
  layout->addLayout(buttons_);
  connect(CloseBtn, &QPushButton::clicked, this, &TStandardDlg::CloseWindow);
}

void TStandardDlg::CloseWindow() {
  if (QWidget* sub = parentWidget()) sub->close();
  else close();
}

void TStandardDlg::AddButton(QWidget* button) { buttons_->insertWidget(buttons_->count() - 1, button); }
