#pragma once

#include "kb/ReportWriter.h"
#include "kb/SubjectList.h"

namespace report {

// The "Rudraksh Type" lookup. WriteReport false appends the fifteen bead names to subjects and
// selects entry 0; true writes the report for the bead whose name equals the chosen subject
// with surrounding blanks removed (the advice lists alone when none does).
void BeadTypeLookup(bool WriteReport, kb::SubjectList& subjects, kb::ReportWriter& writer);

} // namespace report
