// TFavoritenDlg: the tool window "Favoriten und Verlauf". It shows the
// favourites (with their marks for the start) and the history of person
// views kept by TFavouriteLists, registers itself with the view manager,
// which feeds it, and is a person list for the other windows. It lives as
// long as the main window: closing only hides it. A deleted person leaves
// both lists at once.
#pragma once

#include <memory>
#include <vector>

#include "core/FavouriteLists.h"
#include "ui/base/AhnenView.h"
#include "ui/base/ToolWindow.h"
#include "ui/base/ViewManager.h"

class QListWidget;
class QMenu;
class QMimeData;
class TIniFile;

class TFavoritenDlg : public TSuchenDlg, public IFavourites, public IToolWindow {
  Q_OBJECT

 public:
  explicit TFavoritenDlg(QWidget* parent = nullptr);
  ~TFavoritenDlg() override;

  // The list clicked last decides; none before either was clicked.
  std::unique_ptr<TPerson> GetSelectedPerson() override;
  std::vector<std::unique_ptr<TPerson>> GetSelectedPersons() override;

  void AddToHistory(const TPerson& person) override;
  // Not marked for the start.
  void AddFavourite(const TPerson& person) override;
  void AddFavourite(const TPerson& person, bool showAtStart);

  void LoadFavourites(const TIniFile& ini);
  void SaveFavourites(TIniFile& ini) const;
  // Both lists emptied: the database closed.
  void Clear() override;
  // The person data view of each favourite marked for the start; one that
  // fails is passed over.
  void OpenStartFavourites() override;
  // As a tool window of the main window: the lists in the project file.
  QWidget* Window() override { return this; }
  void ReadSettings(TIniFile& ini) override { LoadFavourites(ini); }
  void WriteSettings(TIniFile& ini) override { SaveFavourites(ini); }

  // The commands of the context menus, on the marked entries of list.
  void OpenMarked(QListWidget* list, int kind);
  void MarkHistoryAsFavourites();
  void RemoveMarkedFavourites();
  void DeleteMarkedPersons(QListWidget* list);
  void RemoveAllFavourites();
  void ClearHistory();

  // Drops of persons onto the favourites.
  bool AcceptsPersons(const QMimeData* data, QWidget* source) const;
  void DropOnFavourites(const QMimeData* data, QWidget* source);

  QListWidget* FavouritesList() const { return favoritenList_; }
  QListWidget* HistoryList() const { return verlaufList_; }
  const TFavouriteLists& Lists() const { return lists_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QMenu* BuildMenu(QListWidget* list, bool history);
  // Fill the list widgets from lists_ (each alone keeps the other's marks).
  void ShowLists();
  void ShowFavourites();
  void ShowHistory();
  void PersonDeleted(int id);
  void PersonChanged(int id);
  void PersonMerged(int gone, int kept);
  // The ids of the marked entries of list, in list order.
  std::vector<int> MarkedIds(const QListWidget* list) const;
  std::vector<int> ChosenIds() const;
  void OpenFocused(QListWidget* list);

  TFavouriteLists lists_;
  QListWidget* favoritenList_ = nullptr;
  QListWidget* verlaufList_ = nullptr;
  QListWidget* lastClicked_ = nullptr;
  bool filling_ = false;
};
