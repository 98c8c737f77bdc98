#include "ui/widgets/PersonHeader.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/DateFormat.h"
#include "db/Person.h"
#include "ui/widgets/QtText.h"

namespace {

QLineEdit* Field(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setReadOnly(true);
  return e;
}

}  // namespace

TPersonHeader::TPersonHeader(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setObjectName(QStringLiteral("Header"));
  auto* grid = new QGridLayout(this);
  vorname_ = Field(this, "Vorname");
  nachname_ = Field(this, "Nachname");
  geburt_ = Field(this, "Geburt");
  tod_ = Field(this, "Tod");
  wohnort_ = Field(this, "Wohnort");
  id_ = Field(this, "id");
  id_->setMaximumWidth(90);
  // Dates with their qualifier must be readable whole.
  const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("geschätzt 00.00.0000")) + 16;
  geburt_->setMinimumWidth(dateWidth);
  tod_->setMinimumWidth(dateWidth);
  vorname_->setMinimumWidth(dateWidth);
  const auto label = [this](const char* text, QWidget* buddy) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setBuddy(buddy);
    return l;
  };
  grid->addWidget(label("Vorname:", vorname_), 0, 0);
  grid->addWidget(vorname_, 0, 1);
  grid->addWidget(label("Nachname:", nachname_), 0, 2);
  grid->addWidget(nachname_, 0, 3, 1, 3);
  grid->addWidget(label("Geburtsdatum:", geburt_), 1, 0);
  grid->addWidget(geburt_, 1, 1);
  grid->addWidget(label("Todesdatum:", tod_), 1, 2);
  grid->addWidget(tod_, 1, 3);
  grid->addWidget(label("Id:", id_), 1, 4);
  grid->addWidget(id_, 1, 5);
  grid->addWidget(label("Lebensort:", wohnort_), 2, 0);
  grid->addWidget(wohnort_, 2, 1, 1, 5);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(3, 2);
}

void TPersonHeader::Show(const TPerson* p) {
  nachname_->setText(p ? ToQ(p->Nachname) : QString());
  vorname_->setText(p ? ToQ(p->Vorname) : QString());
  geburt_->setText(p ? ToQ(FormatQualifiedDate(p->GeburtZusatz, p->Geburt)) : QString());
  tod_->setText(p ? ToQ(FormatQualifiedDate(p->TodZusatz, p->Tod)) : QString());
  id_->setText(p ? QString::number(p->Id) : QString());
  wohnort_->setText(p ? ToQ(p->Ort) : QString());
  for (QLineEdit* e : {vorname_, nachname_, geburt_, tod_, wohnort_, id_}) e->setCursorPosition(0);
}
