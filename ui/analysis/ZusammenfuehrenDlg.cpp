/*
 * Lets the user pick, field by field, which value survives when one person is merged into another.
 * Each merge field where either person has a value gets a row of radio buttons (kept value, gone
 * value and, for fields that can be joined, both), grouped so only one is chosen and preset from
 * DefaultMergeChoices. goneButtons_ and bothButtons_ gain one entry for every merge field, skipped
 * or not, so their indexes follow MergeFields and the defaults. Choices reads the buttons back
 * into a list of the same length.
 */
#include "ui/analysis/ZusammenfuehrenDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"

TZusammenfuehrenDlg::TZusammenfuehrenDlg(const TPersonDetail& kept, const TPersonDetail& gone, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ZusammenfuehrenDlg"));
  setWindowTitle(ToQ("Personen zusammenführen"));
  SetHelpContext(this, kHelpDuplicates);
  auto* layout = new QVBoxLayout(this);
  auto* info = Named(new QLabel(ToQ("\"" + gone.listText() + "\" wird mit \"" + kept.listText() +
                                    "\" zusammengeführt und danach gelöscht. Wählen Sie für jedes Feld den Wert, "
                                    "der bleiben soll; ein abweichender Wert bleibt als freier Eintrag erhalten. "
                                    "Die Quellenangaben und Kommentare beider Personen werden vereinigt, "
                                    "Ehen mit demselben Partner zu einer zusammengeführt. "
                                    "Eltern, Kinder, Ehen, weitere Beziehungen, Multimedia und freie Einträge "
                                    "gehen auf die bleibende Person über."),
                                this),
                     "InfoLabel");
  info->setWordWrap(true);
  layout->addWidget(info);

  auto* fields = new QWidget;
  auto* grid = new QGridLayout(fields);
  grid->addWidget(new QLabel(ToQ("Bleibt: " + kept.listText()), fields), 0, 1);
  grid->addWidget(new QLabel(ToQ("Geht: " + gone.listText()), fields), 0, 2);
  const TMergeChoices defaults = DefaultMergeChoices(kept, gone);
  int row = 1;
  for (std::size_t i = 0; i < MergeFields().size(); ++i) {
    const TMergeField& f = MergeFields()[i];
    const std::string a = f.text(kept), b = f.text(gone);
    // Entries are pushed before the skip, so each index still matches MergeFields; a skipped field
    // keeps null entries and reads back as Kept.
    goneButtons_.push_back(nullptr);
    bothButtons_.push_back(nullptr);
    // A field empty in both persons gets no row and the grid row is not advanced.
    if (a.empty() && b.empty()) continue;
    grid->addWidget(new QLabel(ToQ(f.label), fields), row, 0, Qt::AlignTop);
    const auto choice = [&](const std::string& text, const char* side, int column) {
      // An empty value shows "(leer)". Object names are the field name plus "1" for kept and "2"
      // for gone.
      auto* radio = new QRadioButton(text.empty() ? ToQ("(leer)") : ToQ(text), fields);
      radio->setObjectName(QString::fromLatin1(f.name) + QString::fromLatin1(side));
      grid->addWidget(radio, row, column, Qt::AlignTop);
      return radio;
    };
    QRadioButton* keep = choice(a, "1", 1);
    QRadioButton* take = choice(b, "2", 2);
    // One group per row makes the row's buttons exclusive; the group belongs to the fields widget.
    auto* group = new QButtonGroup(fields);
    group->addButton(keep);
    group->addButton(take);
    QRadioButton* both = nullptr;
    if (f.join) {
      both = new QRadioButton(ToQ("beide behalten"), fields);
      both->setObjectName(QString::fromLatin1(f.name) + QStringLiteral("Beide"));
      grid->addWidget(both, row, 3, Qt::AlignTop);
      group->addButton(both);
    }
    switch (defaults[i]) {
      case TMergeChoice::Kept: keep->setChecked(true); break;
      case TMergeChoice::Gone: take->setChecked(true); break;
      // A Both default on a field without a both button falls back to the kept value.
      case TMergeChoice::Both: (both ? both : keep)->setChecked(true); break;
    }
    // The kept button is not stored; Choices treats "neither gone nor both" as Kept.
    goneButtons_.back() = take;
    bothButtons_.back() = both;
    ++row;
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  // Stretch on the row after the last one keeps the rows at the top.
  grid->setRowStretch(row, 1);
  auto* scroll = Named(new QScrollArea(this), "Felder");
  scroll->setWidget(fields);
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* merge = Button(this, "ZusammenfuehrenBtn", "&Zusammenführen");
  merge->setDefault(true);
  auto* cancel = Button(this, "AbbrechenBtn", "&Abbrechen");
  buttons->addWidget(merge);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(merge, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(900, 640);
}

// Say there are three fields and the second was skipped. With the gone button of the third checked
// and the first on kept, the result is Kept, Kept, Gone.
TMergeChoices TZusammenfuehrenDlg::Choices() const {
  TMergeChoices choices;
  for (std::size_t i = 0; i < goneButtons_.size(); ++i) {
    if (goneButtons_[i] && goneButtons_[i]->isChecked()) choices.push_back(TMergeChoice::Gone);
    else if (bothButtons_[i] && bothButtons_[i]->isChecked()) choices.push_back(TMergeChoice::Both);
    else choices.push_back(TMergeChoice::Kept);
  }
  return choices;
}
