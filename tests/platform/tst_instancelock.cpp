// The single-instance lock refuses a start only while a live copy of this user's holds it;
// nothing else at its path keeps the user out.
#include "platform/InstanceLock.h"

#include "SystemTesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Result = platform::InstanceLock::Result;
using Setup = std::function<void(const QString& lockPath)>;

// Registering both types lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(Setup)

namespace {

// The lock file and socket names are built from this id, as "<id>.lock" and "<id>.socket".
const QString Id = QStringLiteral("cv-tamberlo");

// Each entry of a folder (and the folder itself) with its mode and owner, as lstat() gives them.
QStringList modesIn(const QString& folder)
{
    // Each line reads "name mode uid", with the mode in octal, so a list taken before and one
    // taken after show any change of mode, owner, kind or entries.
    QStringList out;
    // System and hidden entries are included, so FIFOs, sockets, links and dot files are listed
    // along with plain files.
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // "." is added so the folder's own mode and owner are recorded as well.
    names.prepend(QStringLiteral("."));
    for (const QString& name : std::as_const(names)) {
        struct stat entry;
        // lstat records links themselves rather than their targets, and a name that cannot be
        // stat'ed is left out. A missing folder therefore gives an empty list.
        if (::lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &entry) == 0)
            out << QStringLiteral("%1 %2 %3").arg(name).arg(entry.st_mode, 0, 8).arg(entry.st_uid);
    }
    return out;
}

