/*
 * Drives the real main window through a consultation using the fixture's fake message boxes and
 * web pages. The window has three panels: fraMain for the name, fraIntermediate where the subject
 * list of the chosen mode is shown, and fraResult with the report RTB. cboSubjects_0 holds bead
 * types, and cboSubjects_1 holds body parts or ailments. proceed and chooseAndResult act like a
 * mouse user by setting values and clicking buttons. Other tests send keys, input method commits,
 * pastes and drops to check the rule on names, focus order and access keys. Each test builds its
 * own fixture, so nothing carries over between them except what gui::initialise sets up once in
 * initTestCase.
 */
#include "MainWindowTesting.h"
#include "ui/Look.h"

#include "kb/BeadTable.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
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
    void insertedTextPassesTheNameRule_data();
    void insertedTextPassesTheNameRule();
    void tabReachesOnlyThePanelInFront_data();
    void tabReachesOnlyThePanelInFront();
    void wholeConsultationByKeyboard();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void focusMovesBeforeTheTextChanges_data();
    void focusMovesBeforeTheTextChanges();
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

// Takes one of the kb advice lists and returns its AdviceListSize lines, heading first. A label
// matches only if its text is exactly these lines joined by line breaks.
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
    // The text is set directly, without key events, so the filter on typed characters plays no
    // part here.
    must<QLineEdit>(f.window, "txtName")->setText(name);
    must<QComboBox>(f.window, "cboOptions")->setCurrentIndex(mode);
    must<QPushButton>(f.window, "cmdProceed")->click();
}

// Chooses subject in list and presses Result; false when the list does not offer it.
bool chooseAndResult(MainWindowFixture& f, const char* list, const QString& subject)
{
    auto* subjects = must<QComboBox>(f.window, list);
    // findText gives -1 when the subject is missing, which clears the current item. The text
    // comparison then fails, and Result is never pressed.
    subjects->setCurrentIndex(subjects->findText(subject));
    if (subjects->currentText() != subject)
        return false;
    must<QPushButton>(f.window, "cmdResult")->click();
    return true;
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
    // The keyboard starts in the name box.
    QCOMPARE(focusName(), QStringLiteral("txtName"));
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_0")->count(), 0);
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_1")->count(), 0);
    QVERIFY(must<QTextEdit>(f.window, "RTB")->document()->isEmpty());
    // Six lines each: the heading, then the five items, with no line break at the end.
    QCOMPARE(must<QLabel>(f.window, "lblLabel_0")->text().split(QLatin1Char('\n')), adviceList(kb::Benefits));
    QCOMPARE(must<QLabel>(f.window, "lblLabel_1")->text().split(QLatin1Char('\n')), adviceList(kb::Dos));
    QCOMPARE(must<QLabel>(f.window, "lblLabel_2")->text().split(QLatin1Char('\n')), adviceList(kb::Donts));
    // Opening the window shows no message.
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
    // Focus is moved away first, so the check on focus below shows that the refusal puts the
    // keyboard back into the name box.
    must<QComboBox>(f.window, "cboOptions")->setFocus();
    proceed(f, 1, name);
    // Pending events are run so that any message shown late would also be counted and break the
    // count of one.
    QCoreApplication::processEvents(); // nor anything said afterwards

    QCOMPARE(f.boxes.shown.size(), 1);
    const FakeMessageBoxes::Shown& box = f.boxes.shown.first();
    QCOMPARE(box.text, QStringLiteral("Please Enter Name"));
    QCOMPARE(box.icon, platform::MessageBoxes::Icon::Critical);
    QCOMPARE(box.buttons, platform::MessageBoxes::Buttons::Ok);
    QCOMPARE(box.parent, &f.window);
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
    QCOMPARE(focusName(), QStringLiteral("txtName"));
    QCOMPARE(must<QLineEdit>(f.window, "txtName")->text(), name);
    // The chosen mode is kept after the refusal.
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
    // Body parts and ailments share cboSubjects_1, while bead types have cboSubjects_0. The counts
    // 15, 41 and 59 are the full lists, and the first item is current.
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
    // Blanks around the name do not stop proceeding. Only an empty or blank-only name is refused.
    proceed(f, mode, QStringLiteral(" Ravi "));

    QVERIFY(f.boxes.shown.isEmpty());
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraIntermediate"));
    QCOMPARE(subjectsInFront(f.window), list);
    auto* subjects = must<QComboBox>(f.window, qPrintable(list));
    QCOMPARE(subjects->count(), count);
    QCOMPARE(subjects->currentIndex(), 0);
    QCOMPARE(subjects->currentText(), first);
    // The list of the other mode stays empty.
    QCOMPARE(must<QComboBox>(f.window, qPrintable(otherList))->count(), 0);
    QCOMPARE(focusName(), list);
}

