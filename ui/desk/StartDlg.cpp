#include "ui/desk/StartDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/UserDirs.h"
#include "db/SampleDatabase.h"
#include "ui/desk/AppIcon.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"

TStartDlg::TStartDlg(TDeskView* desk, std::string dataDir)
    : QDialog(desk), desk_(desk), dataDir_(std::move(dataDir)) {
  setObjectName(QStringLiteral("StartDlg"));
  setWindowTitle(QStringLiteral("Willkommen bei Orvelin"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setPixmap(AppIcon().pixmap(64, 64));
  head->addWidget(icon);
  auto* text = new QLabel(QStringLiteral("Es ist noch keine Datenbank geöffnet.\n"
                                         "Sehen Sie sich die Beispielfamilie an oder beginnen Sie Ihre eigene."),
                          this);
  text->setWordWrap(true);
  head->addWidget(text, 1);
  layout->addLayout(head);

  QPushButton* sample = Button(this, "BeispielBtn", "&Beispieldatenbank öffnen");
  QPushButton* create = Button(this, "NeuBtn", "&Neue Datenbank...");
  QPushButton* open = Button(this, "OeffnenBtn", "Datenbank ö&ffnen...");
  QPushButton* leave = Button(this, "SchliessenBtn", "&Schliessen");
  for (QPushButton* b : {sample, create, open}) layout->addWidget(b);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(leave);
  layout->addLayout(row);
  sample->setDefault(true);
  sample->setFocus();

  // Each closes this window first: what it opens comes to the front.
  connect(sample, &QPushButton::clicked, this, [this] {
    close();
    OpenSample();
  });
  connect(create, &QPushButton::clicked, this, [this] {
    TDeskView* desk = desk_;
    close();
    QTimer::singleShot(0, desk, [desk] { desk->NewDatabaseCommand(); });
  });
  connect(open, &QPushButton::clicked, this, [this] {
    TDeskView* desk = desk_;
    close();
    QTimer::singleShot(0, desk, [desk] { desk->OpenCommand(); });
  });
  connect(leave, &QPushButton::clicked, this, &QDialog::close);
}

void TStartDlg::OpenSample() {
  std::string project;
  if (!Guarded([&] { project = UserSampleProject(dataDir_, UserDatabasesDirectory()); })) return;
  desk_->OpenDatabaseFile(project);
}
