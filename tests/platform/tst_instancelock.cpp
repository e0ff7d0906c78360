// The single-instance lock refuses a start only while a live copy of this user's holds it;
// nothing else at its path keeps the user out.
#include "platform/InstanceLock.h"

#include "SystemTesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Result = platform::InstanceLock::Result;
using Setup = std::function<void(const QString& lockPath)>;

Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(Setup)

namespace {

const QString Id = QStringLiteral("cv-tamberlo");

} // namespace

class TestInstanceLock : public QObject {
    Q_OBJECT

private slots:
    void onlyALiveCopyRefuses();
    void lockFileIsPrivate();
    void obstaclesNeverKeepTheUserOut_data();
    void obstaclesNeverKeepTheUserOut();
    void programsWeStartDoNotHoldTheLock();
    void sharedTemporaryFolderIsPerUser();
};

void TestInstanceLock::onlyALiveCopyRefuses()
{
    QTemporaryDir dir;
    auto first = std::make_unique<platform::FileInstanceLock>(Id, dir.path());
    QCOMPARE(first->tryLock(), Result::Acquired);
    platform::FileInstanceLock second(Id, dir.path());
    QCOMPARE(second.tryLock(), Result::HeldByAnother);

    // The holder ends; its lock file stays behind and does not count.
    first.reset();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("cv-tamberlo.lock"))));
    QCOMPARE(second.tryLock(), Result::Acquired);
}

void TestInstanceLock::lockFileIsPrivate()
{
    QTemporaryDir dir;
    const mode_t umaskBefore = ::umask(0);
    platform::FileInstanceLock lock(Id, dir.path());
    const Result result = lock.tryLock();
    ::umask(umaskBefore);
    QCOMPARE(result, Result::Acquired);
    struct stat file;
    QCOMPARE(::lstat(QFile::encodeName(dir.filePath(QStringLiteral("cv-tamberlo.lock"))).constData(), &file),
             0);
    QVERIFY(S_ISREG(file.st_mode));
    QCOMPARE(file.st_mode & 0777, mode_t(0600));
    QCOMPARE(file.st_uid, ::geteuid());
}

void TestInstanceLock::obstaclesNeverKeepTheUserOut_data()
{
    QTest::addColumn<Setup>("setup");

    QTest::newRow("folder") << Setup([](const QString& path) { QVERIFY(QDir().mkpath(path)); });
    QTest::newRow("dangling link") << Setup(
        [](const QString& path) { QVERIFY(QFile::link(path + QStringLiteral(".gone"), path)); });
    QTest::newRow("link to a file of ours") << Setup([](const QString& path) {
        QFile target(path + QStringLiteral(".target"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target.fileName(), path));
    });
    QTest::newRow("FIFO") << Setup(
        [](const QString& path) { QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0); });
    QTest::newRow("another user's locked file") << Setup([](const QString& path) {
        QVERIFY(foreignLockedFile(path) >= 0); // held until the test program ends
    });
    QTest::newRow("no such folder") << Setup(
        [](const QString& path) { QVERIFY(QDir(path).removeRecursively()); });
}

void TestInstanceLock::obstaclesNeverKeepTheUserOut()
{
    QFETCH(Setup, setup);
    if (QTest::currentDataTag() == QByteArray("another user's locked file") && ::geteuid() != 0)
        QSKIP("only root can make a file of another user's");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/cv-tamberlo.lock");
    if (QTest::currentDataTag() == QByteArray("no such folder"))
        setup(folder);
    else
        setup(path);
    if (QTest::currentTestFailed())
        return;

    platform::FileInstanceLock lock(Id, folder);
    QCOMPARE(lock.tryLock(), Result::Unavailable);
}

void TestInstanceLock::programsWeStartDoNotHoldTheLock()
{
    // A browser started from the program outlives it; it must not keep the lock.
    QTemporaryDir dir;
    auto lock = std::make_unique<platform::FileInstanceLock>(Id, dir.path());
    QCOMPARE(lock->tryLock(), Result::Acquired);
    QProcess browser;
    browser.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(browser.waitForStarted());
    lock.reset();

    platform::FileInstanceLock next(Id, dir.path());
    QCOMPARE(next.tryLock(), Result::Acquired);
    browser.kill();
    browser.waitForFinished();
}

void TestInstanceLock::sharedTemporaryFolderIsPerUser()
{
    if (::geteuid() != 0)
        QSKIP("only root can make files of another user's");
    // No runtime folder, and the one Qt would make in the temporary folder taken by another user:
    // the lock falls back to the temporary folder, shared by every user.
    QTemporaryDir tmp;
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    const QString taken = tmp.filePath(QStringLiteral("runtime-root"));
    QVERIFY(QDir().mkpath(taken));
    QCOMPARE(::chown(QFile::encodeName(taken).constData(), NobodyId, NobodyId), 0);
    // Another user's copy holds its lock under the program's plain name.
    const int theirs = foreignLockedFile(tmp.filePath(QStringLiteral("cv-tamberlo.lock")));
    QVERIFY(theirs >= 0);

    platform::FileInstanceLock first(Id);
    const Result firstResult = first.tryLock();
    platform::FileInstanceLock second(Id);
    const Result secondResult = second.tryLock();

    ::close(theirs);
    qputenv("TMPDIR", savedTmp);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    QCOMPARE(firstResult, Result::Acquired);
    QCOMPARE(secondResult, Result::HeldByAnother); // one copy per user still
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
