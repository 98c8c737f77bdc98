// TPersonStdView: the person data view. It shows and edits one person on
// seven pages and is where parents, children, marriages and further
// relationships are made. Person fields are kept in the window until
// "&Speichern"; relations are written the moment they are confirmed.
#pragma once

#include <QPointer>
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "db/DiversesSync.h"
#include "db/NewRelative.h"
#include "db/SaveUndo.h"
#include "ui/base/AhnenView.h"
#include "ui/person/DiverseComp.h"

struct TYearBounds;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class TListCombo;
class TMediaPlayerPanel;
class TPersonDropList;
class TRButton;
class TRCheckBox;
class TRDatum;
class TRDatumZusatz;
class TREdit;
class TRImage;
class TRRadioButton;

// The pages, in tab order.
enum TPersonPage : int {
  ppPerson = 0,
  ppDetails = 1,
  ppEhe = 2,
  ppElternKinder = 3,
  ppMedia = 4,
  ppZusaetze = 5,
  ppDiverses = 6,
  ppCount = 7,
};

class TPersonStdView : public TAhnenView {
  Q_OBJECT

 public:
  explicit TPersonStdView(QWidget* parent = nullptr);
  ~TPersonStdView() override;

  // --- the view base ---------------------------------------------------------
  std::unique_ptr<TPerson> GetPerson() override;
  void setPerson(std::unique_ptr<TPerson> person) override;
  void SetReadOnly(bool readOnly) override;
  void UpdateCaption() override;
  QList<QAction*> RelativeCommands() override;

  // setPerson with its answer: false when the user cancelled the question
  // about unsaved changes (the old person stays) or the person is invalid.
  bool ChangePerson(std::unique_ptr<TPerson> person);
  // Fills the controls of one page unless they are filled already.
  void loadTabData(int page);
  // The person shown was just made by "Neu": unless it is saved, it goes
  // again when the view leaves it (closes or shows another person).
  void MarkNewPerson() override {
    newRelative_ = {};
    newRelative_.id = person_ ? person_->Id : 0;
    JoinChain(newRelative_);
  }
  // The same for a new relative, which goes with the links made with it.
  void MarkNewRelative(const TNewRelative& made) {
    if (!person_ || made.id != person_->Id) return;
    newRelative_ = made;
    JoinChain(newRelative_);
  }
  // What made the shown person when it is new and not saved yet; id 0 else.
  const TNewRelative& UnsavedNewRelative() const { return newRelative_; }

  // --- stored changes made elsewhere (PersonViewEvents.cpp) -------------------
  // Changes this view makes itself it follows on its own, as it makes them.
  void PersonDeleted(int id) override;
  void PersonChanged(int id) override;
  void MarriageChanged(int id, int mann, int frau) override;
  void MarriageDeleted(int id, int mann, int frau) override;
  void LinkChanged(int id, int id1, int id2) override;
  void DatabaseChanged() override;

  // --- refreshes -------------------------------------------------------------
  void DropMarriage(int marriageId);
  void RefreshFather();
  void RefreshMother();
  // Both parents, as the table holds them now.
  void RefreshParents();
  void RefreshChildren();
  void RefreshLinks();
  void AddMarriage(const TEheRec& rec, std::unique_ptr<TPerson> partner);
  void SetMarriedName(const std::string& text);
  // The married name as this view would save it.
  std::string MarriedName() const;

  // --- commands --------------------------------------------------------------
  // Writes what changed; false when an error stopped it.
  bool SaveBtnClick();
  void CloseBtnClick();
  // Deletes the person with all its relations, after asking.
  void DelBtnClick();
  // Deletes the item of the current page (context menu "&Löschen").
  void LoeschenMenuClick();
  // The main menu's "&Ehe löschen": the selected marriage.
  void EheLoeschenClick();
  // Whether "&Ehe löschen" applies now.
  bool CanDeleteMarriage() const override;
  // The main window's "&Löschen" and "&Ehe löschen".
  void DeleteCommand() override { DelBtnClick(); }
  void DeleteMarriageCommand() override { EheLoeschenClick(); }
  void NeuMenuClick();
  void AendernMenuClick();

