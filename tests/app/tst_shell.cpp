/*
 * Tests how app::Shell starts, brings itself forward and ends, using fakes for message boxes, web
 * pages, settings, clock, random draws and the single-instance lock. Each test builds a fresh
 * Fixture, calls start with a chosen lock result, then checks what the fakes recorded and which
 * top-level widgets are visible. The cases cover a refused second copy, a later copy calling the
 * running one, the update prompt coming before any window, the random choice of brand label, and
 * the hand-over from the main window to the refer-a-friend window. They also cover the program's
 * end signal, the settings name and the window-system choice. cleanup closes every top-level
 * window after each test, so windows left over from one case are not counted in the next.
 */
#include "app/Application.h"
#include "app/SettingsCodec.h"
#include "app/UpdateReminder.h"
#include "app/frmReferFriend.h"
#include "ui/Look.h"
#include "ui/WebLinks.h"
#include "ui/frmMain.h"

#include "FakeClock.h"
#include "FakeInstanceLock.h"
#include "FakeMessageBoxes.h"
#include "FakeRandomDraw.h"
#include "FakeWebPages.h"
#include "MemorySettingsStore.h"
#include "SystemTesting.h"
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>

using app::Shell;
using Lock = platform::InstanceLock::Result;

// Registers the lock result enum with Qt's meta-type system, so QTest::addColumn<Lock> and QFETCH
// can hold it in data rows.
Q_DECLARE_METATYPE(Lock)

namespace {

// The key under which MemorySettingsStore keeps the reminder date: section, a slash, then the
// encoded key name, matching how that store joins the two.
const QString DurationEntry = QStringLiteral("Settings/") + app::EncodeSetting(QStringLiteral("Duration"));

// Members are built in the order they are declared and shell comes last, so the fakes it receives
// are already constructed and outlive it.
struct Fixture {
    FakeMessageBoxes boxes;
    FakeWebPages pages;
    MemorySettingsStore store;
    FakeClock clock{QDate(2026, 6, 15)};
    FakeRandomDraw random;
    FakeInstanceLock lock;
    Shell shell{{boxes, pages, store, clock, random}};

    // The lock result is fixed by the caller; the fake lock itself is passed only so the shell can
    // register to answer, or call the running copy.
    Shell::Start start(Lock locked) { return shell.start(lock, locked); }
};

// Only shown windows count: a closed window can still be listed among the top-level widgets until
// it is deleted.
QList<QWidget*> visibleWindows()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w;
    return out;
}

// Whether label is drawn over the other label of its panel.
bool inFront(QLabel* label, QLabel* other)
{
    const QObjectList siblings = label->parentWidget()->children();
    // Qt draws later children over earlier siblings, and raising a widget moves it to the end of
    // its parent's children. A higher index therefore means in front; both labels must share this
    // parent.
    return siblings.indexOf(label) > siblings.indexOf(other);
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gui::initialise(); }
    void cleanup();
    void secondCopyIsRefusedAndTouchesNothing();
    void startsUnlessAnotherCopyHoldsTheLock_data();
    void startsUnlessAnotherCopyHoldsTheLock();
    void laterCopyBringsTheWindowInUseForward_data();
    void laterCopyBringsTheWindowInUseForward();
    void reminderAsksBeforeAnyWindow();
    void coBrandDrawPicksTheLabel_data();
    void coBrandDrawPicksTheLabel();
    void closingMainWindowHandsOverToReferFriend_data();
    void closingMainWindowHandsOverToReferFriend();
    void settingsApplicationNameIsTheExecutable();
    void waylandDesktopsGoThroughXWayland_data();
    void waylandDesktopsGoThroughXWayland();
};

void TestShell::cleanup()
{
    // Runs after every test function and every data row, so each later visibleWindows() check
    // starts with no windows shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
}

void TestShell::secondCopyIsRefusedAndTouchesNothing()
{
    Fixture f;
    // The value -1 remains if no box is ever shown, so the later comparison with 0 also proves
    // that the message appeared.
    int callsAtMessage = -1;
    // Records how many calls had been made to the running copy at the moment the box is shown.
    f.boxes.onShow = [&](const FakeMessageBoxes::Shown&) { callsAtMessage = f.lock.callsMade; };
    QCOMPARE(f.start(Lock::HeldByAnother), Shell::Start::Refused);

    // The running copy is called forward once the user has read the message, not over it.
    QCOMPARE(callsAtMessage, 0);
    QCOMPARE(f.lock.callsMade, 1);
    // A refused copy never registers to answer calls from later copies.
    QVERIFY(!f.lock.answering());

    QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("Application is already running")});
    QCOMPARE(f.boxes.shown.first().icon, platform::MessageBoxes::Icon::Information);
    QCOMPARE(f.boxes.shown.first().buttons, platform::MessageBoxes::Buttons::Ok);
    // No settings are read or written, so the refusal comes before the update reminder runs.
    QCOMPARE(f.store.reads, 0);
    QCOMPARE(f.store.writes, 0);
    QVERIFY(!f.shell.mainWindow());
    QVERIFY(visibleWindows().isEmpty());
    QVERIFY(f.pages.opened.isEmpty());
}