void TestConsultation::resultWritesTheReportOfTheChosenSubject_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<kb::BeadSelection>("selection");
    // Choosing a bead type leaves the selection empty, yet the report still holds that bead's
    // section. This bead is index 14, as sections shows below.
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
    QVERIFY(chooseAndResult(f, qPrintable(list), subject));

    QCOMPARE(panelInFront(f.window), QStringLiteral("fraResult"));
    QCOMPARE(f.window.currentSelection(), selection);
    const kb::BeadSelection sections = mode == 0 ? kb::BeadSelection{14} : selection;
    auto* report = must<QTextEdit>(f.window, "RTB");
    const QString text = report->toPlainText();
    QVERIFY(text.startsWith(kb::Benefits(0)));
    // Each section has exactly one "Rudraksh Name" heading, so the count equals the number of
    // sections.
    QCOMPARE(text.count(QStringLiteral("Rudraksh Name")), sections.size());
    for (kb::BeadIndex b : sections)
        QVERIFY2(text.contains(kb::BeadName(b)), qPrintable(kb::BeadName(b)));
    // The report is read from its top, with the keyboard in it.
    QCOMPARE(focusName(), QStringLiteral("RTB"));
    // The caret is at the start of the report, so reading starts from the top.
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
    QVERIFY(chooseAndResult(f, "cboSubjects_1", QStringLiteral("Eyes")));
    QVERIFY(!f.window.currentSelection().isEmpty());
    // cmdBack_0 on the results panel leads back to the name panel.
    must<QPushButton>(f.window, "cmdBack_0")->click();
    proceed(f, 1);
    // cmdBack_1 is Back on the subject panel. With fromResults, the test instead goes on to a
    // second report and leaves from the results panel.
    const char* button = "cmdBack_1";
    if (fromResults) {
        QVERIFY(chooseAndResult(f, "cboSubjects_1", QStringLiteral("Skin")));
        button = "cmdBack_0";
    }
    // The report is read before leaving, to show afterwards that neither way back erases it.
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
    // This test never shows the window. It checks only what the shared list holds.
    proceed(f, 1);
    QVERIFY(chooseAndResult(f, "cboSubjects_1", QStringLiteral("Eyes")));
    must<QPushButton>(f.window, "cmdBack_0")->click();
    proceed(f, 2);

    const QStringList items = itemsOf(must<QComboBox>(f.window, "cboSubjects_1"));
    // All 59 ailments, and no body part left from the first round: the shared list is emptied
    // before it is filled for the new mode.
    QCOMPARE(items.size(), 59);
    QVERIFY(items.contains(QStringLiteral("Paralysis")));
    QVERIFY(!items.contains(QStringLiteral("Eyes")));
}

namespace {

// The text of the name box with its selection in brackets, which the name never holds.
QString boxState(const QLineEdit* box)
{
    QString state = box->text();
    if (box->hasSelectedText()) {
        // The closing bracket is inserted first, so the start index is still right. With "Ravi"
        // all selected the result is "[Ravi]".
        state.insert(box->selectionEnd(), QLatin1Char(']'));
        state.insert(box->selectionStart(), QLatin1Char('['));
    }
    return state;
}

} // namespace

