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
    const QImage& Picture2x(int position);

    // The key of the picture at position: "0.jpg" to "14.jpg".
    static QString Key(int position);
    // Where the picture is stored; a document refers to the picture by this address.
    static QUrl Address(int position);
    // The position of the picture stored at address; 0 for any other address.
    static int Position(const QUrl& address);

private:
    const QImage& decoded(int position, bool twice);

    QImage m_pictures[2][Count];
    bool m_decoded[2][Count] = {};
};

// The program's one image list.
ImageList& IMG();

} // namespace report
