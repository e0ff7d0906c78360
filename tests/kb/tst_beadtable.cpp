/*
 * Checks the bead table filled by BuildBeadTable. It covers the three advice lists word for word,
 * the short per-bead fields exactly, and the long prose fields by their opening words and total
 * length. It also checks which beads share a prose paragraph, that every field is non-empty
 * printable ASCII, and that rebuilding gives the same content. Fields pairs each accessor with its
 * name, so data rows can name a field as a byte array and the test function can look it up.
 */
#include "kb/BeadTable.h"

#include <QSet>
#include <QTest>

using namespace kb;

namespace {

using Accessor = const QString& (*)(BeadIndex);

struct FieldInfo {
    const char* name;
    Accessor get;
};

// Eleven accessors; this order also sets the order in which all() joins them.
const FieldInfo Fields[] = {
    {"BeadName", BeadName},
    {"SymbolOf", SymbolOf},
    {"RulingPlanet", RulingPlanet},
    {"RulingPlanetInterpretation", RulingPlanetInterpretation},
    {"BodyParts", BodyParts},
    {"Ailments", Ailments},
    {"Mantras", Mantras},
    {"DayToWear", DayToWear},
    {"RitualsToWear", RitualsToWear},
    {"Interpretation", Interpretation},
    {"Number", Number},
};

// Gives nullptr for a name not in Fields. shortFields and prose call the result without checking,
// so every field name in their data rows must appear here.
Accessor field(const QByteArray& name)
{
    for (const auto& f : Fields)
        if (name == f.name)
            return f.get;
    return nullptr;
}

// Puts '|' after each of the eleven fields, so a single string comparison covers every field of
// one bead.
QString all(BeadIndex b)
{
    QString out;
    for (const auto& f : Fields)
        out += f.get(b) + QLatin1Char('|');
    return out;
}

} // namespace

class TestBeadTable : public QObject {
    Q_OBJECT

private slots:
    // Fills the table once before the first test; QTEST_APPLESS_MAIN creates no application
    // object.
    void initTestCase() { BuildBeadTable(); }

    void adviceLists_data();
    void adviceLists();
    void shortFields_data();
    void shortFields();
    void prose_data();
    void prose();
    void proseSharing();
    void everyFieldIsPrintableAsciiAndNotEmpty();
    void rebuildingGivesIdenticalContent();
};

void TestBeadTable::adviceLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    // Each list has six entries: the heading at position 0, then five numbered items. The loop
    // reads AdviceListSize of them.
    const char* benefits[] = {
        "Benefits of Rudraksh",
        "1.Rudraksh beads help overcome problems and difficult periods in life.",
        "2.They have no negative effects like gemstones.",
        "3.Rudraksh beads have many medicinal and spiritual properties.",
        "4.They have electric and magnetic properties that get enhanced when worn with metal.",
        "5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.",
    };
    const char* dos[] = {
        "Do's for keeping Rudraksh",
        "1.Clean them with brushes that have soft bristles.",
        "2.Oil the beads regularly with mustard oil.",
        "3.Keep them in a clean and holy place.",
        "4.They are lucky and can be hung in front of homes and temple doors.",
        "5.Keep them in the holy place of worship so that the whole house is filled with positive energy.",
    };
    const char* donts[] = {
        "Dont's for keeping Rudraksh",
        "1.Don't wear rudraksh beads while sleeping.",
        "2.Do not use someone else's Rudraksh mala.",
        "3.Remove the beads while having a bath.",
        "4.Do not wear the beads like a ring on your fingers.",
        "5.The rosary beads used for chanting mantra should not be worn on the body.",
    };
    // Three rows per position, one for each list.
    for (int i = 0; i < AdviceListSize; ++i) {
        QTest::addRow("Benefits %d", i)
            << QStringLiteral("Benefits") << i << QString::fromLatin1(benefits[i]);
        QTest::addRow("Dos %d", i) << QStringLiteral("Dos") << i << QString::fromLatin1(dos[i]);
        QTest::addRow("Donts %d", i) << QStringLiteral("Donts") << i << QString::fromLatin1(donts[i]);
    }
}

