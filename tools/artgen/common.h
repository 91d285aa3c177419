#pragma once

// What every picture of the generator shares: the skin's colours, a deterministic random source
// and noise, and the canvas that each picture is drawn on at 1x or 2x.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>

namespace artgen {

// ---------------------------------------------------------------------------------------------
// Colours

inline const QColor kPanel(255, 230, 128);  // the panel colour of the dialogs and the OK buttons
inline const QColor kCream(244, 244, 229);  // ground of the plain-mode menu button
inline const QColor kProgramRed(155, 16, 18);
inline const QColor kDeepRed(92, 8, 10);
inline const QColor kInk(74, 40, 20);
inline const QColor kSepia(112, 66, 34);
inline const QColor kGold(214, 170, 82);
inline const QColor kGoldLight(250, 226, 150);
inline const QColor kGoldDark(142, 98, 36);
inline const QColor kSilver(192, 192, 192);  // the icon strip's transparent colour

QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);

// ---------------------------------------------------------------------------------------------
// Deterministic randomness

class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }

  private:
    std::uint64_t state_;
};

double valueNoise(double x, double y, std::uint32_t seed);
double fbm(double x, double y, int octaves, std::uint32_t seed);
double smoothstep(double e0, double e1, double x);

// ---------------------------------------------------------------------------------------------
// Scale

// Every picture is drawn in the pixels of its 1x size; at scale 2 the same drawing fills an image
// twice as wide and twice as high, so its lines and edges are as sharp as at 1x.
QImage newImage(int width, int height, QImage::Format format, int scale);

// The centre of device pixel `device` of a picture drawn at `scale`, in 1x pixels. At scale 1 it
// is the pixel itself, so that per-pixel drawing gives the same values at 1x as ever.
inline double logical(int device, int scale) {
    return scale == 1 ? double(device) : (device + 0.5) / scale - 0.5;
}

// A painter on `img` that takes 1x coordinates.
void scalePainter(QPainter& p, int scale);

}  // namespace artgen
