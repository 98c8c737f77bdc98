// The selection window's commands: the traversal, the file commands, the
// context menu and the drops. The computing is the core's; here the input
// is gathered and the list shown again.
#include <QApplication>
#include <QCheckBox>
#include <QMimeData>
#include <QPushButton>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "ui/base/PersonDrop.h"
#include "ui/base/ViewManager.h"
#include "ui/search/SelectedPersons.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/RunControl.h"
#include "ui/widgets/SelectionListModel.h"
#include "ui/widgets/SelectionListView.h"

namespace {

// The wait cursor for as long as it lives, also when a command fails.
class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

const char* const kFileFilter = "Personenauswahl (*.ova)";
const char* const kOpenFilter = "Personenauswahl (*.ova);;Alle Dateien (*)";

}  // namespace

// --- the traversal ------------------------------------------------------------------------------

void TSelectedPersons::AddClick() { Run(true); }
void TSelectedPersons::RemoveClick() { Run(false); }

void TSelectedPersons::Run(bool adding) {
  if (run_->Running() || !AhnenDB) return;
  // A date still being typed counts; a wrong one stops here with its message.
  for (TRDatum* d : {DatumNach, DatumVor})
    if (d->InEntryMode() && !d->ApplyEntry()) return;
  const TSelectionRequest request = Request();
  if (request.traversal == TTraversal::None) return;
  Guarded([&] {
    run_->Run([&] {
      try {
        if (adding) AddToSelection(*AhnenDB, request, *run_);
        else RemoveFromSelection(*AhnenDB, request, *run_);
      } catch (const TSelectionStopped&) {
        // The selection is as it was; so is the list.
      }
    });
  });
  Guarded([this] { RefreshList(); });
}

void TSelectedPersons::RemovePersonClick() {
  const std::vector<int> rows = PersonListBox->MarkedRows();
  for (int row : rows) DeselectPerson(PersonList->IdAt(row));
  PersonList->RemoveRows(rows);
  UpdateButtons();
  ShowInfo();
}

// --- files ----------------------------------------------------------------------------------------

void TSelectedPersons::SaveButtonClick() {
  FileRequest request;
  request.title = QStringLiteral("Personenauswahl in Datei schreiben");
  request.filter = QString::fromUtf8(kFileFilter);
  request.defaultSuffix = QStringLiteral("ova");
  request.directory = Config ? ToQ(Config->DBPath) : QString();
  request.fileName = QStringLiteral("personenauswahl.ova");
  const auto path = ChooseSaveFile(this, request);
  if (!path) return;
  Guarded([&] {
    TWaitCursor wait;
    WriteSelectionFile(FromQ(*path));
  });
}

namespace {

std::optional<QString> ChooseSelectionFile(QWidget* parent, const char* title) {
  FileRequest request;
  request.title = QString::fromUtf8(title);
  request.filter = QString::fromUtf8(kOpenFilter);
  return ChooseOpenFile(parent, request);
}

}  // namespace

void TSelectedPersons::ReadButtonClick() {
  const auto path = ChooseSelectionFile(this, "Personenauswahl aus Datei übernehmen");
  if (!path) return;
  Guarded([&] {
    TWaitCursor wait;
    // The file is read before the selection is given up for it.
    ReplaceSelectionFromFile(FromQ(*path));
  });
  Guarded([this] { RefreshList(); });
}

void TSelectedPersons::AddButtonClick() {
  const auto path = ChooseSelectionFile(this, "Personenauswahl aus Datei hinzufügen");
  if (!path) return;
  Guarded([&] {
    TWaitCursor wait;
    ReadSelectionFile(FromQ(*path));
  });
  Guarded([this] { RefreshList(); });
}

void TSelectedPersons::SubtractButtonClick() {
  const auto path = ChooseSelectionFile(this, "Personenauswahl aus Datei ausschliessen");
  if (!path) return;
  Guarded([&] {
    TWaitCursor wait;
    SubtractSelectionFile(FromQ(*path));
  });
  Guarded([this] { RefreshList(); });
}

// --- the context menu ------------------------------------------------------------------------------

void TSelectedPersons::OpenViews(int kind) {
  TViewManager* views = ViewManager();
  // Kinds whose views do not exist in this program yet do nothing.
  if (!views || !ViewKindCreatable(kind)) return;
  for (int id : MarkedIds()) views->OpenView(kind, this, id);
}

void TSelectedPersons::SelectAllEntries() { PersonListBox->selectAll(); }

void TSelectedPersons::MarkAsFavourites() {
  if (TViewManager* views = ViewManager())
    for (int id : MarkedIds()) views->MarkAsFavourite(id);
}

void TSelectedPersons::DeleteFromDatabase() {
  if (!AhnenDB || (Config && Config->NurLesen)) return;
  const std::vector<int> marked = MarkedIds();
  if (marked.empty()) return;
  const PromptAnswer answer = Prompter().Ask(
      PromptKind::Warning,
      "Achtung: Sie haben " + std::to_string(marked.size()) + " Person(en) zum Löschen ausgewählt! " +
          "Soll(en) die Person(en) und alle ihre Beziehungen wirklich und unwiderruflich aus der Datenbank "
          "gelöscht werden?",
      PromptButtons::YesNo);
  if (answer == PromptAnswer::Yes) {
    // The deletion takes the person out of the selection; one whose open
    // view keeps its unsaved changes stays, and stays selected.
    for (int id : marked) AhnenDB->DeletePersonWithRelations(id);
  }
  RefreshList();
}

// --- single persons and drops ------------------------------------------------------------------------

void TSelectedPersons::AddPersonToList(int id) {
  if (!AhnenDB || id <= 0 || IsSelected(id)) return;
  const auto person = AhnenDB->getPerson(id);
  if (person->Id <= 0) return;
  PersonList->Append(person->Id);
  SelectPerson(person->Id);
}

void TSelectedPersons::SetStartPerson(int id) {
  if (!AhnenDB || id <= 0) return;
  const auto person = AhnenDB->getPerson(id);
  if (person->Id <= 0) return;
  selPerson->setText(ToQ(person->listText()));
  selPerson->setCursorPosition(0);
  startPersonId_ = person->Id;
  UpdateButtons();
}

bool TSelectedPersons::AcceptsPersons(const QMimeData* data, QWidget* source) const {
  return AhnenDB && CarriesPerson(data, source);
}

void TSelectedPersons::DropOnList(const QMimeData* data, QWidget* source) {
  if (!AcceptsPersons(data, source)) return;
  for (int id : DroppedPersons(data, source, false)) AddPersonToList(id);
  UpdateButtons();
  ShowInfo();
}

void TSelectedPersons::DropOnStartPerson(const QMimeData* data, QWidget* source) {
  if (!AcceptsPersons(data, source)) return;
  SetStartPerson(DroppedPerson(data, source));
}
