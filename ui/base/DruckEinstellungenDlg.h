// TDruckEinstellungenDlg: the print settings dialog ("Druck Einstellungen "),
// eight pages over the print option records of the configuration and a few
// HTML options. It reads the configuration once when made and writes to it
// only on "&Verwenden" and "&Speichern" (which also writes the project file);
// "&Weiter" closes it without taking anything over.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "print/PrintFieldLists.h"
#include "print/PrintSettingsPages.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class TConfiguration;
class TFieldListsBox;
class TFontSampleBox;

class TDruckEinstellungenDlg : public QDialog {
  Q_OBJECT

 public:
  // page: the page to show first (TPrintPage); -1 or any other value shows "Baumlisten".
  TDruckEinstellungenDlg(QWidget* parent, TConfiguration& config, int page = -1);

  int CurrentPage() const;
  // Set by a change of one of the page's controls, a font or a transfer.
  bool Changed(int page) const { return changed_[page]; }

 private:
  QWidget* AllgemeinPage();
  QWidget* KarteiblattPage();
  QWidget* PersonenlistenPage();
  QWidget* BaumlistenPage();
  QWidget* AllgListenPage();
  QWidget* RegisterPage();
  QWidget* FotoalbumPage();
  QWidget* HtmlOfbPage();
  QWidget* HtmlInnerPage();
  QWidget* OfbInnerPage();

  // What a control shows and writes back: a field of settings_, or a named
  // option of a list read and written through its accessors (Option).
  template <class T>
  struct TBound {
    TBound(T& field) : get([&field] { return field; }), set([&field](T v) { field = v; }) {}
    TBound(std::function<T()> getter, std::function<void(T)> setter) : get(std::move(getter)), set(std::move(setter)) {}
    std::function<T()> get;
    std::function<void(T)> set;
  };
  template <class T>
  static TBound<T> Option(TDruckListOptions& o, T (TDruckListOptions::*getter)() const,
                          void (TDruckListOptions::*setter)(T)) {
    return {[&o, getter] { return (o.*getter)(); }, [&o, setter](T v) { (o.*setter)(v); }};
  }

  // Each binding shows the value now, marks the page changed when the control
  // changes, and writes the control back into settings_ when taken over.
  QCheckBox* Check(int page, const char* name, const char* text, TBound<bool> value, bool inverted = false);
  QSpinBox* Spin(int page, const char* name, int min, int max, int step, TBound<int> value);
  QLineEdit* Edit(int page, const char* name, std::string& value);
  TFontSampleBox* Font(int page, const char* name, const char* title, const char* sample, TIniFont& value);
  TFieldListsBox* Fields(int page, const char* name, const char* label, TFieldAddRule rule,
                         std::vector<std::string>& value);
  // Radio buttons in a framed group, value the index of the checked one.
  QWidget* Choice(int page, const char* name, const char* title, std::initializer_list<const char*> items,
                  TBound<int> value);

  void TakeOver();

  TConfiguration& config_;
  TPrintSettings settings_;
  std::array<bool, kPrintPageCount> changed_{};
  std::vector<std::function<void()>> stores_;
  QTabWidget* pages_ = nullptr;
};

// How the dialog was left: its settings taken ("&Verwenden", "&Speichern"),
// left as they were ("&Weiter", the printout goes on), or "&Abbrechen"
// (the printout it came before is not made either).
enum class TPrintSettingsEnd { Taken, Continued, Cancelled };
// The dialog's result code for "&Abbrechen".
inline constexpr int kPrintSettingsCancelled = 2;

// Shows the print settings dialog modally on the given page (TPrintPage,
// -1 for "Baumlisten").
TPrintSettingsEnd AskPrintSettings(QWidget* parent, TConfiguration& config, int page);
// The same; true when the settings were taken.
bool ShowPrintSettings(QWidget* parent, TConfiguration& config, int page);