  // New relatives without dragging (NewRelatives.cpp): "Neuer Vater...",
  // "Neue Mutter...", "Neues Kind...", "Neuer Partner..." make the person
  // with its link and open it; the "Vorhandene Person als ..." commands
  // pick one through the quick search (Father stands for either parent)
  // and assign it as a drop would.
  void NewRelativeClick(TRelativeKind kind);
  void ExistingRelativeClick(TRelativeKind kind);
  // "Rückgängig: Speichern": the last save of this view, while it is open.
  void UndoSaveClick();
  bool CanUndoSave() const;

  // Drops of a person (by id) onto the relation lists; each asks first.
  void EheDragDrop(int personId);
  void vaterDragDrop(int personId);
  void mutterDragDrop(int personId);
  void kinderDragDrop(int personId);
  void beziehungenDragDrop(int personId);

  bool HasUnsavedChanges() const;
  TPersonDetail* Detail() const;
  QMenu* ContextMenu() const { return contextMenu_; }
  // The index of the marriage shown on the marriages page, -1 for none.
  int ShownMarriage() const { return shownMarriage_; }

  // Every open person data view of the person.
  static std::vector<TPersonStdView*> OpenViews(int personId);

 protected:
  QString CaptionPrefix() const override { return QStringLiteral("Person: "); }
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The main window gives a view its size hint: at least the first size.
  QSize sizeHint() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TLoadingGuard;

  // Building (PersonStdView.cpp and the page files).
  void BuildHeader(QWidget* host);
  QWidget* BuildPersonPage();
  QWidget* BuildDetailsPage();
  QWidget* BuildEhePage();
  QWidget* BuildElternKinderPage();
  QWidget* BuildMediaPage();
  QWidget* BuildZusaetzePage();
  QWidget* BuildDiversesPage();
  void BuildContextMenu();
  // The relative commands in the context menu and their buttons.
  void BuildRelativeCommands();
  QWidget* RelativeButtons(QWidget* parent, std::initializer_list<QAction*> actions);
  void PrepareRelativeCommands();
  void UpdateUndo();
  void ConnectChangeSignals();
  void ApplyReadOnly();

  // Header and person pages (PersonPage.cpp).
  void ShowHeader();
  void LoadPersonPage();
  void LoadDetailsPage();
  void CopyHeaderToRecord();
  void CopyPersonPagesToRecord();
  void SexClicked(int sex);
  void ShowSex(int sex);
  std::string CurrentSurname() const;

  // Marriages (EhePage.cpp).
  void LoadEhePage();
  void FillEheList(int select);
  void ShowMarriage(int index);
  void CopyMarriageBack();
  void ClearMarriageFields();
  void MarriageFieldChanged();
  void DeleteMarriageAt(int index);
  // The children of parent that the user gives newParent too, through
  // "Kinder zuordnen" with text; none when none can be offered.
  std::vector<int> ChooseChildren(const TPerson& parent, const TPerson& newParent, const std::string& text);
  void AssignChildrenToPartner(const TPerson& partner);
  void AssignPartnerChildrenToMe(const TPerson& partner);
  void ProposeMarriedName(const TPerson& husband, const TPerson& wife);

  // Parents, children, links (ElternKinderPage.cpp).
  void LoadElternKinderPage();
  // Marks the page unloaded and fills it again when it is shown.
  void ReloadPage(int page);
  void EditLink(int index);
  void AssignParent(int personId, bool father);
  // When the child's two parents are no couple, asks whether they should
  // be one and marries them on "Ja"; the new marriage's id, else 0.
  int OfferParentsAsCouple(int childId);
  void DeleteParent(bool father);
  void DeleteChildAt(int row);
  void DeleteLinkAt(int index);
  void ListClicked(QListWidget* list);
  void OpenPersonOf(int personId);
  int SelectedPersonOf(QListWidget* list) const;

  // Media (MediaPage.cpp).
  void LoadMediaPage();
  void ShowMedia(int row);
  // The picture or the player of the media record; whileTyping: only a file
  // that exists is loaded.
  void ShowMediaFile(const TMedia& m, bool whileTyping);
  void MediaSuchenClick();
  void MediaTextEdited();
  void MoveMedia(int delta);
  void DeleteMediaAt(int row);
  void NewMedia();
  void FotoDoubleClicked();
  void SetMediaControlsEnabled(bool enabled);
  void UpdateMediaRow(int row);
  bool MediaNameFits(const std::string& name);

