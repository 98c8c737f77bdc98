// The page "Eltern-Kinder" of the person data view: father, mother,
// children and further relationships, assigned by dropping persons and
// written at once.
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/LinkEdit.h"
#include "db/Pedigree.h"
#include "db/ParentAssignment.h"
#include "db/ParentCouple.h"
#include "db/Schema.h"
#include "ui/base/ViewManager.h"
#include "ui/person/KindZuElternView.h"
#include "ui/person/LinkView.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/QtText.h"

using namespace pview;

namespace {

// Puts the title label directly above the list in a margin-free column. LabelFor receives the list
// as well as the title, so the label is created for that list.
QWidget* Titled(QWidget* parent, const QString& title, QWidget* list) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(LabelFor(box, title, list));
  layout->addWidget(list);
  return box;
}

// A person as a question names it: a new mother known only by her name by
// marriage goes by that name rather than by a blank.
std::string QuestionName(TPerson p) {
  // p is a copy, so filling Nachname from Famname changes only the question text and never the
  // stored person.
  if (p.Nachname.empty()) p.Nachname = p.Famname;
  std::string text = p.listText();
  // Leading spaces are cut so the quoted name starts at its first letter; text made only of spaces
  // becomes empty, because find_first_not_of returns npos and erase(0, npos) clears everything.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

}  // namespace

QWidget* TPersonStdView::BuildElternKinderPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ElternKinderPage"));
  auto* grid = new QGridLayout(page);
  vater = new TPersonDropList(page);
  vater->setObjectName(QStringLiteral("vater"));
  mutter = new TPersonDropList(page);
  mutter->setObjectName(QStringLiteral("mutter"));
  kinder = new TPersonDropList(page);
  kinder->setObjectName(QStringLiteral("kinder"));
  beziehungen = new TPersonDropList(page);
  beziehungen->setObjectName(QStringLiteral("beziehungen"));
  // Father and mother each show at most one entry, so their lists are held to one text line plus
  // 10 pixels.
  const int oneLine = vater->fontMetrics().lineSpacing() + 10;
  for (TPersonDropList* l : {vater, mutter}) {
    l->setFixedHeight(oneLine);
    l->SetOneLine();
  }
  // Row 0 holds father and mother side by side, rows 1 and 2 span both columns, and the relative
  // buttons fill column 2 down all three rows.
  grid->addWidget(Titled(page, QStringLiteral("Vater"), vater), 0, 0);
  grid->addWidget(Titled(page, QStringLiteral("Mutter"), mutter), 0, 1);
  grid->addWidget(Titled(page, QStringLiteral("Kinder"), kinder), 1, 0, 1, 2);
  grid->addWidget(Titled(page, QStringLiteral("Weitere Beziehungen"), beziehungen), 2, 0, 1, 2);
  // Relatives without dragging, beside the lists they fill.
  grid->addWidget(RelativeButtons(page, {neuerVaterItem_, neueMutterItem_, neuesKindItem_, elternteilWaehlenItem_,
                                         kindWaehlenItem_}),
                  0, 2, 3, 1);
  // Only the children and relationship rows stretch, 3 to 2, so the one-line parent row keeps its
  // height.
  grid->setRowStretch(1, 3);
  grid->setRowStretch(2, 2);

  // A list refuses drops when no person is loaded or the view is read-only; father and mother also
  // refuse once their slot holds an id, while children and relationships take any number.
  vater->accepts = [this] { return person_ && !ReadOnly() && Detail()->Vater == 0; };
  mutter->accepts = [this] { return person_ && !ReadOnly() && Detail()->Mutter == 0; };
  kinder->accepts = [this] { return person_ && !ReadOnly(); };
  beziehungen->accepts = [this] { return person_ && !ReadOnly(); };
  vater->dropped = [this](int id) { vaterDragDrop(id); };
  mutter->dropped = [this](int id) { mutterDragDrop(id); };
  kinder->dropped = [this](int id) { kinderDragDrop(id); };
  beziehungen->dropped = [this](int id) { beziehungenDragDrop(id); };
  for (TPersonDropList* l : {vater, mutter, kinder, beziehungen}) {
    // The last clicked list is remembered in activeList_, which AendernMenuClick checks before
    // editing a relationship.
    connect(l, &TPersonDropList::clickedInto, this, [this, l] { ListClicked(l); });
    connect(l, &QListWidget::itemDoubleClicked, this, [this, l] { OpenPersonOf(SelectedPersonOf(l)); });
  }
  return page;
}

