// Stacked panels: only the panel shown takes the keyboard and is seen by screen readers, and its
// buttons win the access keys they share with the menu bar.
#include "ui/Look.h"
#include "ui/PanelStack.h"

#include "WidgetTesting.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// A window with three panels stacked in one place, each with a box and a button, and a menu bar
// whose "&Donate" shares its key with the last panel's "&Do It Once Again".
struct Stack {
    QMainWindow window;
    QWidget* panels[3];
    QLineEdit* boxes[3];
    QPushButton* buttons[3];
    QAction* donate;
    gui::PanelStack* stack;

    Stack()
    {
        auto* central = new QStackedWidget(&window);
        window.setCentralWidget(central);
        const char* captions[] = {"&Get Reading", "&Get Result", "&Do It Once Again"};
        for (int i = 0; i < 3; ++i) {
            panels[i] = new QWidget(central);
            boxes[i] = new QLineEdit(panels[i]);
            boxes[i]->setObjectName(QStringLiteral("box%1").arg(i));
            boxes[i]->setGeometry(10, 10, 100, 24);
            buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), panels[i]);
            buttons[i]->setGeometry(120, 10, 150, 24);
            central->addWidget(panels[i]);
        }
        central->setFixedSize(300, 100);
        window.menuBar()->addMenu(QStringLiteral("&File"));
        donate = window.menuBar()->addAction(QStringLiteral("&Donate"));
        stack = new gui::PanelStack(central, window.menuBar());
    }
};

} // namespace

class TestPanelStack : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gui::initialise(); }
    void onlyThePanelInFrontTakesTheKeyboard_data();
    void onlyThePanelInFrontTakesTheKeyboard();
    void accessKeysAnswerOnlyInFront();
    void buttonInFrontWinsAKeyOfTheMenuBar();
};

void TestPanelStack::onlyThePanelInFrontTakesTheKeyboard_data()
{
    QTest::addColumn<int>("front");
    for (int panel = 0; panel < 3; ++panel)
        QTest::addRow("panel %d", panel) << panel;
}

void TestPanelStack::onlyThePanelInFrontTakesTheKeyboard()
{
    QFETCH(int, front);
    Stack s;
    s.stack->bringToFront(front);
    QVERIFY(showActive(&s.window));
    QCOMPARE(s.stack->front(), front);
    QCOMPARE(s.window.centralWidget()->childAt(50, 20)->parentWidget(), s.panels[front]);
    // A screen reader finds only the panel shown, in a holder it takes for layout and does not speak.
    QCOMPARE(QAccessible::queryAccessibleInterface(s.window.centralWidget())->role(), QAccessible::Grouping);
    for (int panel = 0; panel < 3; ++panel) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(s.boxes[panel]);
        QCOMPARE(box->state().invisible, panel != front);
    }

    // Tab goes round the box and the button in front, and nowhere else.
    s.boxes[front]->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return s.boxes[front]->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.buttons[front]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.boxes[front]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), s.buttons[front]);
}

void TestPanelStack::accessKeysAnswerOnlyInFront()
{
    // The first two panels' buttons share Alt+G; only the one in front answers it.
    Stack s;
    QSignalSpy reading(s.buttons[0], &QPushButton::clicked);
    QSignalSpy result(s.buttons[1], &QPushButton::clicked);
    QVERIFY(showActive(&s.window));
    int expected[2] = {0, 0};
    for (int front : {0, 1, 0}) {
        s.stack->bringToFront(front);
        QTest::keyClick(&s.window, Qt::Key_G, Qt::AltModifier);
        ++expected[front];
        // An access key presses its button as a click does, which takes a moment.
        QTRY_COMPARE(reading.size(), expected[0]);
        QTRY_COMPARE(result.size(), expected[1]);
    }
}

void TestPanelStack::buttonInFrontWinsAKeyOfTheMenuBar()
{
    Stack s;
    QSignalSpy again(s.buttons[2], &QPushButton::clicked);
    QSignalSpy donate(s.donate, &QAction::triggered);
    QVERIFY(showActive(&s.window));

    s.stack->bringToFront(0);
    QTest::keyClick(&s.window, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(donate.size(), 1);
    QCOMPARE(again.size(), 0);

    s.stack->bringToFront(2);
    QTest::keyClick(&s.window, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(again.size(), 1); // pressed as by a click, which takes a moment
    QCOMPARE(donate.size(), 1);
}

QTEST_MAIN(TestPanelStack)
#include "tst_panelstack.moc"
