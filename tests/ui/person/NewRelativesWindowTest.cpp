// Relatives made and taken in the person data view without dragging, in
// the main window with its real views: buttons and the relation lists'
// context menu make a father, mother, child or partner and open it;
// declining it leaves the tables as they were; existing persons come
// through the quick search; the editing rules refuse in German; a drag
// resting on a view raises it, and its drop asks first.
#include <QtTest>

#include "tests/ui/person/FamilyDeskFixture.h"

using namespace uitest;

class NewRelativesWindowTest : public QObject, private TFamilyDeskFixture {
  Q_OBJECT

 private slots:
  void init() { StartDesk(); }
  void cleanup() { StopDesk(); }

  // Each button makes its relative with name, sex and link and opens it;
  // closed without saving it leaves every table as it was, and the view it
  // was made from shows that; saved, it stays.
  void newRelativeByItsButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("nachname");
    QTest::addColumn<QString>("famname");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("link");  // SQL: the row that links it (new = the new person's id)
    QTest::addColumn<bool>("save");
    const QString father = "Person:Id = 1 AND Vater = new", child = "Person:Id = new AND Vater = 1 AND Mutter = 2";
    const QString wife = "Ehe:Mann = 1 AND Frau = new";
    for (bool save : {false, true}) {
      const char* how = save ? ", gespeichert" : ", abgelehnt";
      QTest::addRow("Neuer Vater%s", how) << "NeuerVaterBtn" << int(ppElternKinder) << "Muster"
                                          << "" << int(sexMale) << father << save;
      QTest::addRow("Neue Mutter%s", how) << "NeueMutterBtn" << int(ppElternKinder) << ""
                                          << "Muster" << int(sexFemale) << "Person:Id = 1 AND Mutter = new" << save;
      QTest::addRow("Neues Kind%s", how) << "NeuesKindBtn" << int(ppElternKinder) << "Muster"
                                         << "" << int(sexUnknown) << child << save;
      QTest::addRow("Neuer Partner%s", how) << "NeuerPartnerBtn" << int(ppEhe) << ""
                                            << "Muster" << int(sexFemale) << wife << save;
    }
  }
  void newRelativeByItsButton() {
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, nachname);
    QFETCH(QString, famname);
    QFETCH(int, sex);
    QFETCH(QString, link);
    QFETCH(bool, save);
    const QString before = Tables();
    TPersonStdView* view = Show(hans);
    ClickTab(view, page);
    const QStringList lists = RelationLists(view);
    const int persons = AhnenDB->RecordCount(TableId::Person);
    ClickOn(Child<QPushButton>(view, button.toLatin1().constData()));
    QVERIFY2(env_->prompter.asked.empty(), qPrintable(env_->LastPrompt()));

    TPersonStdView* made = Active();
    QVERIFY(made && made != view);
    const int id = made->GetPersonId();
    QCOMPARE(id, persons + 1);
    QCOMPARE(Child<QComboBox>(made, "Nachname")->currentText(), nachname);
    QCOMPARE(Child<QComboBox>(made, "Famname")->currentText(), famname);
    QCOMPARE(Child<TRRadioButton>(made, "Mann")->isChecked(), sex == sexMale);
    QCOMPARE(Child<TRRadioButton>(made, "Frau")->isChecked(), sex == sexFemale);
    QVERIFY2(Linked(link, id), qPrintable(link));
    // The view it was made from shows it at once.
    QVERIFY(RelationLists(view) != lists);
    if (button == "NeuerPartnerBtn") QCOMPARE(AhnenDB->getPerson(lena)->Mutter, id);  // given in the dialog

    if (save) {
      ClickOn(Child<QWidget>(made, "Vorname"));
      TypeIntoFocus("Fritz");
      ClickOn(Child<QPushButton>(made, "SaveBtn"));
    }
    ClickOn(Child<QPushButton>(made, "CloseBtn"));
    Settle();
    QVERIFY2(env_->prompter.asked.empty(), qPrintable(env_->LastPrompt()));
    QVERIFY(!desk_->Views()->FindPersonView(id));
    if (save) {
      QCOMPARE(QString::fromStdString(AhnenDB->getPerson(id)->Vorname), QStringLiteral("Fritz"));
      QVERIFY(Linked(link, id));
      // Every list of the view it was made from names it by its new name.
      QVERIFY2(RelationLists(view).join('|').contains("Fritz"), qPrintable(RelationLists(view).join('|')));
      return;
    }
    QCOMPARE(Tables(), before);
    QCOMPARE(RelationLists(view), lists);
  }

  // A child's second parent who is no partner of the first: the two are
  // offered as a couple. "Ja" marries them without a date, and Hans's open
  // view lists the marriage at once; declined, the new mother takes the
  // marriage with her. "Nein" leaves them without one.
  void newMotherOfAFathersChildIsOfferedAsHisWife_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
  }
  void newMotherOfAFathersChildIsOfferedAsHisWife() {
    QFETCH(bool, yes);
    const QString before = Tables();
    TPersonStdView* hansView = Show(hans);
    ClickTab(hansView, ppEhe);
    QListWidget* ehen = Child<QListWidget>(hansView, "ehen");
    const QStringList marriages = Entries(ehen);
    TPersonStdView* view = Show(lena);
    ClickTab(view, ppElternKinder);
    env_->prompter.answers = {yes ? PromptAnswer::Yes : PromptAnswer::No};
    ClickOn(Child<QPushButton>(view, "NeueMutterBtn"));
    TPersonStdView* made = Active();
    QVERIFY(made && made != view);
    const int id = made->GetPersonId();
    QCOMPARE(env_->prompter.asked.size(), std::size_t{1});
    QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Confirmation);
    QCOMPARE(env_->LastPrompt(), QStringLiteral("Sollen \"Hans Muster (-) [1]\" und \"Muster (-) [8]\" als Paar "
                                                "eingetragen werden?"));
    const int marriage = AhnenDB->findMarriage(hans, id);
    QCOMPARE(marriage > 0, yes);
    if (yes) {
      const auto rec = AhnenDB->getMarriage(marriage);
      QCOMPARE(QString::fromStdString(rec->Heirat), QString::fromStdString(kNoDate));
      QVERIFY(rec->Verheiratet);
      QCOMPARE(Entries(ehen).size(), marriages.size() + 1);
    } else {
      QCOMPARE(Entries(ehen), marriages);
    }
    // Her own view lists him as her partner from the start.
    ClickTab(made, ppEhe);
    QCOMPARE(Entries(Child<QListWidget>(made, "ehen")).size(), yes ? 1 : 0);

    ClickOn(Child<QPushButton>(made, "CloseBtn"));
    Settle();
    QVERIFY(!AhnenDB->personExists(id));
    QCOMPARE(Tables(), before);
    QCOMPARE(Entries(ehen), marriages);
  }

  // Taken as a child by Rita, Hans's daughter has two parents who are no
  // couple: "Ja" marries Rita to Hans, and Rita's own view shows him.
  void childTakenByItsSecondParentOffersTheCouple() {
    TPersonStdView* view = Show(rita);
    ClickTab(view, ppElternKinder);
    answers_.search = "Len";
    answers_.field = "V";
    env_->prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    ClickOn(Child<QPushButton>(view, "KindWaehlenBtn"));
    QCOMPARE(AhnenDB->getPerson(lena)->Mutter, int(rita));
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QCOMPARE(env_->LastPrompt(),
             QStringLiteral("Sollen \"Hans Muster (-) [1]\" und \"Rita Roth (-) [6]\" als Paar eingetragen werden?"));
    QVERIFY(AhnenDB->findMarriage(hans, rita) > 0);
    ClickTab(view, ppEhe);
    const QStringList ehen = Entries(Child<QListWidget>(view, "ehen"));
    QCOMPARE(ehen.size(), 1);
    QVERIFY2(ehen.value(0).contains("Hans Muster"), qPrintable(ehen.join('|')));
    // Saving her view keeps the marriage as it is.
    ClickOn(Child<QPushButton>(view, "SaveBtn"));
    QVERIFY(AhnenDB->findMarriage(hans, rita) > 0);
  }

  // The lists' context menu offers the commands of its page; "Neues Kind..."
  // from the children's menu, "Nein" to the other parent.
  void newChildFromTheChildrensMenu() {
    TPersonStdView* view = Show(hans);
    ClickTab(view, ppElternKinder);
    QListWidget* kinder = Child<QListWidget>(view, "kinder");
    QMenu* menu = OpenMenu(kinder->viewport(), kinder->visualItemRect(kinder->item(0)).center());
    QVERIFY(menu);
    QVERIFY(!Child<QAction>(view, "NeuerPartnerItem")->isVisible());
    QVERIFY(Child<QAction>(view, "NeuerVaterItem")->isVisible());
    answers_.otherParent = false;
    QVERIFY(Choose(menu, Child<QAction>(view, "NeuesKindItem")));
    QCOMPARE(answers_.dialogs, 1);
    QCOMPARE(answers_.texts.value(0), QStringLiteral("Soll das neue Kind\nauch als Kind von folgendem Partner "
                                                     "zugewiesen werden?"));
    TPersonStdView* made = Active();
    QVERIFY(made && made != view);
    const auto child = AhnenDB->getPerson(made->GetPersonId());
    QCOMPARE(child->Vater, int(hans));
    QCOMPARE(child->Mutter, 0);
    QCOMPARE(Entries(kinder).size(), 2);
  }

  // A partner from the marriages page's menu.
  void newPartnerFromTheMarriagesMenu() {
    TPersonStdView* view = Show(anna);
    ClickTab(view, ppEhe);
    QListWidget* ehen = Child<QListWidget>(view, "ehen");
    QMenu* menu = OpenMenu(ehen->viewport(), QPoint(10, 5));
    QVERIFY(menu);
    QVERIFY(!Child<QAction>(view, "NeuesKindItem")->isVisible());
    QVERIFY(Choose(menu, Child<QAction>(view, "NeuerPartnerItem")));
    TPersonStdView* made = Active();
    QVERIFY(made && made != view);
    const int id = made->GetPersonId();
    // Anna's name by marriage becomes his surname.
    QCOMPARE(Child<QComboBox>(made, "Nachname")->currentText(), QStringLiteral("Muster"));
    QVERIFY(AhnenDB->findMarriage(id, anna) > 0);
    QCOMPARE(Entries(ehen).size(), 2);
  }

  // What the editing rules do not allow is refused with its German
  // warning; no person is made and no window opens.
  void refusedNewRelatives_data() {
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");
    QTest::newRow("zweiter Vater") << int(lena) << "NeuerVaterBtn" << int(ppElternKinder)
                                   << "\"Lena Muster (-) [3]\" ist bereits ein Vater zugewiesen!";
    QTest::newRow("Kind ohne Geschlecht") << int(alex) << "NeuesKindBtn" << int(ppElternKinder)
                                          << "Das Geschlecht des Elternteils \"Alex Zorn (-) [7]\" muss bekannt sein !";
    QTest::newRow("Partner ohne Geschlecht")
        << int(alex) << "NeuerPartnerBtn" << int(ppEhe) << "Das Geschlecht von (Ehe-)Partnern muss bekannt sein!";
  }
  void refusedNewRelatives() {
    QFETCH(int, person);
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, message);
    const QString before = Tables();
    TPersonStdView* view = Show(person);
    ClickTab(view, page);
    ClickOn(Child<QPushButton>(view, button.toLatin1().constData()));
    QCOMPARE(env_->LastPrompt(), message);
    QCOMPARE(env_->prompter.asked.back().kind, PromptKind::Warning);
    QCOMPARE(Tables(), before);
    QCOMPARE(OpenWindows(*desk_), 1);
  }

  // A view that offers no editing offers none of the commands either: the
  // buttons go, as the view's other editing buttons do.
  void readOnlyViewOffersNoneOfIt() {
    const QString before = Tables();
    TPersonStdView* view = Show(hans);
    view->SetReadOnly(true);
    ClickTab(view, ppElternKinder);
    for (const char* name :
         {"NeuerVaterBtn", "NeueMutterBtn", "NeuesKindBtn", "KindWaehlenBtn", "ElternteilWaehlenBtn"})
      QVERIFY2(!Child<QPushButton>(view, name)->isVisible(), name);
    QListWidget* kinder = Child<QListWidget>(view, "kinder");
    QMenu* menu = OpenMenu(kinder->viewport(), kinder->visualItemRect(kinder->item(0)).center());
    QVERIFY(menu);
    QVERIFY(!Choose(menu, Child<QAction>(view, "NeuesKindItem")));
    QVERIFY(!Child<QAction>(view, "UndoSaveItem")->isEnabled());
    KeyIntoFocus(Qt::Key_Escape);
    QCOMPARE(answers_.dialogs, 0);
    QCOMPARE(Tables(), before);
    QCOMPARE(OpenWindows(*desk_), 1);
  }

  // Existing persons picked by typing into the quick search: as a child
  // (with Anna as other parent), as a parent, as a partner; and the rules
  // refuse a descendant as a parent.
  void existingPersonsThroughTheQuickSearch_data() {
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("warning");  // its beginning; empty when none
    QTest::addColumn<QString>("link");
    // Lena's second parent, Rita, is no partner of her father: the two are
    // offered as a couple, and "Ja" marries them.
    QTest::addColumn<QString>("couple");  // the question after the assignment; empty when none
    QTest::newRow("Kind") << int(hans) << "KindWaehlenBtn" << int(ppElternKinder) << "Kel"
                          << ""
                          << ""
                          << "Person:Id = 5 AND Vater = 1 AND Mutter = 2"
                          << "";
    QTest::newRow("Vater") << int(hans) << "ElternteilWaehlenBtn" << int(ppElternKinder) << "Ott"
                           << "V"
                           << ""
                           << "Person:Id = 1 AND Vater = 4"
                           << "";
    QTest::newRow("Mutter") << int(lena) << "ElternteilWaehlenBtn" << int(ppElternKinder) << "Roth"
                            << ""
                            << ""
                            << "Person:Id = 3 AND Mutter = 6"
                            << "Sollen \"Hans Muster (-) [1]\" und \"Rita Roth (-) [6]\" als Paar eingetragen werden?";
    QTest::newRow("Partner") << int(hans) << "PartnerWaehlenBtn" << int(ppEhe) << "Roth"
                             << ""
                             << ""
                             << "Ehe:Mann = 1 AND Frau = 6"
                             << "";
    QTest::newRow("eigene Tochter als Mutter") << int(hans) << "ElternteilWaehlenBtn" << int(ppElternKinder) << "Len"
                                               << "V"
                                               << "Eine Person kann nicht ihr eigener Vorfahre sein."
                                               << "Person:Id = 1 AND Mutter = 0"
                                               << "";
  }
  void existingPersonsThroughTheQuickSearch() {
    QFETCH(int, person);
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, warning);
    QFETCH(QString, link);
    QFETCH(QString, couple);
    TPersonStdView* view = Show(person);
    ClickTab(view, page);
    answers_.search = typed;
    answers_.field = field;
    env_->prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    const int windows = OpenWindows(*desk_);
    ClickOn(Child<QPushButton>(view, button.toLatin1().constData()));
    QVERIFY(answers_.dialogs >= 1);
    if (warning.isEmpty()) {
      QCOMPARE(env_->prompter.asked.size(), std::size_t(couple.isEmpty() ? 1 : 2));
      QCOMPARE(env_->prompter.asked[0].kind, PromptKind::Confirmation);
      if (!couple.isEmpty()) {
        QCOMPARE(env_->LastPrompt(), couple);
        QCOMPARE(env_->prompter.asked[1].kind, PromptKind::Confirmation);
        QVERIFY(Linked("Ehe:Mann = 1 AND Frau = 6 AND Verheiratet = 1", 0));
      }
    } else {
      QVERIFY2(env_->LastPrompt().startsWith(warning), qPrintable(env_->LastPrompt()));
    }
    QVERIFY2(Linked(link, 0), qPrintable(link));
    QCOMPARE(OpenWindows(*desk_), windows);
  }

  // "Vorhandene Person als Partner..." lists, before anything is typed, the
  // persons changed last (all on one day here: the higher id first), and
  // only those Hans may marry: not himself, not his daughter Lena, no man,
  // nobody of unknown sex. Typed text finds only those as well.
  void partnerPickerOffersOnlyWhomTheRulesAllow() {
    TPersonStdView* view = Show(hans);
    ClickTab(view, ppEhe);
    QStringList first, typedMus, typedMei;
    SetDialogRunner([&](QDialog& d) {
      auto* pick = qobject_cast<TPersonWaehlenDlg*>(&d);
      if (!pick) return int(QDialog::Rejected);
      d.show();
      if (!QTest::qWaitForWindowExposed(&d)) return int(QDialog::Rejected);
      first = Entries(pick->PersonListBox);
      ClickOn(pick->Suchtext);
      TypeIntoFocus("Mus");
      typedMus = Entries(pick->PersonListBox);
      KeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
      TypeIntoFocus("Mei");
      typedMei = Entries(pick->PersonListBox);
      ClickOn(pick->AbbrechenBtn);
      d.hide();
      return d.result();
    });
    ClickOn(Child<QPushButton>(view, "PartnerWaehlenBtn"));
    QCOMPARE(first, (QStringList{"Rita Roth (-) [6]", "Klara Keller (-) [5]", "Anna Meier (-) [2]"}));
    QCOMPARE(typedMus, QStringList());
    QCOMPARE(typedMei, QStringList{"Anna Meier (-) [2]"});
    QVERIFY(env_->prompter.asked.empty());
  }

  // A drag of a person passing over a view on its way elsewhere leaves the
  // view where it is; resting there brings the view to the front after a
  // pause. Dropped there, the person is shown only after a "Ja".
  void aDragRestingOnAViewRaisesItAndItsDropAsksFirst() {
    TPersonStdView* hansView = Show(hans);
    TPersonStdView* annaView = Show(anna);
    for (TPersonStdView* v : {hansView, annaView}) qobject_cast<QMdiSubWindow*>(v->parentWidget())->showNormal();
    QCOMPARE(Active(), annaView);
    const std::unique_ptr<QMimeData> data = PersonMime({otto});
    const QPoint at = hansView->rect().center();
    const auto enter = [&] {
      QDragEnterEvent e(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(hansView, &e);
      QDragMoveEvent m(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(hansView, &m);
    };
    // Passing over: in and out again before the pause is over.
    enter();
    QTest::qWait(300);
    QCOMPARE(Active(), annaView);
    QDragLeaveEvent leave;
    QApplication::sendEvent(hansView, &leave);
    QTest::qWait(700);
    QCOMPARE(Active(), annaView);
    // Resting on it.
    enter();
    QTest::qWait(300);
    QCOMPARE(Active(), annaView);
    QTRY_COMPARE_WITH_TIMEOUT(Active(), hansView, 1500);

    // Each drop ends a drag of its own, which came in first.
    const auto drop = [&] {
      enter();
      QDropEvent e(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(hansView, &e);
      Settle();
    };
    env_->prompter.answers = {PromptAnswer::No};
    drop();
    QCOMPARE(env_->LastPrompt(), QStringLiteral("Soll dieses Fenster \"Otto Muster (-) [4]\" statt \"Hans Muster "
                                                "(-) [1]\" zeigen?"));
    QCOMPARE(hansView->GetPersonId(), int(hans));
    // "Nein" drops the person altogether: no view of Otto opens either.
    QVERIFY(!desk_->Views()->FindPersonView(otto));
    env_->prompter.answers = {PromptAnswer::Yes};
    drop();
    QCOMPARE(env_->prompter.asked.size(), std::size_t{2});
    QCOMPARE(hansView->GetPersonId(), int(otto));
  }

  // A father's caption longer than his one-line field in a narrow view:
  // no scroll bar hides half of it; the entry is shortened to the field
  // and its tooltip holds the whole text.
  void aLongParentCaptionFitsItsOneLineField() {
    AhnenDB->Connection().Exec("UPDATE " + TableName(TableId::Person) +
                               " SET \"Vorname\" = 'Hans Johann Georg Friedrich Wilhelm', \"Ort\" = "
                               "'Winterthur am Rhein bei Schaffhausen' WHERE \"Id\" = 1");
    TPersonStdView* view = Show(lena);
    auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    sub->showNormal();
    sub->resize(560, 620);
    ClickTab(view, ppElternKinder);
    Settle();
    auto* vater = Child<QListWidget>(view, "vater");
    QCOMPARE(vater->count(), 1);
    const QString caption = QString::fromStdString(AhnenDB->getPerson(hans)->listText());
    QCOMPARE(vater->item(0)->text(), caption);
    QVERIFY2(vater->fontMetrics().horizontalAdvance(caption) > vater->viewport()->width(), "the caption is short");
    QVERIFY(!vater->horizontalScrollBar()->isVisible());
    QVERIFY(vater->visualItemRect(vater->item(0)).width() <= vater->viewport()->width());
    QVERIFY(vater->visualItemRect(vater->item(0)).bottom() <= vater->viewport()->height());
    QCOMPARE(vater->item(0)->toolTip(), caption);
  }

  // The "&Person" menu runs the active view's commands, opened and chosen
  // by keys: a new father, mother, child (Anna as other parent) or partner
  // (Lena given to her). Where the view's page offers no such command, in
  // a read-only view and without a person view, the entry is disabled and
  // its key does nothing.
  void newRelativesThroughThePersonMenuByKeys_data() {
    QTest::addColumn<int>("page");  // -1: no person view open
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("link");  // empty: the entry is disabled
    QTest::newRow("Neuer Vater") << int(ppPerson) << false << int(Qt::Key_V) << "NeuerVaterPersonItem"
                                 << "Person:Id = 1 AND Vater = new";
    QTest::newRow("Neue Mutter") << int(ppElternKinder) << false << int(Qt::Key_M) << "NeueMutterPersonItem"
                                 << "Person:Id = 1 AND Mutter = new";
    QTest::newRow("Neues Kind") << int(ppDetails) << false << int(Qt::Key_K) << "NeuesKindPersonItem"
                                << "Person:Id = new AND Vater = 1 AND Mutter = 2";
    QTest::newRow("Neuer Partner") << int(ppEhe) << false << int(Qt::Key_P) << "NeuerPartnerPersonItem"
                                   << "Ehe:Mann = 1 AND Frau = new";
    QTest::newRow("Vater auf der Seite Ehe") << int(ppEhe) << false << int(Qt::Key_V) << "NeuerVaterPersonItem"
                                             << "";
    QTest::newRow("Partner auf der Seite Eltern-Kinder")
        << int(ppElternKinder) << false << int(Qt::Key_P) << "NeuerPartnerPersonItem"
        << "";
    QTest::newRow("Kind auf der Seite Multimedia") << int(ppMedia) << false << int(Qt::Key_K) << "NeuesKindPersonItem"
                                                   << "";
    QTest::newRow("schreibgeschützt") << int(ppPerson) << true << int(Qt::Key_V) << "NeuerVaterPersonItem"
                                      << "";
    QTest::newRow("ohne Personenfenster") << -1 << false << int(Qt::Key_V) << "NeuerVaterPersonItem"
                                          << "";
  }
  void newRelativesThroughThePersonMenuByKeys() {
    QFETCH(int, page);
    QFETCH(bool, readOnly);
    QFETCH(int, key);
    QFETCH(QString, item);
    QFETCH(QString, link);
    const QString before = Tables();
    TPersonStdView* view = page >= 0 ? Show(hans) : nullptr;
    if (view) {
      view->SetReadOnly(readOnly);
      ClickTab(view, page);
    }
    const int windows = OpenWindows(*desk_);
    KeyIntoFocus(Qt::Key_P, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("PersonMenu"));
    QCOMPARE(Enabled(*desk_, item), !link.isEmpty());
    KeyIntoFocus(Qt::Key(key));
    if (link.isEmpty()) {
      if (QApplication::activePopupWidget()) KeyIntoFocus(Qt::Key_Escape);
      QCOMPARE(OpenWindows(*desk_), windows);
      QCOMPARE(Tables(), before);
      QCOMPARE(answers_.dialogs, 0);
      QVERIFY(env_->prompter.asked.empty());
      return;
    }
    TPersonStdView* made = Active();
    QVERIFY(made && made != view);
    QVERIFY2(Linked(link, made->GetPersonId()), qPrintable(link));
    QCOMPARE(OpenWindows(*desk_), windows + 1);
    QVERIFY2(env_->prompter.asked.empty(), qPrintable(env_->LastPrompt()));
  }

  // A chain of new persons never saved: Ctrl+N, its new father, his new
  // child, his new wife who takes both children. The four views closed in
  // several orders by their buttons with "Nein" to saving, by closing the
  // database or by ending the program, leave every table as it was and the
  // ids free; one of them saved first stays alone, without links to those
  // declined.
  void chainOfNewPersonsLeavesNothing_data() {
    QTest::addColumn<QString>("order");  // letters of the views: n (Ctrl+N), v (father), k (child), f (wife)
    QTest::addColumn<QString>("saved");  // the letter of the one saved, or empty
    QTest::addColumn<QString>("way");    // "views", "database", "program"
    for (const char* order : {"nvkf", "fkvn", "vnfk", "kfnv"})
      for (const char* saved : {"", "n", "v", "k", "f"})
        QTest::addRow("%s, gespeichert: %s", order, *saved ? saved : "keine") << order << saved << "views";
    QTest::newRow("Datenbank geschlossen") << ""
                                           << ""
                                           << "database";
    QTest::newRow("Datenbank geschlossen, Vater gespeichert") << ""
                                                              << "v"
                                                              << "database";
    QTest::newRow("Programm beendet") << ""
                                      << ""
                                      << "program";
    QTest::newRow("Programm beendet, Frau gespeichert") << ""
                                                        << "f"
                                                        << "program";
  }
  void chainOfNewPersonsLeavesNothing() {
    QFETCH(QString, order);
    QFETCH(QString, saved);
    QFETCH(QString, way);
    const QString before = Tables();
    const int first = AhnenDB->RecordCount(TableId::Person) + 1;
    KeyIntoFocus(Qt::Key_N, Qt::ControlModifier);
    TPersonStdView* neu = Active();
    QVERIFY(neu);
    Maximize(neu);
    ClickTab(neu, ppElternKinder);
    ClickOn(Child<QPushButton>(neu, "NeuerVaterBtn"));
    TPersonStdView* vater = Active();
    QVERIFY(vater && vater != neu);
    Maximize(vater);
    ClickTab(vater, ppElternKinder);
    ClickOn(Child<QPushButton>(vater, "NeuesKindBtn"));
    TPersonStdView* kind = Active();
    QVERIFY(kind && kind != vater);
    QCOMPARE(Show(vater->GetPersonId()), vater);
    ClickTab(vater, ppEhe);
    ClickOn(Child<QPushButton>(vater, "NeuerPartnerBtn"));
    TPersonStdView* frau = Active();
    QVERIFY(frau && frau != vater);
    QCOMPARE(answers_.dialogs, 1);  // the children for her: both
    const std::map<QChar, TPersonStdView*> views = {{'n', neu}, {'v', vater}, {'k', kind}, {'f', frau}};
    const std::map<QChar, int> ids = {
        {'n', neu->GetPersonId()}, {'v', vater->GetPersonId()}, {'k', kind->GetPersonId()}, {'f', frau->GetPersonId()}};
    QCOMPARE(AhnenDB->getPerson(ids.at('n'))->Vater, ids.at('v'));
    QCOMPARE(AhnenDB->getPerson(ids.at('n'))->Mutter, ids.at('f'));
    QCOMPARE(AhnenDB->getPerson(ids.at('k'))->Mutter, ids.at('f'));
    QVERIFY(AhnenDB->findMarriage(ids.at('v'), ids.at('f')) > 0);

    // A first name in each: the one saved keeps it, the others are
    // declined with "Nein".
    for (const auto& [letter, view] : views) {
      QCOMPARE(Show(view->GetPersonId()), view);
      ClickTab(view, ppPerson);
      ClickOn(Child<QWidget>(view, "Vorname"));
      TypeIntoFocus(QStringLiteral("Name") + letter);
      if (saved == QString(letter)) ClickOn(Child<QPushButton>(view, "SaveBtn"));
    }
    env_->prompter.answers.assign(8, PromptAnswer::No);
    if (way == "views") {
      for (QChar letter : order) {
        TPersonStdView* view = views.at(letter);
        QCOMPARE(Show(view->GetPersonId()), view);
        ClickOn(Child<QPushButton>(view, "CloseBtn"));
        Settle();
      }
      QCOMPARE(OpenWindows(*desk_), 0);
    } else if (way == "database") {
      Action(desk_.get(), "SchliessenItem")->trigger();
      QVERIFY(!ProjectOpen());
    } else {
      desk_->close();
      Settle();
      QVERIFY(!ProjectOpen());
    }
    QCOMPARE(env_->prompter.asked.size(), std::size_t(saved.isEmpty() ? 4 : 3));
    if (!ProjectOpen()) OpenProject(project_.toStdString());

    if (!saved.isEmpty()) {
      const int kept = ids.at(saved[0]);
      const auto p = AhnenDB->getPerson(kept);
      QCOMPARE(QString::fromStdString(p->Vorname), QStringLiteral("Name") + saved);
      QCOMPARE(p->Vater, 0);
      QCOMPARE(p->Mutter, 0);
      AhnenDB->Connection().Exec("DELETE FROM " + TableName(TableId::Person) +
                                 " WHERE \"Id\" = " + std::to_string(kept));
    }
    QCOMPARE(Tables(), before);
    if (saved.isEmpty()) {
      TPerson next;
      AhnenDB->insert(next);
      QCOMPARE(next.Id, first);
    }
    if (way != "views") CloseProject();
  }
};

QTEST_MAIN(NewRelativesWindowTest)
#include "NewRelativesWindowTest.moc"