void TestBeadTable::adviceLists()
{
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(QString, expected);
    // Any list name other than Benefits or Dos falls through to Donts.
    const QString& actual = list == QLatin1String("Benefits") ? Benefits(position)
                            : list == QLatin1String("Dos")    ? Dos(position)
                                                              : Donts(position);
    QCOMPARE(actual, expected);
}

void TestBeadTable::shortFields_data()
{
    QTest::addColumn<QByteArray>("fieldName");
    QTest::addColumn<int>("bead");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char *name, *symbol, *planet, *number, *day, *mantras, *bodyParts, *ailments;
    };
    // One row per bead, in index order, with fifteen rows for BeadCount beads.
    const Row rows[] = {
        {"One Mukhi Rudraksha", "Lord Shiva", "Sun", "1", "Monday", "Aum Hreem Namah. Om Namah Shivaya",
         "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes",
         "Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache"},
        {"Two Mukhi Rudraksha", "ArdhaNareeshwara", "Moon", "2", "Monday", "Aum Namah",
         "Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous "
         "System, Saliva",
         "Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental "
         "Instability, Hysteria, Intestinal Disorder"},
        {"Three Mukhi Rudraksha", "God Agni", "Mars", "9", "Monday", "Aum Kleem Namah, Om Namah Shivaya",
         "Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders",
         "Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice"},
        {"Four Mukhi Rudraksha", "God Brahma", "Mercury", "5", "Monday", "Aum Hreem Namah",
         "Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands",
         "Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis"},
        {"Five Mukhi Rudraksha", "Lord Shiva", "Jupiter", "3", "Monday", "Aum Hreem Namah",
         "Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders",
         "Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, "
         "Piles, Neurotic Problems, Constipation"},
        {"Six Mukhi Rudraksha", "Lord Kartikeya", "Venus", "6", "Monday", "Aum Hreem Hum Namah",
         "Neck, Kidneys, Throat, sexual organs, Thyroid Glands",
         "Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems"},
        {"Seven Mukhi Rudraksha", "Goddess Mahalaxmi", "Saturn", "8", "Monday", "Aum Hum Namah",
         "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency",
         "Asthma, Pharyngitis, Impotency, Respiratory Disorder"},
        {"Eight Mukhi Rudraksha", "Lord Ganesh", "Rahu", "4", "Monday", "Aum Hum Namah, Om Ganeshaya Namah",
         "Lungs , Feet, Skin, Eyes", "Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders"},
        {"Nine Mukhi Rudraksha", "Goddess Durga", "Ketu", "7", "Monday",
         "Aum Hreem Hum Namah,Nav Durgayai Namah", "Lungs , Skin, Eyes",
         "Skin Problems, Body Pain, Fever, Bowel Problems"},
        {"Ten Mukhi Rudraksha", "Lord Vishnu", "NA", "NA", "Sunday",
         "Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah", "Brain , Skin, Blood",
         "Hormonal Imbalance, Whooping Cough"},
        {"Eleven Mukhi Rudraksha", "Lord Hanuman", "NA", "NA", "Monday",
         "Aum Hreem Hum Namah.Om Shree Rudray Namah", "Nervous System Disorders",
         "Body Pain, Back Ache, Liver Diseases"},
        {"Twelve Mukhi Rudraksha", "Lord Sun", "Sun", "NA", "Monday",
         "Aum Kraum Ksaum Raum Namah, Shree Suryay Namah",
         "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes",
         "Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis"},
        {"Thirteen Mukhi Rudraksha", "Lord Kamadeva", "Venus", "NA", "Monday", "Aum Hreem Namah",
         "Neck, Kidneys, Throat, Sexual organs, Thyroid Glands", "Muscle Diseases"},
        {"Fourteen Mukhi Rudraksha", "Lord Shiva", "Saturn", "NA", "Monday", "Aum Namah",
         "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands", "Brain Diseases"},
        {"Fifteen Mukhi Rudraksha", "Lord Pashupati", "NA", "NA", "Monday", "Om Namah Shivaye",
         "Brain, Nervous System", "Skin Diseases, Fertility Problems, Thinking, Concentration"},
    };
    for (int b = 0; b < BeadCount; ++b) {
        const Row& r = rows[b];
        // Eight short fields; RulingPlanetInterpretation, Interpretation and RitualsToWear are
        // long prose and are checked in prose instead.
        const std::pair<const char*, const char*> values[] = {
            {"BeadName", r.name},       {"SymbolOf", r.symbol},   {"RulingPlanet", r.planet},
            {"Number", r.number},       {"DayToWear", r.day},     {"Mantras", r.mantras},
            {"BodyParts", r.bodyParts}, {"Ailments", r.ailments},
        };
        for (const auto& [name, value] : values)
            QTest::addRow("%s %d", name, b) << QByteArray(name) << b << QString::fromLatin1(value);
    }
}

