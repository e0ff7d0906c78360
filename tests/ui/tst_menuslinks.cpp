/*
 * Drives the main window through MainWindowFixture to check that each menu command and promotional
 * label opens exactly one page, recorded in f.pages.opened, and that the menu bar shows only its
 * intended commands and carries no shortcuts. Data-driven tests pair a _data function that adds
 * rows with a test that fetches the same columns by name, so the names and types must match on
 * both sides. The About window tests open it through mnuAbout and inspect it inside withModal's
 * second callback while it is up. Afterwards they check that the main window's panel, lists and
 * name box are unchanged and the dialog is gone. Every test builds its own fixture, so no state
 * carries between rows.
 */
#include "MainWindowTesting.h"
#include "ui/Look.h"

#include "ui/WebLinks.h"
#include "ui/frmAbout.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

// Menus, promotional links and the About window.
class TestMenusAndLinks : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test function; every fixture built later depends on what it sets
    // up.
    void initTestCase() { gui::initialise(); }
    void menuCommandsOpenTheirPages_data();
    void menuCommandsOpenTheirPages();
    void labelsOpenTheirPages_data();
    void labelsOpenTheirPages();
    void menuBarShowsOnlyItsCommands();
    void hiddenCommandsStillWork();
    void exitAndCloseBoxUnloadOnce_data();
    void exitAndCloseBoxUnloadOnce();
    void onlyThePromotionInFrontTakesTheFocus();
    void aboutWindowIsModalAndLeavesTheStateAlone();
    void aboutWindowCloses_data();
    void aboutWindowCloses();
    void aboutLinksOpenTheirPagesAndStayOpen();
    void aboutWindowOpensFreshEachTime();
};

namespace {
// Joins a site root and a path with no separator added, so each path passed here starts with '/';
// a root "S" and "/donate.html" give "S/donate.html".
QString page(const QString& site, const char* path) { return site + QLatin1String(path); }
} // namespace

// Each row names a menu action by object name and the single address it must open; the row name is
// the menu caption.
void TestMenusAndLinks::menuCommandsOpenTheirPages_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");
    QTest::newRow("Online Help") << QStringLiteral("mnuOnline")
                                 << page(links::programSite(), "/cv-free-tamberlo-help.html");
    QTest::newRow("Visit Us Online") << QStringLiteral("mnuVisit") << links::makerSite();
    QTest::newRow("Check for Software Update")
        << QStringLiteral("mnuUpdate") << page(links::programSite(), "/download-cv-free-tamberlo.html");
    QTest::newRow("Donate") << QStringLiteral("mnuDonate") << page(links::helpSite(), "/donate.html");
}

void TestMenusAndLinks::menuCommandsOpenTheirPages()
{
    QFETCH(QString, command);
    QFETCH(QString, address);
    // A fresh fixture per row starts with pages.opened empty, so comparing with a one-element list
    // proves the command opened exactly one page, and the right one.
    MainWindowFixture f;
    TRIGGER(f.window, qPrintable(command));
    QCOMPARE(f.pages.opened, QList<QUrl>{QUrl(address)});
    // Opening a page must not move the panel stack off fraMain.
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
}

void TestMenusAndLinks::labelsOpenTheirPages_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("how");
    const QString home = links::makerSite();
    const QString cobrand = page(links::helpSite(), "/co-brand.html");
    const QString fullBrand = page(links::helpSite(), "/fully-branded.html");
    // Three ways of activating times three labels gives nine rows; addRow formats the row name
    // with the way used.
    for (const char* how : {"mouse", "keyboard", "screen reader"}) {
        QTest::addRow("Label14 by %s", how) << QStringLiteral("Label14") << home << QString::fromLatin1(how);
        QTest::addRow("lblCobrand by %s", how)
            << QStringLiteral("lblCobrand") << cobrand << QString::fromLatin1(how);
        QTest::addRow("lblFullBrand by %s", how)
            << QStringLiteral("lblFullBrand") << fullBrand << QString::fromLatin1(how);
    }
}

