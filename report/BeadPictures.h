#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

namespace report {

// The image list of bead pictures: picture n (1..15) shows bead n - 1.
class ImageList {
public:
    static constexpr int Count = 15;
    static constexpr int PictureSize = 100; // pixels, in the layout

    // The picture at position (1..Count), decoded at its first use and kept for the life of the
    // process. A null image for any other position.
    const QImage& Picture(int position);
    // The same picture drawn at twice the size, for high-density screens (device pixel ratio 2).
    const QImage& picture2x(int position);

    // Where the picture is stored, under its key "0.jpg" to "14.jpg"; a document refers to the
    // picture by this address.
    static QUrl address(int position);
    // The position of the picture stored at that address; 0 for any other address.
    static int position(const QUrl& stored);

private:
    const QImage& decoded(int position, bool twice);

    QImage m_pictures[2][Count];
    bool m_decoded[2][Count] = {};
};

// The program's one image list.
ImageList& IMG();

} // namespace report
