/*
 * Renders one bead as an antialiased premultiplied layer. renderBead supersamples each pixel of
 * the bead's bounding square and asks Bead::sample for a colour at that point in bead radii. Bead
 * turns the point into a Surface of clefts, warts, mottle and bore using a seeded Noise, so a
 * given style always gives the same bead. It derives a normal by finite differences of the height
 * and shades it under a fixed upper-left light. A round bead is a sphere rotated into a frame
 * whose z runs along its threading axis; the half-moon bead is a flat crescent height field.
 */
#include "BeadRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>

namespace beadart {
namespace {

constexpr double Pi = 3.14159265358979323846;

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 normalized(Vec3 a)
{
    const double n = std::sqrt(dot(a, a));
    // A zero vector is returned unchanged instead of dividing by zero.
    return n > 0.0 ? a * (1.0 / n) : a;
}
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smoothstep(double e0, double e1, double x)
{
    // Needs e0 != e1; the result eases from 0 to 1 with zero slope at both ends.
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}
Vec3 mix(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }
Vec3 rgb(const QColor& c) { return {c.redF(), c.greenF(), c.blueF()}; }

// Light from the upper left, a little in front of the bead.
const Vec3 LightDir = normalized({-0.55, -0.7, 0.62});
// Blinn half vector between the light and the viewer, who looks along +z. Picture y points down,
// so negative y is up.
const Vec3 HalfVector = normalized(LightDir + Vec3{0.0, 0.0, 1.0});

// What the surface is like at one point, before lighting.
struct Surface {
    double height = 0.0; // in bead radii, along the normal
    double groove = 0.0; // 1 at the bottom of a cleft
    double wart = 0.0;   // 1 on top of a wart
    double mottle = 0.0; // slow colour variation, -1..1
    double hole = 0.0;   // 1 inside the bore
};

class Bead {
public:
    Bead(const BeadStyle& style, double radiusPixels)
        : style_(style)
        , noise_(style.seed)
        , radius_(radiusPixels)
    {
        // style.axis must be non-zero. e1_, e2_ and axis_ form an orthonormal frame. The reference
        // vector is switched when the axis is nearly along z, so the cross product cannot
        // degenerate.
        axis_ = normalized(style.axis);
        const Vec3 ref = std::abs(axis_.z) < 0.9 ? Vec3{0.0, 0.0, 1.0} : Vec3{0.0, -1.0, 0.0};
        e1_ = normalized(cross(ref, axis_));
        e2_ = cross(axis_, e1_);
        // Groove half-width in bead radii, never under minGroovePixels pixels. Example: 0.85
        // pixels on a 10-pixel radius gives 0.085, which beats a grooveWidth of 0.075.
        width_ = std::max(style.grooveWidth, style.minGroovePixels / radiusPixels);
    }

    // Colour of the bead at (u, v) in bead radii from its centre, y down;
    // nothing when the point is off the bead.
    std::optional<Vec3> sample(double u, double v) const
    {
        return style_.shape == BeadShape::Round ? sampleRound(u, v) : sampleHalfMoon(u, v);
    }

private:
    // Coordinates in the bead frame, z along the bore.
    Vec3 toBead(Vec3 p) const { return {dot(p, e1_), dot(p, e2_), dot(p, axis_)}; }

    // Outline computes only the clefts and lobes for the silhouette; Height also adds texture and
    // the bores; Colour adds mottle on top.
    enum class Detail { Outline, Height, Colour };

