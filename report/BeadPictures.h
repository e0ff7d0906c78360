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
    // The key of the picture at position: "0.jpg" to "14.jpg".
    static QString Key(int position);
    // Where the picture is stored; a document that shows it refers to it by this address, and a
    // high-density screen finds the "@2x" file beside it.
    static QUrl Address(int position);

private:
    QImage m_pictures[Count];
    bool m_decoded[Count] = {};
};

// The program's one image list.
ImageList& IMG();

} // namespace report
