#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <array>
#include <cstdint>

namespace beadart {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Deterministic noise: the same seed always gives the same surface, so the
// tool writes identical files on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    double value(Vec3 p) const;                // smooth, about -1..1
    double fractal(Vec3 p, int octaves) const; // value noise summed over octaves
    double warts(Vec3 p) const;                // rounded bumps of random size, 0..1

private:
    int hash(int x, int y, int z) const;
    double lattice(int h, int salt) const;
    std::array<int, 512> perm_{};
    std::array<double, 256> values_{};
};

enum class BeadShape {
    Round,   // a sphere with clefts from pole to pole
    HalfMoon // the crescent one-cleft bead
};

struct BeadStyle {
    BeadShape shape = BeadShape::Round;
    int clefts = 5;
    std::uint32_t seed = 0;
    // Pole direction in view space: x right, y down, z towards the viewer.
    Vec3 axis{0.0, 0.0, 1.0};
    double phase = 0.0;        // azimuth of the first cleft, radians
    double grooveWidth = 0.05; // cleft half-width in bead radii
    double grooveDepth = 0.07;
    double minGroovePixels = 0.0; // small icons: keep clefts at least this wide
    double roughness = 1.0;       // scales the warts and grain
    double outlinePixels = 0.0;   // small icons: dark rim so the disc reads on any background
    double wobble = 1.0;          // how much the clefts wander
    QColor light{196, 122, 62};   // raised, polished parts
    QColor base{142, 74, 36};
    QColor dark{64, 30, 14}; // hollows between warts
    QColor groove{34, 15, 8};
};

// Draws one bead centred at centre with the given radius (pixels) on a
// transparent layer of the given size. Edges are supersampled.
QImage renderBead(QSize size, QPointF centre, double radius, const BeadStyle& style, int samples = 4);

} // namespace beadart
