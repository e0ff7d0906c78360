/*
 * Tests that EncodeSetting shifts each Latin-1 code up by 85, dropping any character that would
 * pass 255 or lies beyond Latin-1, and that DecodeSetting shifts back, dropping codes below 85 and
 * the replacement character. The two are also checked to undo each other. Each data function fills
 * rows, and the slot of the same name fetches them by column name. On Windows a
 * RegistrySettingsStore writes under a throwaway registry key; elsewhere an IniSettingsStore
 * writes in a temporary directory. In both cases a fresh store and plain QSettings must read the
 * text back unchanged.
 */
#include "app/SettingsCodec.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using app::DecodeSetting;
using app::EncodeSetting;

namespace {

// Each int becomes one UTF-16 unit, so rows can spell encoded text by number: {182, 183, 184} is
// the encoding of "abc".
QString codes(std::initializer_list<int> list)
{
    QString text;
    for (int code : list)
        text.append(QChar(static_cast<char16_t>(code)));
    return text;
}

// Every Latin-1 character, in order.
QString allLatin1()
{
    QString text;
    // 256 characters, where each index equals its code, so left(171) yields exactly the codes
    // 0..170, the ones whose encoding stays within 255.
    for (int code = 0; code <= 0xFF; ++code)
        text.append(QChar(static_cast<char16_t>(code)));
    return text;
}

// The rows every settings store must keep as they are: what the program stores, and every code the
// encoding can produce.
void addStoredTextColumnsAndRows()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // The rows hold already encoded texts, because the stores are handed what the program itself
    // would store.
    QTest::newRow("reminder") << EncodeSetting(QStringLiteral("Duration"))
                              << EncodeSetting(QStringLiteral("6/15/2026"));
    // Encoding yields codes 85..255: C1 control characters and the upper half of Latin-1.
    QTest::newRow("every encoded code")
        << EncodeSetting(QStringLiteral("Duration")) << EncodeSetting(allLatin1().left(171));
}

} // namespace

// QtTest runs the private slots in declaration order and feeds each slot the rows of its _data
// twin. Only one pair of store tests is compiled in, chosen by platform.
class TestSettingsCodec : public QObject {
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void roundTrip_data();
    void roundTrip();
#ifdef Q_OS_WIN
    void encodedTextsSurviveTheRegistry_data();
    void encodedTextsSurviveTheRegistry();
    void registryStoreReadsOnlyItsOwnTexts();
#else
    void encodedTextsSurviveTheIniFile_data();
    void encodedTextsSurviveTheIniFile();
    void iniStoreReadsEmptyForMissingKey();
#endif
};

void TestSettingsCodec::encode_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("encoded");

    // 'a' is 97, and 97 + 85 = 182.
    QTest::newRow("abc") << QStringLiteral("abc") << codes({182, 183, 184});
    QTest::newRow("empty") << QString() << QString();
    // 'D' is 68, so it becomes 153, and 'u' (117) becomes 202.
    QTest::newRow("key name") << QStringLiteral("Duration")
                              << codes({153, 202, 199, 182, 201, 190, 196, 195});
    // '6' (54) becomes 139 and '/' (47) becomes 132.
    QTest::newRow("date") << QStringLiteral("6/15/2026")
                          << codes({139, 132, 134, 138, 132, 135, 133, 135, 139});
    // 170 is the last code that still fits; 171 and above would pass 255 and are dropped.
    QTest::newRow("upper edge") << codes({170, 171, 255}) << codes({255});
    // 'x' (120) becomes 205, while 200 and 0xFF would land past 255 and vanish without leaving a
    // gap.
    QTest::newRow("drop keeps the rest in order")
        << codes({'x', 200, 'y', 0xFF, 'z'}) << codes({205, 206, 207});
    // Code 0 maps to 85, the lowest code the encoding produces.
    QTest::newRow("control characters") << codes({0, 9, 13}) << codes({85, 94, 98});
    // The euro sign and the two surrogate units of the emoji are all outside Latin-1, so only a, b
    // and c remain.
    QTest::newRow("beyond Latin-1 dropped")
        << QStringLiteral("a\u20ACb\U0001F600c") << codes({182, 183, 184});
}