void TestBeadTable::shortFields()
{
    QFETCH(QByteArray, fieldName);
    QFETCH(int, bead);
    QFETCH(QString, expected);
    QCOMPARE(field(fieldName)(bead), expected);
}

void TestBeadTable::prose_data()
{
    QTest::addColumn<QByteArray>("fieldName");
    QTest::addColumn<int>("bead");
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<int>("length");

    // The seven planet paragraphs, each given by its first sentence and full length.
    const std::pair<const char*, int> planets[] = {
        {"You like to be the center of attraction and in the limelight.", 289},
        {"You are the silent types who think before they talk.", 240},
        {"You have a lot of energy and enthusiasm to do things.", 273},
        {"You are very methodical and go by the facts more than the figures.", 250},
        {"You will know the answers to all the questions irrespective of whether you are asked or not.", 272},
        {"You are the fun people who love enjoying and partying at a moment's notice.", 247},
        {"You are very reliable and solid people.", 213},
    };
    // For each bead, an index into planets, or -1 where the field is just "NA". For example, bead
    // 11 reuses paragraph 0 like bead 0, while bead 7 expects "NA".
    const int planetOf[BeadCount] = {0, 1, 2, 3, 4, 5, 6, -1, -1, -1, -1, 0, 5, 6, -1};
    for (int b = 0; b < BeadCount; ++b) {
        const int p = planetOf[b];
        QTest::addRow("RulingPlanetInterpretation %d", b)
            << QByteArray("RulingPlanetInterpretation") << b
            << QString::fromLatin1(p < 0 ? "NA" : planets[p].first) << (p < 0 ? 2 : planets[p].second);
    }

    // Beads 6 and 13 open with the same sentence about Saturn, so their expected beginnings run
    // further to tell them apart.
    const std::pair<const char*, int> interpretations[BeadCount] = {
        {"This is also known as Chandramukhi rudraksha as it comes in round and half moon shapes.", 490},
        {"This bead should be worn by people who are in difficult relationships", 372},
        {"This is the symbol of Lord Brahma, Vishnu and Maheshwara.", 318},
        {"This bead is said to be a remedy to cure all the malefic effects of Mercury.", 356},
        {"This is the most common rudraksh.", 374},
        {"This bead is said to be a remedy to cure all the malefic effects of Venus.", 212},
        {"This bead is said to be a remedy to cure all the malefic effects of Saturn like sadesati and kal "
         "sarpa yoga. You will be blessed",
         252},
        {"This bead is said to be a remedy to cure all the malefic effects of Rahu.", 285},
        {"This bead improves mental activity.", 314},
        {"This bead has a strong effect to overcome miseries, misfortunes and problems.", 263},
        {"This bead is also known as the 'Ekadash Rudraksh'.", 362},
        {"This bead is good for people who are in jobs of public office", 241},
        {"This bead is significant of love, beauty and attraction.", 292},
        {"This bead is said to be a remedy to cure all the malefic effects of Saturn like sadesati and kal "
         "sarpa yoga. This bead is good for brain related illnesses.",
         507},
        {"This bead improves your intuitive and psychic thinking.", 131},
    };
    const std::pair<const char*, int> rituals[BeadCount] = {
        {"This should be capped with gold or silver and worn around the neck.", 67},
        {"Take three beads of 2 mukhi rudraksha and tie them on a red thread.", 177},
        {"Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk.", 131},
        {"Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk", 171},
        {"Take five beads of 5 mukhi rudraksha and tie them on a red thread.", 155},
        {"Take three beads of 6 mukhi rudraksha and tie them on a red thread.", 105},
        {"Take three beads of 7 mukhi rudraksha and tie them on a red thread.", 118},
        {"Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.", 65},
        {"Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.", 82},
        {"Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.", 83},
        {"Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread", 136},
        {"Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread", 107},
        {"Wear only one bead of 13 mukhi rudraksh on a red thread", 129},
        {"Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread", 115},
        {"Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread", 137},
    };
    for (int b = 0; b < BeadCount; ++b) {
        QTest::addRow("Interpretation %d", b)
            << QByteArray("Interpretation") << b << QString::fromLatin1(interpretations[b].first)
            << interpretations[b].second;
        QTest::addRow("RitualsToWear %d", b)
            << QByteArray("RitualsToWear") << b << QString::fromLatin1(rituals[b].first) << rituals[b].second;
    }
}

