// Draws the program's artwork: the fifteen bead pictures, the icon in all its
// sizes and the decorative pictures of the windows. Run it with the repository
// root; every file is checked after writing and any fault ends the run with a
// non-zero status.

#include "Artwork.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <gif_lib.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Format { Gif, Jpeg, Png };

// Bead types stored as JPEG; the rest are GIF. The file name always ends in .jpg.
bool storedAsJpeg(int index)
{
    switch (index) {
    case 6:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

std::uint8_t byteAt(const QByteArray& b, qsizetype i) { return static_cast<std::uint8_t>(b.at(i)); }
int word16(const QByteArray& b, qsizetype i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }

// A JPEG must be JFIF 1.01 at 96 dpi, baseline, with three components.
void checkJpegBytes(const QByteArray& b, const QString& path)
{
    // Bytes 0–3 must be the start-of-image marker FF D8 followed by the APP0 marker FF E0. JFIF
    // puts the APP0 length in bytes 4–5, the "JFIF\0" identifier in bytes 6–10 and the major and
    // minor version in bytes 11–12, so the 20-byte minimum covers every fixed field read below.
    if (b.size() < 20 || byteAt(b, 0) != 0xff || byteAt(b, 1) != 0xd8 || byteAt(b, 2) != 0xff ||
        byteAt(b, 3) != 0xe0)
        fail(QStringLiteral("%1: does not start with SOI and a JFIF APP0 segment").arg(path));
    if (b.mid(6, 5) != QByteArray("JFIF\0", 5) || byteAt(b, 11) != 1 || byteAt(b, 12) != 1)
        fail(QStringLiteral("%1: not JFIF 1.01").arg(path));
    // Byte 13 is the density unit, where 1 means dots per inch. Bytes 14–17 are the big-endian X
    // and Y densities.
    if (byteAt(b, 13) != 1 || word16(b, 14) != 96 || word16(b, 16) != 96)
        fail(QStringLiteral("%1: density is not 96 x 96 dots per inch").arg(path));
    // Walks the segments from just after SOI, skipping each one by its own length field, until the
    // first frame header. SOF comes before the scan data, so the walk stops before reaching any
    // entropy-coded bytes.
    qsizetype pos = 2;
    while (pos + 4 <= b.size()) {
        if (byteAt(b, pos) != 0xff)
            fail(QStringLiteral("%1: broken marker at %2").arg(path).arg(pos));
        const int marker = byteAt(b, pos + 1);
        // Markers C1–CF are the non-baseline frame types, except C4, C8 and CC, which are not
        // frame headers. Any of the non-baseline ones rejects the file, including progressive C2.
        if (marker >= 0xc1 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
            fail(QStringLiteral("%1: frame marker FF%2 is not baseline").arg(path).arg(marker, 2, 16));
        if (marker == 0xc0) {
            // Inside SOF0, the byte at offset 4 is the sample precision and the byte at offset 9
            // is the component count.
            if (pos + 10 > b.size() || byteAt(b, pos + 4) != 8 || byteAt(b, pos + 9) != 3)
                fail(QStringLiteral("%1: baseline frame is not 8-bit with three components").arg(path));
            return;
        }
        // The length field counts itself but not the two marker bytes. For example, an APP0 at
        // position 2 with length 16 moves the walk to position 20.
        pos += 2 + word16(b, pos + 2);
    }
    fail(QStringLiteral("%1: no frame header").arg(path));
}

void checkGifBytes(const QByteArray& b, const QString& path)
{
    // Needs the 13-byte header and screen descriptor plus a 768-byte table (256 × 3). Byte 10 is
    // the packed screen field, where 0xf7 means a global table of 256 entries. The file must end
    // in the 0x3b trailer.
    if (b.size() < 13 + 768 || !b.startsWith("GIF89a") || byteAt(b, 10) != 0xf7 ||
        byteAt(b, b.size() - 1) != 0x3b)
        fail(QStringLiteral("%1: not a GIF89a with a 256-colour global table").arg(path));
}

[[noreturn]] void gifFail(const char* step, int error)
{
    // GifErrorString may give no text, so the error number is shown instead.
    const char* text = GifErrorString(error);
    fail(QStringLiteral("GIF encoding failed at %1: %2")
             .arg(QLatin1String(step), text ? QString::fromLatin1(text) : QString::number(error)));
}

// Output callback for EGifOpen. UserData is the QByteArray handed to EGifOpen, so every chunk
// giflib emits is appended to it. Returning the full length reports that nothing was dropped.
int appendToBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Closes the encoder when a step fails; on success it is closed by hand to see the result.
struct GifCloser {
    // The null error pointer means a close triggered from an unwinding failure reports nothing
    // further; the first error is already being thrown.
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct ColorMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// One still GIF89a picture with a 256-entry global colour table from giflib's median cut
// (which works on the colours cut to 5 bits per channel).
// `decoded` is the picture as any decoder will see it: every pixel replaced by its palette colour.
QByteArray encodeGif(const QImage& source, QImage& decoded)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<GifByteType> red(count);
    std::vector<GifByteType> green(count);
    std::vector<GifByteType> blue(count);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x, ++i) {
            red[i] = static_cast<GifByteType>(qRed(line[x]));
            green[i] = static_cast<GifByteType>(qGreen(line[x]));
            blue[i] = static_cast<GifByteType>(qBlue(line[x]));
        }
    }

    // giflib leaves the entries of empty boxes as they were: start from black so that
    // every run writes the same bytes.
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    std::vector<GifByteType> indices(count);
    // Passed in as the palette size wanted; its value after the call is not read.
    int used = 256;
    if (GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &used, red.data(),
                          green.data(), blue.data(), indices.data(), colours.data()) != GIF_OK)
        fail(QStringLiteral("GIF colour quantisation failed"));

    // Always the full 256 entries, so every picture has the same header.
    const std::unique_ptr<ColorMapObject, ColorMapFree> map(GifMakeMapObject(256, colours.data()));
    if (!map)
        gifFail("colour table", E_GIF_ERR_NOT_ENOUGH_MEM);

    QByteArray bytes;
    int error = E_GIF_SUCCEEDED;
    // On a failed open the deleter never runs, because the pointer is null; the error code comes
    // back through error instead.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendToBytes, &error));
    if (!gif)
        gifFail("open", error);
    EGifSetGifVersion(gif.get(), true); // before the screen descriptor, which writes the signature
    // Colour resolution 8 and background index 0 match the 0xf7 field and the header layout that
    // checkGifBytes checks.
    if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()) != GIF_OK)
        gifFail("screen descriptor", gif->Error);
    // Covers the whole screen, not interlaced and with no local table. Rows can therefore be
    // written top to bottom in storage order.
    if (EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK)
        gifFail("image descriptor", gif->Error);
    // indices holds width entries per row with no padding, so the loop advances one row per call.
    // With a width of 0, count is 0 and the loop is skipped.
    for (GifByteType* line = indices.data(); line != indices.data() + count; line += width) {
        if (EGifPutLine(gif.get(), line, width) != GIF_OK)
            gifFail("image data", gif->Error);
    }
    // Frees the encoder whatever the result.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        gifFail("close", error);

    // Rebuilt from the same table and indices giflib wrote, so a correct decoder must return
    // exactly these pixels.
    decoded = QImage(image.size(), QImage::Format_RGB32);
    i = 0;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(decoded.scanLine(y));
        for (int x = 0; x < width; ++x, ++i) {
            const GifColorType& c = colours[indices[i]];
            line[x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return bytes;
}

QByteArray encode(const QImage& image, Format format, QImage& expected)
{
    QByteArray bytes;
    switch (format) {
    case Format::Gif:
        return encodeGif(image, expected);
    case Format::Jpeg: {
        QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        // Qt writes this density into the JFIF header, which checkJpegBytes requires to be 96 × 96
        // dpi.
        rgb.setDotsPerMeterX(3780); // 96 dots per inch
        rgb.setDotsPerMeterY(3780);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        // Progressive and optimised output are turned off so the frame header stays the baseline
        // SOF0 that checkJpegBytes accepts.
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(false);
        if (!writer.write(rgb))
            fail(QStringLiteral("JPEG encoding failed: %1").arg(writer.errorString()));
        // JPEG is lossy, so expected is only the converted input; writeChecked never compares
        // pixels for this format.
        expected = rgb;
        return bytes;
    }
    case Format::Png: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image))
            fail(QStringLiteral("PNG encoding failed: %1").arg(writer.errorString()));
        expected = image;
        return bytes;
    }
    }
    return bytes;
}

