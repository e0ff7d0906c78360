/*
 * Both lookups hand their own index to one shared helper, so the list contents and the matching
 * always come from the same rows; the report path then passes the kept selection to
 * writeSelectionReport, which builds the bead table before writing.
 */
#include "kb/Lookups.h"

namespace kb {

namespace {

void indexLookup(std::span<const IndexRow> index, bool WriteReport, SubjectList& subjects,
                 BeadSelection& current, ReportWriter& writer)
{
    if (!WriteReport) {
        for (const IndexRow& row : index)
            subjects.AddItem(subjectName(row));
        subjects.SetListIndex(0);
        return;
    }
    if (auto match = matchSubject(index, subjects.Text()))
        current = std::move(*match);
    writeSelectionReport(current, writer);
}

} // namespace

void writeSelectionReport(const BeadSelection& selection, ReportWriter& writer)
{
    // Rebuilt on each report so the table carries the translation installed at that moment.
    BuildBeadTable();
    writer.WriteAdviceLists();
    for (BeadIndex b : selection)
        writer.WriteBeadSection(b, true);
}

void BodyPartLookup(bool WriteReport, SubjectList& subjects, BeadSelection& current, ReportWriter& writer)
{
    indexLookup(bodyPartIndex(), WriteReport, subjects, current, writer);
}

void AilmentLookup(bool WriteReport, SubjectList& subjects, BeadSelection& current, ReportWriter& writer)
{
    indexLookup(ailmentIndex(), WriteReport, subjects, current, writer);
}

} // namespace kb