void TestSettingsCodec::encode()
{
    QFETCH(QString, plain);
    QFETCH(QString, encoded);
    QCOMPARE(EncodeSetting(plain), encoded);
}

void TestSettingsCodec::decode_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("plain");

    QTest::newRow("abc") << codes({182, 183, 184}) << QStringLiteral("abc");
    // Codes below 85 would go below 0 and are dropped.
    QTest::newRow("lower edge") << codes({84, 85, 0, 'Z'}) << codes({0, 5});
    // 10 and 84 lie below 85, so only 182, 183 and 184 decode, giving 'a', 'b' and 'c'.
    QTest::newRow("drop keeps the rest in order") << codes({182, 10, 183, 84, 184}) << QStringLiteral("abc");
    // 139 and 132 decode to '6' and '/', and 0xFFFD is dropped.
    QTest::newRow("replacement character dropped") << codes({139, 0xFFFD, 132}) << QStringLiteral("6/");
}

void TestSettingsCodec::decode()
{
    QFETCH(QString, encoded);
    QFETCH(QString, plain);
    QCOMPARE(DecodeSetting(encoded), plain);
}

void TestSettingsCodec::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("key name") << QStringLiteral("Duration");
    QTest::newRow("date") << QStringLiteral("12/31/1999");
    // Codes 0..170 encode to 85..255, which is every code the encoding can produce.
    QTest::newRow("every code that fits") << allLatin1().left(171);
}

void TestSettingsCodec::roundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(DecodeSetting(EncodeSetting(text)), text);
    // And the other way round for everything that encoding can produce.
    const QString encoded = EncodeSetting(text);
    // Decoding any encoded text and encoding it again must reproduce the same units.
    QCOMPARE(EncodeSetting(DecodeSetting(encoded)), encoded);
}

#ifdef Q_OS_WIN
namespace {

// A registry key of the test's own, removed again at the end.
class ScratchKey {
public:
    // A fresh UUID under HKEY_CURRENT_USER\Software keeps separate runs from colliding.
    ScratchKey()
        : path(QStringLiteral("HKEY_CURRENT_USER\\Software\\cv-tamberlo-test-") +
               QUuid::createUuid().toString(QUuid::WithoutBraces))
    {}
    // Clearing through QSettings removes every value and group written under the path.
    ~ScratchKey() { QSettings(path, QSettings::NativeFormat).clear(); }
    // Copying is deleted so that only one destructor clears the key.
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    const QString path;
};

} // namespace

void TestSettingsCodec::encodedTextsSurviveTheRegistry_data()
{
    addStoredTextColumnsAndRows();
    // Unencoded text outside Latin-1, including a surrogate pair, must also come back unchanged.
    QTest::newRow("beyond Latin-1") << QStringLiteral("k\u0939") << QStringLiteral("\u0939\u093f\U0001F600");
}

void TestSettingsCodec::encodedTextsSurviveTheRegistry()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString section = QStringLiteral("Settings");
    const ScratchKey root;
    {
        // The inner block destroys this store before the rereads, so they see only what reached
        // the registry.
        platform::RegistrySettingsStore store(root.path);
        QVERIFY(store.write(section, key, value));
    }
    // A fresh store, as at the next start, and QSettings both read it back.
    platform::RegistrySettingsStore again(root.path);
    QCOMPARE(again.read(section, key), value);
    // QSettings addresses the value as section and key joined by a slash.
    QCOMPARE(QSettings(root.path, QSettings::NativeFormat).value(section + QLatin1Char('/') + key).toString(),
             value);
}