    Surface roundSurface(Vec3 viewPoint, Detail detail) const
    {
        const Vec3 b = toBead(viewPoint);
        Surface s;
        const double sinT = std::sqrt(b.x * b.x + b.y * b.y);
        // Measured from the nearer pole, so one formula serves both bores.
        const double polar = std::atan2(sinT, std::abs(b.z)); // angle from the nearer pole
        // Clefts of a real bead wander a little; a slow noise bends them.
        const double phi =
            std::atan2(b.y, b.x) + style_.wobble * 0.07 * noise_.value(b * 1.7 + Vec3{3.1, 0.0, 0.0});
        const double spacing = 2.0 * Pi / style_.clefts;
        const double a = (phi - style_.phase) / spacing;
        // Example with 5 clefts: the spacing is 1.2566, and phi = phase + 0.3 gives a = 0.239, t =
        // 0.239. arc turns that into a distance on the surface, shrinking towards the poles.
        const double t = a - std::round(a); // -0.5..0.5, 0 on a cleft
        const double arc = std::abs(t) * spacing * sinT;
        // Narrower near the poles, where all clefts meet.
        const double w = width_ * (0.35 + 0.65 * smoothstep(0.0, 0.55, sinT));
        // A Gaussian across the cleft: 1 on it and e^-1 at a distance of w.
        s.groove = std::exp(-(arc / w) * (arc / w));
        // Each lobe bulges between its two clefts.
        const double lobe = (1.0 - 4.0 * t * t) * sinT;
        s.height = -style_.grooveDepth * s.groove + 0.07 * spacing / (1.0 + spacing) * lobe;
        if (detail == Detail::Outline)
            return s;

        s.wart = noise_.warts(b * 8.5);
        const double grain = noise_.fractal(b * 30.0, 2);
        // Warts and grain are scaled by roughness and damped to 20 % in the clefts.
        s.height += style_.roughness * (0.024 * s.wart + 0.004 * grain) * (1.0 - 0.8 * s.groove);
        if (detail == Detail::Colour)
            s.mottle = noise_.fractal(b * 3.0 + Vec3{7.0, 1.0, 2.0}, 3);

        // The bore at each pole, with a slightly raised rim around it.
        const double bore = 0.085;
        s.hole = 1.0 - smoothstep(bore * 0.75, bore, polar);
        s.height -= 0.05 * s.hole;
        s.height += 0.012 * std::exp(-std::pow((polar - bore * 1.35) / (bore * 0.4), 2.0));
        s.groove *= smoothstep(bore * 0.9, bore * 1.6, polar);
        return s;
    }

    std::optional<Vec3> sampleRound(double u, double v) const
    {
        const double rr = u * u + v * v;
        // Cheap rejection before the trigonometry: the outline's reach never exceeds 1.012, so rr
        // above 1.1 is always outside.
        if (rr > 1.1)
            return std::nullopt;
        // Clefts pull the outline in a little, so the silhouette is scalloped.
        const double psi = std::atan2(v, u);
        const Vec3 rim{std::cos(psi), std::sin(psi), 0.0};
        const Surface edge = roundSurface(rim, Detail::Outline);
        // Clefts pull the edge in by up to 4.5 % and noise moves it by up to 1.2 %.
        const double reach = 1.0 - 0.045 * edge.groove + 0.012 * noise_.value(rim * 4.0);
        if (rr >= reach * reach)
            return std::nullopt;
        // Dividing by reach maps the scalloped outline onto the unit sphere, whose z faces the
        // viewer.
        const double pu = u / reach;
        const double pv = v / reach;
        const Vec3 p{pu, pv, std::sqrt(std::max(0.0, 1.0 - pu * pu - pv * pv))};

        const Surface s = roundSurface(p, Detail::Colour);
        // Bump the sphere's normal by the height field's slope along two tangents.
        const Vec3 ref = std::abs(p.z) < 0.9 ? Vec3{0.0, 0.0, 1.0} : Vec3{1.0, 0.0, 0.0};
        const Vec3 t1 = normalized(cross(ref, p));
        const Vec3 t2 = cross(p, t1);
        const double e = 0.006;
        // Slopes along two tangents with a step of 0.006 radii; each shaded sample costs three
        // surface evaluations. The normal tilts against the uphill direction.
        const double g1 = (roundSurface(normalized(p + t1 * e), Detail::Height).height - s.height) / e;
        const double g2 = (roundSurface(normalized(p + t2 * e), Detail::Height).height - s.height) / e;
        const Vec3 n = normalized(p - (t1 * g1 + t2 * g2));

        // The last argument is the squared distance from the centre relative to the outline, 0 at
        // the centre and 1 at the edge.
        return shade(n, p, s, rr / (reach * reach));
    }

    // The crescent: a disc with an offset disc cut away, corners rounded.
    struct Crescent {
        double sdf;   // < 0 inside
        double outer; // depth inside the outer disc
        double inner; // distance outside the cut-away disc
    };

    static Crescent crescent(double u, double v)
    {
        const double k = 0.16;
        // A cashew: the bite is a smaller disc near the upper right edge.
        const double c1x = -0.04, c1y = 0.05, r1 = 0.92;
        const double c2x = c1x + 0.42, c2y = c1y - 0.54, r2 = 0.54;
        const double d1 = std::hypot(u - c1x, v - c1y);
        const double d2 = std::hypot(u - c2x, v - c2y);
        // Shrinking the outer disc by k and growing the bite by k before subtracting, then taking
        // k off the result, rounds the corners with radius k. Inside is where d1 < r1 and d2 > r2.
        return {std::max(d1 - (r1 - k), (r2 + k) - d2) - k, r1 - d1, d2 - r2};
    }

