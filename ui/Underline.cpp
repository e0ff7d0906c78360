#include "ui/Underline.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace gui {

void drawUnderline(QPainter* painter, const QString& laidOut, const QTextLine& line, const QPointF& origin,
                   const QBrush& ink)
{
    if (!line.isValid() || line.naturalTextWidth() <= 0)
        return;
    const QString text = laidOut.mid(line.textStart(), line.textLength());
    const bool marks = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isMark(); });

    // Below the baseline: where the fonts put the underline, or below the ink of a line with marks.
    qreal fontOffset = 0; // where the fonts put it, on whole pixels like Qt's own underline
    qreal inkOffset = 0;
    qreal thickness = 0;
    const qreal baselineInLayout = line.y() + line.ascent();
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        fontOffset = std::max(fontOffset, std::ceil(font.underlinePosition()));
        thickness = std::max(thickness, font.lineThickness());
        if (!marks)
            continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i) {
            const QRectF inked = font.boundingRect(glyphs.at(i));
            if (!inked.isEmpty())
                inkOffset = std::max(inkOffset, places.at(i).y() + inked.bottom() - baselineInLayout);
        }
    }

    // Glyphs stand on the nearest row of device pixels; the underline takes whole rows below them.
    const qreal pixel = 1 / painter->device()->devicePixelRatioF();
    auto nearestRow = [pixel](qreal y) { return std::round(y / pixel) * pixel; };
    thickness = std::max(pixel, nearestRow(thickness));
    const qreal baseline = nearestRow(origin.y() + baselineInLayout);
    const qreal lineBottom = nearestRow(origin.y() + line.y() + line.ascent() + line.descent());
    const qreal below = std::max(fontOffset, std::ceil(inkOffset / pixel - 0.01) * pixel);
    const qreal y = std::max(baseline, std::min(baseline + below, lineBottom - thickness));
    const qreal left = std::floor(origin.x() + line.naturalTextRect().left());
    const qreal right = std::floor(origin.x() + line.naturalTextRect().right());
    painter->fillRect(QRectF(left, y, right - left, thickness), ink);
}
} // namespace gui
