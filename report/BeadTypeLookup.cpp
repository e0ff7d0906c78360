/*
 * Fills the subject list with the bead names, or writes the report for the bead chosen from it.
 */
#include "report/BeadTypeLookup.h"

#include "kb/BeadTable.h"
#include "kb/TrimSpaces.h"

namespace report {

void BeadTypeLookup(bool WriteReport, kb::SubjectList& subjects, kb::ReportWriter& writer)
{
    // Called before either path reads bead names.
    kb::BuildBeadTable();
    if (!WriteReport) {
        for (kb::BeadIndex b = 0; b < kb::BeadCount; ++b)
            subjects.AddItem(kb::BeadName(b));
        subjects.SetListIndex(0);
        return;
    }
    // The advice lists start the document over, so they stand alone when no name matches.
    writer.WriteAdviceLists();
    const QString subject = kb::trimSpaces(subjects.Text());
    for (kb::BeadIndex b = 0; b < kb::BeadCount; ++b) {
        if (kb::BeadName(b) == subject) {
            // false: nothing follows the Number entry, which ends this report.
            writer.WriteBeadSection(b, false);
            return;
        }
    }
}

} // namespace report
