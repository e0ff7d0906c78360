// The real program as separate processes on their own X display: the single-instance rule,
// a crashed copy, and the way out. (Many copies at once: tst_manycopies.)
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ProcessDesk.h"
#include "SystemTesting.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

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

// Every entry under dir as lstat sees it (links not followed), with a checksum of each small regular
// file: anything written, replaced, renamed or touched shows. Folders count by their names.
QStringList stamps(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat seen = {};
        ::lstat(QFile::encodeName(path).constData(), &seen);
        QFile file(path);
        QByteArray sum;
        if (S_ISREG(seen.st_mode) && seen.st_size < (1 << 20) && file.open(QIODevice::ReadOnly))
            sum = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        out << (S_ISDIR(seen.st_mode) ? path + QStringLiteral(" folder")
                                      : QStringLiteral("%1 mode %2 inode %3 size %4 time %5.%6 %7")
                                            .arg(path)
                                            .arg(seen.st_mode, 0, 8)
                                            .arg(seen.st_ino)
                                            .arg(seen.st_size)
                                            .arg(seen.st_mtim.tv_sec)
                                            .arg(seen.st_mtim.tv_nsec)
                                            .arg(QString::fromLatin1(sum)));
    }
    out.sort();
    return out;
}

// A file's permission bits, as lstat() gives them.
mode_t modeOf(const QString& path)
{
    struct stat entry;
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode & 07777 : mode_t(-1);
}

} // namespace

class TestProcess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondCopyIsRefused_data();
    void secondCopyIsRefused();
    void killedCopyDoesNotLockTheUserOut();
    void exitPathEndsTheProgram();
    void referralPrintsNothingTyped_data();
    void referralPrintsNothingTyped();
    void whateverStandsInItsPathsTheProgramStarts_data();
    void whateverStandsInItsPathsTheProgramStarts();
    void withoutADisplayOneLineAndStatusOne_data();
    void withoutADisplayOneLineAndStatusOne();

private:
    QString mainWindowOf(QProcess* copy) const { return desk->mainWindowOf(copy); }

    std::unique_ptr<Desk> desk;
};