void TestBeadTable::prose()
{
    QFETCH(QByteArray, fieldName);
    QFETCH(int, bead);
    QFETCH(QString, beginning);
    QFETCH(int, length);
    const QString& text = field(fieldName)(bead);
    // A failure prints the whole text to show what is actually there.
    QVERIFY2(text.startsWith(beginning), qPrintable(text));
    // The length catches any change in the rest of the text without spelling it all out.
    QCOMPARE(text.size(), length);
}

// Shared paragraphs are shared exactly where the table says, and nowhere else.
void TestBeadTable::proseSharing()
{
    // The same grouping as planetOf: beads 0 and 11, 5 and 12, and 6 and 13 share a paragraph, and
    // beads 7 to 10 and 14 all hold "NA".
    const QList<QList<int>> planetGroups = {{0, 11}, {1}, {2}, {3}, {4}, {5, 12}, {6, 13}, {7, 8, 9, 10, 14}};
    QSet<QString> distinct;
    for (const auto& group : planetGroups) {
        for (int b : group)
            QCOMPARE(RulingPlanetInterpretation(b), RulingPlanetInterpretation(group.first()));
        distinct.insert(RulingPlanetInterpretation(group.first()));
    }
    // Eight distinct texts for eight groups, so no two groups share one; the "NA" group counts as
    // one of them.
    QCOMPARE(distinct.size(), planetGroups.size());

    QSet<QString> interpretations, rituals;
    for (int b = 0; b < BeadCount; ++b) {
        interpretations.insert(Interpretation(b));
        rituals.insert(RitualsToWear(b));
    }
    // Fifteen distinct texts for fifteen beads: no bead repeats another's interpretation or
    // rituals.
    QCOMPARE(interpretations.size(), BeadCount);
    QCOMPARE(rituals.size(), BeadCount);
}

void TestBeadTable::everyFieldIsPrintableAsciiAndNotEmpty()
{
    for (int b = 0; b < BeadCount; ++b) {
        for (const auto& f : Fields) {
            const QString& text = f.get(b);
            QVERIFY2(!text.isEmpty(), f.name);
            // 32 to 126 is printable ASCII, which excludes line breaks, tabs and any character
            // outside ASCII.
            for (QChar c : text)
                QVERIFY2(c.unicode() >= 32 && c.unicode() <= 126,
                         qPrintable(QStringLiteral("%1 of bead %2").arg(QLatin1String(f.name)).arg(b)));
        }
    }
}

void TestBeadTable::rebuildingGivesIdenticalContent()
{
    QStringList before;
    for (int b = 0; b < BeadCount; ++b)
        before << all(b);
    // A sample from each advice list, compared again after rebuilding.
    const QString advice = Benefits(5) + Dos(0) + Donts(3);
    BuildBeadTable();
    // With the build in initTestCase, the table has now been built three times; repeated builds
    // must not duplicate or change any text.
    BuildBeadTable();
    for (int b = 0; b < BeadCount; ++b)
        QCOMPARE(all(b), before.at(b));
    QCOMPARE(Benefits(5) + Dos(0) + Donts(3), advice);
}

// Only strings are checked, so no application object is created.
QTEST_APPLESS_MAIN(TestBeadTable)
#include "tst_beadtable.moc"