// Writes the picture and reads it back: right format, right size, and for the
// lossless formats exactly the pixels meant.
void writeChecked(const QString& path, const QImage& image, Format format)
{
    QImage expected;
    const QByteArray bytes = encode(image, format, expected);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write never leaves a half-written picture at path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("%1: cannot write: %2").arg(path, file.errorString()));

    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: cannot read back").arg(path));
    const QByteArray stored = in.readAll();
    if (stored != bytes)
        fail(QStringLiteral("%1: stored bytes differ from the written ones").arg(path));
    if (format == Format::Jpeg)
        checkJpegBytes(stored, path);
    if (format == Format::Gif)
        checkGifBytes(stored, path);

    // Bead files end in .jpg even when they hold a GIF, so the format is taken from the content,
    // not the suffix.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray wanted = format == Format::Gif ? "gif" : format == Format::Jpeg ? "jpeg" : "png";
    const QByteArray found = reader.format();
    if (found != wanted)
        fail(QStringLiteral("%1: reads back as %2").arg(path, QString::fromLatin1(found)));
    const QImage back = reader.read();
    if (back.isNull())
        fail(QStringLiteral("%1: does not read back: %2").arg(path, reader.errorString()));
    if (back.size() != image.size())
        fail(QStringLiteral("%1: reads back as %2 x %3").arg(path).arg(back.width()).arg(back.height()));
    if (format != Format::Jpeg) {
        // Both sides are converted to one format because the reader may return indexed or other
        // formats. The comparison then checks colour values only.
        const QImage a = back.convertToFormat(QImage::Format_ARGB32);
        const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
        if (a != b)
            fail(QStringLiteral("%1: pixels read back differ from the ones written").arg(path));
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(QDir::toNativeSeparators(path)),
                static_cast<long long>(bytes.size()));
}