void TestProcess::initTestCase()
{
    for (const char* tool : {"Xvfb", "xdotool", "python3"}) {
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

void TestProcess::secondCopyIsRefused_data()
{
    // With a window manager, another program's window covers the running copy and has the
    // keyboard, and the manager decides whether a window may take it.
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("bare display") << false;
    QTest::newRow("openbox, running copy covered") << true;
}

void TestProcess::secondCopyIsRefused()
{
    QFETCH(bool, windowManager);
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
        QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        QSKIP("dbus-daemon or python3-pyatspi is not installed");
    if (windowManager && (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ||
                          QStandardPaths::findExecutable(QStringLiteral("xmessage")).isEmpty()))
        QSKIP("openbox or xmessage is not installed");
    if (windowManager) {
        desk = std::make_unique<Desk>();
        QString error;
        QVERIFY2(desk->start(&error, true), qPrintable(error));
    }
    QVERIFY(desk->startBus());

    QProcess* first = desk->launch();
    const QString firstWindow = mainWindowOf(first);
    QVERIFY2(!firstWindow.isEmpty(), "the first copy shows no main window");
    QProcess cover;
    if (windowManager) {
        cover.setProcessEnvironment(desk->env);
        cover.start(QStringLiteral("xmessage"),
                    {QStringLiteral("-geometry"), QStringLiteral("1600x1200+0+0"), QStringLiteral("-name"),
                     QStringLiteral("cover"), QStringLiteral("another program")});
        QVERIFY(waitFor([&] {
            const QStringList active =
                desk->xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
            return active == QStringList{QStringLiteral("cover")};
        }));
    }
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

    if (windowManager) {
        // As a user meets it: the manager gives the new message the keyboard, and OK is pressed.
        QVERIFY(
            waitFor([&] { return desk->xdotool({QStringLiteral("getwindowfocus")}) == QStringList{box}; }));
        desk->xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    } else {
        desk->keys(box, {QStringLiteral("Return")});
    }
    QVERIFY(finished(second));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QVERIFY(second->exitCode() != 0);

    // Once the message is read, the running copy's window comes forward with the keyboard.
    QStringList focused;
    QVERIFY2(waitFor([&] {
                 focused = desk->xdotool({QStringLiteral("getwindowfocus")});
                 return focused == QStringList{firstWindow};
             }),
             qPrintable(QStringLiteral("the keyboard is at %1, not at the running copy's window %2")
                            .arg(focused.join(QLatin1Char(' ')), firstWindow)));

    if (windowManager) {
        cover.kill();
        cover.waitForFinished(5'000);
    }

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

// How the desktop hands a page to the browser, set up before the start.
enum class Launcher {
    None,      // no xdg-open on the path and $BROWSER naming nothing: Qt itself complains
    Talkative, // an xdg-open that prints the address it was given, as a failing one does
};
Q_DECLARE_METATYPE(Launcher)

void TestProcess::referralPrintsNothingTyped_data()
{
    QTest::addColumn<Launcher>("launcher");
    QTest::newRow("no browser") << Launcher::None;
    QTest::newRow("launcher that prints the address") << Launcher::Talkative;
}

void TestProcess::referralPrintsNothingTyped()
{
    QFETCH(Launcher, launcher);

    QProcessEnvironment env = desk->env;
    const QString opened = desk->path("opened.txt");
    if (launcher == Launcher::None) {
        QVERIFY(QDir().mkpath(desk->path("nothing")));
        env.insert(QStringLiteral("PATH"), desk->path("nothing"));
        env.insert(QStringLiteral("BROWSER"), QStringLiteral("/nonexistent"));
    } else {
        env.insert(QStringLiteral("TAMBERLO_TEST_OPENER_FAILS"), QStringLiteral("1"));
    }

    auto copy = std::make_unique<QProcess>();
    QProcess* program = copy.get();
    desk->copies.push_back(std::move(copy));
    program->setProcessEnvironment(env);
    program->start(Program, {});
    QVERIFY(program->waitForStarted(WaitMs));
    QByteArray printed;
    auto read = [&] { printed += program->readAllStandardOutput() + program->readAllStandardError(); };

    const QString mainWindow = mainWindowOf(program);
    QVERIFY(!mainWindow.isEmpty());
    desk->keys(mainWindow, {QStringLiteral("alt+f"), QStringLiteral("x")});
    QString referWindow;
    QVERIFY(waitFor([&] {
        const QStringList ids = desk->windows(WindowTitle, program->processId());
        referWindow = ids.size() == 1 && ids.first() != mainWindow ? ids.first() : QString();
        return !referWindow.isEmpty();
    }));

    // The boxes in their tab order, from the first, which has the focus.
    const QStringList typed = {QStringLiteral("Zorbulax Yan"), QStringLiteral("zorb@mail.example"),
                               QStringLiteral("Quintavia"), QStringLiteral("quin@mail.example"),
                               QStringLiteral("Whiskery secretive plan")};
    desk->keys(referWindow, {});
    for (const QString& text : typed) {
        desk->xdotool({QStringLiteral("type"), text});
        desk->xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    }
    desk->xdotool({QStringLiteral("key"), QStringLiteral("alt+n")});

    // The referral went out: the launcher noted it, or the program noted that no browser took it.
    QVERIFY2(waitFor([&] {
                 read();
                 return launcher == Launcher::None ? printed.contains("could not open a page")
                                                   : QFile::exists(opened);
             }),
             printed.constData());
    if (launcher == Launcher::Talkative) {
        QFile note(opened);
        QVERIFY(note.open(QIODevice::ReadOnly));
        QVERIFY(note.readAll().contains("Whiskery%20secretive"));
    }
    QVERIFY(desk->windows(BoxTitle, program->processId()).isEmpty()); // no complaint about a value

    desk->keys(referWindow, {QStringLiteral("alt+x")});
    QVERIFY2(finished(program), "the program did not end");
    QCOMPARE(program->exitCode(), 0);
    read();
    for (const char* part : {"Zorbulax", "Yan", "zorb", "Quintavia", "quin", "Whiskery", "secretive"})
        QVERIFY2(!printed.contains(part), printed.constData());
}

// What a hostile or careless desktop can leave where the program keeps its files, set up before
// the start: the settings file in config/cv-tamberlo, the lock in the runtime folder.
struct Hazard {
    std::function<bool(Desk&)> setup; // false when it could not be set up
    bool needsRoot = false;           // files of another user's
    bool needsOrdinaryUser = false;   // permissions, which root does not obey
};

Q_DECLARE_METATYPE(Hazard)

void TestProcess::whateverStandsInItsPathsTheProgramStarts_data()
{
    QTest::addColumn<Hazard>("hazard");
    QTest::addColumn<QStringList>("settingsFolder"); // what config/cv-tamberlo holds afterwards

    const QString settingsFile = QStringLiteral("cv-tamberlo.ini file");
    auto settings = [](Desk& d) { return d.settingsFile(); };
    auto lockPath = [](Desk& d) { return d.path("runtime") + QStringLiteral("/cv-tamberlo.lock"); };
    // The user's notes made writable by anybody and hard-linked at a lock path by someone who holds
    // them locked there, hoping to keep the user out or to have the program change their mode.
    auto notesLockedAt = [](Desk& d, const QString& at) {
        const QByteArray notes = QFile::encodeName(d.path("outside/notes.txt"));
        if (::chmod(notes.constData(), 0666) != 0 ||
            ::link(notes.constData(), QFile::encodeName(at).constData()) != 0)
            return false;
        d.plantedLock = ::open(QFile::encodeName(at).constData(), O_RDONLY | O_CLOEXEC);
        return d.plantedLock >= 0 && ::flock(d.plantedLock, LOCK_EX | LOCK_NB) == 0;
    };
    auto writeFile = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };

    // Whatever is not the program's own stays exactly as it was: no renames, no writes.
    QTest::newRow("FIFO as the settings file")
        << Hazard{[=](Desk& d) { return ::mkfifo(QFile::encodeName(settings(d)), 0600) == 0; }}
        << QStringList{QStringLiteral("cv-tamberlo.ini other")};
    QTest::newRow("settings file linked to the user's notes")
        << Hazard{[=](Desk& d) { return QFile::link(d.path("outside/notes.txt"), settings(d)); }}
        << QStringList{QStringLiteral("cv-tamberlo.ini link")};
    QTest::newRow("settings file linked to a git configuration") << Hazard{[=](Desk& d) {
        return writeFile(
                   d.path("outside/.gitconfig"),
                   "[user]\n\tname = A User\n[remote \"origin\"]\n\turl = https://example.org/notes.git\n") &&
               QFile::link(d.path("outside/.gitconfig"), settings(d));
    }} << QStringList{QStringLiteral("cv-tamberlo.ini link")};
    QTest::newRow("notes with a comment as the settings file")
        << Hazard{[=](Desk& d) { return writeFile(settings(d), "bank = hunter2 ; old\n"); }}
        << QStringList{settingsFile};
    QTest::newRow("settings file of 3 GB") << Hazard{[=](Desk& d) {
        QFile file(settings(d));
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(3) << 30);
    }} << QStringList{settingsFile};
    QTest::newRow("settings file linked to /dev/urandom")
        << Hazard{[=](Desk& d) { return QFile::link(QStringLiteral("/dev/urandom"), settings(d)); }}
        << QStringList{QStringLiteral("cv-tamberlo.ini link")};
    QTest::newRow("dangling link as the settings file")
        << Hazard{[=](Desk& d) { return QFile::link(d.path("outside/gone.ini"), settings(d)); }}
        << QStringList{QStringLiteral("cv-tamberlo.ini link")};
    QTest::newRow("folder as the settings file") << Hazard{[=](Desk& d) {
        return QDir().mkpath(settings(d)) && writeFile(settings(d) + QStringLiteral("/inside.txt"), "mine\n");
    }} << QStringList{QStringLiteral("cv-tamberlo.ini folder")};
    QTest::newRow("unreadable garbage as the settings file")
        << Hazard{[=](Desk& d) {
                      QFile file(settings(d));
                      return file.open(QIODevice::WriteOnly) && file.write("\x01garbage") > 0 &&
                             file.setPermissions(QFileDevice::Permissions());
                  },
                  false, true}
        << QStringList{settingsFile};
    // Nothing waits for a lock file beside the settings, whatever stands there.
    QTest::newRow("folder at the settings write lock")
        << Hazard{[=](Desk& d) { return QDir().mkpath(settings(d) + QStringLiteral(".lock")); }}
        << QStringList{settingsFile, QStringLiteral("cv-tamberlo.ini.lock folder")};
    QTest::newRow("fresh file at the settings write lock") << Hazard{[=](Desk& d) {
        return writeFile(settings(d) + QStringLiteral(".lock"),
                         QByteArray::number(::getpid()) + "\ncv-tamberlo\n");
    }} << QStringList{settingsFile, QStringLiteral("cv-tamberlo.ini.lock file")};
    // Where the settings cannot be kept, the program starts without them.
    QTest::newRow("relative XDG_CONFIG_HOME") << Hazard{[=](Desk& d) {
        d.env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relcfg"));
        return true;
    }} << QStringList{};
    QTest::newRow("plain file as the settings folder") << Hazard{[=](Desk& d) {
        return QDir().rmdir(d.path("config/cv-tamberlo")) &&
               writeFile(d.path("config/cv-tamberlo"), "mine\n");
    }} << QStringList{};
    QTest::newRow("plain file as ~/.config") << Hazard{[=](Desk& d) {
        d.env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        return writeFile(d.path("home/.config"), "mine\n");
    }} << QStringList{};
    QTest::newRow("folder as the lock")
        << Hazard{[=](Desk& d) { return QDir().mkpath(lockPath(d)); }} << QStringList{settingsFile};
    QTest::newRow("dangling link as the lock")
        << Hazard{[=](Desk& d) { return QFile::link(d.path("outside/gone"), lockPath(d)); }}
        << QStringList{settingsFile};
    QTest::newRow("another user's lock")
        << Hazard{[=](Desk& d) { return (d.foreignLock = foreignLockedFile(lockPath(d))) >= 0; }, true}
        << QStringList{settingsFile};
    QTest::newRow("hard link to the user's notes as the lock, locked by another process")
        << Hazard{[=](Desk& d) { return notesLockedAt(d, lockPath(d)); }} << QStringList{settingsFile};
    // A runtime folder named relative to wherever the program happens to start, where a lock is
    // held: it is no runtime folder at all.
    QTest::newRow("relative runtime folder") << Hazard{[=](Desk& d) {
        const QString elsewhere = d.path("elsewhere");
        d.env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::current().relativeFilePath(elsewhere));
        if (!QDir().mkpath(elsewhere) || ::chmod(QFile::encodeName(elsewhere).constData(), 0700) != 0)
            return false;
        d.plantedLock = ::open(QFile::encodeName(elsewhere + QStringLiteral("/cv-tamberlo.lock")).constData(),
                               O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        return d.plantedLock >= 0 && ::flock(d.plantedLock, LOCK_EX | LOCK_NB) == 0;
    }} << QStringList{settingsFile};
    // No runtime folder, and the one Qt would make in the temporary folder taken by another user,
    // who holds the program's name there and has hard-linked the user's notes at the name with the
    // user's id: the lock goes to the user's own cache folder instead.
    QTest::newRow("no runtime folder, another user's lock in the temporary folder")
        << Hazard{[=](Desk& d) {
                      const QString tmp = d.path("tmp");
                      d.env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
                      d.env.insert(QStringLiteral("TMPDIR"), tmp);
                      const QString taken = tmp + QStringLiteral("/runtime-") + d.userName();
                      return QDir().mkpath(taken) &&
                             ::chown(QFile::encodeName(taken), NobodyId, NobodyId) == 0 &&
                             (d.foreignLock = foreignLockedFile(tmp + QStringLiteral("/cv-tamberlo.lock"))) >=
                                 0 &&
                             notesLockedAt(d, tmp + QStringLiteral("/cv-tamberlo-%1.lock").arg(::geteuid()));
                  },
                  true}
        << QStringList{settingsFile};
}

void TestProcess::whateverStandsInItsPathsTheProgramStarts()
{
    QFETCH(Hazard, hazard);
    QFETCH(QStringList, settingsFolder);
    if (hazard.needsRoot && ::geteuid() != 0)
        QSKIP("only root can make files of another user's");
    if (hazard.needsOrdinaryUser && ::geteuid() == 0)
        QSKIP("root does not obey permissions");

    // A file of the user's own beside the program's folders, which nothing may change.
    QVERIFY(QDir().mkpath(desk->path("config/cv-tamberlo")) && QDir().mkpath(desk->path("outside")) &&
            QDir().mkpath(desk->path("tmp")));
    QFile notes(desk->path("outside/notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("My private notes\nTODO: call the bank\nx = 1\n");
    notes.close();
    QVERIFY2(hazard.setup(*desk), "the hazard could not be set up");
    const mode_t notesMode = modeOf(notes.fileName());
    const QStringList outsideBefore = stamps(desk->path("outside"));
    const QStringList before = stamps(desk->path("config")) + stamps(desk->path("home"));

    QProcess* copy = desk->launch();
    QVERIFY2(!mainWindowOf(copy).isEmpty(), "the program shows no main window");
    QVERIFY(desk->windows(BoxTitle, copy->processId()).isEmpty());

    QCOMPARE(entriesOf(desk->path("config/cv-tamberlo")), settingsFolder);
    // Nothing that was there has changed; nothing has appeared where the program was started.
    const QStringList after = stamps(desk->path("config")) + stamps(desk->path("home"));
    for (const QString& entry : before)
        QVERIFY2(after.contains(entry), qPrintable(entry));
    QCOMPARE(stamps(desk->path("outside")), outsideBefore);
    QCOMPARE(modeOf(notes.fileName()), notesMode);
}

void TestProcess::withoutADisplayOneLineAndStatusOne_data()
{
    QTest::addColumn<QStringList>("environment"); // "NAME=value" to set, "NAME" to remove
    QTest::addColumn<QString>("said");

    const QString english = QStringLiteral("no display could be opened");
    const QStringList noDisplay = {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                   QStringLiteral("QT_QPA_PLATFORM")};
    QTest::newRow("no display") << noDisplay << english;
    QTest::newRow("an X display that is not there")
        << QStringList{QStringLiteral("DISPLAY=:99999"), QStringLiteral("QT_QPA_PLATFORM")} << english;
    QTest::newRow("a Wayland display that is not there")
        << QStringList{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY=wayland-nowhere"),
                       QStringLiteral("QT_QPA_PLATFORM")}
        << english;
    // The Wayland library then says on its own that the runtime folder is missing.
    QTest::newRow("a Wayland display that is not there, no runtime folder")
        << QStringList{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY=wayland-nowhere"),
                       QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("QT_QPA_PLATFORM")}
        << english;
    QTest::newRow("no display, in Hindi")
        << noDisplay + QStringList{QStringLiteral("LC_ALL=hi_IN.UTF-8"), QStringLiteral("LANGUAGE")}
        << QStringLiteral("कोई डिस्प्ले नहीं खुल सका");
}

void TestProcess::withoutADisplayOneLineAndStatusOne()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    QProcessEnvironment env = desk->env;
    for (const QString& entry : std::as_const(environment)) {
        if (entry.contains(QLatin1Char('=')))
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        else
            env.remove(entry);
    }
    QProcess copy;
    copy.setProcessEnvironment(env);
    copy.start(Program, {});
    QVERIFY2(copy.waitForFinished(WaitMs), "the program did not end");

    // Ended, not aborted: no core file, and one line that says what is wrong.
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 1);
    const QString errors = QString::fromUtf8(copy.readAllStandardError());
    QCOMPARE(errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(errors.endsWith(QLatin1Char('\n')) && errors.contains(said), qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String("Reinstall")), qPrintable(errors));
    QVERIFY(copy.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestProcess)

#include "tst_process.moc"
