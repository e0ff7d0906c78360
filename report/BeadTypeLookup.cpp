#include "report/BeadTypeLookup.h"

#include "kb/BeadTable.h"

namespace report {

namespace {
// Blanks only: the subject list never holds other white space worth keeping.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}
} // namespace

void BeadTypeLookup(bool WriteReport, kb::SubjectList& subjects, kb::ReportWriter& writer)
{
    kb::BuildBeadTable();
    if (!WriteReport) {
        for (kb::BeadIndex b = 0; b < kb::BeadCount; ++b)
            subjects.AddItem(kb::BeadName(b));
        subjects.SetListIndex(0);
        return;
    }
    writer.WriteAdviceLists();
    const QString subject = trimBlanks(subjects.Text());
    for (kb::BeadIndex b = 0; b < kb::BeadCount; ++b) {
        if (kb::BeadName(b) == subject) {
            writer.WriteBeadSection(b, false);
            return;
        }
    }
}

} // namespace report
