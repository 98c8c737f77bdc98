// New relatives without dragging, and the undo of the last save, in the
// person data view. The rules and the writes are the core's
// (db/NewRelative.h, db/SaveUndo.h); here the view asks, follows its own
// changes and opens the new person's view.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/ParentAssignment.h"
#include "db/PartnerAssignment.h"
#include "ui/base/ViewManager.h"
#include "ui/person/KindZuElternView.h"
#include "ui/person/MediaPlayerPanel.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/person/PersonWaehlenDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RControls.h"

using namespace pview;

namespace {

bool DatabaseReadOnly() { return Config && Config->NurLesen; }

}  // namespace

void TPersonStdView::BuildRelativeCommands() {
  const auto make = [this](const char* name, const char* text, auto&& run) {
    auto* a = new QAction(QString::fromUtf8(text), this);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  neuerVaterItem_ = make("NeuerVaterItem", "Neuer Vater...", [this] { NewRelativeClick(TRelativeKind::Father); });
  neueMutterItem_ = make("NeueMutterItem", "Neue Mutter...", [this] { NewRelativeClick(TRelativeKind::Mother); });
  neuesKindItem_ = make("NeuesKindItem", "Neues Kind...", [this] { NewRelativeClick(TRelativeKind::Child); });
  neuerPartnerItem_ =
      make("NeuerPartnerItem", "Neuer Partner...", [this] { NewRelativeClick(TRelativeKind::Partner); });
  kindWaehlenItem_ =
      make("KindWaehlenItem", "Vorhandene Person als Kind...", [this] { ExistingRelativeClick(TRelativeKind::Child); });
  elternteilWaehlenItem_ = make("ElternteilWaehlenItem", "Vorhandene Person als Elternteil...",
                                [this] { ExistingRelativeClick(TRelativeKind::Father); });
  partnerWaehlenItem_ = make("PartnerWaehlenItem", "Vorhandene Person als Partner...",
                             [this] { ExistingRelativeClick(TRelativeKind::Partner); });
  undoSaveItem_ = make("UndoSaveItem", "Rückgängig: Speichern", [this] { UndoSaveClick(); });
  undoSaveItem_->setEnabled(false);
}

QWidget* TPersonStdView::RelativeButtons(QWidget* parent, std::initializer_list<QAction*> actions) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QAction* a : actions) {
    auto* b = new TRButton(a->text(), box);
    // "NeuerVaterItem" has the button "NeuerVaterBtn".
    b->setObjectName(a->objectName().replace(QStringLiteral("Item"), QStringLiteral("Btn")));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    layout->addWidget(b);
  }
  layout->addStretch();
  return box;
}

void TPersonStdView::PrepareRelativeCommands() {
  const bool editable = person_ && !ReadOnly() && !DatabaseReadOnly();
  const int page = CurrentPage();
  const bool all = page == ppPerson || page == ppDetails;
  const bool parents = all || page == ppElternKinder;
  const bool partners = all || page == ppEhe;
  for (QAction* a : {neuerVaterItem_, neueMutterItem_, neuesKindItem_, kindWaehlenItem_, elternteilWaehlenItem_}) {
    a->setVisible(parents);
    a->setEnabled(editable);
  }
  for (QAction* a : {neuerPartnerItem_, partnerWaehlenItem_}) {
    a->setVisible(partners);
    a->setEnabled(editable);
  }
  UpdateUndo();
}

QList<QAction*> TPersonStdView::RelativeCommands() {
  // Asked while the view is still being built, it has none yet.
  if (!PageControl || !undoSaveItem_) return {};
  PrepareRelativeCommands();
  return {neuerVaterItem_,  neueMutterItem_,        neuesKindItem_,     neuerPartnerItem_,
          kindWaehlenItem_, elternteilWaehlenItem_, partnerWaehlenItem_};
}

