/*
 * Shared helpers of the picture generator: colour mixing, a seeded random source and value noise
 * that give the same output on every run, and the canvas and painter set-up for 1x and 2x.
 */
#include "common.h"

#include <algorithm>
#include <cmath>

namespace artgen {

QColor mix(const QColor& a, const QColor& b, double t) {
    // t is clamped to 0..1 and the result is opaque, whatever the alphas of a and b.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The state advances by a fixed step on each call and is then mixed, so the same seed always gives
// the same sequence.
std::uint64_t Rng::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ (std::uint32_t(x) * 0x8da6b343u) ^ (std::uint32_t(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xffffffu) / double(0xffffffu);
}

}  // namespace

double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    const int ix = int(fx0), iy = int(fy0);
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    // smooth eases the fractions so the four lattice values blend without creases; at a
    // whole-number point the result is that point's lattice value.
    const double u = smooth(x - fx0), v = smooth(y - fy0);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

// Each octave multiplies the frequency by 2.03, halves the weight and shifts the seed by 1013;
// dividing by the weights' sum, 0.875 for three octaves, keeps the result in 0..1.
double fbm(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + std::uint32_t(i) * 1013u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QImage newImage(int width, int height, QImage::Format format, int scale) {
    return QImage(width * scale, height * scale, format);
}

void scalePainter(QPainter& p, int scale) {
    if (scale != 1)
        p.scale(scale, scale);
}

}  // namespace artgen
