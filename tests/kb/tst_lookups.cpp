/*
 * Tests the kb lookup functions against their two index tables, body parts and ailments, where
 * each row pairs a name with an ascending list of bead numbers. The data slots copy every row in
 * table order, so checkRow can compare a table's names by position and compare matchSubject's
 * result for each name. BodyPartLookup and AilmentLookup are driven through two modes. With false
 * they only fill a SubjectList. With true they read the list's current text, replace the
 * BeadSelection on an exact match and record report steps in a RecordingReportWriter.
 */
#include "kb/Lookups.h"

#include "RecordingReportWriter.h"

#include <QTest>

using namespace kb;

namespace {

// A subject list that keeps entries in the order given.
struct ListDouble : SubjectList {
    // Entries are kept in AddItem order, and duplicates are kept too, so filling twice shows up as
    // a doubled list.
    QStringList items;
    // -1 means nothing is selected, and Text() then returns an empty string.
    int index = -1;
    void AddItem(const QString& item) override { items.append(item); }
    void SetListIndex(int i) override { index = i; }
    // An index outside the list gives a null QString rather than an assertion, so the lookup sees
    // empty text instead of crashing the test.
    QString Text() const override { return index >= 0 && index < items.size() ? items.at(index) : QString(); }
    // Replaces the whole list with one entry and selects it, so Text() returns exactly the given
    // string without the list having been filled first.
    void choose(const QString& text)
    {
        items = {text};
        index = 0;
    }
};

// Builds the writer steps expected for a selection: "lists" first, then "N+" for each bead in
// order. For example, {9, 14} gives "lists", "9+", "14+", and an empty list gives "lists" alone.
QStringList sectionsOf(const QList<int>& beads)
{
    QStringList steps{QStringLiteral("lists")};
    for (int b : beads)
        steps << QStringLiteral("%1+").arg(b);
    return steps;
}

using Lookup = void (*)(bool, SubjectList&, BeadSelection&, ReportWriter&);

} // namespace

// QtTest runs each private slot as a test and feeds it the rows from the slot of the same name
// with a _data suffix.
class TestLookups : public QObject {
    Q_OBJECT

private slots:
    void bodyPartRows_data();
    // The body part and ailment checks share one checker, because both data slots fill the same
    // three columns.
    void bodyPartRows() { checkRow(bodyPartIndex()); }
    void ailmentRows_data();
    void ailmentRows() { checkRow(ailmentIndex()); }
    void indexesHoldUniqueNamesAndAscendingBeads();

    void fillingAppendsEveryNameInTableOrder_data();
    void fillingAppendsEveryNameInTableOrder();
    void fillingTwiceAppendsTwice();

    void reportWritesOneSectionPerBead_data();
    void reportWritesOneSectionPerBead();
    void noMatchKeepsThePreviousSelection_data();
    void noMatchKeepsThePreviousSelection();
    void noMatchBeforeAnyMatchWritesTheListsAlone();

private:
    // Checks one data row against the given index: its name at the expected position, and the
    // beads matchSubject finds for it.
    void checkRow(std::span<const IndexRow> index);
};

namespace {
// Adds the name, beads and position columns plus one row per entry, using the name as the row tag.
// The position counts up from 0 in list order, so the list must give the rows in exactly the
// table's order for the name comparison to hold.
void addRows(const std::vector<std::pair<const char*, QList<int>>>& rows)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("beads");
    QTest::addColumn<int>("position");
    int position = 0;
    for (const auto& [name, beads] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << beads << position++;
}
} // namespace

// Reads the current row's columns. QFETCH only works inside a test function driven by a data slot.
void TestLookups::checkRow(std::span<const IndexRow> index)
{
    QFETCH(QString, name);
    QFETCH(QList<int>, beads);
    QFETCH(int, position);
    // A span is indexed by size_t, hence the cast from the int column.
    QCOMPARE(QString::fromLatin1(index[static_cast<std::size_t>(position)].name), name);
    // value_or turns a failed match into an empty selection, so an unknown name fails the
    // comparison instead of dereferencing an empty optional.
    QCOMPARE(matchSubject(index, name).value_or(BeadSelection{}), beads);
}

