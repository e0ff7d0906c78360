/*
 * Holds the two fixed lookup indexes, body parts and ailments, as static rows that pair an English
 * subject, marked for translation under kb::SubjectIndex, with the beads it points to. The
 * accessors expose the rows as spans over those static arrays, so callers see them in declaration
 * order for the program's whole run. subjectName translates a row's name, and matchSubject
 * compares through that same function, so the text a list shows and the text it is matched against
 * are produced alike in every language.
 */
#include "kb/SubjectIndex.h"

#include <QCoreApplication>

namespace kb {

namespace {

// Each row's bead list is both the match result and the order of report sections: choosing "Skin"
// writes the sections of beads 6, 7, 8, 9 and 13, that is Seven, Eight, Nine, Ten and Fourteen
// Mukhi, in that order. Bead numbers must stay within 0..14, the range the table accessors assert.
const IndexRow BodyPartRows[] = {
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Thymus"), {0, 11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Heart"), {0, 11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Spine"), {0, 11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Diaphragm"), {0, 11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Veins"), {0, 11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Blood"), {0, 9, 11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Eyes"), {0, 7, 8, 11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Breasts"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Stomach"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Lymphatic System"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Non Blood fluid systems"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Perspiration"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Sympathetic Nervous System"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Saliva"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Adrenal Glands"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Sex Glands"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Red Blood Cells"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Stomach Disorders"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Blood Pressure Disorders"), {2, 4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Arms"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Brain Disorders"), {3}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Hands"), {3}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Lungs"), {3, 7, 8}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Sensory organs"), {3}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Thyroid Glands"), {3, 5, 12}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Liver"), {4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Gallbladder"), {4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Pituitary Glands"), {4, 6, 13}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Neck"), {5, 12}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Kidneys"), {5, 12}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Throat"), {5, 12}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Sexual organs"), {5, 12}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Spleen"), {6, 13}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Skeletal System"), {6, 13}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Cartilage"), {6, 13}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Skin"), {6, 7, 8, 9, 13}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Impotency"), {6}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Feet"), {7}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Brain"), {9, 14}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Nervous System Disorders"), {10}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Nervous System"), {14}},
};

// Names are compared whole, so rows sharing words stay distinct: "Anxiety" selects beads 1, 7 and
// 11, "Mental Anxiety" only bead 0. A name may sit in both indexes with different beads, as
// "Impotency" does (bead 6 as a body part, beads 1 and 6 as an ailment); each index is searched on
// its own.
const IndexRow AilmentRows[] = {
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Chronic Asthma"), {0}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "TB"), {0}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Paralysis"), {0, 3}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Heart Problems"), {0, 4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Mental Anxiety"), {0}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Eye Problems"), {0, 1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Bone Pain"), {0}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Headache"), {0}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Impotency"), {1, 6}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Lack of Concentration"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Renal Failure"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Stress"), {1, 4, 7}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Anxiety"), {1, 7, 11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Depression"), {1, 2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Mental Instability"), {1, 4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Hysteria"), {1, 5}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Intestinal Disorder"), {1}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Schizophrenia"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Psychosis"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Blood Pressure"), {2, 4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Menstruation"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Mood Swings"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Fever"), {2, 8}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Jaundice"), {2}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Blood Circulation"), {3}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Cough"), {3}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Brain Disorders"), {3}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Asthma"), {3, 6}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Respiratory Problems"), {3}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Obesity"), {4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Anger Management"), {4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Diabetes"), {4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Piles"), {4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Neurotic Problems"), {4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Constipation"), {4}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Epilepsy"), {5}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Gynecological Problem"), {5}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Reproductive Problems"), {5}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Pharyngitis"), {6}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Respiratory Disorder"), {6}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Stomachache"), {7}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Skin Diseases"), {7, 14}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Sleep Disorders"), {7}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Skin Problems"), {8}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Body Pain"), {8, 10}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Bowel Problems"), {8}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Hormonal Imbalance"), {9}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Whooping Cough"), {9}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Back Ache"), {10}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Liver Diseases"), {10}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Mental Illness"), {11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Bone Diseases"), {11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Rickets"), {11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Osteoporosis"), {11}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Muscle Diseases"), {12}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Brain Diseases"), {13}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Fertility Problems"), {14}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Thinking"), {14}},
    {QT_TRANSLATE_NOOP("kb::SubjectIndex", "Concentration"), {14}},
};

} // namespace

// The spans cover the whole static arrays, so their size follows the rows written above and they
// remain valid for the program's lifetime.
std::span<const IndexRow> bodyPartIndex() { return BodyPartRows; }
std::span<const IndexRow> ailmentIndex() { return AilmentRows; }

// Uses the same context as the QT_TRANSLATE_NOOP marks above; QCoreApplication::translate returns
// the English name when no installed translation has it.
QString subjectName(const IndexRow& row) { return QCoreApplication::translate("kb::SubjectIndex", row.name); }

// A linear scan in row order that translates each name afresh, so it follows whatever translator
// is installed at the call; the first equal row wins if a translation gives two rows the same
// text.
std::optional<BeadSelection> matchSubject(std::span<const IndexRow> index, const QString& subject)
{
    for (const IndexRow& row : index) {
        // The bead list is copied into a new QList, so the selection the caller receives is its
        // own and survives later matches.
        if (subject == subjectName(row))
            return BeadSelection(row.beads.begin(), row.beads.end());
    }
    // Reached when no row's shown name equals subject, for example a subject typed with a trailing
    // space.
    return std::nullopt;
}

} // namespace kb
