// Deleting from the person data view: the person with all its relations,
// or the item of the current page; and the view's context menu, whose
// entries follow the page and the list in use.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableWidget>
#include <iterator>

#include "core/Configuration.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/ParentAssignment.h"
#include "ui/base/ViewManager.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/widgets/QtText.h"

using namespace pview;

namespace {

// Gives the row of the first selected item, or -1 when nothing is selected; the callers treat any
// negative value as "no entry chosen".
int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.front());
}

// Counts as read-only only when a configuration exists and sets NurLesen; with no configuration
// the database counts as writable.
bool DatabaseReadOnly() { return Config && Config->NurLesen; }

}  // namespace

// Builds the menu once; PrepareContextMenu then resets the text, visibility and enabled state of
// these same actions before each showing.
void TPersonStdView::BuildContextMenu() {
  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName(QStringLiteral("ContextMenu"));
  // Each action gets an object name so it can be found by name; the lambda returns the action so
  // it can be stored in its member.
  const auto add = [this](const char* name, const QString& text) {
    QAction* a = contextMenu_->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  personenDatenItem_ = add("PersonendatenItem", QStringLiteral("&Personendaten"));
  vorfahrenItem_ = add("VorfahrenbaumItem", QStringLiteral("&Vorfahrenbaum"));
  nachkommenItem_ = add("NachkommenbaumItem", QStringLiteral("&Nachkommenbaum"));
  grafikItem_ = add("AhnengrafikItem", QStringLiteral("Ahnen&grafik"));
  contextMenu_->addSeparator();
  favoritItem_ = add("FavoritItem", QStringLiteral("Als Favorit markieren"));
  contextMenu_->addSeparator();
  neuItem_ = add("NeuMenu", QStringLiteral("&Neue Verbindung zu Media"));
  aendernItem_ = add("AendernMenu", QStringLiteral("&Aendern"));
  loeschenItem_ = add("LoeschenMenu", QStringLiteral("&Löschen"));
  contextMenu_->addSeparator();
  // The relative commands are actions the view already holds; they are only added here, and
  // PrepareRelativeCommands sets their state.
  contextMenu_->addActions({neuerVaterItem_, neueMutterItem_, neuesKindItem_, elternteilWaehlenItem_, kindWaehlenItem_,
                            neuerPartnerItem_, partnerWaehlenItem_});
  contextMenu_->addSeparator();
  contextMenu_->addAction(undoSaveItem_);

  // The view commands act on menuTarget_, which PrepareContextMenu sets for the current page; a
  // target of zero or less opens nothing, and so does a missing view manager.
  const auto open = [this](int kind) {
    if (menuTarget_ > 0 && ViewManager()) ViewManager()->OpenView(kind, this, menuTarget_);
  };
  connect(personenDatenItem_, &QAction::triggered, this, [open] { open(vkPersonData); });
  connect(vorfahrenItem_, &QAction::triggered, this, [open] { open(vkVorfahren); });
  connect(nachkommenItem_, &QAction::triggered, this, [open] { open(vkNachfahren); });
  connect(grafikItem_, &QAction::triggered, this, [open] { open(vkGraph); });
  connect(favoritItem_, &QAction::triggered, this, [this] {
    if (menuTarget_ > 0 && ViewManager()) ViewManager()->MarkAsFavourite(menuTarget_);
  });
  connect(neuItem_, &QAction::triggered, this, &TPersonStdView::NeuMenuClick);
  connect(aendernItem_, &QAction::triggered, this, &TPersonStdView::AendernMenuClick);
  connect(loeschenItem_, &QAction::triggered, this, &TPersonStdView::LoeschenMenuClick);
  // Because this runs on aboutToShow, the entries follow the current page and list at each
  // opening, not the state at build time.
  connect(contextMenu_, &QMenu::aboutToShow, this, &TPersonStdView::PrepareContextMenu);
}

// Without a loaded person no menu appears.
void TPersonStdView::contextMenuEvent(QContextMenuEvent* event) {
  if (!person_) return;
  // Not modal: the view goes on answering while its menu is open.
  contextMenu_->popup(event->globalPos());
}

// Sets every entry to one start state (all visible, view commands and delete disabled, plain
// delete text, new and change hidden) before the page chooses what to offer, so nothing carries
// over from the last opening.
void TPersonStdView::PrepareContextMenu() {
  for (QAction* a : contextMenu_->actions()) a->setVisible(true);
  QAction* const views[] = {personenDatenItem_, vorfahrenItem_, nachkommenItem_, grafikItem_};
  for (QAction* a : views) a->setEnabled(false);
  loeschenItem_->setEnabled(false);
  loeschenItem_->setText(QStringLiteral("&Löschen"));
  neuItem_->setVisible(false);
  aendernItem_->setVisible(false);
  PrepareRelativeCommands();
  if (!person_) return;
  // Delete and new need writing allowed by both the view and the database.
  const bool editable = !ReadOnly() && !DatabaseReadOnly();
  // A view command is offered only where its kind of window can be made.
  const int kinds[] = {vkPersonData, vkVorfahren, vkNachfahren, vkGraph};
  // Pairs views[i] with kinds[i] by index, so both arrays must keep the same order.
  const auto enableViews = [&](bool on) {
    for (std::size_t i = 0; i < std::size(views); ++i) views[i]->setEnabled(on && ViewKindCreatable(kinds[i]));
  };
  // Points the menu at another person: an id above zero enables the view and favourite commands,
  // zero disables them.
  const auto targetPerson = [&](int id) {
    menuTarget_ = id;
    enableViews(id > 0);
    favoritItem_->setEnabled(id > 0);
  };
  // Pages without entries of their own act on the shown person; the pages
  // of marriages and relatives on the entry chosen, and on nobody without one.
  menuTarget_ = GetPersonId();
  favoritItem_->setEnabled(menuTarget_ > 0);
  switch (CurrentPage()) {
    // On the person's own pages, delete removes the whole person and the view commands act on the
    // shown person.
    case ppPerson:
    case ppDetails:
      loeschenItem_->setText(QStringLiteral("Person &löschen"));
      loeschenItem_->setEnabled(editable);
      enableViews(true);
      // The shown person's data view is this view (vkPersonData), so opening it again is not
      // offered.
      personenDatenItem_->setEnabled(false);
      break;
    case ppEhe: {
      loeschenItem_->setText(QStringLiteral("Heirat &löschen"));
      // Starts from nobody, so a shownMarriage_ outside the partner list (for example -1, or equal
      // to Count()) leaves the person commands and delete disabled.
      targetPerson(0);
      const TPartners& partners = Detail()->partners();
      if (shownMarriage_ >= 0 && shownMarriage_ < static_cast<int>(partners.Count())) {
        const TPartner& p = partners[static_cast<std::size_t>(shownMarriage_)];
        // A marriage without a partner record targets nobody but can still be deleted.
        targetPerson(p.Partner ? p.Partner->Id : 0);
        loeschenItem_->setEnabled(editable);
      }
      break;
    }
    case ppElternKinder: {
      targetPerson(0);
      // Only the text depends on the active list; with no active list the plain text stays and
      // delete stays disabled.
      if (activeList_ == vater) loeschenItem_->setText(QStringLiteral("Vaterbeziehung &löschen"));
      if (activeList_ == mutter) loeschenItem_->setText(QStringLiteral("Mutterbeziehung &löschen"));
      if (activeList_ == kinder) loeschenItem_->setText(QStringLiteral("Kinderbeziehung &löschen"));
      if (activeList_ == beziehungen) {
        loeschenItem_->setText(QStringLiteral("Beziehung &löschen"));
        // Change is offered only for the relations list, hidden when the database is read-only and
        // enabled only once a row is selected there.
        aendernItem_->setVisible(!DatabaseReadOnly());
        aendernItem_->setEnabled(SelectedRow(beziehungen) >= 0);
      }
      if (activeList_ && SelectedRow(activeList_) >= 0) {
        // The menu targets the person of the selected row and delete is enabled only while a row
        // is selected.
        targetPerson(SelectedPersonOf(activeList_));
        loeschenItem_->setEnabled(editable);
      }
      break;
    }
    case ppMedia:
      neuItem_->setVisible(true);
      neuItem_->setEnabled(editable);
      loeschenItem_->setText(QStringLiteral("Verbindung zu Media &löschen"));
      // currentRow() is -1 when the grid has no current row, which keeps delete disabled.
      loeschenItem_->setEnabled(editable && MediaGrid->currentRow() >= 0);
      // Media entries are not persons, so the view and favourite commands are hidden on this page.
      for (QAction* a : views) a->setVisible(false);
      favoritItem_->setVisible(false);
      break;
    default: break;
  }
}

void TPersonStdView::LoeschenMenuClick() {
  // The same guard as the menu: no person, a read-only view or no database means nothing happens.
  if (!person_ || ReadOnly() || !AhnenDB) return;
  switch (CurrentPage()) {
    case ppPerson:
    case ppDetails: DelBtnClick(); return;
    // Deletes the marriage the page currently shows.
    case ppEhe: Guarded([&] { DeleteMarriageAt(shownMarriage_); }); return;
    case ppElternKinder:
      Guarded([&] {
        // The selection is checked again at the click; with no entry chosen nothing is deleted.
        if (!activeList_ || SelectedRow(activeList_) < 0) return;
        // The parent lists pass no row: DeleteParent takes true for the father and false for the
        // mother.
        if (activeList_ == vater) DeleteParent(true);
        if (activeList_ == mutter) DeleteParent(false);
        if (activeList_ == kinder) DeleteChildAt(SelectedRow(kinder));
        // The relations list passes the selected item's stored value, while the children list
        // passes the row.
        if (activeList_ == beziehungen) DeleteLinkAt(beziehungen->SelectedValue());
      });
      return;
    case ppMedia: Guarded([&] { DeleteMediaAt(MediaGrid->currentRow()); }); return;
    default: return;
  }
}

// True only on the marriages page with a marriage shown and writing allowed by both the view and
// the database.
bool TPersonStdView::CanDeleteMarriage() const {
  return person_ && !ReadOnly() && !DatabaseReadOnly() && CurrentPage() == ppEhe && shownMarriage_ >= 0;
}

void TPersonStdView::EheLoeschenClick() {
  if (CanDeleteMarriage()) Guarded([&] { DeleteMarriageAt(shownMarriage_); });
}

// Builds the confirmation text, listing each kind of tie the person has only when it is present.
std::string TPersonStdView::DeleteQuestion() {
  TPersonDetail& d = *Detail();
  // Either side counts, whatever sex is recorded.
  TPerson anySide = d;
  anySide.Geschlecht = sexUnknown;
  // Example: a person with a father and 2 children gives the items " - einen Vater" and " - 2
  // Kind(er)", each on its own line in the question.
  std::vector<std::string> items;
  if (d.Vater > 0) items.push_back(" - einen Vater");
  if (d.Mutter > 0) items.push_back(" - eine Mutter");
  const auto count = [&](std::size_t n, const char* what) {
    if (n > 0) items.push_back(" - " + std::to_string(n) + what);
  };
  // count adds an item only for a count above zero, so none and absent look alike.
  count(AhnenDB->getPartners(anySide)->Count(), " Partner");
  count(AhnenDB->getChildren(anySide)->Count(), " Kind(er)");
  count(AhnenDB->getLinks(d)->Count(), " weitere Beziehungen");
  count(AhnenDB->getMediae(d)->Count(), " Mediae");
  // The person is named, in the list of what it has or in the question.
  if (items.empty()) return "Soll die Person \"" + Caption() + "\" und alle ihre Beziehungen wirklich gelöscht werden?";
  // With items the question reads: the person "Caption" has, then one line per item, then "
  // zugewiesen!", a blank line and the final question.
  std::string q = "Die Person \"" + Caption() + "\" hat: ";
  for (const std::string& item : items) q += "\n" + item;
  q += " zugewiesen!\n\n";
  return q + "Soll die Person und alle ihre Beziehungen wirklich gelöscht werden?";
}

void TPersonStdView::DelBtnClick() {
  if (!person_ || ReadOnly() || !AhnenDB) return;
  Guarded([&] {
    // The parents in the table go into the record first, so the question counts the parents as now
    // shown.
    SyncParentsFromTable(*Detail());
    if (!WarnYesNo(DeleteQuestion())) return;
    // The caption is taken before the deletion because the message after it still names the
    // person.
    const std::string caption = Caption();
    // This view is the person's own and closes below: the deletion need not
    // ask it first. Other windows follow the change events.
    AhnenDB->DeletePersonCascade(Detail()->Id);
    ShowInformation("Person \"" + caption + "\" wurde gelöscht.");
    // The flag is set before close(), so the closing code runs with it already on.
    deleting_ = true;
    close();
  });
}