// Exactly 41 rows, the count the size test expects of bodyPartIndex. The rows must be listed in
// table order because checkRow compares by position.
void TestLookups::bodyPartRows_data()
{
    addRows({
        {"Thymus", {0, 11}},
        {"Heart", {0, 11}},
        {"Spine", {0, 11}},
        {"Diaphragm", {0, 11}},
        {"Veins", {0, 11}},
        {"Blood", {0, 9, 11}},
        {"Eyes", {0, 7, 8, 11}},
        {"Breasts", {1}},
        {"Stomach", {1}},
        {"Lymphatic System", {1}},
        {"Non Blood fluid systems", {1}},
        {"Perspiration", {1}},
        {"Sympathetic Nervous System", {1}},
        {"Saliva", {1}},
        {"Adrenal Glands", {2}},
        {"Sex Glands", {2}},
        {"Red Blood Cells", {2}},
        {"Stomach Disorders", {2}},
        {"Blood Pressure Disorders", {2, 4}},
        {"Arms", {2}},
        {"Brain Disorders", {3}},
        {"Hands", {3}},
        {"Lungs", {3, 7, 8}},
        {"Sensory organs", {3}},
        {"Thyroid Glands", {3, 5, 12}},
        {"Liver", {4}},
        {"Gallbladder", {4}},
        {"Pituitary Glands", {4, 6, 13}},
        {"Neck", {5, 12}},
        {"Kidneys", {5, 12}},
        {"Throat", {5, 12}},
        {"Sexual organs", {5, 12}},
        {"Spleen", {6, 13}},
        {"Skeletal System", {6, 13}},
        {"Cartilage", {6, 13}},
        {"Skin", {6, 7, 8, 9, 13}},
        {"Impotency", {6}},
        {"Feet", {7}},
        {"Brain", {9, 14}},
        {"Nervous System Disorders", {10}},
        {"Nervous System", {14}},
    });
}

// Exactly 59 rows in ailmentIndex order. "Impotency" and "Brain Disorders" also appear among the
// body parts with other beads, since the two tables are matched separately.
void TestLookups::ailmentRows_data()
{
    addRows({
        {"Chronic Asthma", {0}},
        {"TB", {0}},
        {"Paralysis", {0, 3}},
        {"Heart Problems", {0, 4}},
        {"Mental Anxiety", {0}},
        {"Eye Problems", {0, 1}},
        {"Bone Pain", {0}},
        {"Headache", {0}},
        {"Impotency", {1, 6}},
        {"Lack of Concentration", {1}},
        {"Renal Failure", {1}},
        {"Stress", {1, 4, 7}},
        {"Anxiety", {1, 7, 11}},
        {"Depression", {1, 2}},
        {"Mental Instability", {1, 4}},
        {"Hysteria", {1, 5}},
        {"Intestinal Disorder", {1}},
        {"Schizophrenia", {2}},
        {"Psychosis", {2}},
        {"Blood Pressure", {2, 4}},
        {"Menstruation", {2}},
        {"Mood Swings", {2}},
        {"Fever", {2, 8}},
        {"Jaundice", {2}},
        {"Blood Circulation", {3}},
        {"Cough", {3}},
        {"Brain Disorders", {3}},
        {"Asthma", {3, 6}},
        {"Respiratory Problems", {3}},
        {"Obesity", {4}},
        {"Anger Management", {4}},
        {"Diabetes", {4}},
        {"Piles", {4}},
        {"Neurotic Problems", {4}},
        {"Constipation", {4}},
        {"Epilepsy", {5}},
        {"Gynecological Problem", {5}},
        {"Reproductive Problems", {5}},
        {"Pharyngitis", {6}},
        {"Respiratory Disorder", {6}},
        {"Stomachache", {7}},
        {"Skin Diseases", {7, 14}},
        {"Sleep Disorders", {7}},
        {"Skin Problems", {8}},
        {"Body Pain", {8, 10}},
        {"Bowel Problems", {8}},
        {"Hormonal Imbalance", {9}},
        {"Whooping Cough", {9}},
        {"Back Ache", {10}},
        {"Liver Diseases", {10}},
        {"Mental Illness", {11}},
        {"Bone Diseases", {11}},
        {"Rickets", {11}},
        {"Osteoporosis", {11}},
        {"Muscle Diseases", {12}},
        {"Brain Diseases", {13}},
        {"Fertility Problems", {14}},
        {"Thinking", {14}},
        {"Concentration", {14}},
    });
}

