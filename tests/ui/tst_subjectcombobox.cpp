/*
 * Checks SubjectComboBox ordering and what its accessible popup reports to a screen reader. A
 * sorted box must place each added name alphabetically, ignoring case, and a filled lookup must
 * leave index 0 current at the first name; an unsorted box keeps the order items were added.
 * NamedListFixture sets the box beside a line edit so focus can be taken away, fills it with body
 * parts and queries its accessible interface once. entriesWith walks the popup's accessible table
 * row by row, and the key-driven tests compare what it finds with the chosen entry after each
 * step.
 */
#include "kb/Lookups.h"
#include "report/BeadTypeLookup.h"
#include "ui/Look.h"
#include "ui/SubjectComboBox.h"

#include "RecordingReportWriter.h"
#include "WidgetTesting.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Returns the entries in index order.
QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// The popup's entries whose state has the flag asked for (current: focused; or selected).
enum class Flag { Focused, Selected };
// Reads column 0 of each row through the popup view's accessible table, one row per entry of the
// box, and keeps the names whose state has the asked flag.
QStringList entriesWith(QComboBox& box, Flag flag)
{
    QStringList found;
    QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(box.view());
    for (int row = 0; row < box.count(); ++row) {
        QAccessibleInterface* entry = entries->tableInterface()->cellAt(row, 0);
        const QAccessible::State state = entry->state();
        if (flag == Flag::Focused ? state.focused : state.selected)
            found << entry->text(QAccessible::Name);
    }
    return found;
}

// The body-part list in a window, with a text box to take the keyboard away from it.
struct NamedListFixture {
    QWidget window;
    // Created before the box, so it comes first in the layout and in the default tab order.
    QLineEdit* other = new QLineEdit(&window);
    gui::SubjectComboBox* box = new gui::SubjectComboBox(&window);
    RecordingReportWriter writer;
    kb::BeadSelection current;

    NamedListFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(box);
        box->setAccessibleName(QStringLiteral("Choose one of the following"));
        // Sorting is on before the lookup fills the box, so each name is placed in order as it is
        // added.
        box->setSorted(true);
        kb::BodyPartLookup(false, *box, current, writer);
        QAccessible::queryAccessibleInterface(box); // as a screen reader's first look makes it
    }
};

// Strict case-insensitive less-than: std::is_sorted fails only on a pair out of order, so equal
// neighbours such as two "Arms" still pass.
bool isAlphabetical(const QStringList& items)
{
    return std::is_sorted(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}
} // namespace

class TestSubjectComboBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gui::initialise(); }
    void sortedListKeepsAlphabeticalOrder();
    void filledIndexesStartAtTheAlphabeticallyFirstName_data();
    void filledIndexesStartAtTheAlphabeticallyFirstName();
    void unsortedListKeepsAppendOrder();
    void closedListReportsTheEntryChosen_data();
    void closedListReportsTheEntryChosen();
    void choiceOfTheProgramIsReported();
};

void TestSubjectComboBox::sortedListKeepsAlphabeticalOrder()
{
    gui::SubjectComboBox box;
    box.setSorted(true);
    // Added out of order, in mixed case and with a duplicate; the expected list shows case is
    // ignored ("brain" before "Brain Disorders") and both copies of "Arms" are kept.
    for (const char* item :
         {"Stomach Disorders", "brain", "Stomach", "Arms", "Brain Disorders", "Arms", "Zeta"})
        box.AddItem(QLatin1String(item));
    QCOMPARE(itemsOf(box),
             (QStringList{QStringLiteral("Arms"), QStringLiteral("Arms"), QStringLiteral("brain"),
                          QStringLiteral("Brain Disorders"), QStringLiteral("Stomach"),
                          QStringLiteral("Stomach Disorders"), QStringLiteral("Zeta")}));
}

void TestSubjectComboBox::filledIndexesStartAtTheAlphabeticallyFirstName_data()
{
    QTest::addColumn<bool>("bodyParts");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    // Body parts fill 41 names and ailments 59; each list must have no repeats, be sorted and
    // start at the name given.
    QTest::newRow("body parts") << true << 41 << QStringLiteral("Adrenal Glands");
    QTest::newRow("ailments") << false << 59 << QStringLiteral("Anger Management");
}