void TestConsultation::typedCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("selectAll"); // the whole name is selected before the key
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("after");     // with the selection in brackets
    // The clipboard holds "Pasted" before each row, so that value afterwards means the clipboard
    // was not touched.
    QTest::addColumn<QString>("clipboard"); // afterwards; "Pasted" before

    const QString ravi = QStringLiteral("Ravi");
    const QString pasted = QStringLiteral("Pasted");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const auto row = [&](const char* name, Qt::Key key, const QString& text, int modifiers, bool refused,
                         const QString& after, bool selectAll = false,
                         const QString& clipboard = QStringLiteral("Pasted")) {
        QTest::newRow(name) << int(key) << text << modifiers << selectAll << refused << after << clipboard;
    };
    row("capital letter", Qt::Key_Z, QStringLiteral("Z"), shift, false, QStringLiteral("RaviZ"));
    row("small letter", Qt::Key_A, QStringLiteral("a"), none, false, QStringLiteral("Ravia"));
    row("backspace", Qt::Key_Backspace, QStringLiteral("\b"), none, false, QStringLiteral("Rav"));
    // Each refused row expects the name to be unchanged and exactly one message.
    row("space", Qt::Key_Space, QStringLiteral(" "), none, true, ravi);
    row("digit", Qt::Key_7, QStringLiteral("7"), none, true, ravi);
    row("keypad digit", Qt::Key_7, QStringLiteral("7"), Qt::KeypadModifier, true, ravi);
    row("hyphen", Qt::Key_Minus, QStringLiteral("-"), none, true, ravi);
    row("apostrophe", Qt::Key_Apostrophe, QStringLiteral("'"), none, true, ravi);
    row("accented letter", Qt::Key_Eacute, QStringLiteral("\u00e9"), none, true, ravi);
    // A key that carries a letter and a digit at once is refused whole: the letter does not get in
    // either.
    row("letter, then a digit, in one key", Qt::Key_unknown, QStringLiteral("a1"), none, true, ravi);
    // Editing keys and shortcuts type nothing: they do their usual work without a word.
    row("Escape", Qt::Key_Escape, QStringLiteral("\x1b"), none, false, ravi);
    row("Escape over a selection", Qt::Key_Escape, QStringLiteral("\x1b"), none, false,
        QStringLiteral("[Ravi]"), true);
    row("Ctrl+A", Qt::Key_A, QStringLiteral("\x01"), ctrl, false, QStringLiteral("[Ravi]"));
    row("Ctrl+A without text", Qt::Key_A, QString(), ctrl, false, QStringLiteral("[Ravi]"));
    row("Ctrl+C", Qt::Key_C, QStringLiteral("\x03"), ctrl, false, QStringLiteral("[Ravi]"), true, ravi);
    // Cutting the selected name empties the box and puts "Ravi" on the clipboard.
    row("Ctrl+X", Qt::Key_X, QStringLiteral("\x18"), ctrl, false, QString(), true, ravi);
    row("Ctrl+V", Qt::Key_V, QStringLiteral("\x16"), ctrl, false, QStringLiteral("RaviPasted"));
    row("Ctrl+V over a selection", Qt::Key_V, QStringLiteral("\x16"), ctrl, false, pasted, true);
    // Undo takes back the typed name and leaves the box empty. In the Ctrl+Y row there is nothing
    // to redo, so the name stays.
    row("Ctrl+Z", Qt::Key_Z, QStringLiteral("\x1a"), ctrl, false, QString());
    row("Ctrl+Y", Qt::Key_Y, QStringLiteral("\x19"), ctrl, false, ravi);
    // Shift+Insert pastes at the caret, which is after the typed name.
    row("Shift+Insert", Qt::Key_Insert, QString(), shift, false, QStringLiteral("RaviPasted"));
    row("Ctrl+Insert", Qt::Key_Insert, QString(), ctrl, false, QStringLiteral("[Ravi]"), true, ravi);
    row("Shift+Delete", Qt::Key_Delete, QString(), shift, false, QString(), true, ravi);
    row("Left", Qt::Key_Left, QString(), none, false, ravi);
    row("Home", Qt::Key_Home, QString(), none, false, ravi);
    row("End", Qt::Key_End, QString(), none, false, ravi);
    // The caret is at the end of the name, so Delete without a selection removes nothing.
    row("Delete", Qt::Key_Delete, QStringLiteral("\x7f"), none, false, ravi);
    row("Delete over a selection", Qt::Key_Delete, QStringLiteral("\x7f"), none, false, QString(), true);
    row("Shift", Qt::Key_Shift, QString(), none, false, ravi);
    row("F1", Qt::Key_F1, QString(), none, false, ravi);
    // Tab and Shift+Tab move the focus and change no text.
    row("Tab", Qt::Key_Tab, QStringLiteral("\t"), none, false, ravi);
    row("Shift+Tab", Qt::Key_Backtab, QStringLiteral("\t"), shift, false, ravi);
}

