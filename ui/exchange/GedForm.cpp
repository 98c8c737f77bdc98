#include "ui/exchange/GedForm.h"
#include "ui/base/Help.h"

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Prompter.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {
constexpr int kMemoLines = 1000;
}

TGedForm::TGedForm(const QString& fileName, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);

  auto* fileRow = new QHBoxLayout;
  auto* fileLabel = new QLabel(QStringLiteral("Datei:"), this);
  Filename = new QLineEdit(fileName, this);
  Filename->setObjectName(QStringLiteral("Filename"));
  Filename->setReadOnly(true);
  // Read, perhaps copied, but no stop on the way through the window.
  Filename->setFocusPolicy(Qt::ClickFocus);
  fileLabel->setBuddy(Filename);
  fileRow->addWidget(fileLabel);
  fileRow->addWidget(Filename, 1);
  layout->addLayout(fileRow);

  body_ = new QVBoxLayout;
  layout->addLayout(body_, 1);

  Entry = new QLineEdit(this);
  Entry->setObjectName(QStringLiteral("Entry"));
  Entry->setReadOnly(true);
  layout->addWidget(Entry);
  run_ = new TRunControl(this);
  run_->ShowStatusIn(Entry);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  layout->addWidget(run_->Bar());
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setMaximumBlockCount(kMemoLines);
  layout->addWidget(Memo, 1);

  buttons_ = new QHBoxLayout;
  StartBtn = Button(this, "StartBtn", "&Start");
  StartBtn->setDefault(true);
  AbbrechenBtn = run_->CancelButton();
  AbbrechenBtn->setObjectName(QStringLiteral("AbbrechenBtn"));
  RButton1 = Button(this, "RButton1", "");
  buttons_->addWidget(StartBtn);
  buttons_->addWidget(AbbrechenBtn);
  // Export and import share their help.
  buttons_->addWidget(HelpButton(this, 44));
  buttons_->addStretch(1);
  buttons_->addWidget(RButton1);
  layout->addLayout(buttons_);

  connect(RButton1, &QPushButton::clicked, this, &QWidget::close);
}

TGedForm::~TGedForm() = default;

QString TGedForm::FileName() const { return Filename->text(); }

void TGedForm::AddButton(QPushButton* button) { buttons_->insertWidget(buttons_->count() - 1, button); }

void TGedForm::Progress(int done, int total) { run_->Progress(done, total); }
void TGedForm::Status(const std::string& text) { run_->Status(text); }
void TGedForm::LetEventsRun() { run_->LetEventsRun(); }
bool TGedForm::CancelRequested() { return run_->CancelRequested(); }
void TGedForm::AddMessage(const std::string& text) { Memo->appendPlainText(ToQ(text)); }

bool TGedForm::Running() const { return run_->Running(); }

bool TGedForm::RunGuarded(const std::function<void()>& work) {
  if (Running()) return false;
  std::exception_ptr failure;
  StartBtn->setEnabled(false);
  RButton1->setEnabled(false);
  SetOptionsEnabled(false);
  try {
    run_->Run(work);
  } catch (...) {
    failure = std::current_exception();
  }
  // Dropping the oldest lines moves the view: the last ones say how it ended.
  Memo->moveCursor(QTextCursor::End);
  Memo->ensureCursorVisible();
  RButton1->setEnabled(true);
  StartBtn->setEnabled(true);
  SetOptionsEnabled(true);
  // Shown after the run, so that the box is not part of it.
  const bool ok = Guarded([&] {
    if (failure) std::rethrow_exception(failure);
  });
  if (closeAfterRun_) close();
  return ok;
}

void TGedForm::closeEvent(QCloseEvent* event) {
  if (run_->RequestStop()) {
    // The run stops at its next record; the window closes after its loop.
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
