// The floating tool windows that live as long as the main window: the quick
// and the extended search, favourites and sources. Their features register
// how each is made; the main window makes them at start-up, shows and hides
// them with the database, empties them when it closes and keeps their
// settings in the project file.
#pragma once

#include <functional>
#include <vector>

class QCloseEvent;
class QWidget;
class TIniFile;

enum class TToolWindowRole { QuickSearch, ExtendedSearch, Favourites, Sources };

class IToolWindow {
 public:
  virtual ~IToolWindow() = default;
  virtual QWidget* Window() = 0;
  // Empties what it shows of the database that closes.
  virtual void Clear() = 0;
  // Its settings in the project file: read after a database opened,
  // written before it closes.
  virtual void ReadSettings(TIniFile& ini) {}
  virtual void WriteSettings(TIniFile& ini) {}
  // The persons it lists as hits, in list order (the search windows); none
  // for the others.
  virtual std::vector<int> Hits() const { return {}; }
  // Told when the user closes the window (its tool button is released).
  void OnClosed(std::function<void()> closed) { closed_ = std::move(closed); }

 protected:
  // The window's closeEvent: it lives as long as the program, so closing
  // only hides it, and the main window is told.
  void CloseByHiding(QCloseEvent* event);

 private:
  std::function<void()> closed_;
};

// Makes the window of a role with its parent (the main window).
using TToolWindowFactory = std::function<IToolWindow*(QWidget* parent)>;
void RegisterToolWindow(TToolWindowRole role, TToolWindowFactory factory);
// A new tool window of the role; throws EOrvelin "Fenster kann nicht
// erzeugt werden" when no feature registered one.
IToolWindow* MakeToolWindow(TToolWindowRole role, QWidget* parent);
// The hits of the search windows made last that are shown now, the quick
// search's first; empty when neither is shown. A person may come twice.
std::vector<int> ShownSearchHits();
