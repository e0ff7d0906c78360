#include "MainWindowTesting.h"
#include "ui/Look.h"

#include "kb/BeadTable.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

// The consultation from name to report and back, driven as a user drives it.
class TestConsultation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gui::initialise(); }
    void windowOpensOnAnEmptyNamePanel();
    void proceedWithoutANameStaysOnTheNamePanel_data();
    void proceedWithoutANameStaysOnTheNamePanel();
    void proceedFillsTheListOfTheMode_data();
    void proceedFillsTheListOfTheMode();
    void resultWritesTheReportOfTheChosenSubject_data();
    void resultWritesTheReportOfTheChosenSubject();
    void backAndDoItOnceAgainResetTheSameThings_data();
    void backAndDoItOnceAgainResetTheSameThings();
    void ailmentsAfterBodyPartsHoldOnlyAilments();
    void typedCharacters_data();
    void typedCharacters();
    void enterAsksForTheReading_data();
    void enterAsksForTheReading();
    void composedTextPassesTheNameRule_data();
    void composedTextPassesTheNameRule();
    void tabReachesOnlyThePanelInFront_data();
    void tabReachesOnlyThePanelInFront();
    void wholeConsultationByKeyboard();
    void accessKeysAnswerOnlyOnThePanelInFront();
};

namespace {

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QStringList adviceList(const QString& (*list)(int))
{
    QStringList lines;
    for (int i = 0; i < kb::AdviceListSize; ++i)
        lines << list(i);
    return lines;
}

// Types a name and proceeds in mode, as the user does with the mouse.
void proceed(MainWindowFixture& f, int mode, const QString& name = QStringLiteral("Ravi"))
{
    must<QLineEdit>(f.window, "txtName")->setText(name);
    must<QComboBox>(f.window, "cboOptions")->setCurrentIndex(mode);
    must<QPushButton>(f.window, "cmdProceed")->click();
}

void chooseAndResult(MainWindowFixture& f, const char* list, const QString& subject)
{
    auto* subjects = must<QComboBox>(f.window, list);
    subjects->setCurrentIndex(subjects->findText(subject));
    QCOMPARE(subjects->currentText(), subject);
    must<QPushButton>(f.window, "cmdResult")->click();
}

} // namespace

void TestConsultation::windowOpensOnAnEmptyNamePanel()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
    auto* options = must<QComboBox>(f.window, "cboOptions");
    QCOMPARE(itemsOf(options), (QStringList{QStringLiteral("Rudraksh Type"), QStringLiteral("Body Part"),
                                            QStringLiteral("Ailment")}));
    QCOMPARE(options->currentIndex(), 0);
    QVERIFY(must<QLineEdit>(f.window, "txtName")->text().isEmpty());
    QCOMPARE(focusName(), QStringLiteral("txtName"));
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_0")->count(), 0);
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_1")->count(), 0);
    QVERIFY(must<QTextEdit>(f.window, "RTB")->document()->isEmpty());
    // Six lines each: the heading, then the five items, with no line break at the end.
    QCOMPARE(must<QLabel>(f.window, "lblLabel_0")->text().split(QLatin1Char('\n')), adviceList(kb::Benefits));
    QCOMPARE(must<QLabel>(f.window, "lblLabel_1")->text().split(QLatin1Char('\n')), adviceList(kb::Dos));
    QCOMPARE(must<QLabel>(f.window, "lblLabel_2")->text().split(QLatin1Char('\n')), adviceList(kb::Donts));
    QVERIFY(f.boxes.shown.isEmpty());
}

void TestConsultation::proceedWithoutANameStaysOnTheNamePanel_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces only") << QStringLiteral("   ");
}

