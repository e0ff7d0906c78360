#include "ui/Look.h"

#include <QFileInfo>
#include <QFont>
#include <QResource>
#include <QWidget>

#include <cstring>

namespace ui {

namespace {

// A picture kept as ready pixels (see ui/CMakeLists.txt): width, height, then premultiplied ARGB
// rows. A null image when there is none by that name.
QImage readyPixels(const QString& name)
{
    const QResource resource(QStringLiteral(":/pixels/%1.argb").arg(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < 8)
        return {};
    const uchar* data = resource.data();
    quint32 size[2];
    std::memcpy(size, data, sizeof size);
    if (size[0] == 0 || size[1] == 0 || resource.size() != 8 + qint64(size[0]) * size[1] * 4)
        return {};
    // The pixels stay where the program keeps them; a misaligned copy would be read slowly, so it
    // is copied once.
    const QImage image(data + 8, int(size[0]), int(size[1]), int(size[0]) * 4,
                       QImage::Format_ARGB32_Premultiplied);
    return reinterpret_cast<quintptr>(data + 8) % 4 ? image.copy() : image;
}

} // namespace

void installFontFallbacks()
{
    const QString verdana = QStringLiteral("Verdana");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    // A substitute is only consulted when the family itself is missing.
    if (!QFont::substitutes(verdana).contains(dejaVu))
        QFont::insertSubstitution(verdana, dejaVu);
}

const QIcon& ProgramIcon()
{
    // Built once: every size is decoded when it is added, and each window hands all of them to
    // the window system. The desktop's menus take the larger sizes from the installed theme.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {16, 32, 48, 64}) {
            const QImage ready = readyPixels(QStringLiteral("cv-tamberlo-%1").arg(size));
            if (!ready.isNull())
                sizes.addPixmap(QPixmap::fromImage(ready));
            else
                sizes.addFile(QStringLiteral(":/icons/cv-tamberlo-%1.png").arg(size), QSize(size, size));
        }
        return sizes;
    }();
    return icon;
}

QPixmap DecorPicture(const QString& fileName, int size, const QWidget* shownOn)
{
    const qreal screenRatio = shownOn ? shownOn->devicePixelRatioF() : 1.0;
    const QString name = QFileInfo(fileName).completeBaseName();
    QImage ready = readyPixels(screenRatio > 1.0 ? name + QLatin1String("@2x") : name);
    if (!ready.isNull()) {
        ready.setDevicePixelRatio(qreal(ready.width()) / size);
        return QPixmap::fromImage(ready);
    }
    // QIcon finds the "@2x" file next to the named one by itself.
    const QIcon picture(QStringLiteral(":/decor/") + fileName);
    return picture.pixmap(QSize(size, size), screenRatio);
}

} // namespace ui
