/*
 * Sizes and paints the report's image objects. intrinsicSize takes the width and height set in the
 * format, or else the resource picture's own size, and scales it to the paint device's resolution.
 * drawObject fills that rectangle with the @2x picture on a high-density device, or with the
 * document's resource when there is none.
 */
#include "report/BeadPictureHandler.h"

#include "report/BeadPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextImageFormat>

namespace report {

BeadPictureHandler::BeadPictureHandler(QObject* parent)
    : QObject(parent)
{}

QSizeF BeadPictureHandler::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format)
{
    const QTextImageFormat image = format.toImageFormat();
    QSizeF size(image.width(), image.height());
    if (size.isEmpty()) {
        const QImage picture =
            doc->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        size = picture.deviceIndependentSize();
    }
    // Printing and other devices of another resolution see the picture at the same physical size.
    if (const QPaintDevice* device = doc->documentLayout()->paintDevice())
        size *= device->logicalDpiY() / 96.0;
    return size;
}

void BeadPictureHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                    const QTextFormat& format)
{
    const QUrl address(format.toImageFormat().name());
    QImage picture;
    // An address outside the list gives position 0, for which picture2x returns a null image, so
    // the resource is drawn instead.
    if (painter->device() && painter->device()->devicePixelRatioF() > 1.0)
        picture = IMG().picture2x(ImageList::position(address));
    if (picture.isNull())
        picture = doc->resource(QTextDocument::ImageResource, address).value<QImage>();
    if (!picture.isNull())
        painter->drawImage(rect, picture);
}

} // namespace report