void TestConsultation::proceedWithoutANameStaysOnTheNamePanel()
{
    QFETCH(QString, name);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    must<QComboBox>(f.window, "cboOptions")->setFocus();
    proceed(f, 1, name);

    QCOMPARE(f.boxes.shown.size(), 1);
    const FakeMessageBoxes::Shown& box = f.boxes.shown.first();
    QCOMPARE(box.text, QStringLiteral("Please Enter Name"));
    QCOMPARE(box.icon, platform::MessageBoxes::Icon::Critical);
    QCOMPARE(box.buttons, platform::MessageBoxes::Buttons::Ok);
    QCOMPARE(box.parent, &f.window);
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
    QCOMPARE(focusName(), QStringLiteral("txtName"));
    QCOMPARE(must<QLineEdit>(f.window, "txtName")->text(), name);
    QCOMPARE(must<QComboBox>(f.window, "cboOptions")->currentIndex(), 1);
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_0")->count(), 0);
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_1")->count(), 0);
}

void TestConsultation::proceedFillsTheListOfTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("otherList");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::newRow("Rudraksh Type") << 0 << QStringLiteral("cboSubjects_0") << QStringLiteral("cboSubjects_1")
                                   << 15 << QStringLiteral("One Mukhi Rudraksha");
    QTest::newRow("Body Part") << 1 << QStringLiteral("cboSubjects_1") << QStringLiteral("cboSubjects_0")
                               << 41 << QStringLiteral("Adrenal Glands");
    QTest::newRow("Ailment") << 2 << QStringLiteral("cboSubjects_1") << QStringLiteral("cboSubjects_0") << 59
                             << QStringLiteral("Anger Management");
}

void TestConsultation::proceedFillsTheListOfTheMode()
{
    QFETCH(int, mode);
    QFETCH(QString, list);
    QFETCH(QString, otherList);
    QFETCH(int, count);
    QFETCH(QString, first);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    proceed(f, mode, QStringLiteral(" Ravi "));

    QVERIFY(f.boxes.shown.isEmpty());
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraIntermediate"));
    QCOMPARE(subjectsInFront(f.window), list);
    auto* subjects = must<QComboBox>(f.window, qPrintable(list));
    QCOMPARE(subjects->count(), count);
    QCOMPARE(subjects->currentIndex(), 0);
    QCOMPARE(subjects->currentText(), first);
    QCOMPARE(must<QComboBox>(f.window, qPrintable(otherList))->count(), 0);
    QCOMPARE(focusName(), list);
}

void TestConsultation::resultWritesTheReportOfTheChosenSubject_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<kb::BeadSelection>("selection");
    QTest::newRow("Rudraksh Type") << 0 << QStringLiteral("cboSubjects_0")
                                   << QStringLiteral("Fifteen Mukhi Rudraksha") << kb::BeadSelection{};
    QTest::newRow("Body Part") << 1 << QStringLiteral("cboSubjects_1") << QStringLiteral("Eyes")
                               << kb::BeadSelection{0, 7, 8, 11};
    QTest::newRow("Ailment") << 2 << QStringLiteral("cboSubjects_1") << QStringLiteral("Paralysis")
                             << kb::BeadSelection{0, 3};
}

void TestConsultation::resultWritesTheReportOfTheChosenSubject()
{
    QFETCH(int, mode);
    QFETCH(QString, list);
    QFETCH(QString, subject);
    QFETCH(kb::BeadSelection, selection);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    proceed(f, mode);
    chooseAndResult(f, qPrintable(list), subject);

    QCOMPARE(panelInFront(f.window), QStringLiteral("fraResult"));
    QCOMPARE(f.window.currentSelection(), selection);
    const kb::BeadSelection sections = mode == 0 ? kb::BeadSelection{14} : selection;
    auto* report = must<QTextEdit>(f.window, "RTB");
    const QString text = report->toPlainText();
    QVERIFY(text.startsWith(kb::Benefits(0)));
    QCOMPARE(text.count(QStringLiteral("Rudraksh Name")), sections.size());
    for (kb::BeadIndex b : sections)
        QVERIFY2(text.contains(kb::BeadName(b)), qPrintable(kb::BeadName(b)));
    // The report is read from its top, with the keyboard in it.
    QCOMPARE(focusName(), QStringLiteral("RTB"));
    QCOMPARE(report->textCursor().position(), 0);
    QVERIFY(f.boxes.shown.isEmpty());
}