void ensureDir(const QString& path)
{
    if (!QDir().mkpath(path))
        fail(QStringLiteral("cannot create %1").arg(path));
}

struct Decoration {
    const char* name;
    std::function<QImage(int)> draw;
};

// Built once on first use and shared by writeAll and writeSheet, so both walk the same names in
// the same order.
const std::vector<Decoration>& decorations()
{
    // Each drawer is called with 100 for the plain file and 200 for the @2x file.
    static const std::vector<Decoration> list{{"name-panel", beadart::drawNamePanel},
                                              {"subject-panel", beadart::drawSubjectPanel},
                                              {"refer-friend", beadart::drawReferFriend}};
    return list;
}

const int IconSizes[] = {16, 32, 48, 64, 128, 256};

void writeAll(const QString& root)
{
    const QString beads = root + QStringLiteral("/pictures/beads");
    const QString decor = root + QStringLiteral("/pictures/decor");
    const QString icons = root + QStringLiteral("/icons");
    ensureDir(beads);
    ensureDir(decor);
    ensureDir(icons);

    // Each bead index n gives two files, drawn with 100 and 200 as the second argument. Both use
    // the format chosen by storedAsJpeg(n).
    for (int n = 0; n < 15; ++n) {
        const Format format = storedAsJpeg(n) ? Format::Jpeg : Format::Gif;
        writeChecked(QStringLiteral("%1/%2.jpg").arg(beads).arg(n), beadart::drawBeadPicture(n, 100), format);
        writeChecked(QStringLiteral("%1/%2@2x.jpg").arg(beads).arg(n), beadart::drawBeadPicture(n, 200),
                     format);
    }
    for (const int size : IconSizes)
        writeChecked(QStringLiteral("%1/cv-tamberlo-%2.png").arg(icons).arg(size), beadart::drawIcon(size),
                     Format::Png);
    for (const Decoration& d : decorations()) {
        const QString name = QString::fromLatin1(d.name);
        writeChecked(QStringLiteral("%1/%2.png").arg(decor, name), d.draw(100), Format::Png);
        writeChecked(QStringLiteral("%1/%2@2x.png").arg(decor, name), d.draw(200), Format::Png);
    }
}