// Sets environment variables for one test and puts them back afterwards.
class Environment {
public:
    // Restores every variable this object touched. A saved null value marks one that was unset
    // before, so it is unset again.
    ~Environment()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }
    void set(const char* name, const QString& value)
    {
        save(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char* name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    // Only the first change to a name saves anything, so setting a variable twice still restores
    // the value it had before the test.
    void save(const char* name)
    {
        if (!m_saved.contains(name))
            m_saved.insert(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }
    // Keys are variable names and values are the values to restore.
    QMap<QByteArray, QByteArray> m_saved;
};

} // namespace

class TestInstanceLock : public QObject {
    Q_OBJECT

private slots:
    void onlyALiveCopyRefuses();
    void lockFileIsPrivate();
    void obstaclesNeverKeepTheUserOut_data();
    void obstaclesNeverKeepTheUserOut();
    void programsWeStartDoNotHoldTheLock();
    void lockFolderIsTheUsersOwn_data();
    void lockFolderIsTheUsersOwn();
    void laterCopyCallsTheRunningOne_data();
    void laterCopyCallsTheRunningOne();
};

// Two lock objects in one process stand for two copies of the program. The second is refused while
// the first lives, and the same object succeeds on a retry once the first is gone.
void TestInstanceLock::onlyALiveCopyRefuses()
{
    QTemporaryDir dir;
    // Held through unique_ptr so the holder can be destroyed partway through the test.
    auto first = std::make_unique<platform::FileInstanceLock>(Id, dir.path());
    QCOMPARE(first->tryLock(), Result::Acquired);
    platform::FileInstanceLock second(Id, dir.path());
    QCOMPARE(second.tryLock(), Result::HeldByAnother);

    // The holder ends; its lock file stays behind and does not count.
    first.reset();
    // The file left behind proves the lock depends on a live holder, not on the file's existence.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("cv-tamberlo.lock"))));
    QCOMPARE(second.tryLock(), Result::Acquired);
}

void TestInstanceLock::lockFileIsPrivate()
{
    QTemporaryDir dir;
    // With umask 0, any restriction on the new file's mode must come from the lock itself. The old
    // umask is restored right after tryLock and before any check, since a failing QCOMPARE returns
    // early.
    const mode_t umaskBefore = ::umask(0);
    platform::FileInstanceLock lock(Id, dir.path());
    const Result result = lock.tryLock();
    ::umask(umaskBefore);
    QCOMPARE(result, Result::Acquired);
    struct stat file;
    QCOMPARE(::lstat(QFile::encodeName(dir.filePath(QStringLiteral("cv-tamberlo.lock"))).constData(), &file),
             0);
    QVERIFY(S_ISREG(file.st_mode));
    // Only the owner may read or write the lock file.
    QCOMPARE(file.st_mode & 0777, mode_t(0600));
    // The file belongs to the effective user, which is the user any later copy runs as.
    QCOMPARE(file.st_uid, ::geteuid());
}

// Each row lays one obstacle at the lock path or changes its folder, and the test expects tryLock
// to give Unavailable without altering anything there. Rows marked as needing root chown to
// another user or use files of another user's.
void TestInstanceLock::obstaclesNeverKeepTheUserOut_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("needsRoot"); // files of another user's

    // Gives the folder the lock file would sit in.
    auto folderOf = [](const QString& path) { return QFileInfo(path).path(); };
    // A file of the user's that anybody may write, as a shared board or notes file may be.
    auto usersFile = [](const QString& path) {
        QFile file(path);
        // Gives false if any step fails, so the QVERIFY around the call reports the setup failure.
        return file.open(QIODevice::WriteOnly) && file.write("the user's own words\n") > 0 &&
               ::chmod(QFile::encodeName(path).constData(), 0666) == 0;
    };

    QTest::newRow("folder") << Setup([](const QString& path) { QVERIFY(QDir().mkpath(path)); }) << false;
    QTest::newRow("dangling link") << Setup([](const QString& path) {
        QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
    }) << false;
    QTest::newRow("link to a file of ours") << Setup([](const QString& path) {
        QFile target(path + QStringLiteral(".target"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target.fileName(), path));
    }) << false;
    // The hard link shares the board file's inode, so opening the lock path would open and could
    // change the user's own file.
    QTest::newRow("hard link to a file of ours") << Setup([=](const QString& path) {
        QVERIFY(usersFile(path + QStringLiteral(".board")));
        QCOMPARE(::link(QFile::encodeName(path + QStringLiteral(".board")).constData(),
                        QFile::encodeName(path).constData()),
                 0);
    }) << false;
    QTest::newRow("hard link to a file of ours, locked by another process")
        << Setup([=](const QString& path) {
               QVERIFY(usersFile(path + QStringLiteral(".board")));
               QCOMPARE(::link(QFile::encodeName(path + QStringLiteral(".board")).constData(),
                               QFile::encodeName(path).constData()),
                        0);
               // Whoever planted the link holds it locked, until the test program ends.
               const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
               QVERIFY(holder >= 0);
               // LOCK_NB makes the setup fail at once instead of waiting if the file is somehow
               // locked already.
               QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
           })
        << false;
    QTest::newRow("FIFO") << Setup([](const QString& path) {
        // A FIFO at the lock path can stall an open() without O_NONBLOCK, which waits for a peer.
        QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0);
    }) << false;
    QTest::newRow("another user's locked file") << Setup([](const QString& path) {
        QVERIFY(foreignLockedFile(path) >= 0); // held until the test program ends
    }) << true;
    QTest::newRow("no such folder") << Setup([=](const QString& path) {
        // Removes the folder itself. modesIn then gives an empty list before the call, and the
        // list after stays empty only if the lock does not recreate the folder.
        QVERIFY(QDir(folderOf(path)).removeRecursively());
    }) << false;
    QTest::newRow("folder anybody may write into") << Setup([=](const QString& path) {
        // The sticky, world-writable mode of a shared temporary folder.
        QCOMPARE(::chmod(QFile::encodeName(folderOf(path)).constData(), 01777), 0);
    }) << false;
    QTest::newRow("another user's folder") << Setup([=](const QString& path) {
        QCOMPARE(::chown(QFile::encodeName(folderOf(path)).constData(), NobodyId, NobodyId), 0);
    }) << true;
}

// Builds the folder, lays the row's obstacle, takes a snapshot of the folder, then checks that the
// lock refuses and leaves the snapshot unchanged.
void TestInstanceLock::obstaclesNeverKeepTheUserOut()
{
    QFETCH(Setup, setup);
    QFETCH(bool, needsRoot);
    if (needsRoot && ::geteuid() != 0)
        QSKIP("only root can make files of another user's");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/cv-tamberlo.lock");
    setup(path);
    // A failed QVERIFY inside the setup lambda returns only from the lambda, so the test stops
    // here instead of running on after a broken setup.
    if (QTest::currentTestFailed())
        return;
    const QStringList before = modesIn(folder);

    // Gives the lock an explicit folder, so the environment plays no part in this test.
    platform::FileInstanceLock lock(Id, folder);
    QCOMPARE(lock.tryLock(), Result::Unavailable);
    QCOMPARE(modesIn(folder), before); // nothing there changed its mode or owner
}

