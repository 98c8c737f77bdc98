// The desk of the family window tests: the main window with seven persons
// (Hans and Anna married, Hans's daughter Lena without a mother, Otto,
// Klara, Rita, Alex), dialogs answered by clicks as a user would, and the
// helpers that open views, click their tabs and menus and read the tables.
#pragma once

#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <map>

#include "core/Project.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/SaveUndo.h"
#include "db/Schema.h"
#include "tests/ui/support/Children.h"
#include "tests/ui/support/DeskTestFixture.h"
#include "tests/ui/support/UiTestSupport.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/person/KindZuElternView.h"
#include "ui/person/KinderZuordnenDlg.h"
#include "ui/person/PersonStdView.h"
#include "ui/person/PersonWaehlenDlg.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/RControls.h"

namespace uitest {

// The persons of every test, in this order (so with these ids).
enum : int { hans = 1, anna = 2, lena = 3, otto = 4, klara = 5, rita = 6, alex = 7 };

inline int Insert(const std::string& vorname, const std::string& nachname, int sex, int vater = 0,
                  const std::string& famname = "") {
  TPersonDetail p;
  p.Vorname = vorname;
  p.Nachname = nachname;
  p.Famname = famname;
  p.Geschlecht = sex;
  p.Vater = vater;
  AhnenDB->insert(p);
  return p.Id;
}

// Every row of the person, marriage and link tables, each value quoted with
// its type as SQLite holds it.
inline QString Tables() {
  std::string out;
  for (TableId id : {TableId::Person, TableId::Ehe, TableId::Link, TableId::Media, TableId::Divers}) {
    std::string columns;
    for (const TFieldDef& f : TableDef(id).fields)
      columns += (columns.empty() ? "" : " || '|' || ") + std::string("quote(\"") + f.name + "\")";
    TStatement st(AhnenDB->Connection(), "SELECT " + columns + " FROM " + TableName(id) + " ORDER BY rowid");
    while (st.Step()) out += st.Text(0) + "\n";
  }
  return QString::fromStdString(out);
}

inline QStringList Entries(QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// Answers the dialogs of the commands as a user would, by clicking: the
// other parent of a new child ("&Ja" or "&Nein"), the children of a new
// partner (all of them), and the person picked by typing into the quick
// search and clicking its first hit.
struct TAnswers {
  bool otherParent = true;
  QString search;
  QString field;  // typed into the field box ("V": Vorname); empty: Nachname
  int dialogs = 0;
  QStringList texts;

  int operator()(QDialog& d) {
    ++dialogs;
    d.show();
    if (!QTest::qWaitForWindowExposed(&d)) return QDialog::Rejected;
    if (auto* label = d.findChild<QLabel*>(QStringLiteral("InfoLabel"))) texts << label->text();
    if (qobject_cast<TKindZuElternView*>(&d)) {
      ClickOn(Child<QPushButton>(&d, otherParent ? "JaBtn" : "NeinBtn"));
    } else if (qobject_cast<TKinderZuordnenDlg*>(&d)) {
      ClickOn(Child<QPushButton>(&d, "AlleRechtsBtn"));
      ClickOn(Child<QPushButton>(&d, "OkBtn"));
    } else if (auto* pick = qobject_cast<TPersonWaehlenDlg*>(&d)) {
      ClickOn(pick->Suchtext);
      TypeIntoFocus(search);
      if (!field.isEmpty()) {
        KeyIntoFocus(Qt::Key_Tab);
        TypeIntoFocus(field);
      }
      if (pick->PersonListBox->count() == 0) return QDialog::Rejected;
      ClickOn(pick->PersonListBox->viewport(), Qt::LeftButton,
              pick->PersonListBox->visualItemRect(pick->PersonListBox->item(0)).center());
      ClickOn(pick->OkBtn);
    }
    // As the window system does when a modal dialog goes: its window is
    // active again.
    d.hide();
    if (QWidget* back = d.parentWidget() ? d.parentWidget()->window() : nullptr) {
      back->activateWindow();
      if (!QTest::qWaitForWindowActive(back)) qWarning("the window is not active again");
    }
    return d.result();
  }
};

class TFamilyDeskFixture : protected TDeskFixture {
 protected:
  void StartDesk() {
    Init();
    desk_ = std::make_unique<TDeskView>();
    desk_->resize(1280, 1000);
    desk_->show();
    QVERIFY(QTest::qWaitForWindowActive(desk_.get()));
    project_ = Project();
    desk_->Startup({project_});
    env_->ReclaimPrompter();
    // Hans Muster and Anna Meier (by marriage Muster) are married; Hans's
    // daughter Lena has no mother yet.
    QCOMPARE(Insert("Hans", "Muster", sexMale), int(hans));
    QCOMPARE(Insert("Anna", "Meier", sexFemale, 0, "Muster"), int(anna));
    QCOMPARE(Insert("Lena", "Muster", sexFemale, hans), int(lena));
    QCOMPARE(Insert("Otto", "Muster", sexMale), int(otto));
    QCOMPARE(Insert("Klara", "Keller", sexFemale), int(klara));
    QCOMPARE(Insert("Rita", "Roth", sexFemale), int(rita));
    QCOMPARE(Insert("Alex", "Zorn", sexUnknown), int(alex));
    TEheRec rec;
    rec.Mann = hans;
    rec.Frau = anna;
    rec.Verheiratet = true;
    AhnenDB->insertMarriage(rec);
    // A change date of long ago, which a save stamps anew.
    AhnenDB->Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Geaendert\" = '1999.01.02'");
    SetDialogRunner(std::ref(answers_));
  }
  void StopDesk() {
    SetDialogRunner({});
    if (QApplication::activePopupWidget()) KeyIntoFocus(Qt::Key_Escape);
    env_->prompter.answers.assign(8, PromptAnswer::No);
    desk_->close();
    desk_.reset();
    Settle();
    answers_ = {};
    Cleanup();
  }

  TPersonStdView* Active() { return qobject_cast<TPersonStdView*>(desk_->Views()->ActiveView()); }

  TPersonStdView* Show(int id) {
    auto* view = qobject_cast<TPersonStdView*>(desk_->Views()->OpenView(vkPersonData, desk_.get(), id));
    if (!view) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) sub->showMaximized();
    QTest::qWait(20);
    return view;
  }

