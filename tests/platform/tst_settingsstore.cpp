// The settings file is read and written only while it is ours; whatever else stands at its path
// is moved aside, never written into, never deleted, and never stalls the program.
#include "platform/SettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "SystemTesting.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("%Key");
const QString Value = QStringLiteral("12/1/2026");
const QByteArray Notes = "My private notes\nTODO: call the bank\nx = 1\n";

// A configuration folder "config/cv-tamberlo" with the settings file's path, and a folder of the
// user's own files elsewhere.
struct Paths {
    QTemporaryDir root;
    QString folder() const { return root.filePath(QStringLiteral("config/cv-tamberlo")); }
    QString file() const { return folder() + QStringLiteral("/cv-tamberlo.ini"); }
    QString outside(const char* name) const
    {
        return root.filePath(QStringLiteral("outside/")) + QLatin1String(name);
    }

    Paths()
    {
        QDir().mkpath(folder());
        QDir().mkpath(root.filePath(QStringLiteral("outside")));
    }
};

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void writeOurs(const QString& path)
{
    auto store = platform::IniSettingsStore::atPath(path);
    QVERIFY(store.write(Section, Key, Value));
}

void link(const QString& target, const QString& at) { QVERIFY(QFile::link(target, at)); }

// Every file of the user's outside the configuration folder, with a checksum of its bytes.
QStringList outsideFiles(const Paths& paths)
{
    QStringList out;
    QDirIterator it(paths.root.filePath(QStringLiteral("outside")), QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        out << it.fileName() + QLatin1Char(' ') +
                   QString::fromLatin1(
                       QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    out.sort();
    return out;
}

using Setup = std::function<void(const Paths&)>;

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void whatStandsAtThePath_data();
    void whatStandsAtThePath();
    void unreadableFileIsSetAside();
    void foreignFileInAFolderThatCannotChangeIsLeftAlone();
};

void TestSettingsStore::whatStandsAtThePath_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("readBefore");    // what the store reads at the start
    QTest::addColumn<QStringList>("afterward"); // the configuration folder after a write

    const QStringList fresh = {QStringLiteral("cv-tamberlo.ini file")};
    auto freshAnd = [](const char* aside) {
        return QStringList{QStringLiteral("cv-tamberlo.ini file"), QLatin1String(aside)};
    };

    QTest::newRow("nothing") << Setup([](const Paths&) {}) << QString() << fresh;
    QTest::newRow("our file") << Setup([](const Paths& p) { writeOurs(p.file()); }) << Value << fresh;
    QTest::newRow("empty file") << Setup([](const Paths& p) { writeFile(p.file(), {}); }) << QString()
                                << fresh;
    QTest::newRow("garbage") << Setup([](const Paths& p) {
        writeFile(p.file(), QByteArray("\x01\xff\xfe garbage", 11));
    }) << QString() << freshAnd("cv-tamberlo.ini.not-ours file");
    QTest::newRow("notes") << Setup([](const Paths& p) { writeFile(p.file(), Notes); }) << QString()
                           << freshAnd("cv-tamberlo.ini.not-ours file");
    QTest::newRow("a key before any section")
        << Setup([](const Paths& p) { writeFile(p.file(), "x=1\n[Settings]\n"); }) << QString()
        << freshAnd("cv-tamberlo.ini.not-ours file");
    QTest::newRow("over the size limit") << Setup([](const Paths& p) {
        writeFile(p.file(),
                  "[Settings]\n" + QByteArray(platform::IniSettingsStore::MaxFileBytes, 'k') + "=1\n");
    }) << QString() << freshAnd("cv-tamberlo.ini.not-ours file");
    QTest::newRow("huge sparse file") << Setup([](const Paths& p) {
        QFile file(p.file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(3) << 30)); // 3 GiB, none of it on the disk
    }) << QString() << freshAnd("cv-tamberlo.ini.not-ours file");
    QTest::newRow("FIFO") << Setup([](const Paths& p) {
        QCOMPARE(::mkfifo(QFile::encodeName(p.file()), 0600), 0);
    }) << QString() << freshAnd("cv-tamberlo.ini.not-ours other");
    QTest::newRow("folder") << Setup([](const Paths& p) {
        QDir().mkpath(p.file());
        writeFile(p.file() + QStringLiteral("/inside.txt"), Notes);
    }) << QString() << freshAnd("cv-tamberlo.ini.not-ours folder");
    QTest::newRow("link to someone else's file") << Setup([](const Paths& p) {
        writeFile(p.outside("notes.txt"), Notes);
        link(p.outside("notes.txt"), p.file());
    }) << QString() << freshAnd("cv-tamberlo.ini.not-ours link");
    QTest::newRow("link to a device")
        << Setup([](const Paths& p) { link(QStringLiteral("/dev/zero"), p.file()); }) << QString()
        << freshAnd("cv-tamberlo.ini.not-ours link");
    QTest::newRow("dangling link") << Setup([](const Paths& p) { link(p.outside("missing.ini"), p.file()); })
                                   << QString() << freshAnd("cv-tamberlo.ini.not-ours link");
    // A dotfile manager's link to the user's own copy of our settings keeps working.
    QTest::newRow("link to our file") << Setup([](const Paths& p) {
        writeOurs(p.outside("cv-tamberlo.ini"));
        link(p.outside("cv-tamberlo.ini"), p.file());
    }) << Value << QStringList{QStringLiteral("cv-tamberlo.ini link")};
    QTest::newRow("earlier files set aside are kept")
        << Setup([](const Paths& p) {
               writeFile(p.file() + QStringLiteral(".not-ours"), "first");
               writeFile(p.file() + QStringLiteral(".not-ours.2"), "second");
               writeFile(p.file(), Notes);
           })
        << QString()
        << QStringList{QStringLiteral("cv-tamberlo.ini file"),
                       QStringLiteral("cv-tamberlo.ini.not-ours file"),
                       QStringLiteral("cv-tamberlo.ini.not-ours.2 file"),
                       QStringLiteral("cv-tamberlo.ini.not-ours.3 file")};
    // QSettings locks beside the file while it writes, and would wait for ever on these.
    QTest::newRow("folder at the write lock")
        << Setup([](const Paths& p) { QDir().mkpath(p.file() + QStringLiteral(".lock")); }) << QString()
        << freshAnd("cv-tamberlo.ini.lock.not-ours folder");
    QTest::newRow("FIFO at the write lock") << Setup([](const Paths& p) {
        QCOMPARE(::mkfifo(QFile::encodeName(p.file() + QStringLiteral(".lock")), 0600), 0);
    }) << QString() << freshAnd("cv-tamberlo.ini.lock.not-ours other");
}

