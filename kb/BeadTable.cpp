/*
 * Holds the fixed bead texts of every report: per-bead fields such as name, deity, planet, body
 * parts and mantra, plus three six-entry advice lists, all kept as English literals marked for
 * translation. BuildBeadTable turns each literal array into translated QStrings and stores them in
 * one lazily created static Table, with each bead's planet paragraph reached through the PlanetOf
 * mapping. The accessors only read that Table through range-asserting helpers, so they return
 * empty strings until a build has run and the latest translation after each rebuild.
 */
#include "kb/BeadTable.h"

#include "kb/BeadProse.h"

#include <QCoreApplication>

#include <array>

namespace kb {

namespace {

using Field = std::array<QString, BeadCount>;
using AdviceList = std::array<QString, AdviceListSize>;

// The table is held field by field, each field an array indexed by bead.
struct Table {
    // The advice lists are indexed by position, not by bead, so they get their own array type of
    // AdviceListSize entries and their own at() overload.
    AdviceList benefits, dos, donts;
    // Each field is one column of the table: entry b holds bead b's text, in the same bead order
    // as the matching Text array below and as the prose arrays.
    Field beadName, symbolOf, rulingPlanet, rulingPlanetInterpretation, bodyParts, ailments, mantras,
        dayToWear, ritualsToWear, interpretation, number;
};

// One Table for the whole run, constructed on the first call, so the builder and the accessors
// share it without depending on the start-up order of other files; its QStrings are empty until
// BuildBeadTable runs.
Table& table()
{
    static Table t;
    return t;
}

// Entry 0 is the heading and entries 1 to 5 carry their numbering inside the text.
// QT_TRANSLATE_NOOP only marks each literal under the context kb::BeadTable; the lookup happens
// later in fill(), which must pass that same context.
constexpr const char* BenefitsText[AdviceListSize] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "Benefits of Rudraksh"),
    QT_TRANSLATE_NOOP("kb::BeadTable",
                      "1.Rudraksh beads help overcome problems and difficult periods in life."),
    QT_TRANSLATE_NOOP("kb::BeadTable", "2.They have no negative effects like gemstones."),
    QT_TRANSLATE_NOOP("kb::BeadTable", "3.Rudraksh beads have many medicinal and spiritual properties."),
    QT_TRANSLATE_NOOP("kb::BeadTable",
                      "4.They have electric and magnetic properties that get enhanced when worn with metal."),
    QT_TRANSLATE_NOOP(
        "kb::BeadTable",
        "5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers."),
};

constexpr const char* DosText[AdviceListSize] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "Do's for keeping Rudraksh"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "1.Clean them with brushes that have soft bristles."),
    QT_TRANSLATE_NOOP("kb::BeadTable", "2.Oil the beads regularly with mustard oil."),
    QT_TRANSLATE_NOOP("kb::BeadTable", "3.Keep them in a clean and holy place."),
    QT_TRANSLATE_NOOP("kb::BeadTable",
                      "4.They are lucky and can be hung in front of homes and temple doors."),
    QT_TRANSLATE_NOOP(
        "kb::BeadTable",
        "5.Keep them in the holy place of worship so that the whole house is filled with positive energy."),
};

constexpr const char* DontsText[AdviceListSize] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "Dont's for keeping Rudraksh"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "1.Don't wear rudraksh beads while sleeping."),
    QT_TRANSLATE_NOOP("kb::BeadTable", "2.Do not use someone else's Rudraksh mala."),
    QT_TRANSLATE_NOOP("kb::BeadTable", "3.Remove the beads while having a bath."),
    QT_TRANSLATE_NOOP("kb::BeadTable", "4.Do not wear the beads like a ring on your fingers."),
    QT_TRANSLATE_NOOP("kb::BeadTable",
                      "5.The rosary beads used for chanting mantra should not be worn on the body."),
};

// Every per-bead Text array is sized BeadCount and entry b belongs to bead b, so moving an entry
// in one array without the others mixes fields of different beads in one report section.
constexpr const char* BeadNameText[BeadCount] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "One Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Two Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Three Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Four Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Five Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Six Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Seven Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Eight Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Nine Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Ten Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Eleven Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Twelve Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Thirteen Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Fourteen Mukhi Rudraksha"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Fifteen Mukhi Rudraksha"),
};

// Repeated texts (Lord Shiva at beads 0, 4 and 13) are separate entries, but they share one source
// text and context, so all three always get the same translation.
constexpr const char* SymbolOfText[BeadCount] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Shiva"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "ArdhaNareeshwara"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "God Agni"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "God Brahma"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Shiva"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Kartikeya"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Goddess Mahalaxmi"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Ganesh"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Goddess Durga"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Vishnu"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Hanuman"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Sun"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Kamadeva"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Shiva"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lord Pashupati"),
};

