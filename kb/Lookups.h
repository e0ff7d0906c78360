#pragma once

#include "kb/SubjectIndex.h"

#include <QString>

namespace kb {

// A drop-down list of subjects, as the lookups use it.
class SubjectList {
public:
    virtual ~SubjectList() = default;
    virtual void AddItem(const QString& item) = 0;
    virtual void SetListIndex(int index) = 0;
    virtual QString Text() const = 0;
};

// Writes the parts a report is made of; the report writer implements it.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    // Empties the report and writes the three advice lists.
    virtual void WriteAdviceLists() = 0;
    // Appends the section of bead b; trailingBreaks ends it with two line breaks.
    virtual void WriteBeadSection(BeadIndex b, bool trailingBreaks) = 0;
};

// The body-part and ailment lookups. WriteReport false appends every subject of the index to
// subjects and selects entry 0. WriteReport true matches the chosen subject exactly; a match
// replaces current, no match keeps it; then the report is written for current.
void BodyPartLookup(bool WriteReport, SubjectList& subjects, BeadSelection& current, ReportWriter& writer);
void AilmentLookup(bool WriteReport, SubjectList& subjects, BeadSelection& current, ReportWriter& writer);

// The report shared by both indexes: the advice lists, then one section per bead of selection.
void WriteSelectionReport(const BeadSelection& selection, ReportWriter& writer);

} // namespace kb
