// The settings file is read and written only while it is ours; whatever else stands at its path is
// left exactly as it is, never stalls the program, and is reported once.
#include "platform/SettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "SystemTesting.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("\u0099\u00ca\u00c7\u00b6"); // shifted codes, as the program's key
const QString OtherKey = QStringLiteral("later");
const QString Value = QStringLiteral("12/1/2026");
const QByteArray Notes = "My private notes\nTODO: call the bank\nx = 1\n";

// A configuration folder "config/cv-tamberlo" with the settings file's path, and a folder of the
// user's own files elsewhere.
struct Paths {
    // QTemporaryDir removes the whole tree when a Paths goes out of scope, so every row starts
    // from a fresh, empty root.
    QTemporaryDir root;
    QString folder() const { return root.filePath(QStringLiteral("config/cv-tamberlo")); }
    QString file() const { return folder() + QStringLiteral("/cv-tamberlo.ini"); }
    QString outside(const char* name) const
    {
        // The name is appended after the trailing slash, so outside("notes.txt") lands in the
        // "outside" folder the constructor makes.
        return root.filePath(QStringLiteral("outside/")) + QLatin1String(name);
    }

    Paths()
    {
        // Only the folders are made, never the settings file itself, so the row's setup alone
        // decides what stands at file().
        QDir().mkpath(folder());
        QDir().mkpath(root.filePath(QStringLiteral("outside")));
    }
};

bool writeFile(const QString& path, const QByteArray& content)
{
    // True only if the file opens and every byte is written; empty content writes 0 of 0 bytes and
    // still succeeds, leaving an empty file.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

platform::IniSettingsStore storeAt(const QString& path)
{
    // The store is given both Key and OtherKey, which the rows treat as the only keys a file of
    // ours may hold; any other key makes the file someone else's.
    return platform::IniSettingsStore(path, Section, {Key, OtherKey});
}

bool writeOurs(const QString& path, const QString& value = Value)
{
    auto store = storeAt(path);
    // A fresh store each call, so a file set up this way has passed through the store's own write
    // path.
    return store.write(Section, Key, value);
}

// QFile::link makes a symbolic link at 'at' pointing to 'target'; on this platform the target need
// not exist, which the dangling-link and self-link rows rely on.
bool link(const QString& target, const QString& at) { return QFile::link(target, at); }

// Every entry of a folder, as lstat sees it (links not followed), with a checksum of each small
// regular file: anything written, replaced, renamed or touched shows.
QStringList stamps(const QString& dir)
{
    // lstat describes each link itself, so a link being replaced or retargeted shows even when the
    // file it points to is untouched.
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Zero-initialised, so an entry that lstat cannot describe still gives a stable line
        // instead of stray stack contents.
        struct stat seen = {};
        ::lstat(QFile::encodeName(path).constData(), &seen);
        QByteArray sum;
        QFile file(path);
        // Only regular files under 1 MiB are opened and summed: opening a FIFO for reading could
        // block, and the 3 GiB sparse row would be read in full.
        if (S_ISREG(seen.st_mode) && seen.st_size < (1 << 20) && file.open(QIODevice::ReadOnly))
            sum = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        // The mode is printed in octal and the inode catches a file replaced by rename; the mtime
        // with nanoseconds catches a rewrite that keeps the same size and contents.
        out << QStringLiteral("%1 mode %2 inode %3 size %4 time %5.%6 %7 %8")
                   .arg(path)
                   .arg(seen.st_mode, 0, 8)
                   .arg(seen.st_ino)
                   .arg(seen.st_size)
                   .arg(seen.st_mtim.tv_sec)
                   .arg(seen.st_mtim.tv_nsec)
                   .arg(it.fileInfo().symLinkTarget(), QString::fromLatin1(sum));
    }
    // Sorted because QDirIterator gives no fixed order, and two snapshots must compare equal line
    // by line.
    out.sort();
    return out;
}

