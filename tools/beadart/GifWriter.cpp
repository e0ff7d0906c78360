#include "GifWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace beadart {
namespace {

using Palette = std::array<QRgb, 256>;

int channel(QRgb c, int which)
{
    switch (which) {
    case 0:
        return qRed(c);
    case 1:
        return qGreen(c);
    default:
        return qBlue(c);
    }
}

// A box of colours of the median cut: a slice [begin, end) of the pixel list.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    int widest = 0; // channel with the largest spread
    int spread = 0;
};

void measure(const std::vector<QRgb>& pixels, Box& box)
{
    int lo[3] = {255, 255, 255};
    int hi[3] = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            const int v = channel(pixels[i], ch);
            lo[ch] = std::min(lo[ch], v);
            hi[ch] = std::max(hi[ch], v);
        }
    }
    box.widest = 0;
    box.spread = hi[0] - lo[0];
    for (int ch = 1; ch < 3; ++ch) {
        if (hi[ch] - lo[ch] > box.spread) {
            box.spread = hi[ch] - lo[ch];
            box.widest = ch;
        }
    }
}

// Median cut over all pixels. Boxes are split by population times spread so
// large smooth areas (the background, the lit lobes) get enough shades while a
// few highlight pixels do not eat the palette. Sorting uses the whole colour as
// tie-break, which keeps the result identical from run to run.
Palette medianCut(const QImage& image, int& used)
{
    std::vector<QRgb> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(line[x] | 0xff000000u);
    }

    std::vector<Box> boxes;
    Box all{0, pixels.size(), 0, 0};
    measure(pixels, all);
    boxes.push_back(all);

    while (boxes.size() < 256) {
        std::size_t pick = boxes.size();
        double best = 0.0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const double score = static_cast<double>(boxes[i].end - boxes[i].begin) * boxes[i].spread;
            if (boxes[i].spread > 0 && score > best) {
                best = score;
                pick = i;
            }
        }
        if (pick == boxes.size())
            break; // every box holds a single colour
        Box& box = boxes[pick];
        const int ch = box.widest;
        std::sort(pixels.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  pixels.begin() + static_cast<std::ptrdiff_t>(box.end), [ch](QRgb a, QRgb b) {
                      const int ca = channel(a, ch);
                      const int cb = channel(b, ch);
                      return ca != cb ? ca < cb : a < b;
                  });
        // Split at the median, moved so that one colour never lands in both halves.
        std::size_t mid = box.begin + (box.end - box.begin) / 2;
        const int split = channel(pixels[mid], ch);
        std::size_t cut = mid;
        while (cut > box.begin && channel(pixels[cut - 1], ch) == split)
            --cut;
        if (cut == box.begin) {
            cut = mid;
            while (cut < box.end && channel(pixels[cut], ch) == split)
                ++cut;
        }
        Box upper{cut, box.end, 0, 0};
        box.end = cut;
        measure(pixels, box);
        measure(pixels, upper);
        boxes.push_back(upper);
    }

    Palette palette{};
    palette.fill(qRgb(0, 0, 0));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        std::uint64_t sum[3] = {0, 0, 0};
        for (std::size_t p = boxes[i].begin; p < boxes[i].end; ++p)
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += static_cast<std::uint64_t>(channel(pixels[p], ch));
        const std::uint64_t n = boxes[i].end - boxes[i].begin;
        palette[i] = qRgb(static_cast<int>((sum[0] + n / 2) / n), static_cast<int>((sum[1] + n / 2) / n),
                          static_cast<int>((sum[2] + n / 2) / n));
    }
    used = static_cast<int>(boxes.size());
    return palette;
}