void TestMenusAndLinks::labelsOpenTheirPages()
{
    QFETCH(QString, label);
    QFETCH(QString, address);
    QFETCH(QString, how);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    auto* link = must<QLabel>(f.window, qPrintable(label));
    // The two promotions lie on top of each other; the one under test is brought to the front.
    if (label == QLatin1String("lblCobrand"))
        f.window.bringPromotionToFront(gui::frmMain::Promotion::CoBrand);
    else if (label == QLatin1String("lblFullBrand"))
        f.window.bringPromotionToFront(gui::frmMain::Promotion::FullBrand);
    if (how == QLatin1String("mouse")) {
        QTest::mouseClick(link, Qt::LeftButton);
    } else if (how == QLatin1String("keyboard")) {
        // The label must accept Tab focus so keyboard users can reach it; Space on the focused
        // label then has to open its page.
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Space);
    } else {
        // The label must expose an action interface, report the Link role and carry a non-empty
        // name, and its press action must open the same page as a click.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        QVERIFY(accessible && accessible->actionInterface());
        QCOMPARE(accessible->role(), QAccessible::Link);
        QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(f.pages.opened, QList<QUrl>{QUrl(address)});
}

void TestMenusAndLinks::menuBarShowsOnlyItsCommands()
{
    MainWindowFixture f;
    // Collects the captions of visible actions only, writing separators as "|", so hidden entries
    // drop out and the expected lists show where separators fall.
    auto visibleTexts = [](const QList<QAction*>& actions) {
        QStringList texts;
        for (QAction* action : actions) {
            if (action->isVisible())
                texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        }
        return texts;
    };
    const QList<QAction*> bar = f.window.menuBar()->actions();
    QCOMPARE(visibleTexts(bar),
             (QStringList{QStringLiteral("&File"), QStringLiteral("&Help"), QStringLiteral("&Donate")}));
    QCOMPARE(visibleTexts(must<QMenu>(f.window, "mnuFile")->actions()), QStringList{QStringLiteral("E&xit")});
    QCOMPARE(visibleTexts(must<QMenu>(f.window, "mnuHelp")->actions()),
             (QStringList{QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
                          QStringLiteral("|"), QStringLiteral("Check for Software &Update"),
                          QStringLiteral("|"), QStringLiteral("&About Software")}));
    // Donate sits on the bar as a plain action, not as a submenu.
    auto* donate = must<QAction>(f.window, "mnuDonate");
    QVERIFY(bar.contains(donate));
    QVERIFY(!donate->menu()); // a command on the bar itself
    // Make Money Online is on the bar but both hidden and disabled; mnuCalculate is hidden too.
    auto* makeMoney = must<QAction>(f.window, "mnuMakeMoney");
    QVERIFY(bar.contains(makeMoney));
    QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
    QVERIFY(!makeMoney->isVisible());
    QVERIFY(!makeMoney->isEnabled());
    QVERIFY(!must<QAction>(f.window, "mnuCalculate")->isVisible());
    // No action may carry a keyboard shortcut; a failure reports the offending action's object
    // name.
    for (QAction* action : f.window.findChildren<QAction*>())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
}

void TestMenusAndLinks::hiddenCommandsStillWork()
{
    MainWindowFixture f;
    must<QLineEdit>(f.window, "txtName")->setText(QStringLiteral("Ravi"));
    // Hidden commands cannot be chosen (Qt disables them too), but their handlers are wired.
    auto* calculate = must<QAction>(f.window, "mnuCalculate");
    QVERIFY(!calculate->isEnabled());
    // Emitting triggered directly skips the enabled check that QAction::trigger makes, so the
    // connected handler runs although the action is disabled.
    emit calculate->triggered(); // does what Proceed does
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraIntermediate"));
    // The first subject list holding 15 entries shows the handler did more than switch panels.
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_0")->count(), 15);

    auto* makeMoney = must<QAction>(f.window, "mnuMakeMoney");
    makeMoney->trigger(); // disabled: nothing
    QVERIFY(f.pages.opened.isEmpty());
    // Direct emission reaches the handler even though trigger did nothing, and it opens the fully
    // branded page.
    emit makeMoney->triggered();
    QCOMPARE(f.pages.opened, QList<QUrl>{QUrl(page(links::helpSite(), "/fully-branded.html"))});
}