// Counts the warnings of the settings category while it lives.
class SettingsWarnings {
public:
    // The comma operator resets the count and then chains in the handler, keeping the previous one
    // so the destructor can put it back.
    SettingsWarnings() { s_count = 0, s_previous = qInstallMessageHandler(handler); }
    ~SettingsWarnings() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    // A plain function pointer can hold no state, which is why the count and the previous handler
    // are static.
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && qstrcmp(context.category, "cv-tamberlo.settings") == 0)
            ++s_count;
        // Every message, counted or not, is passed on, so test output still shows the store's
        // warnings.
        s_previous(type, context, message);
    }
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// A file of ours holding Key with a value of 'v's, exactly size bytes long.
QByteArray ourFileOfSize(qint64 size)
{
    const QByteArray head = "[Settings]\n%99%CA%C7%B6=";
    // The head is 24 bytes and the newline is one more, so the 'v's fill size minus 25 bytes: at
    // 64 KiB (65536), 65511 of them. A size under 25 gives a negative count.
    return head + QByteArray(size - head.size() - 1, 'v') + '\n';
}

// Returns the value ourFileOfSize stores: the same size minus 25 'v's.
QString valueOfSize(qint64 size) { return QString(size - 25, QLatin1Char('v')); }

using Setup = std::function<void(const Paths&)>;

} // namespace

// Registers the std::function type so that QTest data columns can hold it and QFETCH can read it
// back.
Q_DECLARE_METATYPE(Setup)

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void whatStandsAtThePath_data();
    void whatStandsAtThePath();
    void swappedWhileTheProgramRuns_data();
    void swappedWhileTheProgramRuns();
    void unreadableFileIsLeftAlone();
    void folderThatCannotChangeIsReported();
    void whereTheFileIs_data();
    void whereTheFileIs();
};