void TestConsultation::typedCharacters()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, selectAll);
    QFETCH(bool, refused);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    QGuiApplication::clipboard()->setText(QStringLiteral("Pasted"));
    auto* name = must<QLineEdit>(f.window, "txtName");
    // The name is typed through the same filter that is being tested, so these four letters must
    // be accepted.
    QTest::keyClicks(name, QStringLiteral("Ravi"));
    QCOMPARE(name->text(), QStringLiteral("Ravi"));
    QVERIFY(f.boxes.shown.isEmpty());
    if (selectAll)
        name->selectAll();
    QString whenShown;
    // Records the name box's text at the moment a message appears, to show that refused characters
    // are never seen in it, even briefly.
    f.boxes.onShow = [&](const FakeMessageBoxes::Shown&) { whenShown = name->text(); };

    // Sending the key with explicit text lets a row pair any key code with any text, such as two
    // characters or a control character.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::processEvents(); // a refusal may be reported once the box is itself again

    QCOMPARE(boxState(name), after);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    if (refused) {
        QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("First Name Can Accept Text Only")});
        QCOMPARE(f.boxes.shown.first().icon, platform::MessageBoxes::Icon::Critical);
        QCOMPARE(f.boxes.shown.first().buttons, platform::MessageBoxes::Buttons::Ok);
        QCOMPARE(whenShown, QStringLiteral("Ravi")); // nothing refused is seen in the box
        // After a refusal, the keyboard stays in the name box.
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
    // Enter in the name box is checked against the same name rule as the Proceed button.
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

    // A keypad Enter carries the keypad modifier, as one from a real keypad does.
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), QStringLiteral("\r"), modifiers);

    QCOMPARE(panelInFront(f.window), panel);
    QCOMPARE(f.boxes.texts(), messages);
    // Enter never changes the name, whether it leads on or is refused.
    QCOMPARE(box->text(), name);
    // On success the first mode's list is filled with every bead.
    if (panel == QLatin1String("fraIntermediate"))
        QCOMPARE(must<QComboBox>(f.window, "cboSubjects_0")->count(), kb::BeadCount);
}