std::uint8_t nearest(const Palette& palette, int used, QRgb c)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < used; ++i) {
        const int dr = qRed(c) - qRed(palette[static_cast<std::size_t>(i)]);
        const int dg = qGreen(c) - qGreen(palette[static_cast<std::size_t>(i)]);
        const int db = qBlue(c) - qBlue(palette[static_cast<std::size_t>(i)]);
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Packs LZW codes least significant bit first, as GIF requires.
class CodeWriter {
public:
    void write(int code, int bits)
    {
        accumulator_ |= static_cast<std::uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(accumulator_ & 0xffu));
            accumulator_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<std::uint8_t> finish()
    {
        if (count_ > 0)
            bytes_.push_back(static_cast<std::uint8_t>(accumulator_ & 0xffu));
        accumulator_ = 0;
        count_ = 0;
        return std::move(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t accumulator_ = 0;
    int count_ = 0;
};

std::vector<std::uint8_t> lzw(const std::vector<std::uint8_t>& indices)
{
    constexpr int minCodeSize = 8;
    constexpr int clearCode = 1 << minCodeSize;
    constexpr int endCode = clearCode + 1;
    constexpr int maxCodes = 4096;

    // child[prefix * 256 + byte] is the code of prefix+byte, 0 when not yet known
    // (0 can never be such a code: new codes start after the end code).
    std::vector<std::uint16_t> child(static_cast<std::size_t>(maxCodes) * 256, 0);
    CodeWriter out;
    int codeSize = minCodeSize + 1;
    int lastCode = endCode; // highest code in the table
    out.write(clearCode, codeSize);

    if (indices.empty()) {
        out.write(endCode, codeSize);
        return out.finish();
    }
    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int k = indices[i];
        const std::size_t slot = static_cast<std::size_t>(prefix) * 256 + static_cast<std::size_t>(k);
        if (child[slot] != 0) {
            prefix = child[slot];
            continue;
        }
        out.write(prefix, codeSize);
        ++lastCode;
        child[slot] = static_cast<std::uint16_t>(lastCode);
        // The decoder adds its entries one code later than we do, so the width
        // grows right after the code that made the table reach 2^codeSize.
        if (lastCode >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
        if (lastCode == maxCodes - 1) {
            out.write(clearCode, codeSize);
            std::fill(child.begin(), child.end(), std::uint16_t{0});
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        prefix = k;
    }
    out.write(prefix, codeSize);
    out.write(endCode, codeSize);
    return out.finish();
}

void put16(QByteArray& b, int v)
{
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>((v >> 8) & 0xff));
}

} // namespace

GifEncoding encodeGif(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    int used = 0;
    const Palette palette = medianCut(image, used);

    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    std::unordered_map<QRgb, std::uint8_t> cache;
    GifEncoding result;
    result.decoded = QImage(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* decodedLine = reinterpret_cast<QRgb*>(result.decoded.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto it = cache.find(c);
            if (it == cache.end())
                it = cache.emplace(c, nearest(palette, used, c)).first;
            indices.push_back(it->second);
            decodedLine[x] = palette[it->second];
        }
    }

    QByteArray& b = result.bytes;
    b.append("GIF89a", 6);
    put16(b, image.width());
    put16(b, image.height());
    // Global colour table present, 8 bits of colour resolution, not sorted, 256 entries.
    b.append(static_cast<char>(0xf7));
    b.append('\0'); // background colour index
    b.append('\0'); // square pixels
    for (const QRgb c : palette) {
        b.append(static_cast<char>(qRed(c)));
        b.append(static_cast<char>(qGreen(c)));
        b.append(static_cast<char>(qBlue(c)));
    }
    b.append(static_cast<char>(0x2c)); // image descriptor: whole screen, no local table, not interlaced
    put16(b, 0);
    put16(b, 0);
    put16(b, image.width());
    put16(b, image.height());
    b.append('\0');
    b.append(static_cast<char>(8)); // LZW minimum code size
    const std::vector<std::uint8_t> data = lzw(indices);
    for (std::size_t pos = 0; pos < data.size(); pos += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - pos);
        b.append(static_cast<char>(n));
        b.append(reinterpret_cast<const char*>(data.data() + pos), static_cast<qsizetype>(n));
    }
    b.append('\0');                    // end of image data
    b.append(static_cast<char>(0x3b)); // trailer
    return result;
}

} // namespace beadart