void TPersonStdView::LoadElternKinderPage() {
  TPersonDetail& d = *Detail();
  // Every entry is rebuilt, so the remembered active list would point at stale rows and is reset.
  for (TPersonDropList* l : {vater, mutter, kinder, beziehungen}) l->clear();
  activeList_ = nullptr;
  const int pedigree = StoredPedigreeOf(d);
  const auto showParent = [&](int& id, TPerson& parent, TPersonDropList* list) {
    // An id of 0 or below means no parent is set.
    if (id <= 0) return;
    if (parent.Id <= 0) {
      // A parent that no longer exists is let go; saving writes that down.
      if (ReadOnly()) return;
      // The parent's record no longer exists, so its id is zeroed and the detail is marked
      // changed; the next save clears the stale reference. A read-only view only leaves it
      // unshown.
      id = 0;
      d.viewFlag = true;
      EnableSave();
      return;
    }
    // The pedigree is read once and written beside whichever parent is shown; the flag tells
    // PedigreeAside whether this is the father's line.
    list->AddEntry(ToQ(parent.listText() + PedigreeAside(pedigree, list == vater)), parent.Id);
  };
  showParent(d.Vater, d.father(), vater);
  showParent(d.Mutter, d.mother(), mutter);
  int n = 0;
  for (const auto& child : d.children()) {
    std::string text = std::to_string(++n) + ": " + child->listText();
    // Each child shows its other parent's id: a female person's children show their father as
    // V[id]; anyone else's children show their mother as M[id]. The text reads e.g. "1: name
    // M[42]".
    if (d.Geschlecht == sexFemale) {
      if (child->Vater > 0) text += " V[" + std::to_string(child->Vater) + "]";
    } else if (child->Mutter > 0) {
      text += " M[" + std::to_string(child->Mutter) + "]";
    }
    kinder->AddEntry(ToQ(text), child->Id);
  }
  // The visible numbers start at 1, but each item's value is the zero-based index into links(),
  // not a person id.
  for (std::size_t i = 0; i < d.links().Count(); ++i)
    beziehungen->AddEntry(QStringLiteral("%1: ").arg(i + 1) + ToQ(d.links()[i].linkText()), static_cast<int>(i));
}

void TPersonStdView::ReloadPage(int page) {
  // A hidden page is only marked as not loaded; only the current page is reloaded at once.
  loaded_[page] = false;
  if (CurrentPage() == page) loadTabData(page);
}

// Each refresh rereads one part of the loaded detail, then rebuilds this page; without a person
// there is nothing to reread.
void TPersonStdView::RefreshFather() {
  if (!person_) return;
  Detail()->refreshFather();
  ReloadPage(ppElternKinder);
}

void TPersonStdView::RefreshMother() {
  if (!person_) return;
  Detail()->refreshMother();
  ReloadPage(ppElternKinder);
}

void TPersonStdView::RefreshParents() {
  if (!person_) return;
  Detail()->refreshFather();
  Detail()->refreshMother();
  ReloadPage(ppElternKinder);
}

void TPersonStdView::RefreshChildren() {
  if (!person_) return;
  Detail()->reloadChildren();
  ReloadPage(ppElternKinder);
}

void TPersonStdView::RefreshLinks() {
  if (!person_) return;
  Detail()->reloadLinks();
  ReloadPage(ppElternKinder);
}

void TPersonStdView::vaterDragDrop(int personId) { AssignParent(personId, true); }

void TPersonStdView::mutterDragDrop(int personId) { AssignParent(personId, false); }

void TPersonStdView::AssignParent(int personId, bool father) {
  if (!person_ || ReadOnly() || !AhnenDB) return;
  Guarded([&] {
    TPersonDetail& me = *Detail();
    // Another window may have set the parent meanwhile.
    SyncParentsFromTable(me);
    // The slot was filled since the drop was accepted, so nothing is assigned; the reload shows
    // the parent that is now there.
    if ((father ? me.Vater : me.Mutter) != 0) return ReloadPage(ppElternKinder);
    std::unique_ptr<TPerson> parent = AhnenDB->getPerson(personId);
    // An id that yields no person ends the drop without a message.
    if (parent->Id <= 0) return;
    // An empty refusal means the assignment is allowed; any other text is shown as the warning and
    // nothing is written.
    const std::string refusal = ParentRefusal(*AhnenDB, *parent, me, father);
    if (!refusal.empty()) return ShowWarning(refusal);
    if (!Confirm("Soll \"" + parent->listText() + "\" als " + (father ? "Vater" : "Mutter") + " von \"" + Caption() +
                 "\" zugeordnet werden?"))
      return;
    ::AssignParent(*AhnenDB, me, parent->Id, father);
    // The loaded parent record is refreshed so the reload can show it.
    if (father) me.refreshFather();
    else me.refreshMother();
    ReloadPage(ppElternKinder);
    // With this parent set, both parents may now exist without a partnership, and
    // OfferParentsAsCouple offers to enter them as a couple.
    OfferParentsAsCouple(me.Id);
  });
}