void TestConsultation::insertedTextPassesTheNameRule_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    const QString ravi = QStringLiteral("Ravi");
    const QString ravikumar = QStringLiteral("RaviKumar");
    const QString kumar = QStringLiteral("Kumar");
    const QString digit = QStringLiteral("Kumar 1");
    // Composed by an input method, a dead key or compose: typed as a whole, refused characters left out.
    const QString composed = QStringLiteral("composed");
    QTest::newRow("composed letters") << composed << kumar << ravikumar << false;
    QTest::newRow("composed accented letter") << composed << QStringLiteral("\u00e9") << ravi << true;
    QTest::newRow("composed Devanagari") << composed << QStringLiteral("\u0930\u0935\u093f") << ravi << true;
    QTest::newRow("composed letters around a digit")
        << composed << QStringLiteral("a1b") << QStringLiteral("Raviab") << true;
    QTest::newRow("composed emoji") << composed << QStringLiteral("\U0001F600") << ravi << true;
    QTest::newRow("composed backspace character") << composed << QStringLiteral("\b") << ravi << true;
    QTest::newRow("composed NUL") << composed << QString(QChar(0)) << ravi << true;
    // Pasted or dropped: taken whole or refused whole.
    for (const char* route : {"Ctrl+V", "Shift+Insert", "context menu", "middle click", "drop"}) {
        const QString r = QLatin1String(route);
        QTest::addRow("%s letters", route) << r << kumar << ravikumar << false;
        QTest::addRow("%s letters and a digit", route) << r << digit << ravi << true;
    }
    QTest::newRow("Ctrl+V NUL") << QStringLiteral("Ctrl+V") << QString(QChar(0)) << ravi << true;
    QTest::newRow("Ctrl+V backspace character")
        << QStringLiteral("Ctrl+V") << QStringLiteral("a\bb") << ravi << true;
    // A long run of digits must still give one message, not one per character.
    QTest::newRow("Shift+Insert 32,767 digits")
        << QStringLiteral("Shift+Insert") << QString(32767, QLatin1Char('7')) << ravi << true;
    QTest::newRow("context menu escape sequence")
        << QStringLiteral("context menu") << QStringLiteral("\x1b[31mKumar") << ravi << true;
    QTest::newRow("middle click digits and marks")
        << QStringLiteral("middle click") << QStringLiteral("1234 !!") << ravi << true;
    QTest::newRow("drop Devanagari") << QStringLiteral("drop") << QStringLiteral("\u0930\u0935\u093f") << ravi
                                     << true;
    QTest::newRow("drop emoji") << QStringLiteral("drop") << QStringLiteral("\U0001F600") << ravi << true;
}

