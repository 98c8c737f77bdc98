// One row of the free-entry page of the person data view: a caption label,
// a one-line edit and the button of the entry's citations, placed in the
// page's scroll area, with the free-form
// entry it shows (not owned; none for a row that has no stored entry yet).
// Row n stands 45 pixels below row n - 1. The list owns its rows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/Citation.h"

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QWidget;
class TDiverses;

class TDiverseComp {
 public:
  // Creates the label and the edit inside the scroll area's widget.
  TDiverseComp(QScrollArea* area, int row, const std::string& caption);
  // Removes the label and the edit.
  ~TDiverseComp();
  TDiverseComp(const TDiverseComp&) = delete;
  TDiverseComp& operator=(const TDiverseComp&) = delete;

  QScrollArea* Area() const { return area_; }
  int Row() const { return row_; }
  void SetRow(int row);
  std::string Caption() const;
  QLabel* Label() const { return label_; }
  QLineEdit* Edit() const { return edit_; }
  QToolButton* CitationButton() const { return button_; }
  // The tool tip names the source text the entry's citations give.
  void ShowSourceText(const std::string& text);

  TDiverses* Record = nullptr;
  std::string Title;  // the entry's title where the caption says more (a marriage's entry)
  bool Changed = false;
  // Given by the citation editor, not stored yet.
  std::optional<std::vector<TCitation>> Citations;

 private:
  QScrollArea* area_;
  int row_;
  QLabel* label_;
  QLineEdit* edit_;
  QToolButton* button_;
};

class TDiverseCompList {
 public:
  void Insert(std::unique_ptr<TDiverseComp> row) { rows_.push_back(std::move(row)); }
  TDiverseComp& operator[](std::size_t index) const { return *rows_.at(index); }
  void atPut(std::size_t index, std::unique_ptr<TDiverseComp> row) { rows_.at(index) = std::move(row); }
  // Removes the row and moves the rows below it up.
  void Remove(std::size_t index);
  std::size_t Count() const { return rows_.size(); }
  void Clear() { rows_.clear(); }
  bool AnyChanged() const;

 private:
  std::vector<std::unique_ptr<TDiverseComp>> rows_;
};
