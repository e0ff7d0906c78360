// What a desktop decides for the windows: where they open, and how the lists drop down.
#include "MainWindowTesting.h"

#include "ui/Look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gui::initialise(); }
    void windowsOpenOnTheScreen_data();
    void windowsOpenOnTheScreen();
    void listsDropDownAsOrdinaryLists_data();
    void listsDropDownAsOrdinaryLists();
};

void TestDesktop::windowsOpenOnTheScreen_data()
{
    // Sizes against the screen's available area: smaller, as wide, and larger in one or both ways.
    QTest::addColumn<QSizeF>("share"); // of the available area
    QTest::newRow("small") << QSizeF(0.5, 0.5);
    QTest::newRow("as large") << QSizeF(1.0, 1.0);
    QTest::newRow("too tall") << QSizeF(0.5, 1.3);
    QTest::newRow("too wide") << QSizeF(1.3, 0.5);
    QTest::newRow("too large") << QSizeF(1.5, 1.5);
}

void TestDesktop::windowsOpenOnTheScreen()
{
    QFETCH(QSizeF, share);
    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    window.resize(int(area.width() * share.width()), int(area.height() * share.height()));
    gui::placeOnScreen(&window);
    const QRect placed(window.pos(), window.frameGeometry().size());

    // The title bar, at the top left, is always on the screen...
    QVERIFY(area.contains(placed.topLeft()));
    // ...and where the window fits, all of it is, in the middle.
    if (placed.width() <= area.width())
        QCOMPARE(placed.center().x(), area.center().x());
    if (placed.height() <= area.height())
        QCOMPARE(placed.center().y(), area.center().y());
    if (area.contains(QRect(QPoint(), placed.size()).translated(area.topLeft())))
        QVERIFY(area.contains(placed));
}

void TestDesktop::listsDropDownAsOrdinaryLists_data()
{
    QTest::addColumn<int>("mode"); // -1: the search modes; 0..2: the subjects of a mode
    QTest::addColumn<QString>("list");
    QTest::newRow("search modes") << -1 << QStringLiteral("cboOptions");
    QTest::newRow("bead types") << 0 << QStringLiteral("cboSubjects_0");
    QTest::newRow("body parts") << 1 << QStringLiteral("cboSubjects_1");
    QTest::newRow("ailments") << 2 << QStringLiteral("cboSubjects_1");
}

void TestDesktop::listsDropDownAsOrdinaryLists()
{
    QFETCH(int, mode);
    QFETCH(QString, list);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    if (mode >= 0) {
        must<QLineEdit>(f.window, "txtName")->setText(QStringLiteral("Ravi"));
        must<QComboBox>(f.window, "cboOptions")->setCurrentIndex(mode);
        must<QPushButton>(f.window, "cmdProceed")->click();
    }
    auto* combo = must<QComboBox>(f.window, qPrintable(list));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));

    // A list below the box, a few entries high, with a scroll bar for the rest.
    const int rowHeight = view->sizeHintForRow(0);
    const int rowsShown = view->viewport()->height() / rowHeight;
    QCOMPARE(rowsShown, std::min(combo->count(), 10));
    QCOMPARE(view->verticalScrollBar()->isVisible(), combo->count() > 10);
    QVERIFY(view->window()->height() < f.window.screen()->availableGeometry().height() / 2);
    combo->hidePopup();
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
