// The real program as separate processes on their own X display: the single-instance rule,
// a crashed copy, many copies at once, and the way out.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <vector>

#if !defined(TAMBERLO_PROGRAM) || !defined(ACCESSIBLE_TEXTS)
#error "TAMBERLO_PROGRAM and ACCESSIBLE_TEXTS must name the program under test and the reader script"
#endif

namespace {

const QString Program = QStringLiteral(TAMBERLO_PROGRAM);
const QString WindowTitle = QStringLiteral("CV Tamberlo v1.0");
const QString BoxTitle = QStringLiteral("CV Tamberlo");
constexpr int WaitMs = 30'000;

// Polls until probe returns true or the time is up.
template <typename Probe>
bool waitFor(Probe probe, int timeoutMs = WaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!probe()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

// A private X display, a private home and settings location, and a stand-in for the browser.
class Desk {
public:
    bool start(QString* error)
    {
        if (!home.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        for (const char* sub : {"home", "config", "runtime", "bin"})
            QDir(home.path()).mkpath(QLatin1String(sub));
        QFile::setPermissions(path("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile opener(path("bin/xdg-open"));
        opener.open(QIODevice::WriteOnly);
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + path("opened.txt").toUtf8() + "'\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // Xvfb picks a free display itself and writes its number to standard output.
        xvfb.setProgram(QStringLiteral("Xvfb"));
        xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
        xvfb.start();
        if (!xvfb.waitForStarted(10'000) || !waitFor([&] { return xvfb.canReadLine(); }, 20'000)) {
            *error =
                QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(xvfb.readAllStandardError());
            return false;
        }
        display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine().trimmed());

        env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER",
                                 "WAYLAND_DISPLAY", "XAUTHORITY"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("PATH"),
                   path("bin") + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        return true;
    }

    // A private session bus, so that programs started afterwards show their windows to the
    // accessibility tree (the bus starts the accessibility service on demand).
    bool startBus()
    {
        bus.setProgram(QStringLiteral("dbus-daemon"));
        bus.setArguments(
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        bus.setProcessEnvironment(env);
        bus.start();
        if (!bus.waitForStarted(10'000) || !waitFor([&] { return bus.canReadLine(); }, 10'000))
            return false;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(bus.readLine().trimmed()));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.remove(QStringLiteral("NO_AT_BRIDGE"));
        return true;
    }

    // What a screen reader sees of a program's windows, or an empty list.
    QStringList accessibleTexts(qint64 pid) const
    {
        QProcess reader;
        reader.setProcessEnvironment(env);
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(ACCESSIBLE_TEXTS), QString::number(pid)});
        reader.waitForFinished(20'000);
        return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    ~Desk()
    {
        for (auto& copy : copies) {
            if (copy->state() != QProcess::NotRunning) {
                copy->kill();
                copy->waitForFinished(5'000);
            }
        }
        if (bus.state() != QProcess::NotRunning) {
            bus.terminate();
            bus.waitForFinished(5'000);
        }
        xvfb.terminate();
        if (!xvfb.waitForFinished(5'000)) {
            xvfb.kill();
            xvfb.waitForFinished(5'000);
        }
    }

    QString path(const char* sub) const { return home.filePath(QLatin1String(sub)); }
    QString settingsFile() const { return path("config") + QStringLiteral("/cv-tamberlo/cv-tamberlo.ini"); }

    QProcess* launch()
    {
        auto copy = std::make_unique<QProcess>();
        copy->setProgram(Program);
        copy->setProcessEnvironment(env);
        copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy->start();
        copies.push_back(std::move(copy));
        return copies.back().get();
    }

    // Runs xdotool on this display and returns its output lines.
    QStringList xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(15'000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The visible windows with exactly this title, of one process or of all.
    QStringList windows(const QString& title, qint64 pid = 0) const
    {
        QStringList args = {QStringLiteral("search"), QStringLiteral("--all"),
                            QStringLiteral("--onlyvisible")};
        if (pid)
            args << QStringLiteral("--pid") << QString::number(pid);
        args << QStringLiteral("--name") << (QLatin1Char('^') + title + QLatin1Char('$'));
        return xdotool(args);
    }

    // Gives the keyboard to a window (there is no window manager) and presses keys.
    void keys(const QString& window, const QStringList& keys) const
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        QTest::qWait(300);
        for (const QString& key : keys) {
            xdotool({QStringLiteral("key"), key});
            QTest::qWait(300);
        }
    }

    QTemporaryDir home;
    QProcess xvfb;
    QProcess bus;
    QString display;
    QProcessEnvironment env;
    std::vector<std::unique_ptr<QProcess>> copies;
};

// Every file under dir with its size, time and content, to tell whether anything was written.
QStringList snapshot(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        out << file + QLatin1Char(' ') + it.fileInfo().lastModified().toString(Qt::ISODateWithMs) +
                   QLatin1Char(' ') + QString::fromLatin1(f.readAll().toHex());
    }
    out.sort();
    return out;
}

bool finished(QProcess* copy, int timeoutMs = WaitMs)
{
    return copy->state() == QProcess::NotRunning || copy->waitForFinished(timeoutMs);
}

} // namespace

class TestProcess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondCopyIsRefused();
    void killedCopyDoesNotLockTheUserOut();
    void manyCopiesAtOnceLeaveOne();
    void exitPathEndsTheProgram();

private:
    // The main window of a copy once it shows, or an empty text.
    QString mainWindowOf(QProcess* copy) const
    {
        QString found;
        waitFor([&] {
            const QStringList ids = desk->windows(WindowTitle, copy->processId());
            found = ids.isEmpty() ? QString() : ids.first();
            return !found.isEmpty() || copy->state() == QProcess::NotRunning;
        });
        return found;
    }

    std::unique_ptr<Desk> desk;
};

void TestProcess::initTestCase()
{
    for (const char* tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    QVERIFY2(QFile::exists(Program), qPrintable(Program));
}

void TestProcess::init()
{
    desk = std::make_unique<Desk>();
    QString error;
    QVERIFY2(desk->start(&error), qPrintable(error));
}

void TestProcess::cleanup() { desk.reset(); }

void TestProcess::secondCopyIsRefused()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
        QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        QSKIP("dbus-daemon or python3-pyatspi is not installed");
    QVERIFY(desk->startBus());

    QProcess* first = desk->launch();
    const QString firstWindow = mainWindowOf(first);
    QVERIFY2(!firstWindow.isEmpty(), "the first copy shows no main window");
    const QStringList settingsBefore = snapshot(desk->path("config"));
    QVERIFY(QFile::exists(desk->settingsFile()));

    QProcess* second = desk->launch();
    QString box;
    QVERIFY(waitFor([&] {
        const QStringList ids = desk->windows(BoxTitle, second->processId());
        box = ids.isEmpty() ? QString() : ids.first();
        return !box.isEmpty() || second->state() == QProcess::NotRunning;
    }));
    QVERIFY2(!box.isEmpty(), "the second copy shows no message");
    QVERIFY(desk->windows(WindowTitle, second->processId()).isEmpty());

    // What the user is told, as a screen reader reads it: the text and a single OK button.
    QStringList texts;
    waitFor([&] {
        texts = desk->accessibleTexts(second->processId());
        return texts.contains(QStringLiteral("Application is already running"));
    });
    QVERIFY2(texts.contains(QStringLiteral("Application is already running")),
             qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(texts.contains(QStringLiteral("OK")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(!texts.contains(QStringLiteral("Cancel")) && !texts.contains(QStringLiteral("No")));

    desk->keys(box, {QStringLiteral("Return")});
    QVERIFY(finished(second));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QVERIFY(second->exitCode() != 0);

    // The first copy runs on as it was; the refused one touched no setting.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(desk->windows(WindowTitle, first->processId()), QStringList{firstWindow});
    QCOMPARE(snapshot(desk->path("config")), settingsBefore);
}

void TestProcess::killedCopyDoesNotLockTheUserOut()
{
    QProcess* first = desk->launch();
    QVERIFY(!mainWindowOf(first).isEmpty());
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    QVERIFY(finished(first));

    QProcess* next = desk->launch();
    QVERIFY2(!mainWindowOf(next).isEmpty(), "the next start shows no main window");
    QVERIFY(desk->windows(BoxTitle, next->processId()).isEmpty());
}

void TestProcess::manyCopiesAtOnceLeaveOne()
{
    constexpr int Copies = 20;
    QList<QProcess*> copies;
    for (int i = 0; i < Copies; ++i)
        copies << desk->launch();

    // Each copy ends up either with the main window or with the refusal.
    auto settled = [&] {
        int decided = 0;
        for (QProcess* copy : std::as_const(copies)) {
            if (!desk->windows(WindowTitle, copy->processId()).isEmpty() ||
                !desk->windows(BoxTitle, copy->processId()).isEmpty())
                ++decided;
        }
        return decided == Copies;
    };
    QVERIFY2(waitFor(settled, 50'000), "not every copy showed a window");
    for (QProcess* copy : std::as_const(copies))
        QCOMPARE(copy->state(), QProcess::Running);
    QCOMPARE(desk->windows(WindowTitle).size(), 1);
    QCOMPARE(desk->windows(BoxTitle).size(), Copies - 1);
}

void TestProcess::exitPathEndsTheProgram()
{
    QProcess* copy = desk->launch();
    const QString mainWindow = mainWindowOf(copy);
    QVERIFY(!mainWindow.isEmpty());
    const QStringList settingsBefore = snapshot(desk->path("config"));

    // File > Exit: the main window goes, the refer-a-friend window comes.
    desk->keys(mainWindow, {QStringLiteral("alt+f"), QStringLiteral("x")});
    QString referWindow;
    QVERIFY(waitFor([&] {
        const QStringList ids = desk->windows(WindowTitle, copy->processId());
        referWindow = ids.size() == 1 && ids.first() != mainWindow ? ids.first() : QString();
        return !referWindow.isEmpty();
    }));
    QCOMPARE(copy->state(), QProcess::Running);

    // Its Exit ends the process with status 0, and nothing was written on the way out.
    desk->keys(referWindow, {QStringLiteral("alt+x")});
    QVERIFY2(finished(copy), "the program did not end");
    QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy->exitCode(), 0);
    QCOMPARE(snapshot(desk->path("config")), settingsBefore);
    QVERIFY(!QFile::exists(desk->path("opened.txt")));
}

QTEST_GUILESS_MAIN(TestProcess)

#include "tst_process.moc"
