// The message boxes as the window manager frames them: a fixed size, only a close button, and room
// in the title bar for the whole caption beside the window's icon and buttons.
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void boxLeavesRoomForItsCaption_data();
    void boxLeavesRoomForItsCaption();
};

void TestMessageBoxes::boxLeavesRoomForItsCaption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("buttons");
    // The window font and the title bar font, as the desktop hands them over (a desktop whose
    // platform theme knows no title bar font gives the window font for both).
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("titleFont");
    const QString small = QStringLiteral("DejaVu Sans,9");
    const QString large = QStringLiteral("DejaVu Sans,16");
    const QString name = QStringLiteral("Enter Name");
    QTest::newRow("short error") << name << 0 << small << small;
    QTest::newRow("short error in Hindi")
        << QStringLiteral("\u0928\u093e\u092e \u0932\u093f\u0916\u0947\u0902") << 0 << small << small;
    QTest::newRow("large title bar font") << name << 0 << small << large;
    QTest::newRow("large window font") << name << 0 << large << small;
    QTest::newRow("question") << QStringLiteral("Visit the web site?") << 1 << small << small;
    QTest::newRow("long message")
        << QStringLiteral("Please Enter Your Friend's Email Address Correctly. ").repeated(4) << 0 << small
        << large;
}

void TestMessageBoxes::boxLeavesRoomForItsCaption()
{
    QFETCH(QString, text);
    QFETCH(int, buttons);
    QFETCH(QString, font);
    QFETCH(QString, titleFont);
    const QFont before = QApplication::font();
    QFont windowFont, titleBarFont;
    QVERIFY(windowFont.fromString(font));
    QVERIFY(titleBarFont.fromString(titleFont));
    QApplication::setFont(windowFont);
    QApplication::setFont(titleBarFont, "QMdiSubWindowTitleBar");

    QSize size, least, most;
    Qt::WindowFlags flags;
    QString caption;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QTest::qWaitForWindowExposed(box)) {
            size = box->size();
            least = box->minimumSize();
            most = box->maximumSize();
            flags = box->windowFlags();
            caption = box->windowTitle();
        }
        box->close();
    });
    platform::QtMessageBoxes boxes;
    boxes.show(nullptr, platform::MessageBoxes::Icon::Critical, text,
               buttons ? platform::MessageBoxes::Buttons::YesNo : platform::MessageBoxes::Buttons::Ok);
    QApplication::setFont(before);
    QApplication::setFont(before, "QMdiSubWindowTitleBar");

    QCOMPARE(caption, QStringLiteral("CV Tamberlo"));
    QCOMPARE(least, size);
    QCOMPARE(most, size);
    // Only the buttons asked for: without the customising hint the window manager adds its own.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The caption in the larger font in bold, with the window's icon and a close button of the
    // title bar's height beside it at the least.
    QFont drawn =
        QFontMetrics(titleBarFont).height() < QFontMetrics(windowFont).height() ? windowFont : titleBarFont;
    drawn.setBold(true);
    const QFontMetrics metrics(drawn);
    const int needed = metrics.horizontalAdvance(caption) + 3 * metrics.height();
    QVERIFY2(size.width() >= needed,
             qPrintable(QStringLiteral("%1 px wide, the caption needs %2 px").arg(size.width()).arg(needed)));
    QVERIFY(size.width() <= 1000);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