// Checks that the table sizes stay fixed and that names are unique within each table, though a
// name may recur across the two. Each bead list must be non-empty, strictly ascending and inside
// [0, BeadCount).
void TestLookups::indexesHoldUniqueNamesAndAscendingBeads()
{
    QCOMPARE(bodyPartIndex().size(), 41u);
    QCOMPARE(ailmentIndex().size(), 59u);
    // Each table is taken as a span, so the loop copies only a view and not the rows.
    for (auto index : {bodyPartIndex(), ailmentIndex()}) {
        QSet<QString> names;
        for (const IndexRow& row : index) {
            names.insert(QString::fromLatin1(row.name));
            // Copies the row's beads into a BeadSelection so that first() and last() give the
            // bounds below.
            const BeadSelection beads(row.beads.begin(), row.beads.end());
            QVERIFY(!beads.isEmpty());
            QVERIFY(std::is_sorted(beads.begin(), beads.end()));
            // Together with the sortedness check, no equal neighbours means strictly ascending, so
            // a bead never appears twice in one row.
            QVERIFY(std::adjacent_find(beads.begin(), beads.end()) == beads.end());
            QVERIFY(beads.first() >= 0 && beads.last() < BeadCount);
        }
        // The set grows by one only for a new name, so its size equals the row count only when no
        // name repeats.
        QCOMPARE(names.size(), qsizetype(index.size()));
    }
}

// Runs the filling check once for each table.
void TestLookups::fillingAppendsEveryNameInTableOrder_data()
{
    QTest::addColumn<bool>("bodyParts");
    QTest::newRow("body parts") << true;
    QTest::newRow("ailments") << false;
}

void TestLookups::fillingAppendsEveryNameInTableOrder()
{
    QFETCH(bool, bodyParts);
    ListDouble list;
    RecordingReportWriter writer;
    // The selection starts as {3}, so any change made by filling would be visible.
    BeadSelection current{3};
    (bodyParts ? BodyPartLookup : AilmentLookup)(false, list, current, writer);

    QStringList expected;
    for (const IndexRow& row : bodyParts ? bodyPartIndex() : ailmentIndex())
        expected << QString::fromLatin1(row.name);
    QCOMPARE(list.items, expected);
    // After filling, the first entry is selected.
    QCOMPARE(list.index, 0);
    // Filling writes no report steps at all.
    QVERIFY(writer.steps.isEmpty());
    QCOMPARE(current, BeadSelection{3}); // filling does not touch the selection
}

// Filling does not clear the list first: a second fill appends all 41 names again, 82 in all, with
// the second half equal to the first.
void TestLookups::fillingTwiceAppendsTwice()
{
    ListDouble list;
    RecordingReportWriter writer;
    BeadSelection current;
    BodyPartLookup(false, list, current, writer);
    BodyPartLookup(false, list, current, writer);
    QCOMPARE(list.items.size(), 82);
    QCOMPARE(list.items.mid(41), list.items.first(41));
    QCOMPARE(list.index, 0);
}

// Each row names the table to search, the subject to pick and the beads expected. "Impotency" is
// given for both tables to show that they differ: {6} as a body part and {1, 6} as an ailment.
void TestLookups::reportWritesOneSectionPerBead_data()
{
    QTest::addColumn<bool>("bodyParts");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QList<int>>("beads");
    QTest::newRow("Eyes") << true << QStringLiteral("Eyes") << QList<int>{0, 7, 8, 11};
    QTest::newRow("Skin") << true << QStringLiteral("Skin") << QList<int>{6, 7, 8, 9, 13};
    QTest::newRow("Arms is Three Mukhi alone") << true << QStringLiteral("Arms") << QList<int>{2};
    QTest::newRow("Brain") << true << QStringLiteral("Brain") << QList<int>{9, 14};
    QTest::newRow("Brain Disorders") << true << QStringLiteral("Brain Disorders") << QList<int>{3};
    QTest::newRow("Nervous System") << true << QStringLiteral("Nervous System") << QList<int>{14};
    QTest::newRow("Impotency as body part") << true << QStringLiteral("Impotency") << QList<int>{6};
    QTest::newRow("Impotency as ailment") << false << QStringLiteral("Impotency") << QList<int>{1, 6};
    QTest::newRow("Stress") << false << QStringLiteral("Stress") << QList<int>{1, 4, 7};
    QTest::newRow("Asthma") << false << QStringLiteral("Asthma") << QList<int>{3, 6};
    QTest::newRow("Chronic Asthma") << false << QStringLiteral("Chronic Asthma") << QList<int>{0};
    QTest::newRow("Concentration") << false << QStringLiteral("Concentration") << QList<int>{14};
}