void TestMenusAndLinks::exitAndCloseBoxUnloadOnce_data()
{
    // True fires mnuExit; false closes the window as its close box does.
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("close box") << false;
}

void TestMenusAndLinks::exitAndCloseBoxUnloadOnce()
{
    QFETCH(bool, byMenu);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    // Counts frmMain::unloaded emissions from this point on.
    QSignalSpy unloaded(&f.window, &gui::frmMain::unloaded);
    if (byMenu)
        TRIGGER(f.window, "mnuExit");
    else
        QVERIFY(f.window.close());
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!f.window.isVisible());
    // The window must not delete itself on close, because the fixture still owns it and the second
    // close below uses it.
    QVERIFY(!f.window.testAttribute(Qt::WA_DeleteOnClose));
    // A second close of the hidden window must not emit unloaded again, so the count stays at 1.
    f.window.close();
    QCOMPARE(unloaded.count(), 1);
}

void TestMenusAndLinks::onlyThePromotionInFrontTakesTheFocus()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    QLabel* cobrand = must<QLabel>(f.window, "lblCobrand");
    QLabel* fullBrand = must<QLabel>(f.window, "lblFullBrand");
    QCOMPARE(cobrand->objectName(), QStringLiteral("lblCobrand"));
    QCOMPARE(fullBrand->objectName(), QStringLiteral("lblFullBrand"));
    // Goes CoBrand, FullBrand, CoBrand so switching is checked in both directions.
    for (QLabel* front : {cobrand, fullBrand, cobrand}) {
        f.window.bringPromotionToFront(front == cobrand ? gui::frmMain::Promotion::CoBrand
                                                        : gui::frmMain::Promotion::FullBrand);
        QLabel* covered = front == cobrand ? fullBrand : cobrand;
        // Compares inFrontAt within fraFullBrand with the front label's name, so the label brought
        // forward is the one on top.
        QCOMPARE(inFrontAt(must<QWidget>(f.window, "fraFullBrand"), front), front->objectName());
        QCOMPARE(front->focusPolicy(), Qt::TabFocus);
        QCOMPARE(covered->focusPolicy(), Qt::NoFocus);
        // The covered one is out of sight for screen readers too.
        QVERIFY(front->isVisibleTo(&f.window));
        QVERIFY(!covered->isVisibleTo(&f.window));
        QVERIFY(!QAccessible::queryAccessibleInterface(front)->state().invisible);
        QVERIFY(QAccessible::queryAccessibleInterface(covered)->state().invisible);
    }
}

