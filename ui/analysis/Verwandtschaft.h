// TVerwandtschaft: the relationship calculator ("Verwandtschaftsrechner"), a
// child window of the main window; several may be open. Two persons are
// dropped onto its fields from person lists and person views, or given by
// their ids in the id field beside each; the search
// and naming are the core's (analysis/RelationshipText.h) and run as a long
// run with "Stopp". It shows the two sentences, the common ancestor and the
// chains; a double-click on a person there or on a field opens that
// person's data view. The naming rules are loaded when the window is made
// and after every change through the rules dialog.
#pragma once

#include <QWidget>
#include <array>

#include "analysis/RelationRules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TRunControl;
class TStartPersonEdit;
class TViewManager;

class TVerwandtschaft : public QWidget {
  Q_OBJECT

 public:
  explicit TVerwandtschaft(QWidget* parent = nullptr);
  ~TVerwandtschaft() override;

  // Field 0 or 1 shows the person's label and keeps its id; a person that
  // does not exist is passed over.
  void SetPerson(int field, int id);
  int PersonId(int field) const { return ids_.at(static_cast<std::size_t>(field)); }
  // A drop onto a field, from the window source belongs to.
  void DropOn(int field, const QMimeData* data, QWidget* source);
  // The id typed into a field's id field: that person, or a message when
  // there is none.
  void IdEntered(int field);

  void calculateBtnClick();
  void editNamesButtonClick();
  // Reads the rules anew (the rules dialog after a change).
  void LoadRelationNames();
  const TRelationRules& Rules() const { return rules_; }
  bool Running() const;
  // The person named at a position of the detail text opens in its data view.
  void detailInfoDblClick(int position);
  // The view of a kind (TViewKind) of a field's person.
  void OpenView(int field, int kind);
  QMenu* PopupMenu(int field) const { return menus_.at(static_cast<std::size_t>(field)); }

  // The controls, under their object names.
  TStartPersonEdit* selPerson1 = nullptr;
  TStartPersonEdit* selPerson2 = nullptr;
  QLineEdit* idPerson1 = nullptr;
  QLineEdit* idPerson2 = nullptr;
  QPushButton* calculateBtn = nullptr;
  QPushButton* stopButton = nullptr;
  QPushButton* editNamesButton = nullptr;
  QCheckBox* nurBlutverwandteCheckbox = nullptr;
  QPlainTextEdit* result = nullptr;
  QPlainTextEdit* detailInfo = nullptr;
  QLabel* message = nullptr;
  QProgressBar* Progress = nullptr;
  QPushButton* closeButton = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TStartPersonEdit* Field(int field) const { return field == 0 ? selPerson1 : selPerson2; }
  QLineEdit* IdField(int field) const { return field == 0 ? idPerson1 : idPerson2; }
  void BuildControls();
  void BuildPopupMenu(int field);
  void Calculate();

  TRunControl* run_ = nullptr;
  TRelationRules rules_;
  std::array<int, 2> ids_{};
  std::array<QMenu*, 2> menus_{};
  bool closeAfterRun_ = false;
};

// A new calculator in the main window's MDI area, at the place and size the
// last one had, active.
TVerwandtschaft* ShowVerwandtschaft(TViewManager& views);
