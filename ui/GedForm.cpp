/*
 * Builds the shared layout from top to bottom: the file row, the body a subclass fills, the entry
 * line, the progress bar, the message list and the button row. A run goes through RunGuarded,
 * which sets running_ and clears stopRequested_. While running_ is set, the cancel button and
 * closeEvent only set flags, so the work has to poll StopRequested() to stop. A failure inside the
 * work is stored and rethrown through Guarded only after the long-run and input guards have ended.
 */
#include "ui/GedForm.h"

#include <algorithm>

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
#include "ui/ControlBuilder.h"
#include "ui/ErrorGuard.h"
#include "ui/LongRun.h"
#include "ui/QtText.h"
#include "ui/RunInputGuard.h"

namespace {
constexpr int kMemoLines = 1000;
}

TGedForm::TGedForm(const QString& fileName, QWidget* parent) : QWidget(parent) {
  // The form deletes itself once closed; closeEvent refuses that while a run goes on.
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
  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setRange(0, 100);
  Progress->setValue(0);
  layout->addWidget(Progress);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setMaximumBlockCount(kMemoLines);
  layout->addWidget(Memo, 1);

  buttons_ = new QHBoxLayout;
  StartBtn = Button(this, "StartBtn", "&Start");
  StartBtn->setDefault(true);
  AbbrechenBtn = Button(this, "AbbrechenBtn", "&Abbrechen");
  // Off until a run starts; RunGuarded switches it on and off again.
  AbbrechenBtn->setEnabled(false);
  RButton1 = new QPushButton(this);
  RButton1->setObjectName(QStringLiteral("RButton1"));
  buttons_->addWidget(StartBtn);
  buttons_->addWidget(AbbrechenBtn);
  buttons_->addStretch(1);
  buttons_->addWidget(RButton1);
  layout->addLayout(buttons_);

  // Outside a run a click does nothing; during one it only sets the flag the work polls.
  connect(AbbrechenBtn, &QPushButton::clicked, this, [this] {
    if (running_) stopRequested_ = true;
  });
  connect(RButton1, &QPushButton::clicked, this, &QWidget::close);
}

TGedForm::~TGedForm() = default;

QString TGedForm::FileName() const { return Filename->text(); }

// With Start, Abbrechen, the stretch and the close button, count() is 4, so the insert at 3 lands
// after the stretch and before the close button.
void TGedForm::AddButton(QPushButton* button) { buttons_->insertWidget(buttons_->count() - 1, button); }

void TGedForm::SetEntryText(const std::string& text) { Entry->setText(ToQ(text)); }

void TGedForm::AddMessage(const std::string& text) { Memo->appendPlainText(ToQ(text)); }

// Out-of-range values are clamped: 130 shows as 100, and -5 shows as 0.
void TGedForm::SetProgress(int percent) { Progress->setValue(std::clamp(percent, 0, 100)); }

bool TGedForm::RunGuarded(const std::function<void()>& work) {
  // A second run while one goes on returns false without calling the work.
  if (running_) return false;
  std::exception_ptr failure;
  {
    const TLongRun run;
    const TRunInputGuard guard(this);
    running_ = true;
    stopRequested_ = false;
    StartBtn->setEnabled(false);
    RButton1->setEnabled(false);
    AbbrechenBtn->setEnabled(true);
    SetOptionsEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      work();
    } catch (...) {
      // The exception is kept rather than handled here, so the cleanup below runs whether the work
      // failed or not.
      failure = std::current_exception();
    }
    QApplication::restoreOverrideCursor();
    // Dropping the oldest lines moves the view: the last ones say how it ended.
    Memo->moveCursor(QTextCursor::End);
    Memo->ensureCursorVisible();
    running_ = false;
    AbbrechenBtn->setEnabled(false);
    RButton1->setEnabled(true);
    StartBtn->setEnabled(true);
    SetOptionsEnabled(true);
  }
  // Shown after the run, so that the box is not part of it.
  const bool ok = Guarded([&] {
    if (failure) std::rethrow_exception(failure);
  });
  // A close asked for during the run happens now; running_ is false, so closeEvent lets it
  // through.
  if (closeAfterRun_) close();
  return ok;
}

void TGedForm::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The run stops at its next record; the window closes after its loop.
    stopRequested_ = true;
    closeAfterRun_ = true;
    // The window stays open until the run's loop has ended.
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
