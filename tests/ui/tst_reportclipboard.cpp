/*
 * Builds a report in the main window, copies it from the RTB view and checks which events clear
 * the clipboard. Only a clipboard that still holds the copy made from the report is cleared; if
 * another program has set it since, even with identical text, it stays. init clears the clipboard
 * before each test function and each data row, so nothing left over from one case reaches the
 * next. writeReport fills and submits the form, and mouseOn sends single raw mouse events to the
 * view's viewport.
 */
#include "MainWindowTesting.h"
#include "ui/Look.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

// The report may not be carried off through the clipboard, but what other programs put on the
// clipboard is theirs and stays.
class TestReportClipboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gui::initialise(); }
    void init();
    void onlyOurOwnCopyIsTakenOff_data();
    void onlyOurOwnCopyIsTakenOff();
    void aReportLeavesAnotherProgramsClipboardAlone();
};

namespace {

// Stored in data rows as an int and compared back by casting, since the column is declared as int.
enum class Owner { Report, AnotherProgram, AnotherProgramSameText };

// Fills the form as a user would: a name, option 1, Proceed, Skin in the second subject list, then
// Result to write the report into RTB.
void writeReport(MainWindowFixture& f)
{
    must<QLineEdit>(f.window, "txtName")->setText(QStringLiteral("Ravi"));
    must<QComboBox>(f.window, "cboOptions")->setCurrentIndex(1);
    must<QPushButton>(f.window, "cmdProceed")->click();
    auto* subjects = must<QComboBox>(f.window, "cboSubjects_1");
    subjects->setCurrentIndex(subjects->findText(QStringLiteral("Skin")));
    must<QPushButton>(f.window, "cmdResult")->click();
}

// Places the event at (30, 30) in viewport coordinates with the matching global point; a move
// carries no pressed buttons, while a press or release carries the given button. sendEvent
// delivers it at once, before returning.
void mouseOn(QTextEdit* view, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at(30, 30);
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

} // namespace

void TestReportClipboard::init() { QGuiApplication::clipboard()->clear(); }

void TestReportClipboard::onlyOurOwnCopyIsTakenOff_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("owner");
    QTest::addColumn<bool>("cleared");
    // Five events times three owners gives fifteen rows; only rows where the report made the copy
    // expect the clipboard cleared.
    for (const char* event : {"move", "press", "release", "click", "change"}) {
        QTest::addRow("copied from the report, then %s", event)
            << QString::fromLatin1(event) << int(Owner::Report) << true;
        QTest::addRow("another program's, then %s", event)
            << QString::fromLatin1(event) << int(Owner::AnotherProgram) << false;
        QTest::addRow("another program's with the report's text, then %s", event)
            << QString::fromLatin1(event) << int(Owner::AnotherProgramSameText) << false;
    }
}

void TestReportClipboard::onlyOurOwnCopyIsTakenOff()
{
    QFETCH(QString, event);
    QFETCH(int, owner);
    QFETCH(bool, cleared);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    writeReport(f);
    auto* view = must<QTextEdit>(f.window, "RTB");
    QClipboard* clipboard = QGuiApplication::clipboard();

    view->selectAll();
    view->copy();
    // The copied text is kept so the same-text owner can put exactly it back.
    const QString copied = clipboard->text();
    QVERIFY(copied.contains(QStringLiteral("Seven Mukhi Rudraksha")));
    if (owner == int(Owner::AnotherProgram))
        clipboard->setText(QStringLiteral("Shopping list"));
    else if (owner == int(Owner::AnotherProgramSameText))
        clipboard->setText(copied); // taken over since, even if the text is the same
    // This is what the clipboard must still hold after the event if it is not meant to be cleared.
    const QString before = clipboard->text();

    if (event == QLatin1String("move")) {
        mouseOn(view, QEvent::MouseMove, Qt::NoButton);
    } else if (event == QLatin1String("press")) {
        mouseOn(view, QEvent::MouseButtonPress, Qt::LeftButton);
    } else if (event == QLatin1String("release")) {
        mouseOn(view, QEvent::MouseButtonRelease, Qt::LeftButton);
    } else if (event == QLatin1String("click")) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    } else {
        must<QPushButton>(f.window, "cmdResult")->click(); // the report is written again
    }

    // A cleared clipboard reads back as an empty string.
    QCOMPARE(clipboard->text(), cleared ? QString() : before);
    // Once ours is gone, later events have nothing to take off.
    clipboard->setText(QStringLiteral("Later notes"));
    // A move would clear a clipboard the report still owned; here it must leave the new text
    // alone.
    mouseOn(view, QEvent::MouseMove, Qt::NoButton);
    QCOMPARE(clipboard->text(), QStringLiteral("Later notes"));
}

void TestReportClipboard::aReportLeavesAnotherProgramsClipboardAlone()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    // The other program's text is on the clipboard before the report exists, so neither writing
    // the report nor a later move over it may replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("Shopping list"));
    writeReport(f);
    mouseOn(must<QTextEdit>(f.window, "RTB"), QEvent::MouseMove, Qt::NoButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Shopping list"));
}

QTEST_MAIN(TestReportClipboard)
#include "tst_reportclipboard.moc"
