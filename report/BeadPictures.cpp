#include "report/BeadPictures.h"

namespace report {

QString ImageList::Key(int position)
{
    return QString::number(position - 1) + QLatin1String(".jpg");
}

QUrl ImageList::Address(int position)
{
    return QUrl(QLatin1String("qrc:/beads/") + Key(position));
}

const QImage& ImageList::Picture(int position)
{
    static const QImage none;
    if (position < 1 || position > Count)
        return none;
    const int i = position - 1;
    if (!m_decoded[i]) {
        // The files carry a .jpg key whatever their format; the reader goes by content.
        m_pictures[i] = QImage(QLatin1String(":/beads/") + Key(position));
        m_decoded[i] = true;
    }
    return m_pictures[i];
}

ImageList& IMG()
{
    static ImageList list;
    return list;
}

} // namespace report