// Only the name shown in the report; the planet paragraph comes through PlanetOf below, which must
// be kept aligned with this array by hand. For bead 12 both agree: "Venus" here and prose::Venus
// there.
constexpr const char* RulingPlanetText[BeadCount] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "Sun"),     QT_TRANSLATE_NOOP("kb::BeadTable", "Moon"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Mars"),    QT_TRANSLATE_NOOP("kb::BeadTable", "Mercury"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Jupiter"), QT_TRANSLATE_NOOP("kb::BeadTable", "Venus"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Saturn"),  QT_TRANSLATE_NOOP("kb::BeadTable", "Rahu"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Ketu"),    QT_TRANSLATE_NOOP("kb::BeadTable", "NA"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "NA"),      QT_TRANSLATE_NOOP("kb::BeadTable", "Sun"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Venus"),   QT_TRANSLATE_NOOP("kb::BeadTable", "Saturn"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "NA"),
};

// Which planet paragraph each bead carries; -1 for "NA" (Rahu and Ketu included).
constexpr int PlanetOf[BeadCount] = {
    prose::Sun, prose::Moon, prose::Mars, prose::Mercury, prose::Jupiter, prose::Venus, prose::Saturn, -1, -1,
    -1,         -1,          prose::Sun,  prose::Venus,   prose::Saturn,  -1,
};

// The report shows each entry as one string; the body-part lookup reads its own rows in
// SubjectIndex.cpp instead, so a change here alters neither the lookup list nor which beads a
// subject selects.
constexpr const char* BodyPartsText[BeadCount] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Breasts, Stomach, Lymphatic System, Non Blood fluid systems, "
                                       "Perspiration, Sympathetic Nervous System, "
                                       "Saliva"),
    QT_TRANSLATE_NOOP(
        "kb::BeadTable",
        "Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Neck, Kidneys, Throat, sexual organs, Thyroid Glands"),
    QT_TRANSLATE_NOOP("kb::BeadTable",
                      "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lungs , Feet, Skin, Eyes"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Lungs , Skin, Eyes"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Brain , Skin, Blood"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Nervous System Disorders"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Neck, Kidneys, Throat, Sexual organs, Thyroid Glands"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Brain, Nervous System"),
};

// Same relation as BodyPartsText: these strings are for display, and the ailment lookup uses the
// separate rows of the ailment index.
constexpr const char* AilmentsText[BeadCount] = {
    QT_TRANSLATE_NOOP(
        "kb::BeadTable",
        "Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache"),
    QT_TRANSLATE_NOOP(
        "kb::BeadTable",
        "Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental "
        "Instability, Hysteria, Intestinal Disorder"),
    QT_TRANSLATE_NOOP(
        "kb::BeadTable",
        "Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice"),
    QT_TRANSLATE_NOOP("kb::BeadTable",
                      "Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, "
                                       "Anger Management, Diabetes, Piles, "
                                       "Neurotic Problems, Constipation"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Asthma, Pharyngitis, Impotency, Respiratory Disorder"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Skin Problems, Body Pain, Fever, Bowel Problems"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Hormonal Imbalance, Whooping Cough"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Body Pain, Back Ache, Liver Diseases"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Muscle Diseases"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Brain Diseases"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Skin Diseases, Fertility Problems, Thinking, Concentration"),
};

constexpr const char* MantrasText[BeadCount] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hreem Namah. Om Namah Shivaya"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Kleem Namah, Om Namah Shivaya"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hreem Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hreem Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hreem Hum Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hum Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hum Namah, Om Ganeshaya Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hreem Hum Namah,Nav Durgayai Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hreem Hum Namah.Om Shree Rudray Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Kraum Ksaum Raum Namah, Shree Suryay Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Hreem Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Aum Namah"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Om Namah Shivaye"),
};

// Monday for every bead except bead 9 (Ten Mukhi), which reads Sunday.
constexpr const char* DayToWearText[BeadCount] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"), QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"), QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"), QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"), QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"), QT_TRANSLATE_NOOP("kb::BeadTable", "Sunday"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"), QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"), QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "Monday"),
};

// Kept as text rather than integers because beads 9 to 14 show "NA"; the digits also pass through
// translation like the other fields.
constexpr const char* NumberText[BeadCount] = {
    QT_TRANSLATE_NOOP("kb::BeadTable", "1"),  QT_TRANSLATE_NOOP("kb::BeadTable", "2"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "9"),  QT_TRANSLATE_NOOP("kb::BeadTable", "5"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "3"),  QT_TRANSLATE_NOOP("kb::BeadTable", "6"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "8"),  QT_TRANSLATE_NOOP("kb::BeadTable", "4"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "7"),  QT_TRANSLATE_NOOP("kb::BeadTable", "NA"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "NA"), QT_TRANSLATE_NOOP("kb::BeadTable", "NA"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "NA"), QT_TRANSLATE_NOOP("kb::BeadTable", "NA"),
    QT_TRANSLATE_NOOP("kb::BeadTable", "NA"),
};

