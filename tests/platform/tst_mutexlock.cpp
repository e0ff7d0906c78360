// The single-instance lock on Windows: a per-user named mutex that Windows drops with its holder.
#include "platform/InstanceLock.h"

#include <QTest>
#include <QUuid>

#include <memory>

using Result = platform::InstanceLock::Result;

class TestMutexLock : public QObject {
    Q_OBJECT

private slots:
    void secondHolderIsRefusedUntilTheFirstLets();
    void usersAndProgramsDoNotShareALock();
    void lockingTwiceKeepsTheLock();
    void laterCopyCallsTheRunningOne();
};

namespace {

// A program id of the test's own, so that a running copy of the real program is never met.
QString freshId()
{
    return QStringLiteral("cv-tamberlo-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

void TestMutexLock::secondHolderIsRefusedUntilTheFirstLets()
{
    const QString id = freshId();
    auto first = std::make_unique<platform::MutexInstanceLock>(id);
    QVERIFY(first->name().startsWith(QLatin1String("Local\\") + id + QLatin1String("-S-1-")));
    QCOMPARE(first->tryLock(), Result::Acquired);

    platform::MutexInstanceLock second(id);
    QCOMPARE(second.tryLock(), Result::HeldByAnother);

    first.reset();
    QCOMPARE(second.tryLock(), Result::Acquired);
}

void TestMutexLock::usersAndProgramsDoNotShareALock()
{
    const QString id = freshId();
    platform::MutexInstanceLock mine(id);
    QCOMPARE(mine.tryLock(), Result::Acquired);
    platform::MutexInstanceLock otherUser(id, QStringLiteral("S-1-5-21-1-2-3-1001"));
    QCOMPARE(otherUser.tryLock(), Result::Acquired);
    platform::MutexInstanceLock otherProgram(freshId());
    QCOMPARE(otherProgram.tryLock(), Result::Acquired);
}

void TestMutexLock::lockingTwiceKeepsTheLock()
{
    const QString id = freshId();
    platform::MutexInstanceLock lock(id);
    QCOMPARE(lock.tryLock(), Result::Acquired);
    QCOMPARE(lock.tryLock(), Result::Acquired);
    platform::MutexInstanceLock other(id);
    QCOMPARE(other.tryLock(), Result::HeldByAnother);
}

void TestMutexLock::laterCopyCallsTheRunningOne()
{
    const QString id = freshId();
    auto running = std::make_unique<platform::MutexInstanceLock>(id);
    QCOMPARE(running->tryLock(), Result::Acquired);
    platform::MutexInstanceLock later(id);
    QCOMPARE(later.tryLock(), Result::HeldByAnother);
    // Nobody answers yet, and the call does not wait for anybody.
    QCOMPARE(later.callRunningCopy(), false);

    QObject context;
    int calls = 0;
    QVERIFY(running->answerCalls(&context, [&calls] { ++calls; }));
    QVERIFY(later.callRunningCopy());
    QTRY_COMPARE(calls, 1);
    QVERIFY(later.callRunningCopy());
    QTRY_COMPARE(calls, 2);

    // The call goes with the copy that answered it.
    running.reset();
    QCOMPARE(later.callRunningCopy(), false);
}

QTEST_GUILESS_MAIN(TestMutexLock)
#include "tst_mutexlock.moc"