void TestSettingsStore::whatStandsAtThePath_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("ours");          // read and written; otherwise left exactly as it is
    QTest::addColumn<QString>("readBefore"); // what the store reads at the start

    // The content is captured by value because the Setup runs long after this _data function has
    // returned.
    auto file = [](const QByteArray& content) {
        return Setup([content](const Paths& p) { QVERIFY(writeFile(p.file(), content)); });
    };
    // Writes the content outside the configuration folder, then puts a link to it at the settings
    // file's path.
    auto linkTo = [](const char* name, const QByteArray& content) {
        return Setup([=](const Paths& p) {
            QVERIFY(writeFile(p.outside(name), content));
            QVERIFY(link(p.outside(name), p.file()));
        });
    };
    const QByteArray gitConfig =
        "[core]\n\tbare = false\n[remote \"origin\"]\n"
        "\turl = https://example.org/notes.git\n\tfetch = +refs/heads/*:refs/remotes/origin/*\n";

    // Nothing at the path counts as ours: the read gives an empty string and the first write
    // creates the file.
    QTest::newRow("nothing") << Setup([](const Paths&) {}) << true << QString();
    QTest::newRow("our file") << Setup([](const Paths& p) { QVERIFY(writeOurs(p.file())); }) << true << Value;
    QTest::newRow("our file with both keys") << Setup([](const Paths& p) {
        auto store = storeAt(p.file());
        QVERIFY(store.write(Section, OtherKey, QStringLiteral("a, b; \"c\"")) &&
                store.write(Section, Key, Value));
    }) << true << Value;
    QTest::newRow("written by QSettings") << Setup([](const Paths& p) {
        QSettings(p.file(), QSettings::IniFormat).setValue(Section + QLatin1Char('/') + Key, Value);
    }) << true << Value;
    QTest::newRow("empty file") << file({}) << true << QString();
    QTest::newRow("our section alone") << file("[Settings]\n") << true << QString();
    QTest::newRow("our file of 64 KiB")
        << file(ourFileOfSize(qint64(64) * 1024)) << true << valueOfSize(qint64(64) * 1024);
    // The limit is inclusive: a file of exactly MaxFileBytes is read and written, while the row
    // with one byte more is refused.
    QTest::newRow("our file at the size limit")
        << file(ourFileOfSize(platform::IniSettingsStore::MaxFileBytes)) << true
        << valueOfSize(platform::IniSettingsStore::MaxFileBytes);
    // A dotfile manager's link to the user's own copy of our settings keeps working.
    QTest::newRow("link to our file") << Setup([](const Paths& p) {
        QVERIFY(writeOurs(p.outside("cv-tamberlo.ini")));
        QVERIFY(link(p.outside("cv-tamberlo.ini"), p.file()));
    }) << true << Value;
    // Nothing waits for a lock file, whatever stands there.
    QTest::newRow("fresh file at the write lock") << Setup([](const Paths& p) {
        // Both lock rows keep the store from reaching a file of the same name plus ".lock"; the
        // stamps check later shows it untouched.
        QVERIFY(writeFile(p.file() + QStringLiteral(".lock"), "4242\ncv-tamberlo\nhost\n"));
    }) << true << QString();
    QTest::newRow("FIFO at the write lock") << Setup([](const Paths& p) {
        QCOMPARE(::mkfifo(QFile::encodeName(p.file() + QStringLiteral(".lock")), 0600), 0);
    }) << true << QString();
    // These neighbours of the settings file must survive a successful write unchanged, which the
    // comparison at the end of whatStandsAtThePath checks.
    QTest::newRow("files set aside by an earlier version") << Setup([](const Paths& p) {
        QVERIFY(writeFile(p.file() + QStringLiteral(".not-ours"), Notes));
        QVERIFY(writeFile(p.file() + QStringLiteral(".not-ours.2"), "second"));
    }) << true << QString();

    QTest::newRow("garbage") << file(QByteArray("\x01\xff\xfe garbage", 11)) << false << QString();
    QTest::newRow("notes") << file(Notes) << false << QString();
    QTest::newRow("notes with a comment") << file("bank = hunter2 ; old\n") << false << QString();
    QTest::newRow("git configuration") << file(gitConfig) << false << QString();
    QTest::newRow("link to a git configuration") << linkTo(".gitconfig", gitConfig) << false << QString();
    QTest::newRow("link to notes") << linkTo("notes.txt", Notes) << false << QString();
    QTest::newRow("our section with a key of someone else's")
        << file("[Settings]\nbank=hunter2\n") << false << QString();
    QTest::newRow("our key in another section") << file("[General]\n%99%CA%C7%B6=1\n") << false << QString();
    QTest::newRow("a key before our section") << file("x=1\n[Settings]\n") << false << QString();
    QTest::newRow("a comment in our file")
        << file("[Settings]\n; mine\n%99%CA%C7%B6=1\n") << false << QString();
    QTest::newRow("our key twice") << file("[Settings]\n%99%CA%C7%B6=1\n%99%CA%C7%B6=2\n") << false
                                   << QString();
    QTest::newRow("a value we would not write")
        << file("[Settings]\n%99%CA%C7%B6=a, b\n") << false << QString();
    QTest::newRow("our file over the size limit")
        << file(ourFileOfSize(platform::IniSettingsStore::MaxFileBytes + 1)) << false << QString();
    QTest::newRow("huge sparse file") << Setup([](const Paths& p) {
        QFile sparse(p.file());
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // 3 << 30 bytes is 3221225472; the file is refused without being read, and stamps skips
        // its checksum because it is over 1 MiB.
        QVERIFY(sparse.resize(qint64(3) << 30)); // 3 GiB, none of it on the disk
    }) << false << QString();
    QTest::newRow("FIFO") << Setup([](const Paths& p) {
        QCOMPARE(::mkfifo(QFile::encodeName(p.file()), 0600), 0);
    }) << false << QString();
    QTest::newRow("folder") << Setup([](const Paths& p) {
        QDir().mkpath(p.file());
        QVERIFY(writeFile(p.file() + QStringLiteral("/inside.txt"), Notes));
    }) << false << QString();
    QTest::newRow("link to a device")
        << Setup([](const Paths& p) { QVERIFY(link(QStringLiteral("/dev/zero"), p.file())); }) << false
        << QString();
    QTest::newRow("dangling link") << Setup([](const Paths& p) {
        QVERIFY(link(p.outside("missing.ini"), p.file()));
    }) << false << QString();
    QTest::newRow("link to itself") << Setup([](const Paths& p) { QVERIFY(link(p.file(), p.file())); })
                                    << false << QString();
    // Nothing there to read; the write then finds no folder to make and says so.
    QTest::newRow("plain file as the application folder") << Setup([](const Paths& p) {
        // The folder is still empty at this point, because Paths makes no file, so rmdir succeeds
        // and a plain file can take its place.
        QVERIFY(QDir().rmdir(p.folder()));
        QVERIFY(writeFile(p.folder(), Notes));
    }) << false << QString();
    QTest::newRow("plain file as the configuration folder") << Setup([](const Paths& p) {
        QVERIFY(QDir(p.root.filePath(QStringLiteral("config"))).removeRecursively());
        QVERIFY(writeFile(p.root.filePath(QStringLiteral("config")), Notes));
    }) << false << QString();
}