    Surface halfMoonSurface(double u, double v) const
    {
        Surface s;
        const Crescent c = crescent(u, v);
        const double thickness = 0.42;
        const double depth = clamp01(-c.sdf / thickness);
        // A circular profile: 0 at the outline and 1 from 0.42 inwards, so the height peaks at
        // 0.462.
        const double puff = std::sqrt(std::max(0.0, 1.0 - (1.0 - depth) * (1.0 - depth)));
        s.height = thickness * 1.1 * puff;
        // The one cleft follows the inner curve through the body, fading out at the tips.
        const double mid = c.inner - 0.3;
        const double w = width_ * 0.8;
        s.groove = std::exp(-(mid / w) * (mid / w)) * smoothstep(0.06, 0.2, c.outer);
        s.height -= style_.grooveDepth * 0.8 * s.groove;
        // Noise is sampled on the raised surface, so the texture follows its height.
        const Vec3 q{u, v, s.height};
        s.wart = noise_.warts(q * 8.5);
        s.height += style_.roughness * (0.024 * s.wart + 0.004 * noise_.fractal(q * 30.0, 2)) *
                    (1.0 - 0.8 * s.groove) * puff;
        s.mottle = noise_.fractal(q * 3.0 + Vec3{7.0, 1.0, 2.0}, 3);
        return s;
    }

    std::optional<Vec3> sampleHalfMoon(double u, double v) const
    {
        const Crescent c = crescent(u, v);
        if (c.sdf >= 0.0)
            return std::nullopt;
        const Surface s = halfMoonSurface(u, v);
        const double e = 0.006;
        const double gu = (halfMoonSurface(u + e, v).height - s.height) / e;
        const double gv = (halfMoonSurface(u, v + e).height - s.height) / e;
        // Normal of the height field z = h(u, v).
        const Vec3 n = normalized({-gu, -gv, 1.0});
        // A smooth version of the same shape for the broad sheen and the edge shade.
        const double depth = clamp01(-c.sdf / 0.42);
        const double edge = 1.0 - depth;
        return shade(n, n, s, edge * edge);
    }

    Vec3 shade(Vec3 n, Vec3 base, const Surface& s, double edge) const
    {
        // Albedo is built in layers: dark to base by mottle, then lighter on wart tops outside the
        // clefts, then the groove colour in the clefts and near black in the bore.
        Vec3 albedo = mix(rgb(style_.dark), rgb(style_.base), clamp01(0.55 + 0.35 * s.mottle));
        albedo = mix(albedo, rgb(style_.light), clamp01(0.5 * s.wart * (1.0 - s.groove) + 0.15 * s.mottle));
        albedo = mix(albedo, rgb(style_.groove), 0.9 * s.groove);
        albedo = mix(albedo, Vec3{0.07, 0.04, 0.02}, s.hole);

        const double occlusion = 1.0 - 0.75 * s.groove - 0.8 * s.hole;
        // Wrapped diffuse: light reaches 0.15 past the terminator.
        const double diffuse = std::max(0.0, (dot(n, LightDir) + 0.15) / 1.15);
        const double specular = std::pow(std::max(0.0, dot(n, HalfVector)), 30.0) * 0.3;
        // A broad sheen from the smooth base normal adds to the sharp specular of the bumped one;
        // both are warm-tinted and suppressed in clefts and bores.
        const double sheen = std::pow(std::max(0.0, dot(base, HalfVector)), 10.0) * 0.16;
        const double gloss = (1.0 - s.groove) * (1.0 - s.hole);

        Vec3 c = albedo * (0.28 * occlusion + 0.92 * diffuse * (0.35 + 0.65 * occlusion));
        c = c + Vec3{1.0, 0.9, 0.75} * ((specular + sheen) * gloss);
        // Darker towards the outline, so the bead reads as a ball.
        c = c * (1.0 - 0.3 * smoothstep(0.55, 1.0, edge));
        if (style_.outlinePixels > 0.0) {
            const double inner = 1.0 - style_.outlinePixels / radius_;
            // edge is a squared radius, so it is compared with inner squared. Example: 0.8 pixels
            // on a 15-pixel radius gives inner 0.947 and a threshold of 0.896.
            if (edge > inner * inner)
                c = mix(c, rgb(style_.groove), 0.85);
        }
        return {clamp01(c.x), clamp01(c.y), clamp01(c.z)};
    }

