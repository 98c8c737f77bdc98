#include "ui/base/DruckEinstellungenDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "ui/base/FieldListsBox.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FontSampleBox.h"
#include "ui/widgets/QtText.h"

TDruckEinstellungenDlg::TDruckEinstellungenDlg(QWidget* parent, TConfiguration& config, int page)
    : QDialog(parent), config_(config), settings_(ReadPrintSettings(config)) {
  setObjectName(QStringLiteral("DruckEinstellungenDlg"));
  setWindowTitle(QStringLiteral("Druck Einstellungen "));
  SetHelpContext(this, kHelpPrintSettings);
  pages_ = Named(new QTabWidget(this), "PageControl");
  // All eight tabs in sight: the dialog widens to them.
  pages_->setUsesScrollButtons(false);
  pages_->addTab(AllgemeinPage(), QStringLiteral("Allgemein"));
  pages_->addTab(KarteiblattPage(), QStringLiteral("Karteiblatt"));
  pages_->addTab(PersonenlistenPage(), QStringLiteral("Personenlisten"));
  pages_->addTab(BaumlistenPage(), QStringLiteral("Baumlisten"));
  pages_->addTab(AllgListenPage(), QStringLiteral("Allg. Listen"));
  pages_->addTab(RegisterPage(), QStringLiteral("Register"));
  pages_->addTab(FotoalbumPage(), QStringLiteral("Fotoalbum, Kalender"));
  pages_->addTab(HtmlOfbPage(), QStringLiteral("HTML/Web, Ortsfamilienbuch"));
  pages_->setCurrentIndex(page >= 0 && page < kPrintPageCount ? page : ppBaumlisten);

  QPushButton* use = Button(this, "VerwendenBtn", "&Verwenden");
  QPushButton* save = Button(this, "SpeichernBtn", "&Speichern");
  QPushButton* next = Button(this, "WeiterBtn", "&Weiter");
  QPushButton* cancel = Button(this, "AbbrechenBtn", "&Abbrechen");
  use->setDefault(true);
  connect(use, &QPushButton::clicked, this, [this] {
    if (Guarded([this] { TakeOver(); })) accept();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    if (Guarded([this] {
          TakeOver();
          config_.SaveSettings();
          config_.SavePrintSettings();
        }))
      accept();
  });
  connect(next, &QPushButton::clicked, this, &QDialog::reject);
  connect(cancel, &QPushButton::clicked, this, [this] { done(kPrintSettingsCancelled); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(use);
  buttons->addWidget(save);
  buttons->addWidget(next);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);
}

int TDruckEinstellungenDlg::CurrentPage() const { return pages_->currentIndex(); }

void TDruckEinstellungenDlg::TakeOver() {
  for (const auto& store : stores_) store();
  TakeOverPrintSettings(settings_, changed_, config_);
  changed_.fill(false);
}

// --- bindings of the controls ------------------------------------------------------------

QCheckBox* TDruckEinstellungenDlg::Check(int page, const char* name, const char* text, TBound<bool> value,
                                         bool inverted) {
  QCheckBox* box = CheckBox(nullptr, name, text, value.get() != inverted);
  connect(box, &QCheckBox::toggled, this, [this, page] { changed_[page] = true; });
  stores_.push_back([box, set = value.set, inverted] { set(box->isChecked() != inverted); });
  return box;
}

QSpinBox* TDruckEinstellungenDlg::Spin(int page, const char* name, int min, int max, int step, TBound<int> value) {
  auto* spin = Named(new QSpinBox, name);
  spin->setRange(min, max);
  spin->setSingleStep(step);
  spin->setValue(value.get());
  spin->setMaximumWidth(90);
  connect(spin, &QSpinBox::valueChanged, this, [this, page] { changed_[page] = true; });
  stores_.push_back([spin, set = value.set] { set(spin->value()); });
  return spin;
}

QLineEdit* TDruckEinstellungenDlg::Edit(int page, const char* name, std::string& value) {
  auto* edit = Named(new QLineEdit(ToQ(value)), name);
  edit->setMaximumWidth(90);
  connect(edit, &QLineEdit::textChanged, this, [this, page] { changed_[page] = true; });
  stores_.push_back([edit, &value] { value = FromQ(edit->text()); });
  return edit;
}

TFontSampleBox* TDruckEinstellungenDlg::Font(int page, const char* name, const char* title, const char* sample,
                                             TIniFont& value) {
  auto* box = new TFontSampleBox(QString::fromUtf8(title), QString::fromUtf8(sample), name);
  box->SetIniFont(value);
  connect(box, &TFontSampleBox::fontChosen, this, [this, page] { changed_[page] = true; });
  stores_.push_back([box, &value] { value = box->IniFont(); });
  return box;
}

TFieldListsBox* TDruckEinstellungenDlg::Fields(int page, const char* name, const char* label, TFieldAddRule rule,
                                               std::vector<std::string>& value) {
  const std::vector<int>& offered = page == ppKarteiblatt ? KarteiblattAttributes() : ListPageAttributes();
  auto* box = new TFieldListsBox(QString::fromUtf8(label), name, offered, rule);
  box->Load(value);
  connect(box, &TFieldListsBox::transferred, this, [this, page] { changed_[page] = true; });
  stores_.push_back([box, &value] { value = box->Stored(); });
  return box;
}

QWidget* TDruckEinstellungenDlg::Choice(int page, const char* name, const char* title,
                                        std::initializer_list<const char*> items, TBound<int> value) {
  auto* box = Named(new QGroupBox(QString::fromUtf8(title)), name);
  auto* group = new QButtonGroup(box);
  auto* layout = new QVBoxLayout(box);
  int id = 0;
  for (const char* text : items) {
    auto* radio = new QRadioButton(QString::fromUtf8(text), box);
    radio->setObjectName(QString::fromLatin1(name) + QString::number(id));
    radio->setChecked(id == value.get());
    group->addButton(radio, id++);
    layout->addWidget(radio);
  }
  connect(group, &QButtonGroup::idToggled, this, [this, page] { changed_[page] = true; });
  // A stored value without a button keeps its value.
  stores_.push_back([group, set = value.set] {
    if (group->checkedId() >= 0) set(group->checkedId());
  });
  return box;
}

TPrintSettingsEnd AskPrintSettings(QWidget* parent, TConfiguration& config, int page) {
  TDruckEinstellungenDlg dialog(parent, config, page);
  const int result = ExecDialog(dialog);
  if (result == QDialog::Accepted) return TPrintSettingsEnd::Taken;
  return result == kPrintSettingsCancelled ? TPrintSettingsEnd::Cancelled : TPrintSettingsEnd::Continued;
}

bool ShowPrintSettings(QWidget* parent, TConfiguration& config, int page) {
  return AskPrintSettings(parent, config, page) == TPrintSettingsEnd::Taken;
}
