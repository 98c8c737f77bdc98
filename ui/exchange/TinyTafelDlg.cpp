/*
 * Builds the Tiny Tafel export window on top of TAbstractFOKODlg: the sender fields are filled
 * from Config, the surname table comes from TTinyTafelTable, and the file is written by
 * WriteTinyTafelFile. The sender texts are copied back into Config and saved whenever one of the
 * five fields loses focus, and again just before writing, so the file uses the texts the window
 * shows. FourLines and TakeLines map each four-line box to and from a four-element string array.
 */
#include "ui/exchange/TinyTafelDlg.h"
#include "ui/base/Help.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/Configuration.h"
#include "exchange/foko/TinyTafelFile.h"
#include "exchange/foko/TinyTafelTable.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

namespace {

// Joins the four stored lines with newlines and fixes the box height at four line heights plus 12
// pixels. For example, {"a","","",""} shows "a" followed by three empty lines.
QPlainTextEdit* FourLines(QWidget* parent, const char* name, const std::array<std::string, 4>& lines) {
  auto* box = Named(new QPlainTextEdit(parent), name);
  QStringList text;
  for (const std::string& l : lines) text << ToQ(l);
  box->setPlainText(text.join('\n'));
  box->setFixedHeight(box->fontMetrics().lineSpacing() * 4 + 12);
  return box;
}

// Splits the text at newlines: lines past the fourth are dropped, missing ones become empty, and
// each kept line is cut to 255 characters. For example, "x\ny" gives {"x","y","",""}.
void TakeLines(const QPlainTextEdit* box, std::array<std::string, 4>& settings) {
  const QStringList lines = box->toPlainText().split('\n');
  for (std::size_t i = 0; i < 4; ++i)
    settings[i] = i < static_cast<std::size_t>(lines.size()) ? FromQ(lines[static_cast<int>(i)].left(255)) : "";
}

}  // namespace

TTinyTafelDlg* ShowTinyTafelExport(TViewManager& views) {
  // Only one export window is kept: an open one is activated and returned instead of building a
  // second.
  if (auto* open = views.ActivateOpen<TTinyTafelDlg>()) return open;
  auto* w = new TTinyTafelDlg;
  views.ShowWindow(w, QSize(820, 600));
  return w;
}

TTinyTafelDlg::TTinyTafelDlg(QWidget* parent) : TAbstractFOKODlg(parent) {
  setObjectName(QStringLiteral("TinyTafelDlg"));
  setWindowTitle(QStringLiteral("Tiny Tafel Export"));
  AddButton(HelpButton(this, 46));
  // This window hides the inherited ort control.
  ort->hide();
  TTinyTafelSender c;
  // Without Config, every field starts empty.
  if (Config) c = {Config->Name, Config->Telefon, Config->Adresse, Config->Mail, Config->tinyText};
  auto* form = new QFormLayout;
  Name = Named(new QLineEdit(ToQ(c.Name), this), "Name");
  Telefon = Named(new QLineEdit(ToQ(c.Telefon), this), "Telefon");
  Adresse = FourLines(this, "Adresse", c.Adresse);
  mail = FourLines(this, "mail", c.Mail);
  Text = FourLines(this, "Text", c.tinyText);
  form->addRow(QStringLiteral("Name:"), Name);
  form->addRow(QStringLiteral("Tel.:"), Telefon);
  form->addRow(QStringLiteral("Adres."), Adresse);
  form->addRow(QStringLiteral("Mail:"), mail);
  form->addRow(QStringLiteral("Text:"), Text);
  OwnControls()->addLayout(form);
  // The grid gets its table through the virtual MakeTable, so it holds TTinyTafelTable's columns.
  FillGrid(*MakeTable());
  // The filter is installed on exactly these five fields so that eventFilter sees each of them
  // lose focus.
  for (QWidget* w : {static_cast<QWidget*>(Name), static_cast<QWidget*>(Telefon), static_cast<QWidget*>(Adresse),
                     static_cast<QWidget*>(mail), static_cast<QWidget*>(Text)})
    w->installEventFilter(this);
}

bool TTinyTafelDlg::eventFilter(QObject* watched, QEvent* event) {
  // Focus loss on any sender field stores all texts at once. The event is still passed on to the
  // base filter afterwards.
  if (event->type() == QEvent::FocusOut &&
      (watched == Name || watched == Telefon || watched == Adresse || watched == mail || watched == Text))
    KeepUserTexts();
  return TAbstractFOKODlg::eventFilter(watched, event);
}

void TTinyTafelDlg::KeepUserTexts() {
  // With no Config, nothing is stored or saved.
  if (!Config) return;
  Config->Name = FromQ(Name->text().left(255));
  Config->Telefon = FromQ(Telefon->text().left(255));
  TakeLines(Adresse, Config->Adresse);
  TakeLines(mail, Config->Mail);
  TakeLines(Text, Config->tinyText);
  // The settings are written on every call, so a focus change alone already saves them.
  Guarded([] { Config->SaveDisplaySettings(); });
}

std::unique_ptr<TSurnameTable> TTinyTafelDlg::MakeTable() const { return std::make_unique<TTinyTafelTable>(); }

FileRequest TTinyTafelDlg::SaveRequest() const {
  FileRequest r;
  r.title = QStringLiteral("Tiny-Tafel-Daten speichern");
  r.kind = FileRequestKind::Save;
  r.fileName = QStringLiteral("tinytaf.ttf");
  r.defaultSuffix = QStringLiteral("ttf");
  if (Config) r.directory = ToQ(Config->DBPath);
  return r;
}

std::string TTinyTafelDlg::WriteFile(const std::string& path, const TSurnameRows& rows) {
  // Storing first means the sender built from Config has the texts as shown, including the
  // 255-character cuts.
  KeepUserTexts();
  const TTinyTafelSender sender{Config->Name, Config->Telefon, Config->Adresse, Config->Mail, Config->tinyText};
  const std::string changed = WriteTinyTafelFile(path, rows, sender);
  // The message always names the path. A non-empty text from WriteTinyTafelFile is appended after
  // a blank line.
  return changed.empty() ? TinyTafelFileMessage(path) : TinyTafelFileMessage(path) + "\n\n" + changed;
}