// The text in the program's language: the table holds English, and the translation, where the
// program runs in another language, is looked up as the table is built.
QString translated(const char* context, const char* english)
{
    // QCoreApplication::translate gives back the English text unchanged when no installed
    // translator has the pair, so a missing translation or a mismatched context shows English, not
    // an empty string.
    return QCoreApplication::translate(context, english);
}

// N is deduced from both the field and the source array, so a source whose length differs from its
// field does not compile; prose::Interpretation, declared with 15 entries, fits because BeadCount
// is 15. The prose arrays pass kb::BeadProse as context.
template <std::size_t N>
void fill(std::array<QString, N>& target, const char* const (&source)[N],
          const char* context = "kb::BeadTable")
{
    // Each slot is assigned, not appended, so a second build replaces the texts in place, for
    // example after a different translator has been installed.
    for (std::size_t i = 0; i < N; ++i)
        target[i] = translated(context, source[i]);
}

// Q_ASSERT is active only in debug builds, so keeping b within 0..14 is the caller's duty in
// release builds. The reference points into the static Table, stays valid for the run and shows
// new text after a rebuild.
const QString& at(const Field& field, BeadIndex b)
{
    Q_ASSERT(b >= 0 && b < BeadCount);
    return field[static_cast<std::size_t>(b)];
}

// Same contract for the advice lists, with position 0..5; position 0 is the heading.
const QString& at(const AdviceList& list, int position)
{
    Q_ASSERT(position >= 0 && position < AdviceListSize);
    return list[static_cast<std::size_t>(position)];
}

} // namespace

// The fields are independent, so the order of the fills has no effect; only
// rulingPlanetInterpretation is not copied from a parallel array but assembled from PlanetOf and
// the shared planet paragraphs.
void BuildBeadTable()
{
    Table& t = table();
    fill(t.benefits, BenefitsText);
    fill(t.dos, DosText);
    fill(t.donts, DontsText);

    fill(t.beadName, BeadNameText);
    fill(t.symbolOf, SymbolOfText);
    fill(t.rulingPlanet, RulingPlanetText);
    // Worked case: bead 11 has PlanetOf 0 (prose::Sun) and receives PlanetParagraph[0], the same
    // paragraph as bead 0; bead 9 has -1 and receives "NA".
    for (BeadIndex b = 0; b < BeadCount; ++b) {
        const int planet = PlanetOf[b];
        // "NA" uses the same source text and context as the NA entries of RulingPlanetText and
        // NumberText, so they all translate alike; the paragraphs use kb::BeadProse.
        t.rulingPlanetInterpretation[static_cast<std::size_t>(b)] =
            planet < 0 ? translated("kb::BeadTable", "NA")
                       : translated("kb::BeadProse", prose::PlanetParagraph[planet]);
    }
    fill(t.bodyParts, BodyPartsText);
    fill(t.ailments, AilmentsText);
    fill(t.mantras, MantrasText);
    fill(t.dayToWear, DayToWearText);
    // The two prose arrays are already indexed by bead, so they go through fill() directly, under
    // their own translation context.
    fill(t.ritualsToWear, prose::RitualsToWear, "kb::BeadProse");
    fill(t.interpretation, prose::Interpretation, "kb::BeadProse");
    fill(t.number, NumberText);
}

// Every accessor reads the same static Table through at(); none builds it, so each returns an
// empty string until BuildBeadTable has run.
const QString& BeadName(BeadIndex b) { return at(table().beadName, b); }
const QString& SymbolOf(BeadIndex b) { return at(table().symbolOf, b); }
const QString& RulingPlanet(BeadIndex b) { return at(table().rulingPlanet, b); }
const QString& RulingPlanetInterpretation(BeadIndex b) { return at(table().rulingPlanetInterpretation, b); }
const QString& BodyParts(BeadIndex b) { return at(table().bodyParts, b); }
const QString& Ailments(BeadIndex b) { return at(table().ailments, b); }
const QString& Mantras(BeadIndex b) { return at(table().mantras, b); }
const QString& DayToWear(BeadIndex b) { return at(table().dayToWear, b); }
const QString& RitualsToWear(BeadIndex b) { return at(table().ritualsToWear, b); }
const QString& Interpretation(BeadIndex b) { return at(table().interpretation, b); }
const QString& Number(BeadIndex b) { return at(table().number, b); }

// Position 0 returns the heading of each list, 1 to 5 its items.
const QString& Benefits(int position) { return at(table().benefits, position); }
const QString& Dos(int position) { return at(table().dos, position); }
const QString& Donts(int position) { return at(table().donts, position); }

} // namespace kb
