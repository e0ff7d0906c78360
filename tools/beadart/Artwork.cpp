/*
 * Draws the program's pictures at the requested pixel size, laid out in a 0..100 design space
 * scaled by s = size / 100. Each picture starts from a gradient background, or a transparent one
 * for the icons. It renders each bead as its own full-size premultiplied layer with renderBead and
 * darkens the background under those layers with castShadow. Threads are stroked next and the bead
 * layers composited last. The order sets the depth: the shadow lies under everything, and a thread
 * drawn before a bead layer passes behind that bead.
 */
#include "Artwork.h"

#include "BeadRenderer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace beadart {
namespace {

constexpr double Pi = 3.14159265358979323846;

// Per-channel linear blend, t = 0 giving a and t = 1 giving b. t is not clamped, and every caller
// here passes a value in 0..1. The result is opaque because fromRgbF defaults alpha to 1.
QColor mixColour(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A soft vertical gradient, lighter towards the upper left where the light comes from.
QImage background(int size, const QColor& top, const QColor& bottom)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Pixel centres, so with size 100 the corner pixels give t = 0.005 and t = 0.995.
            // Vertical position weighs three times the horizontal.
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            const double t = std::clamp(0.75 * v + 0.25 * u, 0.0, 1.0);
            line[x] = mixColour(top, bottom, t).rgb();
        }
    }
    return image;
}

// Darkens the background under the given layers: their outline, moved down and
// right, softened by three box blurs.
void castShadow(QImage& image, const std::vector<QImage>& layers, QPointF offset, double blur,
                double strength)
{
    const int w = image.width();
    const int h = image.height();
    // Shadow coverage per image pixel, 0..1. Every layer must be at least as large as the image,
    // since it is read with the image's width and height; every caller passes layers made at
    // image.size().
    std::vector<double> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0);
    const int dx = static_cast<int>(std::lround(offset.x()));
    const int dy = static_cast<int>(std::lround(offset.y()));
    for (const QImage& layer : layers)
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const int tx = x + dx;
                const int ty = y + dy;
                if (tx < 0 || ty < 0 || tx >= w || ty >= h)
                    continue;
                double& a = alpha[std::size_t(ty) * std::size_t(w) + std::size_t(tx)];
                // Taking the maximum, not the sum, keeps overlapping beads from casting a doubly
                // dark shadow.
                a = std::max(a, qAlpha(line[x]) / 255.0);
            }
        }
    // Box radius from the blur width, at least 1. Example: blur 9 at size 100 gives lround(4.5) =
    // 5, an 11-tap box.
    const int r = std::max(1, static_cast<int>(std::lround(blur / 2.0)));
    std::vector<double> tmp(alpha.size());
    // One box pass along a row or a column, clamping at the borders so edge pixels average
    // repeated edge values. The swap leaves the result in alpha; tmp is fully overwritten on every
    // pass.
    const auto pass = [&](bool horizontal) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0.0;
                for (int k = -r; k <= r; ++k) {
                    const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                    sum += alpha[std::size_t(sy) * std::size_t(w) + std::size_t(sx)];
                }
                tmp[std::size_t(y) * std::size_t(w) + std::size_t(x)] = sum / (2 * r + 1);
            }
        alpha.swap(tmp);
    };
    // Three horizontal and vertical box pairs give a smooth, near-Gaussian falloff.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Full coverage with strength 0.3 scales red and green by 0.7 and blue by 0.7 * 0.97,
            // so the shadow is slightly warm. A strength up to 1 keeps k non-negative.
            const double k = 1.0 - strength * alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            const QRgb c = line[x];
            line[x] = qRgb(static_cast<int>(qRed(c) * k), static_cast<int>(qGreen(c) * k),
                           static_cast<int>(qBlue(c) * k * 0.97));
        }
    }
}

// Side of the per-pixel supersampling grid passed to renderBead: 3 x 3 for sizes of 200 or more, 4
// x 4 below.
int samplesFor(int size) { return size >= 200 ? 3 : 4; }

void paintLayer(QImage& target, const QImage& layer)
{
    QPainter painter(&target);
    // Default source-over composition of a premultiplied layer; the painter ends when it goes out
    // of scope.
    painter.drawImage(0, 0, layer);
}

