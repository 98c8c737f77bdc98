/*
 * Lists the given lines in a fixed-pitch font inside a frameless tool window kept on top. A click
 * stores the line's text in chosen_ and accepts, so Chosen holds a value only after an accepted
 * close.
 */
#include "ui/exchange/AuswahlDlg.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"

TAuswahlDlg::TAuswahlDlg(QWidget* parent, const std::vector<std::string>& lines)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("AuswahlDlg"));
  setWindowTitle(QString::fromUtf8("Mögliche Werte"));
  SetHelpContext(this, kHelpFoko);
  auto* layout = new QVBoxLayout(this);
  // No margins, so the list fills the whole borderless window.
  layout->setContentsMargins(0, 0, 0, 0);
  ListBox = Named(new QListWidget(this), "ListBox");
  ListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  for (const std::string& line : lines) ListBox->addItem(ToQ(line));
  layout->addWidget(ListBox);
  connect(ListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    chosen_ = FromQ(item->text());
    accept();
  });
}