void TPersonStdView::NewRelativeClick(TRelativeKind kind) {
  if (!person_ || ReadOnly() || !AhnenDB) return;
  Guarded([&] {
    TPersonDetail& me = *Detail();
    SyncParentsFromTable(me);
    // The new relative takes the names as they stand in the header.
    TPerson shown = me;
    shown.Nachname = CurrentSurname();
    shown.Famname = MarriedName();
    const std::string refusal = NewRelativeRefusal(shown, kind);
    if (!refusal.empty()) return ShowWarning(refusal);

    int otherParent = 0;
    std::vector<int> children;
    if (kind == TRelativeKind::Child) {
      const std::unique_ptr<TPersons> partners = OtherParentsToOffer(*AhnenDB, me, TPerson());
      if (!partners->Empty()) {
        std::vector<QString> captions;
        for (const auto& p : *partners) captions.push_back(ToQ(p->listText()));
        TKindZuElternView dlg(this,
                              QStringLiteral("Soll das neue Kind\nauch als Kind von folgendem Partner zugewiesen "
                                             "werden?"),
                              captions);
        const int row = ExecDialog(dlg) == QDialog::Accepted ? dlg.SelectedPartner() : -1;
        if (row >= 0 && row < static_cast<int>(partners->Count()))
          otherParent = (*partners)[static_cast<std::size_t>(row)].Id;
      }
    }
    if (kind == TRelativeKind::Partner)
      children = ChooseChildren(me, NewRelativeProposal(shown, kind),
                                "Wählen Sie die Kinder für den neuen (Ehe-)Partner aus:");

    TNewRelative made = CreateNewRelative(*AhnenDB, shown, kind, otherParent, children, Chain());
    switch (kind) {
      case TRelativeKind::Father:
      case TRelativeKind::Mother:
        RefreshParents();
        // Declined, the new parent takes the marriage with it.
        made.marriage = OfferParentsAsCouple(me.Id);
        break;
      case TRelativeKind::Child: RefreshChildren(); break;
      case TRelativeKind::Partner: {
        CopyMarriageBack();
        // A list not read yet brings the new marriage with it.
        if (me.partnersLoaded())
          me.partners().Insert(
              std::make_unique<TPartner>(*AhnenDB->getMarriage(made.marriage), AhnenDB->getPerson(made.id)));
        else me.partners();
        shownMarriage_ = -1;
        if (loaded_[ppEhe]) FillEheList(static_cast<int>(me.partners().Count()) - 1);
        if (!made.children.empty()) RefreshChildren();
        break;
      }
      case TRelativeKind::None: break;
    }

    // Without its view nobody could save the new person: it goes at once.
    const auto letGo = [&] {
      DiscardUnsavedNewRelative(*AhnenDB, made, Chain());
      if (made.marriage > 0) DropMarriage(made.marriage);
      RefreshParents();
      RefreshChildren();
    };
    // A view of its own, whatever the setting for new windows: this view
    // keeps its person, and the new one is saved or declined in its own.
    TPersonStdView* view = nullptr;
    try {
      if (ViewManager()) view = qobject_cast<TPersonStdView*>(ViewManager()->OpenPersonView(made.id));
    } catch (const EOrvelin&) {
      letGo();
      throw;
    }
    if (!view || view->GetPersonId() != made.id) return letGo();
    view->MarkNewRelative(made);
  });
}