int TPersonStdView::OfferParentsAsCouple(int childId) {
  const std::optional<TParentCouple> couple = ParentsWithoutPartnership(*AhnenDB, childId);
  // Returns 0 when the child's parents need no partnership or the user declines; otherwise it
  // returns the id of the new marriage.
  if (!couple) return 0;
  const std::unique_ptr<TPerson> father = AhnenDB->getPerson(couple->father);
  const std::unique_ptr<TPerson> mother = AhnenDB->getPerson(couple->mother);
  if (!Confirm("Sollen \"" + QuestionName(*father) + "\" und \"" + QuestionName(*mother) +
               "\" als Paar eingetragen werden?"))
    return 0;
  const int marriage = MarryParents(*AhnenDB, *couple);
  // This view passes its own changes by: one of the two may be its person.
  const int me = GetPersonId();
  // The partner list in memory is updated only when this view's own person is one of the two
  // parents.
  if (me == father->Id || me == mother->Id) {
    TPersonDetail& d = *Detail();
    const std::unique_ptr<TEheRec> rec = AhnenDB->getMarriage(marriage);
    CopyMarriageBack();
    if (d.partnersLoaded())
      d.partners().Insert(
          std::make_unique<TPartner>(*rec, std::make_unique<TPerson>(me == father->Id ? *mother : *father)));
    else d.partners();
    shownMarriage_ = -1;
    // If the marriage page is loaded, it is refilled with the last row, Count() - 1, selected.
    if (loaded_[ppEhe]) FillEheList(static_cast<int>(d.partners().Count()) - 1);
    // The other parent shows beside each child here.
    RefreshChildren();
  }
  return marriage;
}

void TPersonStdView::kinderDragDrop(int personId) {
  if (!person_ || ReadOnly() || !AhnenDB) return;
  Guarded([&] {
    TPersonDetail& me = *Detail();
    std::unique_ptr<TPerson> child = AhnenDB->getPerson(personId);
    if (child->Id <= 0) return;
    const std::string refusal = ChildRefusal(*AhnenDB, me, *child);
    if (!refusal.empty()) return ShowWarning(refusal);
    if (!Confirm("Soll \"" + child->listText() + "\" als Kind von \"" + Caption() + "\" zugeordnet werden?")) return;
    // 0 stands for no other parent.
    int chosen = 0;
    const std::unique_ptr<TPersons> partners = OtherParentsToOffer(*AhnenDB, me, *child);
    if (!partners->Empty()) {
      std::vector<QString> captions;
      for (const auto& p : *partners) captions.push_back(ToQ(p->listText()));
      TKindZuElternView dlg(this,
                            ToQ("Soll \"" + child->listText() +
                                "\"\nauch als Kind von folgendem Partner "
                                "zugewiesen werden?"),
                            captions);
      // Cancelling the dialog gives -1, and so does an accepted dialog with no row selected; a row
      // outside the partner list is also ignored, and chosen stays 0.
      const int row = ExecDialog(dlg) == QDialog::Accepted ? dlg.SelectedPartner() : -1;
      if (row >= 0 && row < static_cast<int>(partners->Count())) chosen = (*partners)[static_cast<std::size_t>(row)].Id;
    }
    // The child is assigned to this person and, when chosen is not 0, also to the chosen partner.
    AssignChild(*AhnenDB, me, *child, chosen);
    me.reloadChildren();
    ReloadPage(ppElternKinder);
    // The offer concerns the child's parents, which now include this person.
    OfferParentsAsCouple(child->Id);
    // After the rebuild, the newly assigned child's row is made current.
    for (int row = 0; row < kinder->count(); ++row)
      if (kinder->ItemValue(row) == child->Id) kinder->setCurrentRow(row);
  });
}

void TPersonStdView::beziehungenDragDrop(int personId) {
  if (!person_ || ReadOnly() || !AhnenDB) return;
  Guarded([&] {
    TPersonDetail& me = *Detail();
    std::unique_ptr<TPerson> other = AhnenDB->getPerson(personId);
    if (other->Id <= 0) return;
    if (!Confirm("Soll eine Beziehung von \"" + Caption() + "\" zu \"" + other->listText() + "\" hergestellt werden?"))
      return;
    // A negative index means no link was added.
    const int index = AddLink(*AhnenDB, me, *other);
    if (index < 0) return;
    ReloadPage(ppElternKinder);
    beziehungen->setCurrentRow(index);
    // The new link is selected and opened for editing at once, so its text can be entered.
    EditLink(index);
  });
}

