#include "ui/exchange/FOKODlg.h"
#include "ui/base/Help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

#include "core/Configuration.h"
#include "exchange/foko/FokoFile.h"
#include "exchange/foko/FokoTable.h"
#include "exchange/foko/FokoValueLists.h"
#include "ui/base/ViewManager.h"
#include "ui/exchange/AuswahlDlg.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

namespace {

// A combo box that fills its list just before it drops down.
class TDropDownCombo : public QComboBox {
 public:
  TDropDownCombo(QWidget* parent, std::function<void()> beforePopup)
      : QComboBox(parent), beforePopup_(std::move(beforePopup)) {}
  void showPopup() override {
    beforePopup_();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> beforePopup_;
};

}  // namespace

TFOKODlg* ShowFokoExport(TViewManager& views) {
  if (auto* open = views.ActivateOpen<TFOKODlg>()) return open;
  auto* w = new TFOKODlg;
  views.ShowWindow(w, QSize(820, 520));
  return w;
}

TFOKODlg::TFOKODlg(QWidget* parent) : TAbstractFOKODlg(parent) {
  setObjectName(QStringLiteral("FOKODlg"));
  setWindowTitle(QStringLiteral("FOKO Export"));
  AddButton(HelpButton(this, 45));
  auto* form = new QFormLayout;
  gv = Named(new TDropDownCombo(this, [this] { FillAssociations(); }), "gv");
  gv->setEditable(true);
  mnr = Named(new QLineEdit(this), "mnr");
  if (Config) {
    gv->setEditText(ToQ(Config->GenealVerein));
    mnr->setText(ToQ(Config->MitgliedNr));
  }
  form->addRow(QStringLiteral("Genealogischer Verein:"), gv);
  form->addRow(QStringLiteral("Mitgliedsnummer:"), mnr);
  OwnControls()->addLayout(form);
  OwnControls()->addStretch(1);
  gv->installEventFilter(this);
  mnr->installEventFilter(this);
  tabelle->viewport()->installEventFilter(this);
  FillGrid(*MakeTable());
  connect(tabelle, &QTableWidget::cellDoubleClicked, this, [this] { ShowValueList(); });
}

void TFOKODlg::FillAssociations() {
  if (!Config) return;
  const QString text = gv->currentText();
  Guarded([&] {
    const std::vector<std::string> lines = ReadFokoValueList("foko-gv.lst", Config->ProgramPath);
    gv->clear();
    for (const std::string& line : lines) gv->addItem(ToQ(line));
  });
  gv->setEditText(text);
}

bool TFOKODlg::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == gv || watched == mnr) && event->type() == QEvent::FocusOut) KeepUserTexts();
  if (watched == tabelle->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* e = static_cast<QMouseEvent*>(event);
    const QModelIndex at = tabelle->indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && at.isValid()) tabelle->setCurrentCell(at.row(), at.column());
    ShowValueList();
  }
  return TAbstractFOKODlg::eventFilter(watched, event);
}

void TFOKODlg::ShowValueList() {
  const int row = tabelle->currentRow(), col = tabelle->currentColumn();
  const std::string list = TFokoTable::ValueListFile(col);
  if (row < 0 || list.empty() || !Config) return;
  Guarded([&] {
    TAuswahlDlg dialog(this, ReadFokoValueList(list, Config->ProgramPath));
    dialog.move(mapToGlobal(QPoint(width() / 2, tabelle->y())));
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    QTableWidgetItem* item = tabelle->item(row, col);
    if (!item) tabelle->setItem(row, col, item = new QTableWidgetItem);
    item->setText(ToQ(FokoValueCode(dialog.Chosen())));
  });
}

void TFOKODlg::KeepUserTexts() {
  if (!Config) return;
  Config->GenealVerein = FromQ(gv->currentText().left(255));
  Config->MitgliedNr = FromQ(mnr->text().left(255));
  Guarded([] { Config->SaveDisplaySettings(); });
}

std::unique_ptr<TSurnameTable> TFOKODlg::MakeTable() const { return std::make_unique<TFokoTable>(ort->isChecked()); }

FileRequest TFOKODlg::SaveRequest() const {
  FileRequest r;
  r.title = QStringLiteral("FOKO-Daten speichern");
  r.kind = FileRequestKind::Save;
  r.fileName = QStringLiteral("fokodata.txt");
  if (Config) r.directory = ToQ(Config->DBPath);
  return r;
}

std::string TFOKODlg::WriteFile(const std::string& path, const TSurnameRows& rows) {
  const std::string changed = WriteFokoFile(path, rows, FromQ(gv->currentText()), FromQ(mnr->text()));
  return changed.empty() ? FokoFileMessage(path) : FokoFileMessage(path) + "\n\n" + changed;
}
