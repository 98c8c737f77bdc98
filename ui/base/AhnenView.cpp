#include "ui/base/AhnenView.h"

#include "ui/base/ViewManager.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/QtText.h"

TAhnenView::TAhnenView(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("AhnenView"));
  // Close means free: the view and its person go with the window.
  setAttribute(Qt::WA_DeleteOnClose);
  TChangeSignals& changes = ChangeSignals();
  connect(&changes, &TChangeSignals::personDeleted, this, [this](int id) { PersonDeleted(id); });
  connect(&changes, &TChangeSignals::personChanged, this, [this](int id) { PersonChanged(id); });
  connect(&changes, &TChangeSignals::marriageChanged, this,
          [this](int id, int mann, int frau) { MarriageChanged(id, mann, frau); });
  connect(&changes, &TChangeSignals::marriageDeleted, this,
          [this](int id, int mann, int frau) { MarriageDeleted(id, mann, frau); });
  connect(&changes, &TChangeSignals::linkChanged, this,
          [this](int id, int id1, int id2) { LinkChanged(id, id1, id2); });
  connect(&changes, &TChangeSignals::linkDeleted, this,
          [this](int id, int id1, int id2) { LinkChanged(id, id1, id2); });
  connect(&changes, &TChangeSignals::databaseChanged, this, [this] { DatabaseChanged(); });
}

TAhnenView::~TAhnenView() = default;

void TAhnenView::FormActivate() {
  if (TViewManager* manager = ViewManager()) manager->ViewActivated(this);
}

void TAhnenView::FormDeactivate() {
  if (TViewManager* manager = ViewManager()) manager->ViewDeactivated(this);
}

void TAhnenView::UpdateCaption() {
  if (person_) setWindowTitle(CaptionPrefix() + ToQ(person_->listText()));
}

void TAhnenView::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

int TAhnenView::GetPersonId() const { return person_ ? person_->Id : 0; }