void TestConsultation::backAndDoItOnceAgainResetTheSameThings_data()
{
    QTest::addColumn<bool>("fromResults");
    QTest::newRow("Back on the subject panel") << false;
    QTest::newRow("Do It Once Again on the results panel") << true;
}

void TestConsultation::backAndDoItOnceAgainResetTheSameThings()
{
    QFETCH(bool, fromResults);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    // A first round leaves a selection behind, so that both ways back have one to empty.
    proceed(f, 1);
    chooseAndResult(f, "cboSubjects_1", QStringLiteral("Eyes"));
    QVERIFY(!f.window.currentSelection().isEmpty());
    must<QPushButton>(f.window, "cmdBack_0")->click();
    proceed(f, 1);
    const char* button = "cmdBack_1";
    if (fromResults) {
        chooseAndResult(f, "cboSubjects_1", QStringLiteral("Skin"));
        button = "cmdBack_0";
    }
    const QString report = must<QTextEdit>(f.window, "RTB")->toPlainText();
    must<QPushButton>(f.window, button)->click();

    QCOMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
    QVERIFY(must<QLineEdit>(f.window, "txtName")->text().isEmpty());
    QCOMPARE(focusName(), QStringLiteral("txtName"));
    QCOMPARE(must<QComboBox>(f.window, "cboOptions")->currentIndex(), 0);
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_0")->count(), 0);
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_1")->count(), 0);
    QVERIFY(f.window.currentSelection().isEmpty());
    QCOMPARE(must<QTextEdit>(f.window, "RTB")->toPlainText(), report); // kept, out of sight
}

void TestConsultation::ailmentsAfterBodyPartsHoldOnlyAilments()
{
    MainWindowFixture f;
    proceed(f, 1);
    chooseAndResult(f, "cboSubjects_1", QStringLiteral("Eyes"));
    must<QPushButton>(f.window, "cmdBack_0")->click();
    proceed(f, 2);

    const QStringList items = itemsOf(must<QComboBox>(f.window, "cboSubjects_1"));
    QCOMPARE(items.size(), 59);
    QVERIFY(items.contains(QStringLiteral("Paralysis")));
    QVERIFY(!items.contains(QStringLiteral("Eyes")));
}

void TestConsultation::typedCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("after");

    const QString ravi = QStringLiteral("Ravi");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("capital letter") << int(Qt::Key_Z) << QStringLiteral("Z") << int(Qt::ShiftModifier)
                                    << false << QStringLiteral("RaviZ");
    QTest::newRow("small letter") << int(Qt::Key_A) << QStringLiteral("a") << none << false
                                  << QStringLiteral("Ravia");
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << QStringLiteral("\b") << none << false
                               << QStringLiteral("Rav");
    QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ") << none << true << ravi;
    QTest::newRow("digit") << int(Qt::Key_7) << QStringLiteral("7") << none << true << ravi;
    QTest::newRow("keypad digit") << int(Qt::Key_7) << QStringLiteral("7") << int(Qt::KeypadModifier) << true
                                  << ravi;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << QStringLiteral("-") << none << true << ravi;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << QStringLiteral("'") << none << true << ravi;
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << QStringLiteral("\u00e9") << none << true
                                     << ravi;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringLiteral("\x1b") << none << true << ravi;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << QStringLiteral("\x03") << ctrl << true << ravi;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << QStringLiteral("\x16") << ctrl << true << ravi;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << QStringLiteral("\x18") << ctrl << true << ravi;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << QStringLiteral("\x1a") << ctrl << true << ravi;
    QTest::newRow("Ctrl+A without text") << int(Qt::Key_A) << QString() << ctrl << true << ravi;
    // Keys that enter no character are not judged and do their usual work.
    QTest::newRow("Left") << int(Qt::Key_Left) << QString() << none << false << ravi;
    QTest::newRow("Home") << int(Qt::Key_Home) << QString() << none << false << ravi;
    QTest::newRow("End") << int(Qt::Key_End) << QString() << none << false << ravi;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << QStringLiteral("\x7f") << none << false << ravi;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << QString() << none << false << ravi;
    QTest::newRow("F1") << int(Qt::Key_F1) << QString() << none << false << ravi;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << QStringLiteral("\t") << none << false << ravi;
}

