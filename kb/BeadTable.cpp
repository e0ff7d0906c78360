#include "kb/BeadTable.h"

#include "kb/BeadProse.h"

#include <array>

namespace kb {

namespace {

using Field = std::array<QString, BeadCount>;
using AdviceList = std::array<QString, AdviceListSize>;

// The table is held field by field, each field an array indexed by bead.
struct Table {
    AdviceList benefits, dos, donts;
    Field beadName, symbolOf, rulingPlanet, rulingPlanetInterpretation, bodyParts, ailments, mantras,
        dayToWear, ritualsToWear, interpretation, number;
};

Table& table()
{
    static Table t;
    return t;
}

constexpr const char* BenefitsText[AdviceListSize] = {
    "Benefits of Rudraksh",
    "1.Rudraksh beads help overcome problems and difficult periods in life.",
    "2.They have no negative effects like gemstones.",
    "3.Rudraksh beads have many medicinal and spiritual properties.",
    "4.They have electric and magnetic properties that get enhanced when worn with metal.",
    "5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.",
};

constexpr const char* DosText[AdviceListSize] = {
    "Do's for keeping Rudraksh",
    "1.Clean them with brushes that have soft bristles.",
    "2.Oil the beads regularly with mustard oil.",
    "3.Keep them in a clean and holy place.",
    "4.They are lucky and can be hung in front of homes and temple doors.",
    "5.Keep them in the holy place of worship so that the whole house is filled with positive energy.",
};

constexpr const char* DontsText[AdviceListSize] = {
    "Dont's for keeping Rudraksh",
    "1.Don't wear rudraksh beads while sleeping.",
    "2.Do not use someone else's Rudraksh mala.",
    "3.Remove the beads while having a bath.",
    "4.Do not wear the beads like a ring on your fingers.",
    "5.The rosary beads used for chanting mantra should not be worn on the body.",
};

constexpr const char* BeadNameText[BeadCount] = {
    "One Mukhi Rudraksha",      "Two Mukhi Rudraksha",      "Three Mukhi Rudraksha",
    "Four Mukhi Rudraksha",     "Five Mukhi Rudraksha",     "Six Mukhi Rudraksha",
    "Seven Mukhi Rudraksha",    "Eight Mukhi Rudraksha",    "Nine Mukhi Rudraksha",
    "Ten Mukhi Rudraksha",      "Eleven Mukhi Rudraksha",   "Twelve Mukhi Rudraksha",
    "Thirteen Mukhi Rudraksha", "Fourteen Mukhi Rudraksha", "Fifteen Mukhi Rudraksha",
};

constexpr const char* SymbolOfText[BeadCount] = {
    "Lord Shiva",     "ArdhaNareeshwara",  "God Agni",      "God Brahma",    "Lord Shiva",
    "Lord Kartikeya", "Goddess Mahalaxmi", "Lord Ganesh",   "Goddess Durga", "Lord Vishnu",
    "Lord Hanuman",   "Lord Sun",          "Lord Kamadeva", "Lord Shiva",    "Lord Pashupati",
};

constexpr const char* RulingPlanetText[BeadCount] = {
    "Sun",  "Moon", "Mars", "Mercury", "Jupiter", "Venus",  "Saturn", "Rahu",
    "Ketu", "NA",   "NA",   "Sun",     "Venus",   "Saturn", "NA",
};

// Which planet paragraph each bead carries; -1 for "NA" (Rahu and Ketu included).
constexpr int PlanetOf[BeadCount] = {
    prose::Sun, prose::Moon, prose::Mars, prose::Mercury, prose::Jupiter, prose::Venus, prose::Saturn, -1, -1,
    -1,         -1,          prose::Sun,  prose::Venus,   prose::Saturn,  -1,
};

constexpr const char* BodyPartsText[BeadCount] = {
    "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes",
    "Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, "
    "Saliva",
    "Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders",
    "Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands",
    "Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders",
    "Neck, Kidneys, Throat, sexual organs, Thyroid Glands",
    "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency",
    "Lungs , Feet, Skin, Eyes",
    "Lungs , Skin, Eyes",
    "Brain , Skin, Blood",
    "Nervous System Disorders",
    "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes",
    "Neck, Kidneys, Throat, Sexual organs, Thyroid Glands",
    "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands",
    "Brain, Nervous System",
};

constexpr const char* AilmentsText[BeadCount] = {
    "Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache",
    "Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental "
    "Instability, Hysteria, Intestinal Disorder",
    "Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice",
    "Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis",
    "Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, "
    "Neurotic Problems, Constipation",
    "Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems",
    "Asthma, Pharyngitis, Impotency, Respiratory Disorder",
    "Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders",
    "Skin Problems, Body Pain, Fever, Bowel Problems",
    "Hormonal Imbalance, Whooping Cough",
    "Body Pain, Back Ache, Liver Diseases",
    "Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis",
    "Muscle Diseases",
    "Brain Diseases",
    "Skin Diseases, Fertility Problems, Thinking, Concentration",
};

constexpr const char* MantrasText[BeadCount] = {
    "Aum Hreem Namah. Om Namah Shivaya",
    "Aum Namah",
    "Aum Kleem Namah, Om Namah Shivaya",
    "Aum Hreem Namah",
    "Aum Hreem Namah",
    "Aum Hreem Hum Namah",
    "Aum Hum Namah",
    "Aum Hum Namah, Om Ganeshaya Namah",
    "Aum Hreem Hum Namah,Nav Durgayai Namah",
    "Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah",
    "Aum Hreem Hum Namah.Om Shree Rudray Namah",
    "Aum Kraum Ksaum Raum Namah, Shree Suryay Namah",
    "Aum Hreem Namah",
    "Aum Namah",
    "Om Namah Shivaye",
};

constexpr const char* DayToWearText[BeadCount] = {
    "Monday", "Monday", "Monday", "Monday", "Monday", "Monday", "Monday", "Monday",
    "Monday", "Sunday", "Monday", "Monday", "Monday", "Monday", "Monday",
};

constexpr const char* NumberText[BeadCount] = {
    "1", "2", "9", "5", "3", "6", "8", "4", "7", "NA", "NA", "NA", "NA", "NA", "NA",
};

template <std::size_t N>
void fill(std::array<QString, N>& target, const char* const (&source)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        target[i] = QLatin1String(source[i]);
}

const QString& at(const Field& field, BeadIndex b)
{
    Q_ASSERT(b >= 0 && b < BeadCount);
    return field[static_cast<std::size_t>(b)];
}

const QString& at(const AdviceList& list, int position)
{
    Q_ASSERT(position >= 0 && position < AdviceListSize);
    return list[static_cast<std::size_t>(position)];
}

} // namespace

void BuildBeadTable()
{
    Table& t = table();
    fill(t.benefits, BenefitsText);
    fill(t.dos, DosText);
    fill(t.donts, DontsText);

    fill(t.beadName, BeadNameText);
    fill(t.symbolOf, SymbolOfText);
    fill(t.rulingPlanet, RulingPlanetText);
    for (BeadIndex b = 0; b < BeadCount; ++b) {
        const int planet = PlanetOf[b];
        t.rulingPlanetInterpretation[static_cast<std::size_t>(b)] =
            QLatin1String(planet < 0 ? "NA" : prose::PlanetParagraph[planet]);
    }
    fill(t.bodyParts, BodyPartsText);
    fill(t.ailments, AilmentsText);
    fill(t.mantras, MantrasText);
    fill(t.dayToWear, DayToWearText);
    fill(t.ritualsToWear, prose::RitualsToWear);
    fill(t.interpretation, prose::Interpretation);
    fill(t.number, NumberText);
}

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

const QString& Benefits(int position) { return at(table().benefits, position); }
const QString& Dos(int position) { return at(table().dos, position); }
const QString& Donts(int position) { return at(table().donts, position); }

} // namespace kb
