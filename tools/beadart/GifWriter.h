#pragma once

#include <QByteArray>
#include <QImage>

namespace beadart {

// One still GIF89a picture with a 256-entry global colour table chosen from the
// picture's own colours (median cut), encoded with variable-length LZW.
struct GifEncoding {
    QByteArray bytes;
    // The picture as any GIF decoder will see it: every pixel replaced by its
    // palette colour. The caller compares the read-back file against this.
    QImage decoded;
};

GifEncoding encodeGif(const QImage& image);

} // namespace beadart