// Passes only if nothing the child process inherited keeps the lock alive after the lock object is
// destroyed.
void TestInstanceLock::programsWeStartDoNotHoldTheLock()
{
    // A browser started from the program outlives it; it must not keep the lock.
    QTemporaryDir dir;
    auto lock = std::make_unique<platform::FileInstanceLock>(Id, dir.path());
    QCOMPARE(lock->tryLock(), Result::Acquired);
    QProcess browser;
    browser.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(browser.waitForStarted());
    // The child is still running when the lock is released.
    lock.reset();

    platform::FileInstanceLock next(Id, dir.path());
    QCOMPARE(next.tryLock(), Result::Acquired);
    // The child is stopped and reaped only after the check, so it stays alive during the whole
    // second tryLock.
    browser.kill();
    browser.waitForFinished();
}

// What the environment offers, set up under a temporary folder standing for "/" ("home",
// "runtime", "tmp", ...), and where the lock is then expected, relative to that folder.
using Offer = std::function<bool(const QString& root, Environment& environment)>;
// Registered so that an Offer can be a data column.
Q_DECLARE_METATYPE(Offer)

void TestInstanceLock::lockFolderIsTheUsersOwn_data()
{
    // Each offer prepares the environment under a temporary root and gives false if its setup
    // fails.
    QTest::addColumn<Offer>("offer");
    // A path relative to the temporary root, or an empty string when tryLock is expected to give
    // Unavailable.
    QTest::addColumn<QString>("lockFile"); // none: no lock at all
    QTest::addColumn<bool>("needsRoot");

    // Points XDG_RUNTIME_DIR at root/runtime and sets that folder's mode. Only 0700 is accepted;
    // the group-writable and world-writable rows fall back to the cache path.
    auto runtimeWithMode = [](mode_t mode) {
        return Offer([=](const QString& root, Environment& environment) {
            environment.set("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
            return ::chmod(QFile::encodeName(root + QStringLiteral("/runtime")).constData(), mode) == 0;
        });
    };
    // The default cache location under HOME. It is expected whenever the runtime folder is refused
    // and XDG_CACHE_HOME is unset or refused.
    const QString inCache = QStringLiteral("home/.cache/cv-tamberlo/cv-tamberlo.lock");

    QTest::newRow("runtime folder") << runtimeWithMode(0700) << QStringLiteral("runtime/cv-tamberlo.lock")
                                    << false;
    QTest::newRow("no runtime folder")
        << Offer([](const QString&, Environment&) { return true; }) << inCache << false;
    QTest::newRow("no runtime folder, a cache folder of its own")
        << Offer([](const QString& root, Environment& environment) {
               environment.set("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
               return true;
           })
        << QStringLiteral("cache/cv-tamberlo/cv-tamberlo.lock") << false;
    QTest::newRow("relative runtime folder") << Offer([](const QString& root, Environment& environment) {
        // The relative path leads to the same folder from the current directory, so only its lack
        // of a leading "/" makes it refused.
        environment.set("XDG_RUNTIME_DIR",
                        QDir::current().relativeFilePath(root + QStringLiteral("/runtime")));
        return true;
    }) << inCache << false;
    QTest::newRow("relative cache folder") << Offer([](const QString& root, Environment& environment) {
        // A relative XDG_CACHE_HOME is ignored, and the lock goes to the default cache under HOME.
        environment.set("XDG_CACHE_HOME", QDir::current().relativeFilePath(root + QStringLiteral("/cache")));
        return true;
    }) << inCache << false;
    QTest::newRow("runtime folder anybody may write into, as /tmp")
        << runtimeWithMode(01777) << inCache << false;
    QTest::newRow("runtime folder the group may write into") << runtimeWithMode(0770) << inCache << false;
    QTest::newRow("another user's runtime folder")
        << Offer([](const QString& root, Environment& environment) {
               environment.set("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
               // A runtime folder owned by another user is refused even with a fitting mode.
               return ::chown(QFile::encodeName(root + QStringLiteral("/runtime")).constData(), NobodyId,
                              NobodyId) == 0;
           })
        << inCache << true;
    // Qt's stand-in for a runtime folder taken by another user, who also holds locks under the
    // names the program once used in the shared temporary folder.
    QTest::newRow("no runtime folder, the temporary folder laid with traps") << Offer([](const QString& root,
                                                                                         Environment&) {
        // TMPDIR points here, so this is the shared temporary folder the lock must keep out of.
        const QString tmp = root + QStringLiteral("/tmp");
        const passwd* user = ::getpwuid(::geteuid());
        // A runtime-<user name> folder owned by another user, and locked files under both lock
        // names, must neither stop the lock nor be used. The lock is expected in the cache, and
        // the tmp listing must stay unchanged.
        const QString taken = tmp + QStringLiteral("/runtime-") + QString::fromLocal8Bit(user->pw_name);
        return QDir().mkpath(taken) &&
               ::chown(QFile::encodeName(taken).constData(), NobodyId, NobodyId) == 0 &&
               foreignLockedFile(tmp + QStringLiteral("/cv-tamberlo.lock")) >= 0 &&
               foreignLockedFile(tmp + QStringLiteral("/cv-tamberlo-%1.lock").arg(::geteuid())) >= 0;
    }) << inCache << true;
    // Root started with another user's home: nothing of root's is left in it, and no lock.
    QTest::newRow("another user's home") << Offer([](const QString& root, Environment&) {
        // With HOME owned by another user no location is acceptable: tryLock must give Unavailable
        // and create nothing in that home.
        return ::chown(QFile::encodeName(root + QStringLiteral("/home")).constData(), NobodyId, NobodyId) ==
               0;
    }) << QString() << true;
}

// Sets up home, runtime and tmp under a temporary root and applies the row's offer. It then checks
// where the lock file appears, its mode and the folders made for it, and that tmp is untouched.
void TestInstanceLock::lockFolderIsTheUsersOwn()
{
    QFETCH(Offer, offer);
    QFETCH(QString, lockFile);
    QFETCH(bool, needsRoot);
    if (needsRoot && ::geteuid() != 0)
        QSKIP("only root can make files of another user's");
    QTemporaryDir dir;
    QDir root(dir.path());
    for (const char* sub : {"home", "runtime", "tmp"})
        QVERIFY(root.mkpath(QLatin1String(sub)));
    Environment environment;
    environment.set("HOME", root.filePath(QStringLiteral("home")));
    environment.set("TMPDIR", root.filePath(QStringLiteral("tmp")));
    // Both variables start unset, so only the row's offer decides whether they point anywhere.
    environment.unset("XDG_RUNTIME_DIR");
    environment.unset("XDG_CACHE_HOME");
    QVERIFY(offer(dir.path(), environment));
    // Snapshot of tmp, compared once the lock is taken.
    const QStringList tmpBefore = entriesOf(root.filePath(QStringLiteral("tmp")));

    // Without a folder argument, the lock picks its location from the environment set above.
    auto first = std::make_unique<platform::FileInstanceLock>(Id);
    if (lockFile.isEmpty()) {
        QCOMPARE(first->tryLock(), Result::Unavailable);
        // The refusal must also leave the home folder empty.
        QCOMPARE(entriesOf(root.filePath(QStringLiteral("home"))), QStringList());
        return;
    }
    QCOMPARE(first->tryLock(), Result::Acquired);
    platform::FileInstanceLock second(Id);
    QCOMPARE(second.tryLock(), Result::HeldByAnother); // one copy per user still

    // The lock file is where it should be, and the folders made for it are the user's alone.
    struct stat file;
    QCOMPARE(::lstat(QFile::encodeName(root.filePath(lockFile)).constData(), &file), 0);
    QVERIFY(S_ISREG(file.st_mode));
    QCOMPARE(file.st_mode & 0777, mode_t(0600));
    // Walks up from the lock's folder and checks each folder while its path still contains '/'.
    // For "home/.cache/cv-tamberlo/cv-tamberlo.lock" this checks "home/.cache/cv-tamberlo" and
    // "home/.cache" but not "home", which the test made itself.
    if (lockFile.endsWith(QLatin1String("cv-tamberlo/cv-tamberlo.lock"))) {
        for (QString made = QFileInfo(lockFile).path(); made.contains(QLatin1Char('/'));
             made = QFileInfo(made).path()) {
            struct stat folder;
            // stat follows links, so a link in place of a folder would be judged by its target's
            // mode.
            QCOMPARE(::stat(QFile::encodeName(root.filePath(made)).constData(), &folder), 0);
            QCOMPARE(folder.st_mode & 0777, mode_t(0700));
        }
    }
    QCOMPARE(entriesOf(root.filePath(QStringLiteral("tmp"))), tmpBefore);

    first.reset();
    // Once the first holder is gone, the second object can take the lock on a retry.
    QCOMPARE(second.tryLock(), Result::Acquired);
}

// Each row lays something at the socket path, names the folder the lock lives in, and says whether
// the running copy can answer and the later copy can call it.
void TestInstanceLock::laterCopyCallsTheRunningOne_data()
{
    QTest::addColumn<Setup>("setup"); // given the socket's path
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("answers");

    const Setup nothing = [](const QString&) {};
    QTest::newRow("nothing at the socket's place") << nothing << QStringLiteral("lock") << true;
    QTest::newRow("a socket a crashed copy left") << Setup([](const QString& path) {
        // Binding creates a socket file, and closing it leaves that file behind with nobody
        // listening. This row expects the lock to replace it and answer.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // qstrncpy always ends the path with a NUL, even when it cuts the path short.
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }) << QStringLiteral("lock") << true;
    // A regular file at the socket path makes both calls give false, and the file keeps its mode
    // and contents.
    QTest::newRow("a file of the user's at the socket's place") << Setup([](const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes\n");
    }) << QStringLiteral("lock") << false;
    QTest::newRow("a link at the socket's place") << Setup([](const QString& path) {
        QVERIFY(QFile::link(QFileInfo(path).path() + QStringLiteral("/elsewhere"), path));
    }) << QStringLiteral("lock") << false;
    QTest::newRow("a folder path too long for a socket")
        << nothing << QString(120, QLatin1Char('f')) << false;
}

// A running copy takes the lock and offers to answer calls. A later, refused copy then calls it,
// and the test counts the calls that arrive.
void TestInstanceLock::laterCopyCallsTheRunningOne()
{
    QFETCH(Setup, setup);
    QFETCH(QString, folderName);
    QFETCH(bool, answers);
    QTemporaryDir dir;
    const QString folder = dir.filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    const QString socket = folder + QStringLiteral("/cv-tamberlo.socket");
    setup(socket);
    if (QTest::currentTestFailed())
        return;
    // What stands at the socket's place: its kind and mode, and what it holds or points to.
    const auto standing = [&socket] {
        struct stat entry = {};
        if (::lstat(QFile::encodeName(socket).constData(), &entry) != 0)
            return QString();
        QFile file(socket);
        const QByteArray content =
            S_ISREG(entry.st_mode) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The mode is written in octal, followed by the link target and the contents joined
        // together.
        return QStringLiteral("%1 %2%3")
            .arg(entry.st_mode, 0, 8)
            .arg(QFileInfo(socket).symLinkTarget(), QString::fromLocal8Bit(content));
    };
    const QString before = standing();

    // The context passed to answerCalls is declared before running, so it outlives the lock
    // object.
    QObject context;
    int calls = 0;
    auto running = std::make_unique<platform::FileInstanceLock>(Id, folder);
    QCOMPARE(running->tryLock(), Result::Acquired);
    // answerCalls reports whether the running copy can listen, which the row's setup decides.
    QCOMPARE(running->answerCalls(&context, [&calls] { ++calls; }), answers);
    platform::FileInstanceLock later(Id, folder);
    QCOMPARE(later.tryLock(), Result::HeldByAnother);
    QCOMPARE(later.callRunningCopy(), answers);
    if (!answers) {
        // Whatever stood there stays as it was, and no call arrives.
        QTest::qWait(50);
        QCOMPARE(calls, 0);
        QCOMPARE(standing(), before);
        return;
    }
    // Calls arrive through the event loop, so QTRY_COMPARE keeps processing events until the count
    // reaches 1 or times out.
    QTRY_COMPARE(calls, 1);
    // The same later copy can call again, and each call is counted exactly once.
    QCOMPARE(later.callRunningCopy(), true);
    QTRY_COMPARE(calls, 2);

    // Only this user can call, and the socket goes with the copy that answered.
    struct stat entry;
    QCOMPARE(::lstat(QFile::encodeName(socket).constData(), &entry), 0);
    QVERIFY(S_ISSOCK(entry.st_mode));
    // Only the owner may connect to the socket.
    QCOMPARE(entry.st_mode & 0777, mode_t(0600));
    running.reset();
    // Checking both conditions catches a dangling link too, for which exists() alone gives false.
    QVERIFY(!QFileInfo::exists(socket) && !QFileInfo(socket).isSymLink());
    // With the running copy gone, nobody answers.
    QCOMPARE(later.callRunningCopy(), false);
}

// A QCoreApplication is created for the event loop that qWait, QTRY_COMPARE and QProcess rely on.
QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
