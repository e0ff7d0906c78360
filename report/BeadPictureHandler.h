#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace report {

// Draws the report's pictures. Each picture keeps its size in the layout; on a high-density
// screen its "@2x" variant is drawn into that size, so the bead stays sharp instead of being
// scaled up; the variant is decoded only when such a screen first shows it. (Qt's own image
// handler does not look for the variant of a picture that was handed to the document as a
// resource.)
class BeadPictureHandler final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit BeadPictureHandler(QObject* parent = nullptr);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
};

} // namespace report