void TestSettingsStore::whatStandsAtThePath()
{
    QFETCH(Setup, setup);
    QFETCH(bool, ours);
    QFETCH(QString, readBefore);

    Paths paths;
    setup(paths);
    // A QVERIFY inside the setup lambda only returns from the lambda, so a failed setup has to be
    // caught here before the test goes on.
    if (QTest::currentTestFailed())
        return;
    const QStringList before = stamps(paths.root.path());
    // Empty when nothing resolves at the path (no file, or a dangling link); for a link to our
    // file it names the target outside the folder.
    const QString target = QFileInfo(paths.file()).canonicalFilePath();

    // Counting starts only after the setup, so any warnings it produced are left out.
    SettingsWarnings warnings;
    auto store = storeAt(paths.file());
    QCOMPARE(store.read(Section, Key), readBefore);
    // Read before the write, so the fresh store below can show the write kept the other key as it
    // was.
    const QString otherBefore = store.read(Section, OtherKey);
    QCOMPARE(store.write(Section, Key, QStringLiteral("new")), ours);
    if (!ours) {
        // Nothing anywhere has changed, and the user is told once.
        QCOMPARE(stamps(paths.root.path()), before);
        // The store both reads and writes here, yet exactly one warning is expected for the pair.
        QCOMPARE(warnings.count(), 1);
        return;
    }
    QCOMPARE(warnings.count(), 0);

    // A fresh store, as at the next start, reads what was written and what was there.
    auto again = storeAt(paths.file());
    QCOMPARE(again.read(Section, Key), QStringLiteral("new"));
    QCOMPARE(again.read(Section, OtherKey), otherBefore);
    // Only the file of ours (a link's target, the link staying) and its folder have changed.
    const QString written = target.isEmpty() ? paths.file() : target;
    auto others = [&](QStringList list) {
        list.removeIf([&](const QString& line) {
            // The trailing space matches only the exact path, so entries such as the ".lock" or
            // ".not-ours" files still take part in the comparison.
            return line.startsWith(written + QLatin1Char(' ')) ||
                   line.startsWith(QFileInfo(written).path() + QLatin1Char(' '));
        });
        return list;
    };
    QCOMPARE(others(stamps(paths.root.path())), others(before));
    // isFile follows links, so this holds for a link to our file as well as for a plain file.
    QVERIFY(QFileInfo(written).isFile());
}

void TestSettingsStore::swappedWhileTheProgramRuns_data()
{
    QTest::addColumn<Setup>("swap"); // what replaces our file between the read and the write

    QTest::newRow("link to notes") << Setup([](const Paths& p) {
        QVERIFY(writeFile(p.outside("notes.txt"), Notes));
        QVERIFY(link(p.outside("notes.txt"), p.file()));
    });
    QTest::newRow("link to a git configuration") << Setup([](const Paths& p) {
        QVERIFY(
            writeFile(p.outside(".gitconfig"), "[remote \"origin\"]\n\turl = https://example.org/x.git\n"));
        QVERIFY(link(p.outside(".gitconfig"), p.file()));
    });
    QTest::newRow("notes") << Setup(
        [](const Paths& p) { QVERIFY(writeFile(p.file(), "bank = hunter2 ; old\n")); });
    QTest::newRow("FIFO") << Setup(
        [](const Paths& p) { QCOMPARE(::mkfifo(QFile::encodeName(p.file()), 0600), 0); });
}

void TestSettingsStore::swappedWhileTheProgramRuns()
{
    QFETCH(Setup, swap);

    Paths paths;
    // The file is ours when the store first reads it, so only the swap between this read and the
    // write can make the write refuse.
    QVERIFY(writeOurs(paths.file()));
    SettingsWarnings warnings;
    auto store = storeAt(paths.file());
    QCOMPARE(store.read(Section, Key), Value);

    QVERIFY(QFile::remove(paths.file()));
    swap(paths);
    if (QTest::currentTestFailed())
        return;
    // Taken after the swap, so the snapshot shows what the failed write must leave untouched.
    const QStringList before = stamps(paths.root.path());
    QVERIFY(!store.write(Section, Key, QStringLiteral("new")));
    QCOMPARE(stamps(paths.root.path()), before);
    QCOMPARE(warnings.count(), 1);
}

