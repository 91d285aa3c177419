/*
 * Paints aged paper in two passes over the same image. The first pass sets each device pixel from
 * its 1x position: broad and fine noise pick a shade between light, paper and aged tones, a ragged
 * border band browns and scorches it, and a vignette and grain finish it, with the noise damped
 * inside `calm`. The second pass uses a painter scaled to 1x units to add stains and fibres, all
 * drawn from a generator seeded from `seed`.
 */
#include "parchment.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common.h"

namespace artgen {

void paintParchment(QImage& img, const QRectF& calm, std::uint32_t seed, int scale) {
    const int w = img.width() / scale, h = img.height() / scale;
    const QColor light(246, 236, 206);
    const QColor paper(234, 216, 174);
    const QColor aged(208, 178, 122);
    const QColor burnt(128, 80, 38);
    for (int yd = 0; yd < img.height(); ++yd) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(yd));
        // Noise and distances are taken at the 1x position, in the same units as calm, w and h.
        const double y = logical(yd, scale);
        for (int xd = 0; xd < img.width(); ++xd) {
            const double x = logical(xd, scale);
            const double broad = fbm(x / 70.0, y / 70.0, 4, seed);
            const double mottle = fbm(x / 18.0 + 40, y / 18.0, 3, seed + 77);
            const double grain = valueNoise(x / 1.7, y / 1.7, seed + 555);
            // How far inside the calm area this pixel is (1 well inside, 0 outside).
            const double dx = std::max(calm.left() - x, x - calm.right());
            const double dy = std::max(calm.top() - y, y - calm.bottom());
            const double outside = std::max(dx, dy);
            // outside is the distance past calm's nearest side, negative within it; inCalm runs
            // from 1 at 18 pixels inside to 0 at 6 outside, so amp cuts the mottling to 0.38 of
            // its strength well inside.
            const double inCalm = 1.0 - smoothstep(-18, 6, outside);
            const double amp = 1.0 - 0.62 * inCalm;

            // t starts at 0.30 and the noise moves it either way; below 0.5 it blends light toward
            // paper, above it paper toward aged, so t = 0.3 lands 60% of the way from light to
            // paper.
            double t = 0.30 + (broad - 0.5) * 1.5 * amp + (mottle - 0.5) * 0.55 * amp;
            QColor c = t < 0.5 ? mix(light, paper, t * 2) : mix(paper, aged, (t - 0.5) * 2);

            // Edges: the nearer the border, the older and browner, with a ragged front.
            const double edge = std::min({x, y, double(w - 1) - x, double(h - 1) - y});
            // The noise shifts the distance to the nearest border by up to 13 and 4 pixels, so the
            // brown front wanders instead of running straight.
            const double ragged = edge + (broad - 0.5) * 26 + (mottle - 0.5) * 8;
            // Ageing fades out 44 pixels in and scorching 13 pixels in, so only the outermost band
            // turns burnt.
            const double age = std::pow(1.0 - smoothstep(0, 44, ragged), 1.7);
            c = mix(c, aged, age * 0.8);
            c = mix(c, burnt, std::pow(1.0 - smoothstep(-2, 13, ragged), 1.4) * 0.85);

            // A soft vignette and a fine grain.
            const double rx = (x - w / 2.0) / (w / 2.0), ry = (y - h / 2.0) / (h / 2.0);
            // At a corner rx and ry are ±1 and the vignette darkens by 14%. The grain is halved
            // inside calm, and blue gets a further half-percent cut.
            const double vignette = 1.0 - 0.07 * (rx * rx + ry * ry);
            const double g = 1.0 + (grain - 0.5) * 0.035 * (1.0 - 0.5 * inCalm);
            line[xd] = qRgb(std::clamp(int(c.red() * vignette * g), 0, 255),
                            std::clamp(int(c.green() * vignette * g), 0, 255),
                            std::clamp(int(c.blue() * vignette * g * 0.995), 0, 255));
        }
    }

    QPainter p(&img);
    scalePainter(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed * 31u + 7u);

    // Foxing: small brown stains, mostly near the edges.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
        // Most stains landing within 10 pixels of calm are dropped, which leaves them mostly near
        // the edges.
        if (calm.adjusted(-10, -10, 10, 10).contains(x, y) && rng.uniform() < 0.85)
            continue;
        const double r = rng.range(2.5, 11);
        QRadialGradient g(QPointF(x, y), r);
        g.setColorAt(0, QColor(150, 100, 45, int(rng.range(14, 34))));
        g.setColorAt(0.7, QColor(150, 100, 45, 8));
        g.setColorAt(1, QColor(150, 100, 45, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r, r * rng.range(0.7, 1.0));
    }

    // Fibres: short, thin, slightly curved strands, dark and light.
    for (int i = 0; i < 420; ++i) {
        // Fibres may start up to 10 pixels beyond the paper, so strands also cross in from its
        // borders.
        const double x = rng.range(-10, w + 10), y = rng.range(-10, h + 10);
        const double len = rng.range(5, 26);
        const double ang = rng.range(0, 2 * std::numbers::pi);
        const double bend = rng.range(-0.3, 0.3) * len;
        const QPointF a(x, y), b(x + std::cos(ang) * len, y + std::sin(ang) * len);
        const QPointF m((a.x() + b.x()) / 2 - std::sin(ang) * bend,
                        (a.y() + b.y()) / 2 + std::cos(ang) * bend);
        QPainterPath fibre(a);
        fibre.quadTo(m, b);
        const bool calmHere = calm.contains(x, y);
        const bool dark = rng.uniform() < 0.62;
        // Fibres inside calm keep 35% of their opacity; light ones get 16 more alpha so they show
        // on the pale paper.
        int alpha = int(rng.range(12, 34) * (calmHere ? 0.35 : 1.0));
        const QColor col = dark ? QColor(120, 84, 44, alpha) : QColor(255, 250, 232, alpha + 16);
        p.setPen(QPen(col, rng.range(0.45, 0.9), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fibre);
    }
}

}  // namespace artgen
