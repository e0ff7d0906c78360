#include "kb/SubjectIndex.h"

namespace kb {

namespace {

const IndexRow BodyPartRows[] = {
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
};

const IndexRow AilmentRows[] = {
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
};

} // namespace

std::span<const IndexRow> bodyPartIndex() { return BodyPartRows; }
std::span<const IndexRow> ailmentIndex() { return AilmentRows; }

std::optional<BeadSelection> matchSubject(std::span<const IndexRow> index, const QString& subject)
{
    for (const IndexRow& row : index) {
        if (subject == QLatin1String(row.name))
            return BeadSelection(row.beads.begin(), row.beads.end());
    }
    return std::nullopt;
}

} // namespace kb
