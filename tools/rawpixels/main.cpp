// Converts a picture into ready pixels for the program's resources: the width and the height as
// two 32-bit numbers, then the rows of premultiplied 32-bit ARGB pixels, all in this machine's
// byte order. A window can show such a picture without decoding it.
//   tamberlo-rawpixels <picture> <output>

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tamberlo-rawpixels <picture> <output>\n");
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        std::fprintf(stderr, "tamberlo-rawpixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "tamberlo-rawpixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const quint32 size[2] = {quint32(picture.width()), quint32(picture.height())};
    bool written = out.write(reinterpret_cast<const char*>(size), sizeof size) == qint64(sizeof size);
    for (int y = 0; y < picture.height() && written; ++y) {
        const qint64 row = qint64(picture.width()) * 4;
        written = out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), row) == row;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "tamberlo-rawpixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