void TestSettingsStore::unreadableFileIsLeftAlone()
{
    // Permissions do not bind root, so the file would stay readable and the test could not show
    // the refusal.
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    Paths paths;
    QVERIFY(writeOurs(paths.file()));
    // An empty permission set leaves mode 000, so the owner can neither read nor write the file.
    QVERIFY(QFile::setPermissions(paths.file(), QFileDevice::Permissions()));
    const QStringList before = stamps(paths.root.path());

    SettingsWarnings warnings;
    auto store = storeAt(paths.file());
    QCOMPARE(store.read(Section, Key), QString());
    QVERIFY(!store.write(Section, Key, QStringLiteral("new")));
    QCOMPARE(stamps(paths.root.path()), before);
    QCOMPARE(warnings.count(), 1);
}

void TestSettingsStore::folderThatCannotChangeIsReported()
{
    if (::geteuid() == 0)
        QSKIP("root writes into every folder");
    Paths paths;
    QVERIFY(writeOurs(paths.file()));
    // Read and search but no write on the folder: the existing file can still be read, but no new
    // file can be made beside it.
    QVERIFY(QFile::setPermissions(paths.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QStringList before = stamps(paths.root.path());

    SettingsWarnings warnings;
    auto store = storeAt(paths.file());
    QCOMPARE(store.read(Section, Key), Value);
    QVERIFY(!store.write(Section, Key, QStringLiteral("new")));
    QCOMPARE(stamps(paths.root.path()), before);
    QCOMPARE(warnings.count(), 1);
    // Write permission is put back so that QTemporaryDir can remove the folder's contents.
    QFile::setPermissions(paths.folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestSettingsStore::whereTheFileIs_data()
{
    // ROOT is replaced with the test's own folder in whereTheFileIs, so the absolute row points
    // inside the temporary tree.
    QTest::addColumn<QByteArray>("configHome"); // XDG_CONFIG_HOME, "ROOT" for the test's folder; null: unset
    QTest::addColumn<QString>("expected");      // the one file there afterwards, in the test's folder

    const QString inHome = QStringLiteral("home/.config/app/app.ini");
    QTest::newRow("unset") << QByteArray() << inHome;
    QTest::newRow("empty") << QByteArray("") << inHome;
    QTest::newRow("absolute") << QByteArray("ROOT/cfg") << QStringLiteral("cfg/app/app.ini");
    // Relative paths are invalid there and ignored, never taken from the working folder.
    QTest::newRow("relative") << QByteArray("relcfg") << inHome;
    QTest::newRow("dot") << QByteArray("./cfg") << inHome;
}

void TestSettingsStore::whereTheFileIs()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);

    Paths paths;
    const QByteArray root = QFile::encodeName(paths.root.path());
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Kept apart from savedConfig because qgetenv gives an empty array for both an unset and an
    // empty variable, and the two rows differ.
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", root + "/home");
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome.replace("ROOT", root));

    // Started in the test's folder, the store writes where it is expected to and nowhere else.
    const QString cwd = QDir::currentPath();
    // The working folder is the test's root, so a relative XDG_CONFIG_HOME taken at face value
    // would leave a file inside the tree and fail the listing below.
    QDir::setCurrent(paths.root.path());
    auto store = platform::IniSettingsStore::forApplication(QStringLiteral("app"), Section, {Key});
    const bool written = store.write(Section, Key, Value);
    QDir::setCurrent(cwd);
    // The environment and working folder are put back before the QVERIFY, which returns at once on
    // failure and would otherwise leave them changed for later tests.
    qputenv("HOME", savedHome);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", savedConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");

    QVERIFY(written);
    QStringList files;
    QDirIterator it(paths.root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(paths.root.path()).relativeFilePath(it.next());
    // Exactly one file in the whole tree: a stray copy written anywhere else fails the comparison
    // just as a missing one does.
    QCOMPARE(files, QStringList{expected});
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
