#pragma once

#include "kb/ReportWriter.h"
#include "kb/SubjectIndex.h"
#include "kb/SubjectList.h"

namespace kb {

// The body-part and ailment lookups. WriteReport false appends every subject of the index to
// subjects and selects entry 0. WriteReport true matches the chosen subject exactly; a match
// replaces current, no match keeps it; then the report is written for current.
void BodyPartLookup(bool WriteReport, SubjectList& subjects, BeadSelection& current, ReportWriter& writer);
void AilmentLookup(bool WriteReport, SubjectList& subjects, BeadSelection& current, ReportWriter& writer);

// The report shared by both indexes: the advice lists, then one section per bead of selection.
void writeSelectionReport(const BeadSelection& selection, ReportWriter& writer);

} // namespace kb
