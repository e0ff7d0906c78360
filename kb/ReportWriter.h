#pragma once

#include "kb/BeadTable.h"

namespace kb {

// Writes the parts a report is made of; the report writer implements it.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    // Empties the report and writes the three advice lists.
    virtual void WriteAdviceLists() = 0;
    // Appends the section of bead b; trailingBreaks ends it with two line breaks.
    virtual void WriteBeadSection(BeadIndex b, bool trailingBreaks) = 0;
};

} // namespace kb
