/*
 * Maps bead positions 1..Count to resource file names and qrc addresses. Each picture and each @2x
 * variant is decoded on first request and cached in the one instance IMG returns.
 */
#include "report/BeadPictures.h"

#include "platform/Logging.h"

namespace report {

namespace {
QString fileName(int position, bool twice)
{
    return QString::number(position - 1) + (twice ? QLatin1String("@2x.jpg") : QLatin1String(".jpg"));
}
} // namespace

QUrl ImageList::address(int position)
{
    return QUrl(QLatin1String("qrc:/beads/") + fileName(position, false));
}

int ImageList::position(const QUrl& stored)
{
    // Checked against every known address in turn; anything unmatched is 0.
    for (int n = 1; n <= Count; ++n) {
        if (stored == address(n))
            return n;
    }
    return 0;
}

const QImage& ImageList::Picture(int position) { return decoded(position, false); }

const QImage& ImageList::picture2x(int position) { return decoded(position, true); }

const QImage& ImageList::decoded(int position, bool twice)
{
    // Returned by reference for positions out of range, so it lives as long as the process.
    static const QImage none;
    if (position < 1 || position > Count)
        return none;
    const int i = position - 1;
    // A failed decode is marked as done too, so it is tried and warned about only once.
    if (!m_decoded[twice][i]) {
        // The files carry a .jpg name whatever their format; the reader goes by content.
        m_pictures[twice][i] = QImage(QLatin1String(":/beads/") + fileName(position, twice));
        m_decoded[twice][i] = true;
        if (m_pictures[twice][i].isNull())
            qCWarning(lcPictures, "bead picture %ls could not be decoded; its sections go without it",
                      qUtf16Printable(fileName(position, twice)));
    }
    return m_pictures[twice][i];
}

ImageList& IMG()
{
    static ImageList list;
    return list;
}

} // namespace report