void TestConsultation::typedCharacters()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, refused);
    QFETCH(QString, after);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    QGuiApplication::clipboard()->setText(QStringLiteral("Pasted"));
    auto* name = must<QLineEdit>(f.window, "txtName");
    QTest::keyClicks(name, QStringLiteral("Ravi"));
    QCOMPARE(name->text(), QStringLiteral("Ravi"));
    QVERIFY(f.boxes.shown.isEmpty());

    QTest::sendKeyEvent(QTest::Click, name, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(name->text(), after);
    if (refused) {
        QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("First Name Can Accept Text Only")});
        QCOMPARE(f.boxes.shown.first().icon, platform::MessageBoxes::Icon::Critical);
        QCOMPARE(f.boxes.shown.first().buttons, platform::MessageBoxes::Buttons::Ok);
        QCOMPARE(focusName(), QStringLiteral("txtName"));
    } else {
        QVERIFY(f.boxes.shown.isEmpty());
    }
}

void TestConsultation::enterAsksForTheReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("panel"); // in front afterwards
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("Enter") << QStringLiteral("Ravi") << int(Qt::Key_Return)
                           << QStringLiteral("fraIntermediate") << QStringList();
    QTest::newRow("keypad Enter") << QStringLiteral("Ravi") << int(Qt::Key_Enter)
                                  << QStringLiteral("fraIntermediate") << QStringList();
    QTest::newRow("Enter without a name") << QString() << int(Qt::Key_Return) << QStringLiteral("fraMain")
                                          << QStringList{QStringLiteral("Please Enter Name")};
    QTest::newRow("Enter after spaces only")
        << QStringLiteral("   ") << int(Qt::Key_Return) << QStringLiteral("fraMain")
        << QStringList{QStringLiteral("Please Enter Name")};
}

void TestConsultation::enterAsksForTheReading()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, panel);
    QFETCH(QStringList, messages);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    auto* box = must<QLineEdit>(f.window, "txtName");
    box->setText(name);

    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), QStringLiteral("\r"), modifiers);

    QCOMPARE(panelInFront(f.window), panel);
    QCOMPARE(f.boxes.texts(), messages);
    QCOMPARE(box->text(), name);
    if (panel == QLatin1String("fraIntermediate"))
        QCOMPARE(must<QComboBox>(f.window, "cboSubjects_0")->count(), kb::BeadCount);
}

void TestConsultation::composedTextPassesTheNameRule_data()
{
    QTest::addColumn<QString>("composed"); // by an input method, a dead key or compose
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    QTest::newRow("letters") << QStringLiteral("Kumar") << QStringLiteral("RaviKumar") << false;
    QTest::newRow("accented letter") << QStringLiteral("\u00e9") << QStringLiteral("Ravi") << true;
    QTest::newRow("Devanagari") << QStringLiteral("\u0930\u0935\u093f") << QStringLiteral("Ravi") << true;
    QTest::newRow("letters around a digit") << QStringLiteral("a1b") << QStringLiteral("Raviab") << true;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QStringLiteral("Ravi") << true;
}

void TestConsultation::composedTextPassesTheNameRule()
{
    QFETCH(QString, composed);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    auto* name = must<QLineEdit>(f.window, "txtName");
    QTest::keyClicks(name, QStringLiteral("Ravi"));

    QInputMethodEvent event;
    event.setCommitString(composed);
    QApplication::sendEvent(name, &event);

    QCOMPARE(name->text(), after);
    // One message however many characters were refused.
    QCOMPARE(f.boxes.texts(),
             refused ? QStringList{QStringLiteral("First Name Can Accept Text Only")} : QStringList());
    QCOMPARE(focusName(), QStringLiteral("txtName"));
}