    BeadStyle style_;
    Noise noise_;
    double radius_;
    double width_;
    Vec3 axis_;
    Vec3 e1_;
    Vec3 e2_;
};

} // namespace

Noise::Noise(std::uint32_t seed)
{
    // Only the engine's raw output is used: it is the same on every platform,
    // unlike the standard distributions.
    std::mt19937 rng(seed);
    for (double& v : values_)
        v = static_cast<double>(rng() >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    std::iota(perm_.begin(), perm_.begin() + 256, 0);
    // Fisher–Yates shuffle of the first 256 entries, driven by the same engine.
    for (int i = 255; i > 0; --i)
        std::swap(perm_[static_cast<std::size_t>(i)],
                  perm_[static_cast<std::size_t>(rng() % static_cast<std::uint32_t>(i + 1))]);
    std::copy(perm_.begin(), perm_.begin() + 256, perm_.begin() + 256);
}

int Noise::hash(int x, int y, int z) const
{
    // Each index is masked to 0..255, so negative or summed coordinates stay in range.
    const auto p = [this](int i) { return perm_[static_cast<std::size_t>(i & 255)]; };
    return p(p(p(x) + y) + z);
}

double Noise::lattice(int h, int salt) const
{
    // Extra lookups salted from one cell hash, giving several independent-looking numbers per
    // cell.
    return values_[static_cast<std::size_t>(perm_[static_cast<std::size_t>((h + salt) & 255)])];
}

double Noise::value(Vec3 p) const
{
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    // Smoothstep fade, so the trilinear blend has no visible creases at cell borders; the result
    // stays within [-1, 1].
    const double tx = smoothstep(0.0, 1.0, p.x - fx);
    const double ty = smoothstep(0.0, 1.0, p.y - fy);
    const double tz = smoothstep(0.0, 1.0, p.z - fz);
    const auto at = [&](int dx, int dy, int dz) {
        return values_[static_cast<std::size_t>(hash(ix + dx, iy + dy, iz + dz))];
    };
    const auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    const double x00 = lerp(at(0, 0, 0), at(1, 0, 0), tx);
    const double x10 = lerp(at(0, 1, 0), at(1, 1, 0), tx);
    const double x01 = lerp(at(0, 0, 1), at(1, 0, 1), tx);
    const double x11 = lerp(at(0, 1, 1), at(1, 1, 1), tx);
    return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
}

double Noise::fractal(Vec3 p, int octaves) const
{
    double sum = 0.0, amplitude = 1.0, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * value(p);
        total += amplitude;
        // Each octave roughly doubles the frequency, with an offset so the layers don't line up,
        // and halves the amplitude. Dividing by the total amplitude keeps the sum in [-1, 1];
        // octaves must be at least 1.
        p = p * 2.03 + Vec3{1.7, 9.2, 4.4};
        amplitude *= 0.5;
    }
    return sum / total;
}

double Noise::warts(Vec3 p) const
{
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    double best = 0.0;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int h = hash(ix + dx, iy + dy, iz + dz);
                // One sphere per cell, its centre jittered within that cell and its radius between
                // 0.5 and 0.75. Spheres from cells two or more away cannot reach p, so the 3 x 3 x
                // 3 neighbourhood is enough.
                const Vec3 centre{fx + dx + 0.5 + 0.5 * lattice(h, 11), fy + dy + 0.5 + 0.5 * lattice(h, 47),
                                  fz + dz + 0.5 + 0.5 * lattice(h, 101)};
                const double r = 0.5 + 0.25 * lattice(h, 163);
                const Vec3 d = p - centre;
                const double q = 1.0 - dot(d, d) / (r * r);
                if (q > 0.0)
                    best = std::max(best, q * q);
            }
    return best;
}

QImage renderBead(QSize size, QPointF centre, double radius, const BeadStyle& style, int samples)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const Bead bead(style, radius);
    // The bounding square covers the round outline, at most 1.012 radii, and the crescent, within
    // about 0.99.
    const double reach = radius * 1.06;
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x() - reach)));
    const int x1 = std::min(size.width() - 1, static_cast<int>(std::ceil(centre.x() + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y() - reach)));
    const int y1 = std::min(size.height() - 1, static_cast<int>(std::ceil(centre.y() + reach)));
    // Samples hold unpremultiplied colour and misses add nothing, so the weighted sums are already
    // premultiplied colour and alpha, as the layer format needs. Example with 4 samples: 10 hits
    // of 16 give alpha lround(0.625 * 255) = 159.
    const double weight = 1.0 / (samples * samples);
    for (int y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            Vec3 sum;
            double coverage = 0.0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const double px = x + (sx + 0.5) / samples;
                    const double py = y + (sy + 0.5) / samples;
                    if (const auto c = bead.sample((px - centre.x()) / radius, (py - centre.y()) / radius)) {
                        sum = sum + *c;
                        coverage += 1.0;
                    }
                }
            // Pixels with no hit keep the transparent fill.
            if (coverage == 0.0)
                continue;
            const auto to8 = [&](double v) {
                return static_cast<int>(std::lround(clamp01(v * weight) * 255.0));
            };
            line[x] = qRgba(to8(sum.x), to8(sum.y), to8(sum.z), to8(coverage));
        }
    }
    return layer;
}

} // namespace beadart