void TestSubjectComboBox::filledIndexesStartAtTheAlphabeticallyFirstName()
{
    QFETCH(bool, bodyParts);
    QFETCH(int, count);
    QFETCH(QString, first);
    gui::SubjectComboBox box;
    box.setSorted(true);
    RecordingReportWriter writer;
    kb::BeadSelection current;
    (bodyParts ? kb::BodyPartLookup : kb::AilmentLookup)(false, box, current, writer);
    const QStringList items = itemsOf(box);
    QCOMPARE(items.size(), count);
    // A set as large as the list proves no name repeats.
    QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), count);
    QVERIFY(isAlphabetical(items));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.Text(), first);
}

void TestSubjectComboBox::unsortedListKeepsAppendOrder()
{
    gui::SubjectComboBox box;
    RecordingReportWriter writer;
    // Without setSorted the bead types keep the order they were added: index 0 is One and index
    // 14, the fifteenth, is Fifteen.
    report::BeadTypeLookup(false, box, writer);
    QCOMPARE(box.Text(), QStringLiteral("One Mukhi Rudraksha"));
    QCOMPARE(box.itemText(14), QStringLiteral("Fifteen Mukhi Rudraksha"));
}

void TestSubjectComboBox::closedListReportsTheEntryChosen_data()
{
    // Each step is a key, or letters typed together (the list's type-ahead search).
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("Down, Down, Up") << QStringList{QStringLiteral("Down"), QStringLiteral("Down"),
                                                   QStringLiteral("Up")};
    // Typing makes an entry of the popup current; an arrow after it must not leave it so.
    QTest::newRow("typed, then Down") << QStringList{QStringLiteral("sk"), QStringLiteral("Down")};
    QTest::newRow("typed, then Up") << QStringList{QStringLiteral("sk"), QStringLiteral("Up")};
    QTest::newRow("End, Home, Down") << QStringList{QStringLiteral("End"), QStringLiteral("Home"),
                                                    QStringLiteral("Down")};
}

// A screen reader that reads the closed list finds the entry chosen as the list's current and
// selected entry, and no other (Orca shows that entry on the braille line and looks for it there).
void TestSubjectComboBox::closedListReportsTheEntryChosen()
{
    QFETCH(QStringList, steps);
    NamedListFixture f;
    QVERIFY(showActive(&f.window));
    f.box->setFocus();
    QVERIFY(f.box->hasFocus());
    const QMap<QString, Qt::Key> keys{{QStringLiteral("Down"), Qt::Key_Down},
                                      {QStringLiteral("Up"), Qt::Key_Up},
                                      {QStringLiteral("End"), Qt::Key_End},
                                      {QStringLiteral("Home"), Qt::Key_Home}};
    for (const QString& step : steps) {
        // Each step must change the choice, or the checks below would pass on an unchanged entry.
        const int before = f.box->currentIndex();
        if (keys.contains(step))
            QTest::keyClick(f.box, keys.value(step));
        else
            QTest::keyClicks(f.box, step);
        QVERIFY2(f.box->currentIndex() != before, qPrintable(step));
        // The popup must stay closed, so the checks read the closed list.
        QVERIFY(!f.box->view()->isVisible());
        const QStringList chosen{f.box->currentText()};
        QCOMPARE(entriesWith(*f.box, Flag::Focused), chosen);
        QCOMPARE(entriesWith(*f.box, Flag::Selected), chosen);
    }
}

// A choice the program makes while the keyboard is elsewhere is followed as well.
void TestSubjectComboBox::choiceOfTheProgramIsReported()
{
    NamedListFixture f;
    QVERIFY(showActive(&f.window));
    f.box->setFocus();
    // Typing picks an entry, then focus moves to the other box before the program sets index 0.
    QTest::keyClicks(f.box, QStringLiteral("sk"));
    f.other->setFocus();
    QVERIFY(!f.box->hasFocus());
    f.box->setCurrentIndex(0);
    // The accessible focus must follow the program's choice although the box no longer has the
    // keyboard.
    QCOMPARE(entriesWith(*f.box, Flag::Focused), QStringList{f.box->currentText()});
}

// Creates the application and runs each private slot; the moc include serves the Q_OBJECT class
// declared here.
QTEST_MAIN(TestSubjectComboBox)
#include "tst_subjectcombobox.moc"
