#pragma once

#include "kb/ReportWriter.h"

#include <QStringList>

// Records the report steps it is asked for: "lists" for the advice lists, then each section's bead,
// with "+" when it ends in line breaks.
struct RecordingReportWriter : kb::ReportWriter {
    QStringList steps;
    void WriteAdviceLists() override { steps.append(QStringLiteral("lists")); }
    void WriteBeadSection(kb::BeadIndex b, bool trailing) override
    {
        steps.append(QStringLiteral("%1%2").arg(b).arg(trailing ? QStringLiteral("+") : QString()));
    }
    void clear() { steps.clear(); }
};
