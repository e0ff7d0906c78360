// Web addresses handed to the desktop: only web pages, and what the user typed into an address
// never reaches the terminal when the desktop cannot open it.
#include "platform/WebPages.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList messages;
QtMessageHandler previous = nullptr;

void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    messages << message;
    previous(type, context, message);
}

} // namespace

class TestWebPages : public QObject {
    Q_OBJECT

private slots:
    void onlyWebPagesAreOpenable_data();
    void onlyWebPagesAreOpenable();
    void failedLaunchDoesNotPrintWhatWasTyped();
};

void TestWebPages::onlyWebPagesAreOpenable_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("openable");
    QTest::newRow("http") << QStringLiteral("http://example.org/a.html") << true;
    QTest::newRow("https") << QStringLiteral("https://example.org") << true;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("no host") << QStringLiteral("http:///a.html") << false;
    QTest::newRow("relative") << QStringLiteral("a.html") << false;
}

void TestWebPages::onlyWebPagesAreOpenable()
{
    QFETCH(QString, address);
    QFETCH(bool, openable);
    QCOMPARE(platform::WebPages::isOpenable(QUrl(address, QUrl::StrictMode)), openable);
}

void TestWebPages::failedLaunchDoesNotPrintWhatWasTyped()
{
#ifdef Q_OS_WIN
    // The shell opens pages there, whatever PATH says; under Wine it would start a real browser.
    QSKIP("a desktop without a browser is made by emptying PATH, which only Linux's launcher reads");
#endif
    // No browser and no launcher anywhere: the desktop fails, and Qt says so.
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    messages.clear();
    previous = qInstallMessageHandler(record);

    platform::DesktopWebPages pages;
    // Qt names the address decoded, so a typed space once ended what was cut from the message.
    const bool opened = pages.open(QUrl(QStringLiteral(
        "http://example.org/refer.html?taf1=Ravi&taf3=Try%20this%20secret%27plan&taf2=ravi%40example.org")));

    qInstallMessageHandler(previous);
    qputenv("PATH", path);
    QVERIFY(!opened);
    QVERIFY(!messages.isEmpty());
    const QString said = messages.join(QLatin1Char('\n'));
    for (const char* typed : {"Ravi", "ravi", "secret", "plan"})
        QVERIFY2(!said.contains(QLatin1String(typed)), qPrintable(said));
    QVERIFY2(said.contains(QLatin1String("example.org")), qPrintable(said)); // the host still helps
}

QTEST_MAIN(TestWebPages)
#include "tst_webpages.moc"
