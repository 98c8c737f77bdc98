// TDruckListe: the base of every print window ("Druckliste"), a child
// window of the main window. It lists the persons to print (dropped in from
// any person list or view; the active view's person at start; a person
// stands there once) and runs the list printer it was made with
// (print/ListPrinters.h) into the printer, the preview, a text file or a
// PDF. A job runs with the busy cursor, progress and "Stopp"; a failure is
// shown once and leaves the window open with its list, and no half file.
// The window frees itself when closed.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class TListPrinter;
class TPageStore;
class TPreview2;
class TRunControl;
class TSelectionListModel;
class TSelectionListView;
struct TPrintJobSettings;

class TDruckListe : public QWidget {
  Q_OBJECT

 public:
  // listName: the list printer's name, which gives the caption; throws
  // EOrvelin for an unknown one.
  explicit TDruckListe(const std::string& listName, QWidget* parent = nullptr);
  ~TDruckListe() override;

  // --- the list ---------------------------------------------------------------------------
  // Appends an entry for each person (its list caption, read when shown) in
  // one insertion; a person that does not exist or is listed already is left
  // out, in constant time per person. The buttons follow.
  void AddPersons(const std::vector<int>& ids);
  void AddPerson(int id);
  // The window asked for again from a view of the person: the person joins
  // the list unless it is there already (0: no person).
  virtual void TakeActivePerson(int id);
  void ClearList();
  std::vector<int> ListedIds() const;
  std::vector<int> MarkedIds() const;
  // "Aussch&liessen": the marked entries leave the list.
  virtual void AusschliessenClick();
  // The context menu: a view of the kind for each marked entry, in order.
  void OpenViews(int kind);
  // "Suche&rgebnis übernehmen": every hit of the search window shown;
  // "Aus&wahl übernehmen": every person of the person selection.
  void SuchergebnisClick();
  void AuswahlClick();
  virtual bool AcceptsPersons(const QMimeData* data, QWidget* source) const;
  virtual void DropPersons(const QMimeData* data, QWidget* source);
  // A person left the database: its entries go. One changed: its captions follow.
  virtual void PersonDeleted(int id);
  virtual void PersonChanged(int id);
  // The buttons and the context menu after every change of the list or its marks.
  virtual void UpdateButtons();
  QMenu* PopupMenu() const { return popup_; }

  // --- the jobs ---------------------------------------------------------------------------
  void DruckenClick();
  void VorschauClick();
  void DateiClick();
  void PdfClick();
  void DruckerEinrichtClick();
  bool Running() const;
  TListPrinter& List() { return *list_; }
  // The preview while it is shown (tests, the bench).
  TPreview2* Preview() const { return preview_; }
  // The settings of the next job: the print settings, the page range.
  TPrintJobSettings JobSettings(bool textFile) const;

  // The controls, under their object names.
  QLabel* SrcLabel = nullptr;
  TSelectionListView* PersonList = nullptr;
  // The rows of PersonList.
  TSelectionListModel* Entries = nullptr;
  QPushButton* DruckenBtn = nullptr;
  QPushButton* VorschauBtn = nullptr;
  QPushButton* DateiBtn = nullptr;
  QPushButton* PdfBtn = nullptr;
  QPushButton* AusschliessenBtn = nullptr;
  QPushButton* RButton1 = nullptr;
  QPushButton* AbbrechenBtn = nullptr;
  QPushButton* SuchergebnisBtn = nullptr;
  QPushButton* AuswahlBtn = nullptr;
  QGroupBox* DruckenGroup = nullptr;
  QSpinBox* FromPage = nullptr;
  QSpinBox* ToPage = nullptr;
  QPushButton* StoppBtn = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Above the list: where a window puts controls of its own.
  QVBoxLayout* TopArea() const { return topArea_; }
  TRunControl& RunControl() const { return *run_; }
  // The buttons that need entries, besides the list's own rules.
  virtual void SetJobButtons(bool enabled);

 private:
  void BuildControls();
  void BuildPopupMenu();
  // The list printer run into a page store on the main printer's paper;
  // pageDone hears of each finished page. Empty when the job was stopped.
  std::unique_ptr<TPageStore> BuildPages(const std::function<void(int)>& pageDone);
  // The print dialog on the main printer, then the pages in its range and
  // copies; false when cancelled or stopped.
  bool PrintPages(const TPageStore& store);
  std::string SaveFileName(const char* title, const char* filter, const char* suffix, const std::string& name);

  std::unique_ptr<TListPrinter> list_;
  TRunControl* run_ = nullptr;
  QVBoxLayout* topArea_ = nullptr;
  QMenu* popup_ = nullptr;
  std::vector<QAction*> viewActions_;
  TPreview2* preview_ = nullptr;
  // By id: listed, so that a person is found without a walk through the list.
  std::vector<bool> listed_;
  bool Listed(int id) const;
  void SetListed(int id, bool listed);
};
