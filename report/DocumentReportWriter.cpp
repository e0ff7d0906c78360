#include "report/DocumentReportWriter.h"

#include "kb/BeadTable.h"
#include "report/BeadPictureHandler.h"
#include "report/BeadPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextImageFormat>

namespace report {

namespace {
const QString LineBreak = QStringLiteral("\n");
}

DocumentReportWriter::DocumentReportWriter(QTextDocument* document)
    : m_document(document)
    , m_cursor(document)
{
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, new BeadPictureHandler(document));
    m_regular.setFontWeight(QFont::Normal);
    m_bold.setFontWeight(QFont::Bold);
}

void DocumentReportWriter::insert(const QString& text) { m_cursor.insertText(text, m_regular); }

void DocumentReportWriter::insertBold(const QString& text) { m_cursor.insertText(text, m_bold); }

void DocumentReportWriter::insertHeaded(const char* heading, const QString& value)
{
    insertBold(QLatin1String(heading) + LineBreak);
    insert(value + LineBreak + LineBreak);
}

void DocumentReportWriter::WriteAdviceLists()
{
    m_document->clear();
    m_cursor = QTextCursor(m_document);
    // One edit block per step: the views relayout once, not after every insert.
    m_cursor.beginEditBlock();

    using Accessor = const QString& (*)(int);
    const Accessor lists[] = {kb::Benefits, kb::Dos, kb::Donts};
    for (int list = 0; list < 3; ++list) {
        insertBold(lists[list](0) + LineBreak);
        for (int item = 1; item < kb::AdviceListSize; ++item)
            insert(lists[list](item) + LineBreak);
        if (list < 2)
            insert(LineBreak);
    }
    m_cursor.endEditBlock();
}

void DocumentReportWriter::WriteBeadSection(kb::BeadIndex b, bool trailingBreaks)
{
    m_cursor.beginEditBlock();
    insert(LineBreak + LineBreak);
    insertBold(QStringLiteral("Rudraksh Name\n"));
    insertBold(kb::BeadName(b) + LineBreak + LineBreak);
    AddPicToRTB(b + 1);
    insertBold(QStringLiteral("\nInterpretation\n"));
    insert(kb::Interpretation(b) + LineBreak + LineBreak);
    insertHeaded("Ruling Planet", kb::RulingPlanet(b));
    insertHeaded("Ruling Planet Interpretation", kb::RulingPlanetInterpretation(b));
    insertHeaded("Symbol Of", kb::SymbolOf(b));
    insertHeaded("Body Parts", kb::BodyParts(b));
    insertHeaded("Ailments", kb::Ailments(b));
    insertHeaded("Mantras", kb::Mantras(b));
    insertHeaded("Day To Wear", kb::DayToWear(b));
    insertHeaded("Rituals To Wear", kb::RitualsToWear(b));
    insertBold(QStringLiteral("Number\n"));
    insert(trailingBreaks ? kb::Number(b) + LineBreak + LineBreak : kb::Number(b));
    m_cursor.endEditBlock();
}

void DocumentReportWriter::AddPicToRTB(int n)
{
    const QImage& picture = IMG().Picture(n);
    if (picture.isNull())
        return; // the section goes on without its picture
    const QUrl address = ImageList::address(n);
    m_document->addResource(QTextDocument::ImageResource, address, picture);
    QTextImageFormat format;
    format.setName(address.toString());
    format.setWidth(ImageList::PictureSize);
    format.setHeight(ImageList::PictureSize);
    m_cursor.insertImage(format);
}

} // namespace report