void TPersonStdView::EditLink(int index) {
  TLinks& links = Detail()->links();
  // Out-of-range indexes, including -1 for no selection, are ignored.
  if (index < 0 || index >= static_cast<int>(links.Count())) return;
  TLink& link = links[static_cast<std::size_t>(index)];
  TlinkView dlg(this, ToQ(link.Person ? link.Person->listText() : std::string()), ToQ(link.Text), ReadOnly());
  // Read-only mode is checked again after the dialog, so a read-only view never takes over the
  // text.
  if (ExecDialog(dlg) != QDialog::Accepted || ReadOnly()) return;
  // The text is cut to the width of the Link table's Text column. The change is only marked here
  // and written by a later save.
  link.Text = Cut(dlg.Text(), TableDef(TableId::Link).Field("Text")->size);
  link.Changed = true;
  EnableSave();
  ReloadPage(ppElternKinder);
  beziehungen->setCurrentRow(index);
}

void TPersonStdView::AendernMenuClick() {
  // Editing happens only when the relationship list is the one last clicked on this page.
  if (!person_ || CurrentPage() != ppElternKinder || activeList_ != beziehungen) return;
  EditLink(beziehungen->SelectedValue());
}

void TPersonStdView::DeleteParent(bool father) {
  TPersonDetail& me = *Detail();
  TPerson& parent = father ? me.father() : me.mother();
  // With no parent id set, there is nothing to release and no question is asked.
  if ((father ? me.Vater : me.Mutter) <= 0) return;
  if (!WarnYesNo(std::string("Soll die Beziehung zum ") + (father ? "Vater" : "Mutter") + " \"" + parent.listText() +
                 "\" wirklich gelöscht werden?"))
    return;
  ReleaseParent(*AhnenDB, me, father);
  ReloadPage(ppElternKinder);
}

void TPersonStdView::DeleteChildAt(int row) {
  TPersonDetail& me = *Detail();
  // Child rows store the child's person id as their value.
  const int id = kinder->ItemValue(row);
  std::unique_ptr<TPerson> child = AhnenDB->getPerson(id);
  if (child->Id <= 0) return;
  if (!WarnYesNo("Soll die Beziehung zum Kind \"" + child->listText() + "\" wirklich gelöscht werden?")) return;
  ReleaseChild(*AhnenDB, me, id);
  me.reloadChildren();
  ReloadPage(ppElternKinder);
}

void TPersonStdView::DeleteLinkAt(int index) {
  TLinks& links = Detail()->links();
  if (index < 0 || index >= static_cast<int>(links.Count())) return;
  TLink& link = links[static_cast<std::size_t>(index)];
  // Long link texts are shortened to 60 characters for the question.
  const std::string text = Cut(ToQ(link.Text), 60);
  if (!WarnYesNo("Soll die Beziehung \"" + text + ": " + (link.Person ? link.Person->listText() : std::string()) +
                 "\" wirklich gelöscht werden?"))
    return;
  // The link is deleted in the database and then taken out of the list in memory, so the rebuilt
  // rows match links() again.
  AhnenDB->deleteLink(link);
  links.Take(static_cast<std::size_t>(index));
  ReloadPage(ppElternKinder);
}

void TPersonStdView::ListClicked(QListWidget* list) {
  activeList_ = list;
  // Only one of the four lists keeps a selection at a time.
  for (TPersonDropList* l : {vater, mutter, kinder, beziehungen})
    if (l != list) l->clearSelection();
}

void TPersonStdView::OpenPersonOf(int personId) {
  if (personId > 0 && ViewManager()) ViewManager()->OpenView(vkPersonData, this, personId);
}

int TPersonStdView::SelectedPersonOf(QListWidget* list) const {
  if (!person_) return 0;
  auto* l = static_cast<TPersonDropList*>(list);
  const int value = l->SelectedValue();
  // A negative value means nothing is selected and yields 0, which OpenPersonOf ignores.
  if (value < 0) return 0;
  if (list != beziehungen) return value;
  const TLinks& links = Detail()->links();
  if (value >= static_cast<int>(links.Count())) return 0;
  // Relationship rows hold a link index, so the person opened is the link's Id2.
  return links[static_cast<std::size_t>(value)].Id2;
}