void TestShell::startsUnlessAnotherCopyHoldsTheLock_data()
{
    QTest::addColumn<Lock>("lock");
    QTest::newRow("acquired") << Lock::Acquired;
    // A lock that cannot be created at all still lets the program run; only a lock held by another
    // copy refuses.
    QTest::newRow("lock cannot be made") << Lock::Unavailable;
}

void TestShell::startsUnlessAnotherCopyHoldsTheLock()
{
    QFETCH(Lock, lock);
    Fixture f;
    QCOMPARE(f.start(lock), Shell::Start::Running);
    QVERIFY(f.boxes.shown.isEmpty());
    QVERIFY(f.shell.mainWindow());
    QVERIFY(f.shell.mainWindow()->isVisible());
    // The first start notes today.
    QCOMPARE(f.store.values.value(DurationEntry), app::EncodeSetting(QStringLiteral("6/15/2026")));
    // A copy that starts normally never calls another copy.
    QCOMPARE(f.lock.callsMade, 0);
    // Only the copy that holds the lock can be called by later ones.
    QCOMPARE(f.lock.answering(), lock == Lock::Acquired);
}

void TestShell::laterCopyBringsTheWindowInUseForward_data()
{
    QTest::addColumn<bool>("referFriend"); // the main window closed, the refer-a-friend window up
    QTest::newRow("main window, minimised") << false;
    QTest::newRow("refer-a-friend window, minimised") << true;
}

void TestShell::laterCopyBringsTheWindowInUseForward()
{
    QFETCH(bool, referFriend);
    Fixture f;
    QCOMPARE(f.start(Lock::Acquired), Shell::Start::Running);
    if (referFriend)
        f.shell.mainWindow()->close();
    // The cast gives both branches of the conditional the same QWidget* type.
    QWidget* window = referFriend ? static_cast<QWidget*>(f.shell.referFriendWindow()) : f.shell.mainWindow();
    QVERIFY(window && window->isVisible());
    window->showMinimized();
    QVERIFY(window->isMinimized());

    // Plays a later copy: call() runs the callback that the shell registered through answerCalls.
    // It returns false if none was registered.
    QVERIFY(f.lock.call());
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestShell::reminderAsksBeforeAnyWindow()
{
    Fixture f;
    // 1 May is 45 days before 15 June, well beyond the 14 days that pass without a prompt, so the
    // reminder must ask.
    f.store.values.insert(DurationEntry, app::EncodeSetting(QStringLiteral("5/1/2026")));
    f.boxes.queueAnswer(platform::MessageBoxes::Answer::Yes);
    // Starts with one null entry so that, if the prompt is never shown, the isEmpty check fails
    // rather than passing by default.
    QList<QWidget*> windowsAtPrompt{nullptr};
    f.boxes.onShow = [&](const FakeMessageBoxes::Shown&) {
        windowsAtPrompt = QApplication::topLevelWidgets();
    };

    QCOMPARE(f.start(Lock::Acquired), Shell::Start::Running);
    QCOMPARE(f.boxes.shown.size(), 1);
    QVERIFY2(windowsAtPrompt.isEmpty(), "a window existed when the update prompt was shown");
    QCOMPARE(f.pages.openedStrings(),
             QStringList{links::programSite() + QStringLiteral("/download-cv-free-tamberlo.html")});
    QVERIFY(f.shell.mainWindow() && f.shell.mainWindow()->isVisible());
}

void TestShell::coBrandDrawPicksTheLabel_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("fullBrandInFront");
    // Draws 1 to 6; an even draw puts the full-brand label in front, an odd one puts the co-brand
    // label in front.
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("%d", n) << n << (n % 2 == 0);
}