void TestLookups::reportWritesOneSectionPerBead()
{
    QFETCH(bool, bodyParts);
    QFETCH(QString, subject);
    QFETCH(QList<int>, beads);
    ListDouble list;
    list.choose(subject);
    RecordingReportWriter writer;
    // The selection starts as {14}, so each match must replace it rather than add to it. For
    // example, "Arms" must give {2}, not {2, 14}.
    BeadSelection current{14};
    (bodyParts ? BodyPartLookup : AilmentLookup)(true, list, current, writer);
    QCOMPARE(current, beads);
    QCOMPARE(writer.steps, sectionsOf(beads));
}

// Matching is exact. A change of case or an added blank finds nothing, and a name from one table
// is not found by the other ("Fever" is only an ailment, "Arms" only a body part). In each row the
// second lookup fails, so the beads from the first match stay.
void TestLookups::noMatchKeepsThePreviousSelection_data()
{
    QTest::addColumn<bool>("firstBodyParts");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("thenBodyParts");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QList<int>>("beads");
    // "heart" misses only because of case, since "Heart" is a body part.
    QTest::newRow("lower case") << true << QStringLiteral("Eyes") << true << QStringLiteral("heart")
                                << QList<int>{0, 7, 8, 11};
    QTest::newRow("trailing blank") << true << QStringLiteral("Feet") << true << QStringLiteral("Heart ")
                                    << QList<int>{7};
    QTest::newRow("leading blank") << false << QStringLiteral("Fever") << false << QStringLiteral(" Fever")
                                   << QList<int>{2, 8};
    QTest::newRow("ailment lower case") << false << QStringLiteral("Stress") << false
                                        << QStringLiteral("eye problems") << QList<int>{1, 4, 7};
    QTest::newRow("ailment then unknown body part")
        << false << QStringLiteral("Anxiety") << true << QStringLiteral("Fever") << QList<int>{1, 7, 11};
    QTest::newRow("body part then unknown ailment")
        << true << QStringLiteral("Arms") << false << QStringLiteral("Arms") << QList<int>{2};
}

// Runs a matching lookup, then a failing one, and checks the selection and the report left by the
// second call alone.
void TestLookups::noMatchKeepsThePreviousSelection()
{
    QFETCH(bool, firstBodyParts);
    QFETCH(QString, first);
    QFETCH(bool, thenBodyParts);
    QFETCH(QString, then);
    QFETCH(QList<int>, beads);
    ListDouble list;
    RecordingReportWriter writer;
    BeadSelection current;
    list.choose(first);
    (firstBodyParts ? BodyPartLookup : AilmentLookup)(true, list, current, writer);
    // Clears the first call's steps, so the comparison below sees only the second call's. That
    // call writes "lists" plus the kept selection's beads even though it matched nothing.
    writer.clear();
    list.choose(then);
    (thenBodyParts ? BodyPartLookup : AilmentLookup)(true, list, current, writer);
    QCOMPARE(current, beads);
    QCOMPARE(writer.steps, sectionsOf(beads));
}

// With no earlier match the selection stays empty, and the report has only its "lists" step.
void TestLookups::noMatchBeforeAnyMatchWritesTheListsAlone()
{
    ListDouble list;
    list.choose(QStringLiteral("Elbow"));
    RecordingReportWriter writer;
    BeadSelection current;
    AilmentLookup(true, list, current, writer);
    QVERIFY(current.isEmpty());
    QCOMPARE(writer.steps, QStringList{QStringLiteral("lists")});
}

// No QApplication is created, since these tests need no event loop.
QTEST_APPLESS_MAIN(TestLookups)
#include "tst_lookups.moc"