void TestSettingsCodec::registryStoreReadsOnlyItsOwnTexts()
{
    const ScratchKey root;
    const QString section = QStringLiteral("Settings");
    const QString key = EncodeSetting(QStringLiteral("Duration"));
    platform::RegistrySettingsStore store(root.path);
    // A key never written reads as an empty string.
    QCOMPARE(store.read(section, key), QString());

    // A number or bytes that something else left under the key are not a date of ours.
    QSettings(root.path, QSettings::NativeFormat).setValue(section + QLatin1Char('/') + key, 42);
    // The integer is not returned as "42"; the read stays empty until the store writes its own
    // text over it.
    QCOMPARE(store.read(section, key), QString());
    QVERIFY(store.write(section, key, QStringLiteral("x")));
    QCOMPARE(store.read(section, key), QStringLiteral("x"));

    // Names the registry would take as paths are never used.
    QVERIFY(!store.write(QStringLiteral("a/b"), key, QStringLiteral("x")));
    QVERIFY(!store.write(section, QStringLiteral("a\\b"), QStringLiteral("x")));
    // Settings is the only group, so the rejected writes created nothing.
    QCOMPARE(QSettings(root.path, QSettings::NativeFormat).childGroups(), QStringList{section});
}
#else
void TestSettingsCodec::encodedTextsSurviveTheIniFile_data()
{
    addStoredTextColumnsAndRows();
    // The key holds every Latin-1 code except 0, '/' and '\', the last two being the ones
    // QSettings treats as group separators.
    QTest::newRow("every code as key and value")
        << allLatin1().mid(1).remove(QLatin1Char('/')).remove(QLatin1Char('\\')) << allLatin1();
    QTest::newRow("INI syntax in the value")
        << QStringLiteral("k") << QStringLiteral("a, b; c = \"d\" [e] @Invalid() \\x41 #f");
    QTest::newRow("leading and trailing spaces") << QStringLiteral("k") << QStringLiteral("  x  ");
    QTest::newRow("line breaks") << QStringLiteral("k") << QStringLiteral("a\r\nb\rc\n");
    QTest::newRow("typed value syntax") << QStringLiteral("k") << QStringLiteral("@Invalid()");
    // The literal is split so that the \x01 escape ends before "1f"; the value is \x01, "1f", a
    // tab, '7', NUL and "07".
    QTest::newRow("escape followed by digits") << QStringLiteral("k")
                                               << QStringLiteral("\x01"
                                                                 "1f\t7")
                                                      .append(QChar(0))
                                                      .append(QStringLiteral("07"));
    QTest::newRow("beyond Latin-1") << QStringLiteral("k\u0939") << QStringLiteral("\u0939\u093f\U0001F600");
}

void TestSettingsCodec::encodedTextsSurviveTheIniFile()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString section = QStringLiteral("Settings");

    // The directory and its files are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("cv-tamberlo.ini"));
    {
        platform::IniSettingsStore store(file, section, {key});
        QVERIFY(store.write(section, key, value));
    }
    // A fresh store on the same file, as at the next start, and QSettings, which wrote the
    // file before this store did, both read it.
    platform::IniSettingsStore again(file, section, {key});
    QCOMPARE(again.read(section, key), value);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(section + QLatin1Char('/') + key).toString(), value);

    // What QSettings writes, the store reads, and writes again byte for byte.
    const QString byQSettings = dir.filePath(QStringLiteral("qsettings.ini"));
    // The temporary QSettings writes its file when it is destroyed at the end of this statement.
    QSettings(byQSettings, QSettings::IniFormat).setValue(section + QLatin1Char('/') + key, value);
    platform::IniSettingsStore reader(byQSettings, section, {key});
    QCOMPARE(reader.read(section, key), value);
    QFile ours(file);
    QFile theirs(byQSettings);
    QVERIFY(ours.open(QIODevice::ReadOnly) && theirs.open(QIODevice::ReadOnly));
    // Comparing raw bytes means the store must produce exactly the file layout that QSettings
    // writes.
    QCOMPARE(ours.readAll(), theirs.readAll());
}

void TestSettingsCodec::iniStoreReadsEmptyForMissingKey()
{
    QTemporaryDir dir;
    const QString key = EncodeSetting(QStringLiteral("Duration"));
    platform::IniSettingsStore store(dir.filePath(QStringLiteral("none.ini")), QStringLiteral("Settings"),
                                     {key});
    QCOMPARE(store.read(QStringLiteral("Settings"), key), QString());
    // Reading alone must not create the file.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.ini"))));
}
#endif

// QTEST_GUILESS_MAIN runs the tests without a GUI application, and the moc include supplies the
// meta-object for the Q_OBJECT class defined here.
QTEST_GUILESS_MAIN(TestSettingsCodec)
#include "tst_settingscodec.moc"