void TestConsultation::tabReachesOnlyThePanelInFront_data()
{
    QTest::addColumn<int>("panel"); // -1 the name panel, 0..2 the subject panel of that mode, 3 results
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("name panel") << -1
                                << QStringList{QStringLiteral("txtName"),      QStringLiteral("cboOptions"),
                                               QStringLiteral("cmdProceed"),   QStringLiteral("Label14"),
                                               QStringLiteral("lblFullBrand"), QStringLiteral("txtName")};
    QTest::newRow("bead types") << 0
                                << QStringList{
                                       QStringLiteral("cboSubjects_0"), QStringLiteral("cmdResult"),
                                       QStringLiteral("cmdBack_1"),     QStringLiteral("Label14"),
                                       QStringLiteral("lblFullBrand"),  QStringLiteral("cboSubjects_0")};
    QTest::newRow("body parts") << 1
                                << QStringList{
                                       QStringLiteral("cboSubjects_1"), QStringLiteral("Label14"),
                                       QStringLiteral("lblFullBrand"),  QStringLiteral("cmdResult"),
                                       QStringLiteral("cmdBack_1"),     QStringLiteral("cboSubjects_1")};
    QTest::newRow("results") << 3
                             << QStringList{QStringLiteral("RTB"), QStringLiteral("Label14"),
                                            QStringLiteral("lblFullBrand"), QStringLiteral("cmdBack_0"),
                                            QStringLiteral("RTB")};
}

void TestConsultation::tabReachesOnlyThePanelInFront()
{
    QFETCH(int, panel);
    QFETCH(QStringList, chain);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    if (panel >= 0)
        proceed(f, panel == 3 ? 0 : panel);
    if (panel == 3)
        must<QPushButton>(f.window, "cmdResult")->click();

    QStringList seen{focusName()};
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusName();
    }
    QCOMPARE(seen, chain);
}

void TestConsultation::wholeConsultationByKeyboard()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ravi"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cboOptions"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(must<QComboBox>(f.window, "cboOptions")->currentText(), QStringLiteral("Body Part"));

    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraIntermediate"));
    QCOMPARE(focusName(), QStringLiteral("cboSubjects_1"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Skin"));
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_1")->currentText(), QStringLiteral("Skin"));

    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraResult"));
    QVERIFY(
        must<QTextEdit>(f.window, "RTB")->toPlainText().contains(QStringLiteral("Seven Mukhi Rudraksha")));

    // On the results panel Alt+D is "Do It Once Again", not the Donate menu.
    QTest::keyClick(&f.window, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
    QCOMPARE(focusName(), QStringLiteral("txtName"));
    QVERIFY(f.pages.opened.isEmpty());
    QVERIFY(f.boxes.shown.isEmpty());

    // Elsewhere it is the Donate menu.
    QTest::keyClick(&f.window, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(f.pages.opened.size(), 1);
    QVERIFY(f.pages.openedStrings().first().endsWith(QStringLiteral("/donate.html")));
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
}

void TestConsultation::accessKeysAnswerOnlyOnThePanelInFront()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    must<QLineEdit>(f.window, "txtName")->setText(QStringLiteral("Ravi"));
    // Back is covered: its key does nothing and the name stays.
    QTest::keyClick(&f.window, Qt::Key_B, Qt::AltModifier);
    QTest::qWait(200);
    QCOMPARE(must<QLineEdit>(f.window, "txtName")->text(), QStringLiteral("Ravi"));
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraMain"));

    // Alt+G is Proceed here, not the covered Result.
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraIntermediate"));
    QVERIFY(must<QTextEdit>(f.window, "RTB")->document()->isEmpty());

    QTest::keyClick(&f.window, Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
    QVERIFY(must<QLineEdit>(f.window, "txtName")->text().isEmpty());
}

QTEST_MAIN(TestConsultation)
#include "tst_consultation.moc"
