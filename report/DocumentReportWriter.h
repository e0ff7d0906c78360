#pragma once

#include "kb/ReportWriter.h"

#include <QCoreApplication>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

namespace report {

// Writes the report into a rich-text document. A line break of the report is a paragraph break
// of the document; the only formatting switched is bold.
class DocumentReportWriter final : public kb::ReportWriter {
    Q_DECLARE_TR_FUNCTIONS(report::DocumentReportWriter)

public:
    explicit DocumentReportWriter(QTextDocument* document);

    void WriteAdviceLists() override;
    void WriteBeadSection(kb::BeadIndex b, bool trailingBreaks) override;

    // Inserts bead picture n (1..15) at the insertion point. The picture goes straight into the
    // document: the user's clipboard is never used for it.
    void AddPicToRTB(int n);

private:
    void insert(const QString& text);
    void insertBold(const QString& text);
    void insertHeaded(const QString& heading, const QString& value);

    QTextDocument* m_document;
    QTextCursor m_cursor;
    QTextCharFormat m_regular;
    QTextCharFormat m_bold;
};

} // namespace report