QImage load(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        fail(QStringLiteral("%1: cannot read for the sheet").arg(path));
    image.setDevicePixelRatio(1.0); // show @2x files at their real pixel size
    return image;
}

// A contact sheet of the written files, to look at them side by side.
void writeSheet(const QString& root, const QString& out)
{
    // Five bead columns of 120 pixels each plus a 10-pixel margin on both sides make the 620-pixel
    // width.
    const int cell = 120;
    QImage sheet(cell * 5 + 20, 1100, QImage::Format_RGB32);
    sheet.fill(QColor(206, 206, 206));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int n = 0; n < 15; ++n) {
        const int x = 10 + (n % 5) * cell;
        // Each bead row is 134 pixels tall: the cell plus room for the caption drawn 102 pixels
        // below the picture top.
        const int y = 10 + (n / 5) * (cell + 14);
        p.drawImage(x + 10, y, load(QStringLiteral("%1/pictures/beads/%2.jpg").arg(root).arg(n)));
        p.drawText(QRect(x, y + 102, cell, 16), Qt::AlignCenter,
                   QStringLiteral("%1  (%2 mukhi, %3)")
                       .arg(n)
                       .arg(n + 1)
                       .arg(storedAsJpeg(n) ? QStringLiteral("jpeg") : QStringLiteral("gif")));
    }
    int x = 10;
    // The icon row starts below the three bead rows: 10 + 3 × 134 + 10 = 422.
    int y = 10 + 3 * (cell + 14) + 10;
    for (const int size : IconSizes) {
        // The 256-pixel icon is left out. The other five, with 12-pixel gaps, take 288 + 60 = 348
        // pixels of width.
        if (size > 128)
            continue;
        p.drawImage(x, y, load(QStringLiteral("%1/icons/cv-tamberlo-%2.png").arg(root).arg(size)));
        x += size + 12;
    }
    x = 10;
    // Leaves room below the icon row for the 128-pixel icon, the tallest one shown.
    y += 140;
    for (const Decoration& d : decorations()) {
        p.drawImage(x, y,
                    load(QStringLiteral("%1/pictures/decor/%2.png").arg(root, QString::fromLatin1(d.name))));
        x += 110;
    }
    x = 10;
    y += 110;
    for (const Decoration& d : decorations()) {
        p.drawImage(
            x, y, load(QStringLiteral("%1/pictures/decor/%2@2x.png").arg(root, QString::fromLatin1(d.name))));
        x += 205;
    }
    y += 210;
    x = 10;
    // A sample of three @2x bead pictures, each placed 205 pixels after the previous one.
    for (const int n : {4, 10, 14}) {
        p.drawImage(x, y, load(QStringLiteral("%1/pictures/beads/%2@2x.jpg").arg(root).arg(n)));
        x += 205;
    }
    p.end();
    if (!sheet.save(out, "PNG"))
        fail(QStringLiteral("cannot write the sheet %1").arg(out));
    std::printf("sheet %s\n", qPrintable(out));
}

} // namespace

int main(int argc, char* argv[])
{
    // No window is ever shown; the offscreen platform still gives fonts for the sheet.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // arguments() includes the program name, so two entries mean just the root. Four entries mean
    // the root followed by --sheet and the output path.
    if (args.size() != 2 && !(args.size() == 4 && args.at(2) == QStringLiteral("--sheet"))) {
        std::fprintf(stderr, "usage: tamberlo-beadart <repository-root> [--sheet <out.png>]\n");
        // Status 2 is used for a usage error, 1 for any failure thrown by fail or Qt, and 0 for
        // success.
        return 2;
    }
    // Made absolute so the paths printed and reported in messages do not depend on the working
    // directory.
    const QString root = QDir(args.at(1)).absolutePath();
    try {
        if (!QDir(root).exists())
            fail(QStringLiteral("%1 does not exist").arg(root));
        writeAll(root);
        // The sheet is built only after every file has been written and checked, because it loads
        // those files back from disk.
        if (args.size() == 4)
            writeSheet(root, args.at(3));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamberlo-beadart: %s\n", e.what());
        return 1;
    }
    return 0;
}