  static void Maximize(TPersonStdView* view) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) sub->showMaximized();
    QTest::qWait(20);
  }

  static void ClickTab(TPersonStdView* view, int page) {
    QTabBar* bar = Child<QTabWidget>(view, "PageControl")->tabBar();
    ClickOn(bar, Qt::LeftButton, bar->tabRect(page).center());
  }

  static QStringList RelationLists(TPersonStdView* view) {
    QStringList all;
    for (const char* name : {"vater", "mutter", "kinder", "ehen"}) all << Entries(Child<QListWidget>(view, name));
    return all;
  }

  // A right click at the point of the widget; the menu that opened.
  QMenu* OpenMenu(QWidget* w, QPoint at) {
    QWidget* top = w->window();
    ClickAt(top, w->mapTo(top, at), Qt::RightButton);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  // Clicks the item of the open menu; false when it is not offered.
  [[nodiscard]] static bool Choose(QMenu* menu, QAction* item) {
    if (!menu->isVisible() || !menu->actions().contains(item) || !item->isVisible() || !item->isEnabled()) return false;
    ClickAt(menu, menu->actionGeometry(item).center());
    return true;
  }

  // The label of a control: a right click there reaches the view's menu.
  static QLabel* LabelOf(QWidget* control) {
    for (QLabel* l : control->window()->findChildren<QLabel*>())
      if (l->buddy() == control) return l;
    return nullptr;
  }

  // "Table:condition" with "new" for the id holds for exactly one row.
  static bool Linked(const QString& link, int id) {
    const QStringList parts = link.split(':');
    QString where = parts.value(1);
    where.replace("new", QString::number(id));
    const TableId table = parts.value(0) == "Ehe" ? TableId::Ehe : TableId::Person;
    TStatement st(AhnenDB->Connection(), "SELECT count(*) FROM " + TableName(table) + " WHERE " + where.toStdString());
    st.Step();
    return st.Int(0) == 1;
  }

  std::unique_ptr<TDeskView> desk_;
  QString project_;
  TAnswers answers_;
};

}  // namespace uitest