void TestShell::coBrandDrawPicksTheLabel()
{
    QFETCH(int, draw);
    QFETCH(bool, fullBrandInFront);

    Fixture f;
    f.random.queue(draw);
    QCOMPARE(f.start(Lock::Acquired), Shell::Start::Running);
    // Starting draws exactly once, over the range 1 to 6.
    QCOMPARE(f.random.draws, 1);
    QCOMPARE(f.random.ranges.first(), qMakePair(1, 6));
    QLabel* full = must<QLabel>(*f.shell.mainWindow(), "lblFullBrand");
    QLabel* cobrand = must<QLabel>(*f.shell.mainWindow(), "lblCobrand");
    // Both labels must share a parent for inFront's comparison of sibling order to mean anything.
    QCOMPARE(full->parentWidget(), cobrand->parentWidget());
    QCOMPARE(inFront(full, cobrand), fullBrandInFront);
    QCOMPARE(inFront(cobrand, full), !fullBrandInFront);
}

void TestShell::closingMainWindowHandsOverToReferFriend_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("close box, then Exit") << false << true;
    QTest::newRow("File > Exit, then Exit") << true << true;
    QTest::newRow("File > Exit, then close box") << true << false;
}

void TestShell::closingMainWindowHandsOverToReferFriend()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, byExitButton);

    Fixture f;
    f.random.queue(2); // the appeal of the refer-a-friend window
    QCOMPARE(f.start(Lock::Acquired), Shell::Start::Running);
    // A QPointer becomes null once the window is deleted, which lets the check below see the
    // window unloaded.
    QPointer<gui::frmMain> main = f.shell.mainWindow();
    // Closing the windows must not write settings; this count is compared at the end.
    const int writesAfterStart = f.store.writes;
    QVERIFY(!f.shell.referFriendWindow());

    if (byMenu) {
        auto* exit = main->findChild<QAction*>(QStringLiteral("mnuExit"));
        QVERIFY(exit);
        exit->trigger();
    } else {
        main->close();
    }
    QVERIFY(f.shell.referFriendWindow());
    QVERIFY(f.shell.referFriendWindow()->isVisible());
    // It takes the keyboard: the window the user typed in has just gone.
    QVERIFY(QTest::qWaitForWindowActive(f.shell.referFriendWindow()));
    // QTRY_VERIFY keeps processing events until the condition holds or it times out, because
    // deletion happens after the close returns.
    QTRY_VERIFY(main.isNull()); // unloaded once its close has finished
    QCOMPARE(visibleWindows(), QList<QWidget*>{f.shell.referFriendWindow()});

    // Closing the refer-a-friend window closes every window and ends the program with status 0.
    QSignalSpy ended(&f.shell, &Shell::ended);
    if (byExitButton) {
        auto* close = f.shell.referFriendWindow()->findChild<QAbstractButton*>(QStringLiteral("cmdClose"));
        QVERIFY(close);
        close->click();
    } else {
        f.shell.referFriendWindow()->close();
    }
    QCOMPARE(ended.size(), 1);
    // The first argument of the one emission is the exit status.
    QCOMPARE(ended.first().first().toInt(), 0);
    QVERIFY(visibleWindows().isEmpty());
    QCOMPARE(f.store.writes, writesAfterStart);
    QVERIFY(f.boxes.shown.isEmpty());
}

void TestShell::settingsApplicationNameIsTheExecutable()
{
    // The settings name follows the running executable, so under this test binary it is tst_shell.
    QCOMPARE(app::settingsApplicationName(), QStringLiteral("tst_shell"));
}

void TestShell::waylandDesktopsGoThroughXWayland_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<QByteArray>("windowSystem"); // empty: Qt chooses

    QTest::newRow("X11 desktop") << QStringList{QStringLiteral("DISPLAY=:0"),
                                                QStringLiteral("XDG_SESSION_TYPE=x11")}
                                 << QByteArray();
    QTest::newRow("Wayland desktop") << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0"),
                                                    QStringLiteral("DISPLAY=:0")}
                                     << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session named only")
        << QStringList{QStringLiteral("XDG_SESSION_TYPE=wayland")} << QByteArray("xcb;wayland");
    QTest::newRow("the user's choice wins")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("QT_QPA_PLATFORM=wayland")}
        << QByteArray("wayland");
    QTest::newRow("nothing at all") << QStringList() << QByteArray();
}

void TestShell::waylandDesktopsGoThroughXWayland()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, windowSystem);
    // environmentOf splits each entry at its first '=' into a name and a value.
    QCOMPARE(app::windowSystemFor(environmentOf(environment)), windowSystem);
}

// QTEST_MAIN creates a full QApplication, which these tests need because they show real windows.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