  // Free-form entries (DiversesPage.cpp).
  void LoadDiversesPage();
  void ClearDiverseRows();
  TDiverseComp* AddDiverseRow(const std::string& caption);
  // The rows as typed, for the save; none when no row is changed.
  std::vector<TDiverseRowEdit> DiverseRowEdits() const;
  // What the save made of them: rows of deleted entries go.
  void TakeDiverseRowEdits(std::vector<TDiverseRowEdit>& rows);
  // The citation editor on a row's entry.
  void EditEntryCitations(TDiverseComp& row);

  // Citations of the source fields (CitationFields.cpp): the field in a row
  // with the button that opens the citation editor on it.
  QWidget* WithCitationButton(QWidget* parent, QWidget* field);
  void EditCitations(QWidget* field);

  // Deleting (PersonDelete.cpp).
  void PrepareContextMenu();
  std::string DeleteQuestion();

  // Change tracking.
  void PersonFieldChanged();
  void EnableSave();
  bool Loading() const { return loading_ > 0; }
  bool IgnoreChanges() const { return Loading() || ReadOnly(); }
  // Runs a command; an error is shown once, here. While it runs, the view
  // follows its own changes itself and lets their events pass.
  template <class F>
  bool Guarded(F&& f);
  // True while change events should pass this view by.
  bool FollowsOwnChanges() const { return ownChanges_ > 0 || deleting_ || !person_; }
  // A marriage of this person changed elsewhere: its stored fields, unless
  // they are being edited here.
  void TakeStoredMarriage(int index);
  // The person's source fields as stored, unless they are being edited here.
  void TakeStoredSources();
  // A partner named anew elsewhere: the marriage list shows the new name.
  void RefreshPartner(const TPerson& row);
  // The years a date field may lie in, from the person's other life dates
  // as the fields show them (a two-digit year takes the century that fits).
  enum class TDateRole { Birth, Death, Marriage };
  TYearBounds YearBoundsFor(TDateRole role) const;
  // The index of the marriage with this id in the partner list, -1 for none.
  int MarriageIndex(int marriageId) const;
  // Deletes the unsaved new person, when nothing refers to it yet.
  void DropUnsavedNewPerson();
  // The new persons made one from another while any of them is unsaved
  // (NewRelatives.cpp): one chain for all views, emptied once no view holds
  // an unsaved new person any more.
  static TNewPersonChain& Chain();
  static void JoinChain(const TNewRelative& made);
  static void PruneChain();
  bool CommitFocusedDate();
  int CurrentPage() const;
  std::string Caption() const;

  // --- state -----------------------------------------------------------------
  std::array<bool, ppCount> loaded_{};
  int loading_ = 0;
  int ownChanges_ = 0;
  int shownMarriage_ = -1;
  int menuTarget_ = 0;
  bool deleting_ = false;
  TNewRelative newRelative_;           // a person made by "Neu" or as a relative, not saved yet
  TSaveUndo lastSave_;                 // what undoing the last save takes
  TNewRelative savedNewRelative_;      // newRelative_ as it was before that save
  QListWidget* activeList_ = nullptr;  // the page-3 list last clicked into
  TDiverseCompList diverseRows_;
  TDiverse marriageEntries_;  // the entries of the person's marriages the rows show
  std::vector<std::string> mediaFileBefore_;
  QTimer* dragRaise_ = nullptr;  // a drag resting over the view brings it to the front

  // --- header ----------------------------------------------------------------
  TListCombo* Vorname = nullptr;
  TListCombo* Nachname = nullptr;
  TRDatum* GeburtDat = nullptr;
  TRDatum* TodDat = nullptr;
  TListCombo* Ort = nullptr;
  TRRadioButton* Mann = nullptr;
  TRRadioButton* Frau = nullptr;
  QLabel* Id = nullptr;
  QToolButton* PersonBtn = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* CloseBtn = nullptr;
  QLabel* roImage = nullptr;
  QTabWidget* PageControl = nullptr;
  // Holds the header and the pages; scrolls when the view is smaller than they need.
  QScrollArea* ViewScroll = nullptr;

