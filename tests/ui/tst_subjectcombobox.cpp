#include "kb/Lookups.h"
#include "report/BeadTypeLookup.h"
#include "ui/Look.h"
#include "ui/SubjectComboBox.h"

#include "RecordingReportWriter.h"

#include <QTest>

namespace {
QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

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
};

void TestSubjectComboBox::sortedListKeepsAlphabeticalOrder()
{
    gui::SubjectComboBox box;
    box.setSorted(true);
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
    QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), count);
    QVERIFY(isAlphabetical(items));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.Text(), first);
}

void TestSubjectComboBox::unsortedListKeepsAppendOrder()
{
    gui::SubjectComboBox box;
    RecordingReportWriter writer;
    report::BeadTypeLookup(false, box, writer);
    QCOMPARE(box.Text(), QStringLiteral("One Mukhi Rudraksha"));
    QCOMPARE(box.itemText(14), QStringLiteral("Fifteen Mukhi Rudraksha"));
}

QTEST_MAIN(TestSubjectComboBox)
#include "tst_subjectcombobox.moc"