void TestConsultation::insertedTextPassesTheNameRule()
{
    QFETCH(QString, route);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    auto* name = must<QLineEdit>(f.window, "txtName");
    QTest::keyClicks(name, QStringLiteral("Ravi"));
    QString whenShown;
    f.boxes.onShow = [&](const FakeMessageBoxes::Shown&) { whenShown = name->text(); };
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A point near the right edge falls after the text, so pasting or dropping there adds to the
    // end of the name.
    const QPoint end(name->width() - 4, name->height() / 2); // after the text

    if (route == QLatin1String("composed")) {
        QInputMethodEvent event;
        // A commit without preedit text, as when composing is done.
        event.setCommitString(inserted);
        QApplication::sendEvent(name, &event);
    } else if (route == QLatin1String("Ctrl+V")) {
        clipboard->setText(inserted);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    } else if (route == QLatin1String("Shift+Insert")) {
        clipboard->setText(inserted);
        QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (route == QLatin1String("context menu")) {
        clipboard->setText(inserted);
        QContextMenuEvent event(QContextMenuEvent::Mouse, end, name->mapToGlobal(end));
        QApplication::sendEvent(name, &event);
        // The context menu opens through the event loop, so the test waits for it.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // Action texts may carry a shortcut after a tab, so only the part before the tab is
            // compared.
            if (action->text().section(QLatin1Char('\t'), 0, 0) == QLatin1String("&Paste"))
                paste = action;
        }
        // Paste must be offered and enabled, since the clipboard holds text.
        QVERIFY(paste && paste->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        // Once the menu has closed, the paste has been done.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    } else if (route == QLatin1String("middle click")) {
        if (clipboard->supportsSelection()) {
            clipboard->setText(inserted, QClipboard::Selection);
            // A middle click inserts the selection clipboard where one exists.
            QTest::mouseClick(name, Qt::MiddleButton, {}, end);
        } else {
            name->insert(inserted); // what the box does with the selection on a middle click
        }
    } else if (route == QLatin1String("drop")) {
        // The drag enter event is sent before the drop, in the same order as a real drag.
        QMimeData data;
        data.setText(inserted);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(name, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(name, &drop);
    } else {
        // An unknown route fails the row instead of passing without doing anything.
        QFAIL(qPrintable(route));
    }
    QCoreApplication::processEvents(); // a refusal may be reported once the box is itself again

    QCOMPARE(name->text(), after);
    // One message however many characters were refused, and never with them in the box.
    QCOMPARE(f.boxes.texts(),
             refused ? QStringList{QStringLiteral("First Name Can Accept Text Only")} : QStringList());
    // However many characters are refused, there is one critical message with an Ok button, and
    // the box shows only the old name while it is up.
    if (refused) {
        QCOMPARE(f.boxes.shown.first().icon, platform::MessageBoxes::Icon::Critical);
        QCOMPARE(f.boxes.shown.first().buttons, platform::MessageBoxes::Buttons::Ok);
        QCOMPARE(whenShown, QStringLiteral("Ravi"));
    }
    // The window's own focus: offscreen, a closed popup menu does not give the window back its keyboard.
    QCOMPARE(f.window.focusWidget(), name);
}

void TestConsultation::tabReachesOnlyThePanelInFront_data()
{
    // -1 is the name panel, 0 to 2 the subject panel reached in that mode, and 3 the results panel
    // reached through mode 0.
    QTest::addColumn<int>("panel"); // -1 the name panel, 0..2 the subject panel of that mode, 3 results
    QTest::addColumn<QStringList>("chain");
    // Each chain ends where it starts. This shows the Tab order wraps around within what can be
    // seen, and that no control of a covered panel takes the focus.
    QTest::newRow("name panel") << -1
                                << QStringList{QStringLiteral("txtName"),      QStringLiteral("cboOptions"),
                                               QStringLiteral("cmdProceed"),   QStringLiteral("Label14"),
                                               QStringLiteral("lblFullBrand"), QStringLiteral("txtName")};
    QTest::newRow("bead types") << 0
                                << QStringList{
                                       QStringLiteral("cboSubjects_0"), QStringLiteral("cmdResult"),
                                       QStringLiteral("cmdBack_1"),     QStringLiteral("Label14"),
                                       QStringLiteral("lblFullBrand"),  QStringLiteral("cboSubjects_0")};
    // The action button comes right after the list, and right after the report.
    QTest::newRow("body parts") << 1
                                << QStringList{
                                       QStringLiteral("cboSubjects_1"), QStringLiteral("cmdResult"),
                                       QStringLiteral("cmdBack_1"),     QStringLiteral("Label14"),
                                       QStringLiteral("lblFullBrand"),  QStringLiteral("cboSubjects_1")};
    QTest::newRow("ailments") << 2
                              << QStringList{
                                     QStringLiteral("cboSubjects_1"), QStringLiteral("cmdResult"),
                                     QStringLiteral("cmdBack_1"),     QStringLiteral("Label14"),
                                     QStringLiteral("lblFullBrand"),  QStringLiteral("cboSubjects_1")};
    QTest::newRow("results") << 3
                             << QStringList{QStringLiteral("RTB"), QStringLiteral("cmdBack_0"),
                                            QStringLiteral("Label14"), QStringLiteral("lblFullBrand"),
                                            QStringLiteral("RTB")};
}

void TestConsultation::tabReachesOnlyThePanelInFront()
{
    QFETCH(int, panel);
    QFETCH(QStringList, chain);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    // Mode 0 is used to reach the results panel, and Result is then pressed on its first bead.
    if (panel >= 0)
        proceed(f, panel == 3 ? 0 : panel);
    if (panel == 3)
        must<QPushButton>(f.window, "cmdResult")->click();

    // The start is wherever the focus lands. After that, one Tab per remaining name in the chain.
    QStringList seen{focusName()};
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusName();
    }
    QCOMPARE(seen, chain);
}

void TestConsultation::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("panel"); // as in tabReachesOnlyThePanelInFront
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    QTest::newRow("Get My Tamberlo Reading")
        << -1 << QStringLiteral("cmdProceed") << QStringLiteral("fraIntermediate");
    QTest::newRow("Get Tamberlo Result") << 1 << QStringLiteral("cmdResult") << QStringLiteral("fraResult");
    QTest::newRow("Back") << 0 << QStringLiteral("cmdBack_1") << QStringLiteral("fraMain");
    QTest::newRow("Do It Once Again") << 3 << QStringLiteral("cmdBack_0") << QStringLiteral("fraMain");
}