void TPersonStdView::ExistingRelativeClick(TRelativeKind kind) {
  if (!person_ || ReadOnly() || !AhnenDB) return;
  const char* as = kind == TRelativeKind::Child     ? "als Kind"
                   : kind == TRelativeKind::Partner ? "als (Ehe-)Partner"
                                                    : "als Vater oder Mutter";
  // A partner is offered only where the editing rules allow one.
  std::function<bool(int)> offered;
  if (kind == TRelativeKind::Partner)
    offered = [this](int id) {
      const std::unique_ptr<TPerson> other = AhnenDB->getPerson(id);
      return other->Id > 0 && PartnerRefusal(*AhnenDB, *Detail(), *other).empty();
    };
  TPersonWaehlenDlg dlg(
      this, ToQ("Wählen Sie die Person, die " + std::string(as) + " von \"" + Caption() + "\" zugeordnet werden soll:"),
      offered);
  if (ExecDialog(dlg) != QDialog::Accepted || dlg.SelectedId() <= 0) return;
  const int id = dlg.SelectedId();
  switch (kind) {
    case TRelativeKind::Child: return kinderDragDrop(id);
    case TRelativeKind::Partner: return EheDragDrop(id);
    default: break;
  }
  Guarded([&] {
    TPersonDetail& me = *Detail();
    SyncParentsFromTable(me);
    const std::unique_ptr<TPerson> parent = AhnenDB->getPerson(id);
    if (parent->Id <= 0) return;
    if (parent->Geschlecht != sexMale && parent->Geschlecht != sexFemale)
      return ShowWarning("Das Geschlecht des Elternteils \"" + parent->listText() + "\" muss bekannt sein !");
    const bool father = parent->Geschlecht == sexMale;
    // A parent already there is not replaced: the list would not take the drop.
    const std::string refusal = NewRelativeRefusal(me, father ? TRelativeKind::Father : TRelativeKind::Mother);
    if (!refusal.empty()) return ShowWarning(refusal);
    AssignParent(id, father);
  });
}

TNewPersonChain& TPersonStdView::Chain() {
  static TNewPersonChain chain;
  return chain;
}

void TPersonStdView::JoinChain(const TNewRelative& made) {
  if (made.id <= 0) return;
  TNewPersonChain& chain = Chain();
  const auto same = std::find_if(chain.begin(), chain.end(), [&](const TNewRelative& m) { return m.id == made.id; });
  if (same != chain.end()) *same = made;
  else chain.push_back(made);
}

void TPersonStdView::PruneChain() {
  // A saved person of the chain stays in it while another is unsaved: that
  // one, declined, lets go of its links to it.
  if (ViewManager())
    for (TAhnenView* v : ViewManager()->PersonViews())
      if (auto* view = qobject_cast<TPersonStdView*>(v); view && view->newRelative_.id > 0) return;
  Chain().clear();
}

bool TPersonStdView::CanUndoSave() const {
  return person_ && !lastSave_.Empty() && lastSave_.before.personId == person_->Id && !ReadOnly();
}

void TPersonStdView::UpdateUndo() {
  const bool on = CanUndoSave();
  if (UndoBtn) UndoBtn->setEnabled(on);
  if (undoSaveItem_) undoSaveItem_->setEnabled(on);
}

void TPersonStdView::UndoSaveClick() {
  if (!CanUndoSave() || !AhnenDB) return;
  const std::string question =
      HasUnsavedChanges()
          ? "Soll das letzte Speichern von \"" + Caption() +
                "\" rückgängig gemacht werden?\n\nDie noch nicht gespeicherten Eingaben gehen dabei verloren."
          : "Soll das letzte Speichern von \"" + Caption() + "\" rückgängig gemacht werden?";
  if (!Confirm(question)) return;
  Guarded([&] {
    const int id = person_->Id;
    const std::string refusal = UndoSave(*AhnenDB, lastSave_);
    lastSave_ = {};
    UpdateUndo();
    if (!refusal.empty()) return ShowWarning(refusal);
    // A new person whose first save is undone is unsaved again.
    newRelative_ = std::exchange(savedNewRelative_, {});
    if (newRelative_.id > 0) JoinChain(newRelative_);
    MediaPlayer->Stop();
    person_ = AhnenDB->getPersonDetail(id);
    SaveBtn->setEnabled(false);
    loaded_.fill(false);
    ClearDiverseRows();
    shownMarriage_ = -1;
    activeList_ = nullptr;
    ShowHeader();
    UpdateCaption();
    loadTabData(CurrentPage());
  });
}
