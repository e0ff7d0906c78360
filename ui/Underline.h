#pragma once

#include <QBrush>

class QPainter;
class QPointF;
class QString;
class QTextLine;

namespace gui {

// Draws the underline of one line of the text laidOut (as its layout holds it: a document's block
// layout holds none itself), the layout drawn at origin. The line is
// underlined where its fonts put the underline, unless it holds combining marks: the vowel signs
// and conjunct forms that Devanagari hangs below its letters reach past that place, and a line
// through them changes the letters. Such a line is underlined below the lowest ink it draws, as far
// as the line's own height allows, so that it still fits where its text fits.
void drawUnderline(QPainter* painter, const QString& laidOut, const QTextLine& line, const QPointF& origin,
                   const QBrush& ink);

} // namespace gui