  // --- page 0 ----------------------------------------------------------------
  TListCombo* Famname = nullptr;
  TListCombo* Buergerort = nullptr;
  TListCombo* Beruf = nullptr;
  TListCombo* Ausbildung = nullptr;
  QPlainTextEdit* Kommentar = nullptr;
  TRDatumZusatz* GeburtZusatz = nullptr;
  TListCombo* GeburtOrt = nullptr;
  TListCombo* GeburtQuelle = nullptr;
  TRDatumZusatz* TodZusatz = nullptr;
  TListCombo* TodOrt = nullptr;
  TListCombo* TodQuelle = nullptr;

  // --- page 1 ----------------------------------------------------------------
  TRDatum* TaufDat = nullptr;
  TRDatumZusatz* TaufZusatz = nullptr;
  TListCombo* Taufort = nullptr;
  TListCombo* TaufQuelle = nullptr;
  TRDatum* BestattDat = nullptr;
  TRDatumZusatz* Bestattzusatz = nullptr;
  TListCombo* BestattOrt = nullptr;
  TListCombo* BestattQuelle = nullptr;
  TREdit* Strasse = nullptr;
  TREdit* PLZ = nullptr;
  TListCombo* AdressOrt = nullptr;
  TListCombo* Land = nullptr;
  TREdit* Telefon = nullptr;
  TRCheckBox* Korrespondenz = nullptr;
  TListCombo* Religion = nullptr;
  TREdit* KarteiNr = nullptr;
  QPlainTextEdit* Quelle = nullptr;
  TREdit* Todesursache = nullptr;
  QLineEdit* Alter = nullptr;
  QLineEdit* Neu = nullptr;
  QLineEdit* geaendert = nullptr;

  // --- page 2 ----------------------------------------------------------------
  TPersonDropList* ehen = nullptr;
  TRCheckBox* Verheiratet = nullptr;
  TRDatum* HeiratDat = nullptr;
  TRDatumZusatz* HeiratZusatz = nullptr;
  TListCombo* HeiratOrt = nullptr;
  TListCombo* HeiratQuelle = nullptr;
  TRCheckBox* Geschieden = nullptr;
  TRDatum* ScheidDat = nullptr;
  TRDatumZusatz* ScheidZusatz = nullptr;
  TListCombo* ScheidOrt = nullptr;
  TListCombo* Scheidquelle = nullptr;
  QPlainTextEdit* eheKommentar = nullptr;
  QWidget* marriageFields_ = nullptr;

  // --- page 3 ----------------------------------------------------------------
  TPersonDropList* vater = nullptr;
  TPersonDropList* mutter = nullptr;
  TPersonDropList* kinder = nullptr;
  TPersonDropList* beziehungen = nullptr;

  // --- page 4 ----------------------------------------------------------------
  QTableWidget* MediaGrid = nullptr;
  TREdit* MediaTitle = nullptr;
  TREdit* MediaFilename = nullptr;
  TRButton* MediaSuchen = nullptr;
  QToolButton* mediaAufBtn = nullptr;
  QToolButton* mediaAbBtn = nullptr;
  QWidget* pictureArea_ = nullptr;
  TRImage* Foto = nullptr;
  TMediaPlayerPanel* MediaPlayer = nullptr;

  // --- page 5 ----------------------------------------------------------------
  TListCombo* zsRufname = nullptr;
  TREdit* zsTitel = nullptr;
  QListWidget* ListBox1 = nullptr;

  // --- page 6 ----------------------------------------------------------------
  QScrollArea* Diverses = nullptr;

  // --- context menu ------------------------------------------------------------
  QMenu* contextMenu_ = nullptr;
  QAction* personenDatenItem_ = nullptr;
  QAction* vorfahrenItem_ = nullptr;
  QAction* nachkommenItem_ = nullptr;
  QAction* grafikItem_ = nullptr;
  QAction* favoritItem_ = nullptr;
  QAction* loeschenItem_ = nullptr;
  QAction* neuItem_ = nullptr;
  QAction* aendernItem_ = nullptr;
  QAction* neuerVaterItem_ = nullptr;
  QAction* neueMutterItem_ = nullptr;
  QAction* neuesKindItem_ = nullptr;
  QAction* neuerPartnerItem_ = nullptr;
  QAction* kindWaehlenItem_ = nullptr;
  QAction* elternteilWaehlenItem_ = nullptr;
  QAction* partnerWaehlenItem_ = nullptr;
  QAction* undoSaveItem_ = nullptr;
  QPushButton* UndoBtn = nullptr;
};

// Makes the view manager create TPersonStdView for the person data kind.
void RegisterPersonStdView();