// Each bead gets its own slightly different colour, like a handful of real ones.
BeadStyle beadStyle(int clefts, std::uint32_t seed)
{
    BeadStyle style;
    style.clefts = clefts;
    style.seed = seed;
    // The multiply and add spread consecutive seeds apart, wrapping modulo 2^32. Fields not set
    // here keep BeadStyle's own defaults.
    std::mt19937 rng(seed * 7919u + 17u);
    // The top 24 bits of one engine output, scaled to [0, 1).
    const auto unit = [&rng] { return static_cast<double>(rng() >> 8) / static_cast<double>(1u << 24); };
    // The draws happen in a fixed order of warmth, depth and phase; reordering them changes every
    // bead's look.
    const double warmth = unit();
    const double depth = unit();
    style.base = mixColour(QColor(136, 74, 40), QColor(112, 56, 30), depth);
    // Up to 35 % of the way towards a redder brown, scaled by warmth.
    style.base = mixColour(style.base, QColor(150, 66, 34), 0.35 * warmth);
    style.light = mixColour(QColor(190, 126, 74), QColor(170, 104, 60), depth);
    style.dark = mixColour(QColor(70, 34, 16), QColor(56, 26, 12), depth);
    // Random rotation of the clefts around the axis.
    style.phase = unit() * 2.0 * Pi;
    return style;
}

// A thread: dark red with a lighter strand so it looks twisted and round.
void strokeThread(QPainter& painter, const QPainterPath& path, double scale)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A wide dark stroke, then a narrow light one offset up and left towards the light. The
    // painter is left antialiased and without a brush.
    painter.setPen(QPen(QColor(92, 10, 16), 2.4 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(170, 36, 40), 1.0 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(-0.35 * scale, -0.35 * scale));
}

// Axis of a bead threaded along a direction in the picture, tipped towards the viewer.
Vec3 threadAxis(QPointF direction, double tipDegrees)
{
    // direction must be non-zero. The result has unit length because cos² + sin² = 1. Example:
    // (0.06, -1) at 24° gives about (0.055, -0.912, 0.407).
    const double len = std::hypot(direction.x(), direction.y());
    const double tip = tipDegrees * Pi / 180.0;
    return {direction.x() / len * std::cos(tip), direction.y() / len * std::cos(tip), std::sin(tip)};
}

QPointF poleOnScreen(QPointF centre, double radius, Vec3 axis)
{
    // Drops z, so a tipped pole lies radius * (1 - cos tip) inside the outline along the
    // direction.
    return {centre.x() + radius * axis.x, centre.y() + radius * axis.y};
}

} // namespace

QImage drawBeadPicture(int index, int size)
{
    const double s = size / 100.0;
    QImage image = background(size, QColor(251, 246, 236), QColor(238, 227, 208));
    const QPointF centre(49.0 * s, 48.5 * s);
    const double radius = 42.5 * s;

    // Index i shows i + 1 clefts and uses seed i, so each picture is the same from run to run.
    BeadStyle style = beadStyle(index + 1, static_cast<std::uint32_t>(index));
    if (index == 0) {
        // Index 0 is the single-cleft crescent, drawn flat with no axis.
        style.shape = BeadShape::HalfMoon;
    } else {
        // Seen from just above one pole, tipped a little so the clefts curve.
        style.axis = {-0.12, -0.2, 0.97};
    }
    const QImage bead = renderBead(image.size(), centre, radius, style, samplesFor(size));
    // The shadow is offset 4 by 5 design units down and right, with blur 9.
    castShadow(image, {bead}, QPointF(4.0 * s, 5.0 * s), 9.0 * s, 0.3);
    paintLayer(image, bead);
    return image;
}

// At the smallest size shading and texture only blur the clefts, so the icon
// is drawn flat: a shaded disc, a dark rim and five bold spokes.
QImage drawFlatIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    // Half a pixel in from the edge, so the antialiased outline stays inside the image.
    const double radius = size / 2.0 - 0.5;
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    fill.setColorAt(0.0, QColor(226, 150, 80));
    fill.setColorAt(0.55, QColor(166, 88, 40));
    fill.setColorAt(1.0, QColor(104, 48, 20));
    painter.setPen(QPen(QColor(52, 22, 8), size / 16.0));
    painter.setBrush(fill);
    // Shrunk by size / 32, half the rim pen's width of size / 16, so the whole rim stroke fits.
    painter.drawEllipse(centre, radius - size / 32.0, radius - size / 32.0);
    painter.setPen(QPen(QColor(46, 18, 6), size / 10.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // The first spoke points straight up (-90°) and the rest follow 72° apart.
        const double angle = -Pi / 2.0 + i * 2.0 * Pi / 5.0;
        painter.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * (radius - 0.5));
    }
    return image;
}

