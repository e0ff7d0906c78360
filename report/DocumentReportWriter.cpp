/*
 * Writes the report into a QTextDocument through a single cursor. WriteAdviceLists clears the
 * document and starts it with the three advice lists. WriteBeadSection appends one bead's section,
 * picture included, at the cursor. The constructor registers BeadPictureHandler for image objects,
 * so pictures inserted by AddPicToRTB are drawn through it. Each piece of text goes in with either
 * the regular or the bold character format.
 */
#include "report/DocumentReportWriter.h"

#include "kb/BeadTable.h"
#include "report/BeadPictureHandler.h"
#include "report/BeadPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextImageFormat>

namespace report {

namespace {
// insertText turns each "\n" into a new paragraph.
const QString LineBreak = QStringLiteral("\n");
}

DocumentReportWriter::DocumentReportWriter(QTextDocument* document)
    : m_document(document)
    , m_cursor(document)
{
    // Parented to the document, which deletes the handler with itself.
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, new BeadPictureHandler(document));
    m_regular.setFontWeight(QFont::Normal);
    m_bold.setFontWeight(QFont::Bold);
}

void DocumentReportWriter::insert(const QString& text) { m_cursor.insertText(text, m_regular); }

void DocumentReportWriter::insertBold(const QString& text) { m_cursor.insertText(text, m_bold); }

void DocumentReportWriter::insertHeaded(const QString& heading, const QString& value)
{
    insertBold(heading + LineBreak);
    insert(value + LineBreak + LineBreak);
}

void DocumentReportWriter::WriteAdviceLists()
{
    m_document->clear();
    // A new cursor, so writing starts at the beginning of the cleared document.
    m_cursor = QTextCursor(m_document);
    // One edit block per step: the views relayout once, not after every insert.
    m_cursor.beginEditBlock();

    using Accessor = const QString& (*)(int);
    // Each accessor gives a list's heading at index 0 and its items after it.
    const Accessor lists[] = {kb::Benefits, kb::Dos, kb::Donts};
    for (int list = 0; list < 3; ++list) {
        // The heading goes in bold; items 1 to AdviceListSize - 1 follow in the regular format.
        insertBold(lists[list](0) + LineBreak);
        for (int item = 1; item < kb::AdviceListSize; ++item)
            insert(lists[list](item) + LineBreak);
        // A blank line separates the lists; none follows the third.
        if (list < 2)
            insert(LineBreak);
    }
    m_cursor.endEditBlock();
}

void DocumentReportWriter::WriteBeadSection(kb::BeadIndex b, bool trailingBreaks)
{
    m_cursor.beginEditBlock();
    insert(LineBreak + LineBreak);
    insertBold(tr("Rudraksh Name") + LineBreak);
    insertBold(kb::BeadName(b) + LineBreak + LineBreak);
    // Pictures count from 1 and beads from 0: bead 0 takes picture 1.
    AddPicToRTB(b + 1);
    insertBold(LineBreak + tr("Interpretation") + LineBreak);
    insert(kb::Interpretation(b) + LineBreak + LineBreak);
    insertHeaded(tr("Ruling Planet"), kb::RulingPlanet(b));
    insertHeaded(tr("Ruling Planet Interpretation"), kb::RulingPlanetInterpretation(b));
    insertHeaded(tr("Symbol Of"), kb::SymbolOf(b));
    insertHeaded(tr("Body Parts"), kb::BodyParts(b));
    insertHeaded(tr("Ailments"), kb::Ailments(b));
    insertHeaded(tr("Mantras"), kb::Mantras(b));
    insertHeaded(tr("Day To Wear"), kb::DayToWear(b));
    insertHeaded(tr("Rituals To Wear"), kb::RitualsToWear(b));
    insertBold(tr("Number") + LineBreak);
    // Without trailing breaks the section ends on the number itself.
    insert(trailingBreaks ? kb::Number(b) + LineBreak + LineBreak : kb::Number(b));
    m_cursor.endEditBlock();
}

void DocumentReportWriter::AddPicToRTB(int n)
{
    const QImage& picture = IMG().Picture(n);
    if (picture.isNull())
        return; // the section goes on without its picture
    const QUrl address = ImageList::address(n);
    // Added as a resource under the address the format names, where the handler and the layout
    // both look it up.
    m_document->addResource(QTextDocument::ImageResource, address, picture);
    QTextImageFormat format;
    format.setName(address.toString());
    // Laid out at 100 by 100 units; the handler scales this for the paint device.
    format.setWidth(ImageList::PictureSize);
    format.setHeight(ImageList::PictureSize);
    m_cursor.insertImage(format);
}

} // namespace report
