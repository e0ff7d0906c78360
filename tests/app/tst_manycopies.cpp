// Many copies of the real program started at once on their own X display: one keeps the main
// window, every other one refuses. It loads the machine, so CTest runs it alone.
#include <QStandardPaths>
#include <QTest>

#include "ProcessDesk.h"

class TestManyCopies : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void manyCopiesAtOnceLeaveOne();

private:
    std::unique_ptr<Desk> desk;
};

void TestManyCopies::initTestCase()
{
    for (const char* tool : {"Xvfb", "xdotool", "python3"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    QVERIFY2(QFile::exists(Program), qPrintable(Program));
}

void TestManyCopies::init()
{
    desk = std::make_unique<Desk>();
    QString error;
    QVERIFY2(desk->start(&error), qPrintable(error));
}

void TestManyCopies::cleanup() { desk.reset(); }

void TestManyCopies::manyCopiesAtOnceLeaveOne()
{
    constexpr int Copies = 20;
    QList<QProcess*> copies;
    for (int i = 0; i < Copies; ++i)
        copies << desk->launch();

    // Each copy ends up either with the main window or with the refusal.
    auto settled = [&] {
        int decided = 0;
        for (QProcess* copy : std::as_const(copies)) {
            if (!desk->windows(WindowTitle, copy->processId()).isEmpty() ||
                !desk->windows(BoxTitle, copy->processId()).isEmpty())
                ++decided;
        }
        return decided == Copies;
    };
    QVERIFY2(waitFor(settled, 50'000), "not every copy showed a window");
    for (QProcess* copy : std::as_const(copies))
        QCOMPARE(copy->state(), QProcess::Running);
    QCOMPARE(desk->windows(WindowTitle).size(), 1);
    QCOMPARE(desk->windows(BoxTitle).size(), Copies - 1);
}

QTEST_GUILESS_MAIN(TestManyCopies)

#include "tst_manycopies.moc"