QImage drawIcon(int size)
{
    // Sizes below 32 are drawn flat rather than shaded.
    if (size < 32)
        return drawFlatIcon(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double radius = size * 0.47;
    BeadStyle style = beadStyle(5, 5);
    style.phase = -Pi / 2.0; // one cleft straight up: a five-pointed star
    style.axis = {0.0, 0.0, 1.0};
    // Full roughness only from 64 pixels; from 32 to 63 the texture is faint and a dark outline of
    // max(0.8, size / 40) pixels is added, e.g. 0.8 at 32 and 1.2 at 48.
    style.roughness = size >= 64 ? 0.8 : 0.25;
    // No wobble, so the five clefts stay straight for the star.
    style.wobble = 0.0;
    style.grooveWidth = 0.075;
    style.minGroovePixels = 0.85;
    style.outlinePixels = size >= 64 ? 0.0 : std::max(0.8, size / 40.0);
    style.base = QColor(160, 84, 38);
    style.light = QColor(220, 146, 76);
    paintLayer(image,
               renderBead(image.size(), QPointF(size / 2.0, size / 2.0), radius, style, samplesFor(size)));
    return image;
}

QImage drawNamePanel(int size)
{
    const double s = size / 100.0;
    QImage image = background(size, QColor(240, 232, 218), QColor(196, 178, 156));
    const QPointF centre(50.0 * s, 53.0 * s);
    const double radius = 33.0 * s;
    const Vec3 axis = threadAxis(QPointF(0.06, -1.0), 24.0);
    // The upper bore on screen, where the visible thread leaves the bead.
    const QPointF top = poleOnScreen(centre, radius, axis);
    BeadStyle style = beadStyle(5, 105);
    style.axis = axis;
    const QImage bead = renderBead(image.size(), centre, radius, style, samplesFor(size));
    castShadow(image, {bead}, QPointF(6.0 * s, 7.0 * s), 12.0 * s, 0.4);
    {
        // The thread behind the bead, leaving it at the hidden lower pole.
        QPainter painter(&image);
        // It starts at the bead centre, and the bead layer painted next covers its first part. Its
        // end at y = 101 lies outside the picture, so the thread runs off the bottom edge.
        QPainterPath below(centre);
        below.quadTo(QPointF(centre.x() - 2.0 * s, 92.0 * s), QPointF(centre.x() - 8.0 * s, 101.0 * s));
        strokeThread(painter, below, s);
    }
    paintLayer(image, bead);
    {
        QPainter painter(&image);
        // Ends at y = -1, off the top edge.
        QPainterPath above(top);
        above.quadTo(QPointF(top.x() + 1.0 * s, 8.0 * s), QPointF(top.x() + 7.0 * s, -1.0 * s));
        strokeThread(painter, above, s);
    }
    return image;
}

QImage drawSubjectPanel(int size)
{
    const double s = size / 100.0;
    QImage image = background(size, QColor(252, 243, 230), QColor(236, 218, 196));

    // The mala hangs in a U from the top corners; the larger head bead sits at the bottom with its tassel.
    QPainterPath string(QPointF(4.0 * s, -2.0 * s));
    // The two halves mirror each other about x = 50, so the middle of the path is the lowest
    // point, (50, 76) in design units.
    string.cubicTo(QPointF(2.0 * s, 60.0 * s), QPointF(30.0 * s, 76.0 * s), QPointF(50.0 * s, 76.0 * s));
    string.cubicTo(QPointF(70.0 * s, 76.0 * s), QPointF(98.0 * s, 60.0 * s), QPointF(96.0 * s, -2.0 * s));

    const double headRadius = 10.0 * s;
    const double beadRadius = 7.2 * s;
    struct Placed {
        QPointF centre;
        QPointF direction;
        double radius;
    };
    std::vector<Placed> beads;
    // The head bead is threaded horizontally at the path's midpoint.
    beads.push_back({string.pointAtPercent(0.5), QPointF(1.0, 0.0), headRadius});
    // Walk outwards from the head bead, one bead every diameter.
    const double length = string.length();
    for (int side : {-1, 1}) {
        // The first bead on each side starts one head radius, one bead radius and a 0.6 gap from
        // the middle. Later beads are 2 * beadRadius + 0.6 apart, and the walk stops within a bead
        // radius of either end.
        double at = length / 2.0 + side * (headRadius + beadRadius + 0.6 * s);
        while (at > beadRadius && at < length - beadRadius) {
            const double pct = string.percentAtLength(at);
            // Qt gives this angle in degrees counterclockwise with y up, hence the negated sine
            // for y-down pictures.
            const double angle = string.angleAtPercent(pct) * Pi / 180.0;
            beads.push_back(
                {string.pointAtPercent(pct), QPointF(std::cos(angle), -std::sin(angle)), beadRadius});
            at += side * (2.0 * beadRadius + 0.6 * s);
        }
    }

    std::vector<QImage> layers;
    // The head bead gets seed 200 and each following bead the next seed.
    std::uint32_t seed = 200;
    for (const Placed& b : beads) {
        BeadStyle style = beadStyle(5, seed++);
        style.axis = threadAxis(b.direction, 30.0);
        layers.push_back(renderBead(image.size(), b.centre, b.radius, style, samplesFor(size)));
    }
    // A single shadow from the maximum coverage of all bead layers.
    castShadow(image, layers, QPointF(2.0 * s, 3.0 * s), 4.0 * s, 0.25);
    {
        QPainter painter(&image);
        strokeThread(painter, string, s);
        // Tassel below the head bead.
        const QPointF knot = beads.front().centre + QPointF(0.0, headRadius + 1.0 * s);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = -3; i <= 3; ++i) {
            // Seven strands from i = -3 to 3 fan out to the bottom edge; i % 2 is non-zero for odd
            // i of either sign, so the two reds alternate.
            painter.setPen(QPen(i % 2 ? QColor(150, 22, 28) : QColor(112, 12, 20), 1.1 * s, Qt::SolidLine,
                                Qt::RoundCap));
            painter.drawLine(knot, QPointF(knot.x() + i * 1.9 * s, 99.5 * s));
        }
        painter.setBrush(QColor(110, 12, 20));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(knot, 2.2 * s, 2.2 * s);
    }
    // The beads go on after the string and tassel and hide them where they overlap.
    for (const QImage& layer : layers)
        paintLayer(image, layer);
    return image;
}

