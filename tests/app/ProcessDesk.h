// The desk the process tests run the real program on: a private X display with its own cookie
// (from tools/xdesk.py, shared with every whole-program test), a private home, settings and
// runtime folder, and the stand-in for the browser's launcher.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#if !defined(TAMBERLO_PROGRAM) || !defined(ACCESSIBLE_TEXTS) || !defined(TAMBERLO_XDESK) ||                  \
    !defined(TAMBERLO_STAND_INS)
#error "the program under test, the reader script, the X desk and the stand-ins must be named"
#endif

inline const QString Program = QStringLiteral(TAMBERLO_PROGRAM);
inline const QString WindowTitle = QStringLiteral("CV Tamberlo v1.0");
inline const QString BoxTitle = QStringLiteral("CV Tamberlo");
inline constexpr int WaitMs = 30'000;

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
    // With windowManager, openbox manages the display's windows.
    bool start(QString* error, bool windowManager = false)
    {
        if (!home.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        for (const char* sub : {"home", "config", "runtime", "outside"})
            QDir(home.path()).mkpath(QLatin1String(sub));
        QFile::setPermissions(path("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // The desk every whole-program test shares: an Xvfb display that takes only clients with
        // its own cookie. It prints what a client needs once the display answers, and keeps the
        // display until its standard input closes.
        QStringList deskArguments{QStringLiteral(TAMBERLO_XDESK)};
        if (windowManager)
            deskArguments << QStringLiteral("--wm");
        xdesk.start(QStringLiteral("/usr/bin/python3"), deskArguments);
        if (!xdesk.waitForStarted(10'000) ||
            !waitFor([&] { return xdesk.canReadLine() || xdesk.state() == QProcess::NotRunning; }) ||
            !xdesk.canReadLine()) {
            *error = QStringLiteral("the X desk did not start: ") +
                     QString::fromLocal8Bit(xdesk.readAllStandardError());
            return false;
        }

        env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER",
                                 "WAYLAND_DISPLAY", "BROWSER", "DEFAULT_BROWSER"})
            env.remove(QLatin1String(name));
        for (const QString& entry :
             QString::fromLocal8Bit(xdesk.readLine().trimmed()).split(QLatin1Char('\t')))
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        display = env.value(QStringLiteral("DISPLAY"));
        if (display.isEmpty() || env.value(QStringLiteral("XAUTHORITY")).isEmpty()) {
            *error = QStringLiteral("the X desk named no display and cookie");
            return false;
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        // The shared stand-in for the browser's launcher, which notes what it is handed.
        env.insert(QStringLiteral("PATH"),
                   QStringLiteral(TAMBERLO_STAND_INS) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("TAMBERLO_TEST_OPENED"), path("opened.txt"));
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
        if (foreignLock >= 0)
            ::close(foreignLock);
        if (plantedLock >= 0)
            ::close(plantedLock);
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
        // The desk goes once its standard input closes; a kill would leave its display behind.
        xdesk.closeWriteChannel();
        if (!xdesk.waitForFinished(15'000)) {
            xdesk.kill();
            xdesk.waitForFinished(5'000);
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
        // Started in a folder of the user's, where nothing may appear.
        copy->setWorkingDirectory(path("outside"));
        copy->start();
        copy->waitForStarted(WaitMs);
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

    // Gives the keyboard to a window (there is no window manager) and presses keys. Each step
    // returns once the X server has done it; the program then sees the events in that order.
    void keys(const QString& window, const QStringList& keys) const
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        for (const QString& key : keys)
            xdotool({QStringLiteral("key"), key});
    }

    // The main window of a copy once it shows, or an empty text.
    QString mainWindowOf(QProcess* copy) const
    {
        QString found;
        waitFor([&] {
            const QStringList ids = windows(WindowTitle, copy->processId());
            found = ids.isEmpty() ? QString() : ids.first();
            return !found.isEmpty() || copy->state() == QProcess::NotRunning;
        });
        return found;
    }

    // The user name Qt goes by when it makes a runtime folder of its own.
    static QString userName()
    {
        const passwd* user = ::getpwuid(::geteuid());
        return user ? QString::fromLocal8Bit(user->pw_name) : QString();
    }

    QTemporaryDir home;
    int foreignLock = -1; // another user's lock, held for the test
    int plantedLock = -1; // a lock of the user's own held by another process, held for the test
    QProcess xdesk;
    QProcess bus;
    QString display;
    QProcessEnvironment env;
    std::vector<std::unique_ptr<QProcess>> copies;
};

inline bool finished(QProcess* copy, int timeoutMs = WaitMs)
{
    return copy->state() == QProcess::NotRunning || copy->waitForFinished(timeoutMs);
}