void TestConsultation::enterPressesTheFocusedButton()
{
    QFETCH(int, panel);
    QFETCH(QString, button);
    QFETCH(QString, after);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    // The name is set first, so that cmdProceed can lead on when it is the button under test on
    // the name panel.
    must<QLineEdit>(f.window, "txtName")->setText(QStringLiteral("Ravi"));
    if (panel >= 0)
        proceed(f, panel == 3 ? 0 : panel);
    if (panel == 3)
        must<QPushButton>(f.window, "cmdResult")->click();
    auto* pressed = must<QPushButton>(f.window, qPrintable(button));
    pressed->setFocus();
    // Setting the focus can take effect through events, so the test waits for it.
    QTRY_VERIFY(pressed->hasFocus());

    // Return is tried first, then keypad Enter only if the panel has not changed yet. Either key
    // leading on passes, and no message may be shown.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        if (panelInFront(f.window) == after)
            break; // Return has done it
        QTest::keyClick(pressed, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QCOMPARE(panelInFront(f.window), after);
    QVERIFY(f.boxes.texts().isEmpty());
}

namespace {

// What happens to a text control, in order: it takes the focus, its text changes, its caret moves.
// Assistive technology is told of each as it happens.
class TextControlLog final : public QObject {
public:
    // Logs, in order, a FocusIn on the control and each change of its text or caret, for a
    // QLineEdit or a QTextEdit. Other controls log focus only.
    explicit TextControlLog(QWidget* control)
    {
        control->installEventFilter(this);
        const auto text = [this] { events << QStringLiteral("text"); };
        const auto caret = [this] { events << QStringLiteral("caret"); };
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            connect(box, &QLineEdit::textChanged, this, text);
            connect(box, &QLineEdit::cursorPositionChanged, this, caret);
        } else if (auto* view = qobject_cast<QTextEdit*>(control)) {
            connect(view, &QTextEdit::textChanged, this, text);
            connect(view, &QTextEdit::cursorPositionChanged, this, caret);
        }
    }

    QStringList events;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            events << QStringLiteral("focus");
        // The event passes on unchanged. The filter only watches.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TestConsultation::focusMovesBeforeTheTextChanges_data()
{
    QTest::addColumn<int>("panel"); // as in tabReachesOnlyThePanelInFront
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Get Tamberlo Result") << 0 << QStringLiteral("cmdResult") << QStringLiteral("RTB");
    // Row 4 writes a second report over a first, so the report box already holds text and has had
    // the focus once.
    QTest::newRow("Get Tamberlo Result again") << 4 << QStringLiteral("cmdResult") << QStringLiteral("RTB");
    QTest::newRow("Back") << 1 << QStringLiteral("cmdBack_1") << QStringLiteral("txtName");
    QTest::newRow("Do It Once Again") << 3 << QStringLiteral("cmdBack_0") << QStringLiteral("txtName");
}

// A screen reader that hears a control's text change or its caret move before the focus comes to
// it takes the focus as already there, and says nothing when it comes.
void TestConsultation::focusMovesBeforeTheTextChanges()
{
    QFETCH(int, panel);
    QFETCH(QString, button);
    QFETCH(QString, focus);
    MainWindowFixture f;
    QVERIFY(f.showActive());
    // The first report uses mode 0 and is left with Do It Once Again. The test then goes on as for
    // panel 0.
    if (panel == 4) { // a second report, over the first
        proceed(f, 0);
        must<QPushButton>(f.window, "cmdResult")->click();
        must<QPushButton>(f.window, "cmdBack_0")->click();
        panel = 0;
    }
    // As by keyboard: the name panel is left from its button, where the focus comes back to it.
    must<QPushButton>(f.window, "cmdProceed")->setFocus();
    proceed(f, panel == 3 ? 0 : panel);
    if (panel == 3)
        must<QPushButton>(f.window, "cmdResult")->click();

    // The log is attached just before the click, so it sees only what the click causes.
    TextControlLog log(must<QWidget>(f.window, qPrintable(focus)));
    must<QPushButton>(f.window, qPrintable(button))->click();

    QCOMPARE(focusName(), focus);
    // The focus must come first, and a text or caret change must follow it.
    QVERIFY2(log.events.size() > 1 && log.events.first() == QLatin1String("focus"),
             qPrintable(log.events.join(QLatin1Char(','))));
}

void TestConsultation::wholeConsultationByKeyboard()
{
    MainWindowFixture f;
    QVERIFY(f.showActive());
    // The name is typed into whatever has the focus, which on opening is the name box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ravi"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cboOptions"));
    // Down moves the options list from its first mode to "Body Part".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(must<QComboBox>(f.window, "cboOptions")->currentText(), QStringLiteral("Body Part"));

    // Alt+G is sent to the window, and the button of the panel in front takes it: Proceed here,
    // Result on the subject panel.
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraIntermediate"));
    QCOMPARE(focusName(), QStringLiteral("cboSubjects_1"));
    // Typing into the closed list picks the matching item by its text.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Skin"));
    QCOMPARE(must<QComboBox>(f.window, "cboSubjects_1")->currentText(), QStringLiteral("Skin"));

    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraResult"));
    // The report for "Skin" holds a section on this bead.
    QVERIFY(
        must<QTextEdit>(f.window, "RTB")->toPlainText().contains(QStringLiteral("Seven Mukhi Rudraksha")));

    // On the results panel Alt+D is "Do It Once Again", not the Donate menu.
    QTest::keyClick(&f.window, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
    QCOMPARE(focusName(), QStringLiteral("txtName"));
    // No web page has been opened, so the Donate menu did not take Alt+D.
    QVERIFY(f.pages.opened.isEmpty());
    QVERIFY(f.boxes.shown.isEmpty());

    // Elsewhere it is the Donate menu.
    QTest::keyClick(&f.window, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(f.pages.opened.size(), 1);
    // Away from the results panel, Alt+D opens the donate page through the fake web pages and
    // leaves the panel as it was.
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
    // Nothing is expected to happen, so the test waits a fixed time to let any delayed action show
    // itself.
    QTest::qWait(200);
    QCOMPARE(must<QLineEdit>(f.window, "txtName")->text(), QStringLiteral("Ravi"));
    QCOMPARE(panelInFront(f.window), QStringLiteral("fraMain"));

    // Alt+G is Proceed here, not the covered Result.
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraIntermediate"));
    // The report stays empty, so Result was not pressed.
    QVERIFY(must<QTextEdit>(f.window, "RTB")->document()->isEmpty());

    // On the subject panel, Back is in front and answers Alt+B. It returns to the name panel and
    // clears the name.
    QTest::keyClick(&f.window, Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(panelInFront(f.window), QStringLiteral("fraMain"));
    QVERIFY(must<QLineEdit>(f.window, "txtName")->text().isEmpty());
}

QTEST_MAIN(TestConsultation)
#include "tst_consultation.moc"