void TestSettingsStore::whatStandsAtThePath()
{
    QFETCH(Setup, setup);
    QFETCH(QString, readBefore);
    QFETCH(QStringList, afterward);

    Paths paths;
    setup(paths);
    if (QTest::currentTestFailed())
        return;
    const QStringList outsideBefore = outsideFiles(paths);

    auto store = platform::IniSettingsStore::atPath(paths.file());
    QCOMPARE(store.read(Section, Key), readBefore);
    QVERIFY(store.write(Section, Key, QStringLiteral("new")));

    // A fresh store, as at the next start, reads what was written.
    auto again = platform::IniSettingsStore::atPath(paths.file());
    QCOMPARE(again.read(Section, Key), QStringLiteral("new"));
    QCOMPARE(entriesOf(paths.folder()), afterward);
    if (QFileInfo(paths.file()).isSymLink())
        QCOMPARE(outsideFiles(paths).size(), outsideBefore.size()); // written through to our own file
    else
        QCOMPARE(outsideFiles(paths), outsideBefore);
}

void TestSettingsStore::unreadableFileIsSetAside()
{
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    Paths paths;
    writeOurs(paths.file());
    QVERIFY(QFile::setPermissions(paths.file(), QFileDevice::Permissions()));

    auto store = platform::IniSettingsStore::atPath(paths.file());
    QCOMPARE(store.read(Section, Key), QString());
    QVERIFY(store.write(Section, Key, QStringLiteral("new")));
    QCOMPARE(entriesOf(paths.folder()), (QStringList{QStringLiteral("cv-tamberlo.ini file"),
                                                     QStringLiteral("cv-tamberlo.ini.not-ours file")}));
}

void TestSettingsStore::foreignFileInAFolderThatCannotChangeIsLeftAlone()
{
    if (::geteuid() == 0)
        QSKIP("root writes into every folder");
    Paths paths;
    writeFile(paths.file(), Notes);
    QVERIFY(QFile::setPermissions(paths.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    auto store = platform::IniSettingsStore::atPath(paths.file());
    QCOMPARE(store.read(Section, Key), QString());
    QVERIFY(!store.write(Section, Key, QStringLiteral("new")));
    QFile::setPermissions(paths.folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(paths.file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Notes);
    QCOMPARE(entriesOf(paths.folder()), QStringList{QStringLiteral("cv-tamberlo.ini file")});
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