QImage drawReferFriend(int size)
{
    const double s = size / 100.0;
    QImage image = background(size, QColor(252, 244, 236), QColor(240, 222, 212));
    const double radius = 20.0 * s;
    const QPointF left(29.0 * s, 50.0 * s);
    const QPointF right(71.0 * s, 50.0 * s);

    // One thread runs through both beads and closes into a heart.
    QPainterPath heart(QPointF(50.0 * s, 24.0 * s));
    heart.cubicTo(QPointF(42.0 * s, 4.0 * s), QPointF(20.0 * s, 8.0 * s), left + QPointF(-3.0 * s, -radius));
    heart.cubicTo(left + QPointF(-8.0 * s, 0.0), left + QPointF(-4.0 * s, radius * 0.8),
                  left + QPointF(4.0 * s, radius));
    heart.cubicTo(QPointF(36.0 * s, 80.0 * s), QPointF(46.0 * s, 88.0 * s), QPointF(50.0 * s, 96.0 * s));
    heart.cubicTo(QPointF(54.0 * s, 88.0 * s), QPointF(64.0 * s, 80.0 * s),
                  right + QPointF(-4.0 * s, radius));
    heart.cubicTo(right + QPointF(4.0 * s, radius * 0.8), right + QPointF(8.0 * s, 0.0),
                  right + QPointF(3.0 * s, -radius));
    heart.cubicTo(QPointF(80.0 * s, 8.0 * s), QPointF(58.0 * s, 4.0 * s), QPointF(50.0 * s, 24.0 * s));

    BeadStyle first = beadStyle(5, 301);
    // Both beads are tipped 22° towards the viewer along directions that lean outwards, one to
    // each side.
    first.axis = threadAxis(QPointF(-0.25, -1.0), 22.0);
    const QImage one = renderBead(image.size(), left, radius, first, samplesFor(size));
    BeadStyle second = beadStyle(5, 302);
    second.axis = threadAxis(QPointF(0.25, -1.0), 22.0);
    const QImage two = renderBead(image.size(), right, radius, second, samplesFor(size));
    castShadow(image, {one, two}, QPointF(4.0 * s, 5.0 * s), 8.0 * s, 0.3);
    {
        QPainter painter(&image);
        // The thread is drawn before the beads, so it vanishes into them where it passes through.
        strokeThread(painter, heart, s);
    }
    paintLayer(image, one);
    paintLayer(image, two);
    return image;
}

} // namespace beadart
