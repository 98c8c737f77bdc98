/*
 * Builds the person picking dialog and keeps its hit list in step with the search text and the
 * chosen search field: each change of either runs Search anew, which clears the list, ids_ and the
 * Ok button before filling them again. ids_ holds one person id per list row in the same order, so
 * SelectedId reads the id through the current row. Ok, a double click and Enter on the list each
 * accept only while SelectedId is above 0.
 */
#include "ui/person/PersonWaehlenDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "db/AhnenDB.h"
#include "db/QuickSearch.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"

namespace {

// How many of the persons changed last are listed before anything is typed.
constexpr int kLatestShown = 100;

}  // namespace

TPersonWaehlenDlg::TPersonWaehlenDlg(QWidget* parent, const QString& text, std::function<bool(int id)> offered)
    : QDialog(parent), offered_(std::move(offered)) {
  setObjectName(QStringLiteral("PersonWaehlenDlg"));
  setWindowTitle(QStringLiteral("Person auswählen"));
  SetHelpContext(this, kHelpPersonPick);
  auto* layout = new QVBoxLayout(this);
  auto* info = new QLabel(text, this);
  info->setObjectName(QStringLiteral("InfoLabel"));
  info->setWordWrap(true);
  layout->addWidget(info);

  auto* top = new QGridLayout;
  Suchtext = Named(new QLineEdit(this), "Suchtext");
  SuchAttr = Named(new QComboBox(this), "SuchAttr");
  for (const std::string& f : QuickSearchFields()) SuchAttr->addItem(ToQ(f));
  // Relatives are looked for by their surname first.
  SuchAttr->setCurrentIndex(qfNachname);
  auto* textLabel = new QLabel(QStringLiteral("Such&text:"), this);
  textLabel->setBuddy(Suchtext);
  auto* fieldLabel = new QLabel(QStringLiteral("Such&feld:"), this);
  fieldLabel->setBuddy(SuchAttr);
  top->addWidget(textLabel, 0, 0);
  top->addWidget(Suchtext, 0, 1);
  top->addWidget(fieldLabel, 1, 0);
  top->addWidget(SuchAttr, 1, 1);
  top->setColumnStretch(1, 1);
  layout->addLayout(top);

  PersonListBox = Named(new QListWidget(this), "PersonListBox");
  PersonListBox->setMinimumSize(420, 240);
  layout->addWidget(PersonListBox, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OkBtn = Button(this, "OkBtn", "&Ok");
  OkBtn->setEnabled(false);
  AbbrechenBtn = Button(this, "AbbrechenBtn", "&Abbrechen");
  // Enter in the search field searches; it never picks a person unseen.
  for (QPushButton* b : {OkBtn, AbbrechenBtn}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  buttons->addWidget(OkBtn);
  buttons->addWidget(AbbrechenBtn);
  layout->addLayout(buttons);

  connect(Suchtext, &QLineEdit::textChanged, this, [this] { Search(); });
  connect(Suchtext, &QLineEdit::returnPressed, this, [this] { Search(); });
  // The signals are connected only after the field names are added and the surname is chosen, so
  // building the combo runs no search; the single Search at the end of the constructor fills the
  // list.
  connect(SuchAttr, &QComboBox::currentIndexChanged, this, [this] { Search(); });
  // currentRowChanged also fires when Search clears the list (row -1) and when it selects row 0,
  // so Ok follows every new result.
  connect(PersonListBox, &QListWidget::currentRowChanged, this, [this] { OkBtn->setEnabled(SelectedId() > 0); });
  connect(PersonListBox, &QListWidget::itemDoubleClicked, this, [this] {
    if (SelectedId() > 0) accept();
  });
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    if (SelectedId() > 0) accept();
  });
  connect(AbbrechenBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The buttons are never default, so Enter on the list would do nothing; eventFilter turns it
  // into accepting the selected hit.
  PersonListBox->installEventFilter(this);
  Suchtext->setFocus();
  Search();
}

// Return or Enter on the list accepts and is consumed only when a hit is selected; every other
// event goes on to QDialog.
bool TPersonWaehlenDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PersonListBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && SelectedId() > 0) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TPersonWaehlenDlg::Search() {
  PersonListBox->clear();
  ids_.clear();
  OkBtn->setEnabled(false);
  if (!AhnenDB) return;
  // Only blanks count as nothing typed and bring the latest persons, though the untrimmed text is
  // what goes to QuickSearch.
  const bool typed = !Suchtext->text().trimmed().isEmpty();
  TQuickResult result;
  // When Guarded reports a failure, the list stays as cleared above, empty with Ok disabled.
  if (!Guarded([&] {
        result = typed ? QuickSearch(*AhnenDB, SuchAttr->currentIndex(), FromQ(Suchtext->text()), true)
                       : LatestPersons(*AhnenDB, kLatestShown, offered_);
      }))
    return;
  for (const TQuickHit& hit : result.hits) {
    // LatestPersons takes offered_ itself, so only typed results are filtered here; a hit offered_
    // refuses gets neither a row nor an id, which keeps ids_ in line with the rows.
    if (typed && offered_ && !offered_(hit.id)) continue;
    PersonListBox->addItem(ToQ(hit.text));
    ids_.push_back(hit.id);
  }
  if (!ids_.empty()) PersonListBox->setCurrentRow(0);
}

int TPersonWaehlenDlg::SelectedId() const {
  const int row = PersonListBox->currentRow();
  // Row -1 (nothing selected) or a row past ids_ yields 0, which every caller here treats as no
  // person.
  if (row < 0 || row >= static_cast<int>(ids_.size())) return 0;
  return ids_[static_cast<std::size_t>(row)];
}