void TestMenusAndLinks::aboutWindowIsModalAndLeavesTheStateAlone()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    // Sets up state the dialog must leave alone: a name, option 2, and Proceed, which puts
    // fraIntermediate in front.
    must<QLineEdit>(f.window, "txtName")->setText(QStringLiteral("Ravi"));
    must<QComboBox>(f.window, "cboOptions")->setCurrentIndex(2);
    must<QPushButton>(f.window, "cmdProceed")->click();

    // Results are collected in the callback and checked after withModal returns, because a failing
    // QCOMPARE inside the lambda would return only from the lambda.
    bool isAbout = false;
    bool modal = false;
    QString title;
    QString focus;
    Qt::WindowFlags flags;
    QSize minimum, maximum;
    withModal([&] { TRIGGER(f.window, "mnuAbout"); },
              [&](QWidget* window) {
                  isAbout = qobject_cast<gui::frmAbout*>(window) != nullptr;
                  modal = window->isModal() && window->windowModality() == Qt::ApplicationModal;
                  title = window->windowTitle();
                  focus = focusName();
                  flags = window->windowFlags();
                  minimum = window->minimumSize();
                  maximum = window->maximumSize();
                  // Keys meant for the main window do not reach it.
                  QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
              });
    QVERIFY(isAbout);
    QVERIFY(modal);
    QCOMPARE(title, QStringLiteral("CV Tamberlo v1.0"));
    QCOMPARE(focus, QStringLiteral("cmdOK"));
    // With no minimise or maximise button and equal minimum and maximum sizes, the dialog stays
    // fixed at 375 by 233.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(minimum, QSize(375, 233));
    QCOMPARE(maximum, QSize(375, 233));

    // After the dialog closes, the panel, the 59 entries of cboSubjects_1 and the name are as
    // Proceed left them.
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraIntermediate"));
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_1")->count(), 59);
    QCOMPARE(must<QLineEdit>(f.window, "txtName")->text(), QStringLiteral("Ravi"));
    QVERIFY(f.window.findChildren<gui::frmAbout*>().isEmpty()); // gone once closed
}

void TestMenusAndLinks::aboutWindowCloses_data()
{
    QTest::addColumn<int>("key"); // 0: the OK button clicked with the mouse
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("OK") << 0;
}

void TestMenusAndLinks::aboutWindowCloses()
{
    QFETCH(int, key);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    bool closed = false;
    withModal([&] { TRIGGER(f.window, "mnuAbout"); },
              [&](QWidget* window) {
                  // Keys go to whatever has focus in the dialog; on opening that is cmdOK, as the
                  // modal test checks.
                  if (key)
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                  else
                      QTest::mouseClick(must<QPushButton>(*window, "cmdOK"), Qt::LeftButton);
                  // Visibility is read inside the callback, right after the key or the click.
                  closed = !window->isVisible();
              });
    QVERIFY(closed);
    // Closing the About window must open no page.
    QVERIFY(f.pages.opened.isEmpty());
}

void TestMenusAndLinks::aboutLinksOpenTheirPagesAndStayOpen()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    bool stayedOpen = false;
    QString homeCaption;
    withModal([&] { TRIGGER(f.window, "mnuAbout"); },
              [&](QWidget* window) {
                  auto* home = must<QLabel>(*window, "lblHomePage");
                  homeCaption = home->text();
                  // Both labels are clicked while the dialog is up; neither may close it or stop
                  // it being the active modal widget.
                  QTest::mouseClick(home, Qt::LeftButton);
                  QTest::mouseClick(must<QLabel>(*window, "lblCobrand"), Qt::LeftButton);
                  stayedOpen = window->isVisible() && QApplication::activeModalWidget() == window;
              });
    QVERIFY(stayedOpen);
    // The home label's caption ends with the same address that clicking it opens.
    QCOMPARE(homeCaption, QStringLiteral("Click here to visit ") + links::makerSite());
    // The About window's "more details" is about full branding, not co-branding.
    QCOMPARE(f.pages.opened,
             (QList<QUrl>{QUrl(links::makerSite()), QUrl(page(links::helpSite(), "/fully-branded.html"))}));
}

void TestMenusAndLinks::aboutWindowOpensFreshEachTime()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    QStringList focusOnOpening;
    // Two rounds on one fixture: Tab moves focus off cmdOK before each close, so finding cmdOK
    // focused again in round two shows focus is set afresh on every opening.
    for (int round = 0; round < 2; ++round) {
        withModal([&] { TRIGGER(f.window, "mnuAbout"); },
                  [&](QWidget* window) {
                      focusOnOpening << focusName();
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // leave it elsewhere
                      window->close();
                  });
    }
    QCOMPARE(focusOnOpening, (QStringList{QStringLiteral("cmdOK"), QStringLiteral("cmdOK")}));
}

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMenusAndLinks)
#include "tst_menuslinks.moc"
