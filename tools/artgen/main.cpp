// Draws every picture of Parlio's skin into a folder (normally res/): the parchment of the main
// window, the corner button in its three states, the plain-mode button, the OK buttons, the About
// and Options panels, the drawn menu's icon strip and the program icon in six sizes.
//
// Everything is drawn from code with fixed random seeds, so running it twice gives the same
// files.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace {

// ---------------------------------------------------------------------------------------------
// Colours

const QColor kPanel(255, 230, 128);  // the panel colour of the dialogs and the OK buttons
const QColor kCream(244, 244, 229);  // ground of the plain-mode menu button
const QColor kProgramRed(155, 16, 18);
const QColor kDeepRed(92, 8, 10);
const QColor kInk(74, 40, 20);
const QColor kSepia(112, 66, 34);
const QColor kGold(214, 170, 82);
const QColor kGoldLight(250, 226, 150);
const QColor kGoldDark(142, 98, 36);
const QColor kSilver(192, 192, 192);  // the icon strip's transparent colour

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Deterministic randomness

class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }

  private:
    std::uint64_t state_;
};

double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ (std::uint32_t(x) * 0x8da6b343u) ^ (std::uint32_t(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xffffffu) / double(0xffffffu);
}

double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    const int ix = int(fx0), iy = int(fy0);
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double u = smooth(x - fx0), v = smooth(y - fy0);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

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

// ---------------------------------------------------------------------------------------------
// Parchment

// Fills the image with aged paper: mottled, with fibres and a few stains, darker and browner
// toward the edges. Inside `calm` the mottling is much weaker, so that text reads well there.
void paintParchment(QImage& img, const QRectF& calm, std::uint32_t seed) {
    const int w = img.width(), h = img.height();
    const QColor light(246, 236, 206);
    const QColor paper(234, 216, 174);
    const QColor aged(208, 178, 122);
    const QColor burnt(128, 80, 38);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double broad = fbm(x / 70.0, y / 70.0, 4, seed);
            const double mottle = fbm(x / 18.0 + 40, y / 18.0, 3, seed + 77);
            const double grain = valueNoise(x / 1.7, y / 1.7, seed + 555);
            // How far inside the calm area this pixel is (1 well inside, 0 outside).
            const double dx = std::max(calm.left() - x, x - calm.right());
            const double dy = std::max(calm.top() - y, y - calm.bottom());
            const double outside = std::max(dx, dy);
            const double inCalm = 1.0 - smoothstep(-18, 6, outside);
            const double amp = 1.0 - 0.62 * inCalm;

            double t = 0.30 + (broad - 0.5) * 1.5 * amp + (mottle - 0.5) * 0.55 * amp;
            QColor c = t < 0.5 ? mix(light, paper, t * 2) : mix(paper, aged, (t - 0.5) * 2);

            // Edges: the nearer the border, the older and browner, with a ragged front.
            const double edge =
                std::min({double(x), double(y), double(w - 1 - x), double(h - 1 - y)});
            const double ragged = edge + (broad - 0.5) * 26 + (mottle - 0.5) * 8;
            const double age = std::pow(1.0 - smoothstep(0, 44, ragged), 1.7);
            c = mix(c, aged, age * 0.8);
            c = mix(c, burnt, std::pow(1.0 - smoothstep(-2, 13, ragged), 1.4) * 0.85);

            // A soft vignette and a fine grain.
            const double rx = (x - w / 2.0) / (w / 2.0), ry = (y - h / 2.0) / (h / 2.0);
            const double vignette = 1.0 - 0.07 * (rx * rx + ry * ry);
            const double g = 1.0 + (grain - 0.5) * 0.035 * (1.0 - 0.5 * inCalm);
            line[x] = qRgb(std::clamp(int(c.red() * vignette * g), 0, 255),
                           std::clamp(int(c.green() * vignette * g), 0, 255),
                           std::clamp(int(c.blue() * vignette * g * 0.995), 0, 255));
        }
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed * 31u + 7u);

    // Foxing: small brown stains, mostly near the edges.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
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
        int alpha = int(rng.range(12, 34) * (calmHere ? 0.35 : 1.0));
        const QColor col = dark ? QColor(120, 84, 44, alpha) : QColor(255, 250, 232, alpha + 16);
        p.setPen(QPen(col, rng.range(0.45, 0.9), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fibre);
    }
}

// ---------------------------------------------------------------------------------------------
// Ornament shared by the main frame

enum class Gem { Up, Down, Focus };

QPainterPath lozenge(QPointF c, double hw, double hh) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() - hh);
    path.lineTo(c.x() + hw, c.y());
    path.lineTo(c.x(), c.y() + hh);
    path.lineTo(c.x() - hw, c.y());
    path.closeSubpath();
    return path;
}

// A cut gem seen from above: four facets lit from the upper left.
void drawGem(QPainter& p, QPointF c, double hw, double hh, const QColor (&facets)[4],
             const QColor& rim) {
    const QPointF top(c.x(), c.y() - hh), right(c.x() + hw, c.y()), bottom(c.x(), c.y() + hh),
        left(c.x() - hw, c.y());
    const QPointF table(c.x() - hw * 0.08, c.y() - hh * 0.08);
    const QPointF tri[4][3] = {
        {left, top, table}, {top, right, table}, {left, bottom, table}, {bottom, right, table}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(facets[i]);
        p.drawPolygon(tri[i], 3);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(lozenge(c, hw, hh));
}

// A gold quatrefoil, the setting of a gem.
void drawFoil(QPainter& p, QPointF c) {
    QPainterPath foil;
    foil.addEllipse(c, 7.2, 7.2);
    for (QPointF o : {QPointF(-5.8, 0), QPointF(5.8, 0), QPointF(0, -5.8), QPointF(0, 5.8)}) {
        QPainterPath lobe;
        lobe.addEllipse(c + o, 5.4, 5.4);
        foil = foil.united(lobe);
    }
    QRadialGradient foilFill(c - QPointF(4, 4), 16);
    foilFill.setColorAt(0, QColor(255, 240, 180));
    foilFill.setColorAt(0.5, kGold);
    foilFill.setColorAt(1, kGoldDark);
    p.setBrush(foilFill);
    p.setPen(QPen(QColor(96, 56, 18), 0.9));
    p.drawPath(foil);
}

// The square boss that sits in each corner of the main frame. The one in the top-right corner is
// the menu button, so its gem is drawn in the button's state.
void drawBoss(QPainter& p, QPointF c, Gem gem) {
    p.save();
    const QRectF plate(c.x() - 14, c.y() - 14, 28, 28);

    // Shadow under the plate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 36, 12, 60));
    p.drawRoundedRect(plate.translated(1.2, 1.4), 4, 4);

    QLinearGradient plateFill(plate.topLeft(), plate.bottomRight());
    plateFill.setColorAt(0, QColor(192, 44, 36));
    plateFill.setColorAt(0.55, kProgramRed);
    plateFill.setColorAt(1, kDeepRed);
    p.setBrush(plateFill);
    p.setPen(QPen(kInk, 1.1));
    p.drawRoundedRect(plate, 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kGoldLight, 210), 0.9));
    p.drawRoundedRect(plate.adjusted(2.2, 2.2, -2.2, -2.2), 2.5, 2.5);

    // Gold studs in the plate's corners.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            const QPointF s(c.x() + sx * 9.6, c.y() + sy * 9.6);
            QRadialGradient stud(s - QPointF(0.6, 0.6), 2.2);
            stud.setColorAt(0, kGoldLight);
            stud.setColorAt(1, kGoldDark);
            p.setPen(Qt::NoPen);
            p.setBrush(stud);
            p.drawEllipse(s, 1.6, 1.6);
        }

    drawFoil(p, c);

    QPointF gc = c;
    if (gem == Gem::Down) {
        // Pressed: the whole plate sinks into shadow and the gem goes dark.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 6, 4, 120));
        p.drawRoundedRect(plate.adjusted(0.6, 0.6, -0.6, -0.6), 4, 4);
        QLinearGradient inner(plate.topLeft(), plate.center());
        inner.setColorAt(0, QColor(0, 0, 0, 110));
        inner.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(inner);
        p.drawRoundedRect(plate.adjusted(0.6, 0.6, -0.6, -0.6), 4, 4);
        gc += QPointF(0.7, 0.8);
    }
    if (gem == Gem::Focus) {
        QRadialGradient glow(c, 15);
        glow.setColorAt(0, QColor(255, 255, 170, 235));
        glow.setColorAt(0.45, QColor(255, 236, 60, 150));
        glow.setColorAt(1, QColor(255, 220, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 15, 15);
    }

    static const QColor upFacets[4] = {QColor(236, 96, 80), QColor(190, 36, 32),
                                       QColor(150, 16, 18), QColor(98, 6, 10)};
    static const QColor downFacets[4] = {QColor(78, 44, 34), QColor(52, 26, 20), QColor(40, 18, 14),
                                         QColor(22, 8, 6)};
    static const QColor focusFacets[4] = {QColor(255, 255, 210), QColor(255, 236, 70),
                                          QColor(250, 214, 30), QColor(214, 160, 0)};
    const auto& facets = gem == Gem::Up ? upFacets : gem == Gem::Down ? downFacets : focusFacets;
    const QColor rim = gem == Gem::Focus  ? QColor(150, 100, 0)
                       : gem == Gem::Down ? QColor(16, 6, 4)
                                          : kDeepRed;
    drawGem(p, gc, 7.5, 8.5, facets, rim);
    // A glint on the upper-left facet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, gem == Gem::Down ? 40 : 170));
    p.drawEllipse(gc + QPointF(-2.6, -2.9), 1.1, 0.8);
    p.restore();
}

// A small horizontal cartouche set into the band, in the middle of a side.
void drawCartouche(QPainter& p, QPointF c, bool vertical) {
    const double hw = vertical ? 5.5 : 13, hh = vertical ? 13 : 5.5;
    p.setPen(QPen(kInk, 1.0));
    QLinearGradient fill(c - QPointF(hw, hh), c + QPointF(hw, hh));
    fill.setColorAt(0, QColor(200, 50, 40));
    fill.setColorAt(1, kDeepRed);
    p.setBrush(fill);
    QPainterPath body;
    body.addRoundedRect(QRectF(c.x() - hw, c.y() - hh, 2 * hw, 2 * hh), 5.5, 5.5);
    p.drawPath(body);
    static const QColor facets[4] = {kGoldLight, kGold, QColor(196, 148, 60), kGoldDark};
    drawGem(p, c, vertical ? 3.4 : 8.5, vertical ? 8.5 : 3.4, facets, QColor(96, 56, 18));
}

// A flourish in the margin: a wave with leaves ending in a curl. Drawn for the top-left corner;
// the caller mirrors the painter for the other corners.
void drawFlourish(QPainter& p) {
    QPainterPath stem;
    stem.moveTo(22.5, 33);
    stem.cubicTo(22.5, 42, 31, 43, 31, 51);
    stem.cubicTo(31, 58, 23.5, 59, 23.5, 66);
    stem.cubicTo(23.5, 72, 29, 74, 30.5, 70);
    stem.cubicTo(31.6, 67, 28.4, 65.5, 27, 67.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kSepia, 215), 1.15, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);

    auto leaf = [&](QPointF base, double angleDeg, double len) {
        p.save();
        p.translate(base);
        p.rotate(angleDeg);
        QPainterPath l;
        l.moveTo(0, 0);
        l.quadTo(len * 0.5, -len * 0.32, len, 0);
        l.quadTo(len * 0.5, len * 0.32, 0, 0);
        p.setPen(QPen(withAlpha(kDeepRed, 200), 0.6));
        p.setBrush(withAlpha(kProgramRed, 190));
        p.drawPath(l);
        p.restore();
    };
    leaf(QPointF(27.2, 42.5), -30, 7);
    leaf(QPointF(30.6, 55), 40, 6.5);
    leaf(QPointF(25.0, 60.5), 150, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kProgramRed, 200));
    p.drawEllipse(QPointF(22.5, 33), 1.5, 1.5);
}

// A small fleuron pointing inward from the middle of the left side (mirrored for the right).
void drawSideFleuron(QPainter& p, double cy) {
    p.setPen(QPen(withAlpha(kSepia, 215), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int s : {-1, 1}) {
        QPainterPath curl;
        curl.moveTo(17.5, cy + s * 6);
        curl.cubicTo(24, cy + s * 6, 24, cy + s * 15, 30, cy + s * 16);
        curl.cubicTo(34, cy + s * 16.5, 35, cy + s * 12, 32, cy + s * 11);
        p.drawPath(curl);
    }
    QPainterPath bud;
    bud.moveTo(17.5, cy - 3.5);
    bud.quadTo(30, cy - 4, 35, cy);
    bud.quadTo(30, cy + 4, 17.5, cy + 3.5);
    bud.closeSubpath();
    p.setPen(QPen(withAlpha(kDeepRed, 210), 0.7));
    p.setBrush(withAlpha(kProgramRed, 200));
    p.drawPath(bud);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kGoldLight, 220));
    p.drawEllipse(QPointF(24, cy), 1.3, 1.0);
}

// A flourish hanging from the middle of the top band (mirrored for the bottom).
void drawTopSwag(QPainter& p, double cx) {
    p.setPen(QPen(withAlpha(kSepia, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int s : {-1, 1}) {
        QPainterPath sw;
        sw.moveTo(cx + s * 13, 17.5);
        sw.cubicTo(cx + s * 22, 23.5, cx + s * 34, 22, cx + s * 42, 19);
        sw.cubicTo(cx + s * 46, 17.6, cx + s * 47, 20.6, cx + s * 44.5, 21);
        p.drawPath(sw);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kProgramRed, 190));
        p.drawEllipse(QPointF(cx + s * 27, 21.6), 1.2, 1.2);
        p.setPen(QPen(withAlpha(kSepia, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
    }
}

// ---------------------------------------------------------------------------------------------
// The main window's background

constexpr int kMainW = 369, kMainH = 302;
constexpr int kButtonX = 333, kButtonW = 36, kButtonH = 35;

QImage mainBackground(Gem corner) {
    QImage img(kMainW, kMainH, QImage::Format_RGB32);
    // The quotation's text sits in about x 42..329, y 23..274.
    const QRectF calm(44, 26, 284, 246);
    paintParchment(img, calm, 1234u);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The gilded band between two rules.
    const QRectF outer(7, 7, kMainW - 14, kMainH - 14), inner(16, 16, kMainW - 32, kMainH - 32);
    QPainterPath band;
    band.addRect(outer);
    band.addRect(inner);
    band.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 184, 98));
    p.drawPath(band);
    // Light along the middle of the band, shade along its inner edge: a rounded moulding.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 230, 160, 170), 2.2));
    p.drawRect(QRectF(10.2, 10.2, kMainW - 20.4, kMainH - 20.4));
    p.setPen(QPen(QColor(150, 100, 40, 150), 1.6));
    p.drawRect(QRectF(14.6, 14.6, kMainW - 29.2, kMainH - 29.2));

    // Beads of red along the band.
    const QColor beadFacets[4] = {QColor(226, 80, 64), QColor(176, 30, 28), QColor(150, 16, 18),
                                  QColor(96, 6, 10)};
    auto beads = [&](QPointF from, QPointF to, bool vertical) {
        const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
        const int n = int(len / 12);
        for (int i = 0; i <= n; ++i) {
            const double t = n == 0 ? 0.5 : double(i) / n;
            const QPointF c = from + (to - from) * t;
            drawGem(p, c, vertical ? 2.6 : 3.6, vertical ? 3.6 : 2.6, beadFacets, kDeepRed);
        }
    };
    const double mid = 11.5;
    const double cx = kMainW / 2.0, cy = kMainH / 2.0;
    beads(QPointF(42, mid), QPointF(cx - 22, mid), false);
    beads(QPointF(cx + 22, mid), QPointF(kMainW - 42, mid), false);
    beads(QPointF(42, kMainH - mid), QPointF(cx - 22, kMainH - mid), false);
    beads(QPointF(cx + 22, kMainH - mid), QPointF(kMainW - 42, kMainH - mid), false);
    beads(QPointF(mid, 42), QPointF(mid, cy - 22), true);
    beads(QPointF(mid, cy + 22), QPointF(mid, kMainH - 42), true);
    beads(QPointF(kMainW - mid, 42), QPointF(kMainW - mid, cy - 22), true);
    beads(QPointF(kMainW - mid, cy + 22), QPointF(kMainW - mid, kMainH - 42), true);

    // The rules: a strong red outer rule, an ink inner rule and a faint second red line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kProgramRed, 2.0));
    p.drawRect(outer);
    p.setPen(QPen(kInk, 1.0));
    p.drawRect(inner);
    p.setPen(QPen(withAlpha(kProgramRed, 150), 0.8));
    p.drawRect(QRectF(19.5, 19.5, kMainW - 39, kMainH - 39));

    // Cartouches in the middle of each side, and their flourishes.
    drawCartouche(p, QPointF(cx, mid), false);
    drawCartouche(p, QPointF(cx, kMainH - mid), false);
    drawCartouche(p, QPointF(mid, cy), true);
    drawCartouche(p, QPointF(kMainW - mid, cy), true);
    for (bool flipX : {false, true})
        for (bool flipY : {false, true}) {
            p.save();
            if (flipX) {
                p.translate(kMainW, 0);
                p.scale(-1, 1);
            }
            if (flipY) {
                p.translate(0, kMainH);
                p.scale(1, -1);
            }
            drawFlourish(p);
            if (!flipY)
                drawSideFleuron(p, cy);
            if (!flipX)
                drawTopSwag(p, cx);
            p.restore();
        }

    // The four corner bosses; the top-right one lies under the menu button.
    const QPointF tr(kButtonX + kButtonW / 2.0, kButtonH / 2.0);
    drawBoss(p, QPointF(kMainW - tr.x(), tr.y()), Gem::Up);
    drawBoss(p, QPointF(kMainW - tr.x(), kMainH - tr.y()), Gem::Up);
    drawBoss(p, QPointF(tr.x(), kMainH - tr.y()), Gem::Up);
    drawBoss(p, tr, corner);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Dialog panels

// A frame of alternating black and white pixels around the whole image.
void dottedFrame(QImage& img, int inset) {
    const int w = img.width(), h = img.height();
    auto put = [&](int x, int y, int i) { img.setPixel(x, y, (i & 1) ? qRgb(255, 255, 255) : 0); };
    int i = 0;
    for (int x = inset; x < w - inset; ++x)
        put(x, inset, i++);
    for (int y = inset + 1; y < h - inset; ++y)
        put(w - 1 - inset, y, i++);
    for (int x = w - 2 - inset; x >= inset; --x)
        put(x, h - 1 - inset, i++);
    for (int y = h - 2 - inset; y > inset; --y)
        put(inset, y, i++);
}

// A vertical ornamental band of the given width: red, with gold rules and a chain of gold
// lozenges joined by a twining stem.
void drawVerticalBand(QPainter& p, QRectF r) {
    QLinearGradient fill(r.topLeft(), r.topRight());
    fill.setColorAt(0, kDeepRed);
    fill.setColorAt(0.45, QColor(176, 30, 28));
    fill.setColorAt(1, kDeepRed);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(r.left() + 2.5, r.top()), QPointF(r.left() + 2.5, r.bottom()));
    p.drawLine(QPointF(r.right() - 2.5, r.top()), QPointF(r.right() - 2.5, r.bottom()));
    p.setPen(QPen(withAlpha(kGoldLight, 110), 1.0));
    p.drawLine(QPointF(r.left() + 4.5, r.top()), QPointF(r.left() + 4.5, r.bottom()));
    p.drawLine(QPointF(r.right() - 4.5, r.top()), QPointF(r.right() - 4.5, r.bottom()));

    const double cx = r.center().x();
    const double step = 16;
    const int n = std::max(1, int((r.height() - 6) / step));
    const double first = r.top() + (r.height() - (n - 1) * step) / 2;
    // The twining stem behind the lozenges.
    QPainterPath stem;
    const double amp = r.width() * 0.22;
    for (int k = -1; k <= n; ++k) {
        const double y0 = first + k * step, y1 = y0 + step;
        const double s = (k % 2 == 0) ? 1 : -1;
        QPainterPath arc;
        arc.moveTo(cx, y0);
        arc.cubicTo(cx + s * amp * 1.6, y0 + step * 0.25, cx + s * amp * 1.6, y1 - step * 0.25, cx,
                    y1);
        stem.addPath(arc);
    }
    p.save();
    p.setClipRect(r.adjusted(3, 0, -3, 0));
    p.setPen(QPen(withAlpha(kGoldLight, 200), 1.0));
    p.drawPath(stem);
    p.restore();

    const QColor facets[4] = {kGoldLight, kGold, QColor(196, 148, 60), kGoldDark};
    for (int k = 0; k < n; ++k) {
        const QPointF c(cx, first + k * step);
        drawGem(p, c, r.width() * 0.2, 5.2, facets, QColor(70, 30, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 10, 12));
        p.drawEllipse(c, 1.2, 1.2);
        // Small dots between the lozenges, on either side of the stem.
        p.setBrush(withAlpha(kGoldLight, 220));
        p.drawEllipse(QPointF(cx - amp * 1.15, c.y() + step / 2), 0.9, 0.9);
        p.drawEllipse(QPointF(cx + amp * 1.15, c.y() + step / 2), 0.9, 0.9);
    }
}

QImage aboutBackground() {
    QImage img(325, 87, QImage::Format_RGB32);
    img.fill(kPanel);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawVerticalBand(p, QRectF(0, 0, 30, 87));
        // A soft shadow where the band meets the panel, then a fine ink line.
        QLinearGradient shade(QPointF(30, 0), QPointF(34, 0));
        shade.setColorAt(0, QColor(150, 100, 20, 70));
        shade.setColorAt(1, QColor(150, 100, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRect(QRectF(30, 0, 4, 87));
        p.setPen(QPen(kInk, 1.0));
        p.drawLine(QPointF(30.5, 0), QPointF(30.5, 87));
    }
    dottedFrame(img, 0);
    return img;
}

// A small gold corner piece with a red gem, for the Options panel.
void drawSmallCorner(QPainter& p, QPointF c) {
    const QRectF sq(c.x() - 4.5, c.y() - 4.5, 9, 9);
    QLinearGradient g(sq.topLeft(), sq.bottomRight());
    g.setColorAt(0, kGoldLight);
    g.setColorAt(1, kGoldDark);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(g);
    p.drawRect(sq);
    static const QColor facets[4] = {QColor(236, 96, 80), QColor(190, 36, 32), QColor(150, 16, 18),
                                     QColor(98, 6, 10)};
    drawGem(p, c, 2.6, 2.6, facets, kDeepRed);
}

QImage optionsBackground() {
    const int w = 262, h = 244;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kPanel);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A narrow red band with gold beads inside the dotted edge.
        QPainterPath band;
        band.addRect(QRectF(1, 1, w - 2, h - 2));
        band.addRect(QRectF(5, 5, w - 10, h - 10));
        band.setFillRule(Qt::OddEvenFill);
        p.setPen(Qt::NoPen);
        p.setBrush(kProgramRed);
        p.drawPath(band);
        p.setBrush(kGoldLight);
        for (double x = 12; x < w - 10; x += 6) {
            p.drawEllipse(QPointF(x, 3), 0.85, 0.85);
            p.drawEllipse(QPointF(x, h - 3), 0.85, 0.85);
        }
        for (double y = 12; y < h - 10; y += 6) {
            p.drawEllipse(QPointF(3, y), 0.85, 0.85);
            p.drawEllipse(QPointF(w - 3, y), 0.85, 0.85);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 1.0));
        p.drawRect(QRectF(5.5, 5.5, w - 11, h - 11));
        p.setPen(QPen(withAlpha(kGoldDark, 150), 1.0));
        p.drawRect(QRectF(7.5, 7.5, w - 15, h - 15));
        // A medallion in the free column at the right, with tendrils above and below.
        const QPointF m(235, 178);
        p.setPen(QPen(withAlpha(kSepia, 220), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int s : {-1, 1}) {
            QPainterPath t;
            t.moveTo(m.x(), m.y() + s * 12);
            t.cubicTo(m.x() - 8, m.y() + s * 22, m.x() + 8, m.y() + s * 28, m.x(), m.y() + s * 38);
            t.cubicTo(m.x() - 4, m.y() + s * 43, m.x() + 3, m.y() + s * 46, m.x() + 4,
                      m.y() + s * 41);
            p.drawPath(t);
            for (int side : {-1, 1}) {
                QPainterPath leaf;
                const QPointF b(m.x() + side * 1.5, m.y() + s * (side < 0 ? 20 : 30));
                leaf.moveTo(b);
                leaf.quadTo(b + QPointF(side * 4, s * -3.5), b + QPointF(side * 8, s * 0.5));
                leaf.quadTo(b + QPointF(side * 4, s * 3), b);
                p.save();
                p.setPen(QPen(withAlpha(kDeepRed, 200), 0.6));
                p.setBrush(withAlpha(kProgramRed, 200));
                p.drawPath(leaf);
                p.restore();
            }
        }
        drawFoil(p, m);
        static const QColor gemFacets[4] = {QColor(236, 96, 80), QColor(190, 36, 32),
                                            QColor(150, 16, 18), QColor(98, 6, 10)};
        drawGem(p, m, 7.5, 8.5, gemFacets, kDeepRed);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(m + QPointF(-2.6, -2.9), 1.1, 0.8);

        drawSmallCorner(p, QPointF(4.5, 4.5));
        drawSmallCorner(p, QPointF(4.5, h - 4.5));
        drawSmallCorner(p, QPointF(w - 4.5, h - 4.5));
        drawSmallCorner(p, QPointF(w - 4.5, 4.5));
    }
    dottedFrame(img, 0);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Small buttons

QImage okButton() {
    QImage img(17, 17, QImage::Format_RGB32);
    img.fill(kPanel);
    QPainter p(&img);
    // The frame: a dark outline with a raised bevel inside.
    p.setPen(kInk);
    p.drawRect(0, 0, 16, 16);
    p.setPen(QColor(255, 250, 214));
    p.drawLine(1, 1, 14, 1);
    p.drawLine(1, 1, 1, 14);
    p.setPen(QColor(196, 150, 56));
    p.drawLine(15, 1, 15, 15);
    p.drawLine(1, 15, 15, 15);
    // The cross.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kProgramRed, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.2, 5.2), QPointF(11.8, 11.8));
    p.drawLine(QPointF(11.8, 5.2), QPointF(5.2, 11.8));
    return img;
}

QImage plainMenuButton() {
    QImage img(kButtonW, kButtonH, QImage::Format_RGB32);
    img.fill(kCream);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kButtonW / 2.0, kButtonH / 2.0);
    // A small red lozenge with a leaf on either side.
    QPainterPath l = lozenge(c, 5.5, 7.5);
    p.setPen(QPen(kDeepRed, 1.0));
    p.setBrush(kProgramRed);
    p.drawPath(l);
    p.setPen(Qt::NoPen);
    p.setBrush(kCream);
    p.drawEllipse(c, 1.6, 1.6);
    for (int s : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(c.x() + s * 7, c.y());
        leaf.quadTo(c.x() + s * 10, c.y() - 3, c.x() + s * 13, c.y());
        leaf.quadTo(c.x() + s * 10, c.y() + 3, c.x() + s * 7, c.y());
        p.setBrush(kProgramRed);
        p.drawPath(leaf);
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// The drawn menu's icon strip: eight 16 x 15 cells in sixteen colours, silver where transparent.

QRgb paletteColour(char ch) {
    switch (ch) {
        case 'k':
            return qRgb(0, 0, 0);
        case 'r':
            return qRgb(128, 0, 0);
        case 'g':
            return qRgb(0, 128, 0);
        case 'o':
            return qRgb(128, 128, 0);
        case 'n':
            return qRgb(0, 0, 128);
        case 'p':
            return qRgb(128, 0, 128);
        case 't':
            return qRgb(0, 128, 128);
        case 'G':
            return qRgb(128, 128, 128);
        case 'R':
            return qRgb(255, 0, 0);
        case 'L':
            return qRgb(0, 255, 0);
        case 'Y':
            return qRgb(255, 255, 0);
        case 'B':
            return qRgb(0, 0, 255);
        case 'M':
            return qRgb(255, 0, 255);
        case 'c':
            return qRgb(0, 255, 255);
        case 'w':
            return qRgb(255, 255, 255);
        default:
            return kSilver.rgb();
    }
}

using Cell = std::array<const char*, 15>;

// Each row is 16 characters; '.' is transparent, the other letters name the sixteen colours.
const Cell kCells[8] = {
    // 0: a circular arrow.
    Cell{"................",  //
         ".....tttttt.....",  //
         "...ttcccccctt...",  //
         "..tcct....tttt..",  //
         "..cct....ttttttt",  //
         ".tct......ttttt.",  //
         ".tct.......ttt..",  //
         ".tct........t...",  //
         ".tct............",  //
         ".ttt.........tt.",  //
         "..ttt.......ttt.",  //
         "..tttt....tttt..",  //
         "...tttttttttt...",  //
         ".....tttttt.....",  //
         "................"},
    // 1: a square with an arrow pointing to a mark in its lower right corner.
    Cell{"................",  //
         ".kkkkkkkkkkkkkk.",  //
         ".kcccccccccccck.",  //
         ".kcnntttttttttk.",  //
         ".kctnnttttttttk.",  //
         ".kcttnntttttttk.",  //
         ".kctttnnttntttk.",  //
         ".kcttttnnnntttk.",  //
         ".kctttttnnntttk.",  //
         ".kcttttnnnntttk.",  //
         ".kctttnnnnntttk.",  //
         ".kcttttttttrrtk.",  //
         ".kcttttttttrrtk.",  //
         ".kkkkkkkkkkkkkk.",  //
         "................"},
    // 2: a page of text with a pencil.
    Cell{".kkkkkkkk.......",  //
         ".kwwwwwwkk......",  //
         ".kwwwwwwkwk..kk.",  //
         ".kwGGGGwkkkkkRRk",  //
         ".kwwwwwwwwwkRRk.",  //
         ".kwGGGGGGwkYRk..",  //
         ".kwwwwwwwkYYk...",  //
         ".kwGGGGGkYYk....",  //
         ".kwwwwwkYYkk....",  //
         ".kwGGGkYYkwk....",  //
         ".kwwwkwYkwwk....",  //
         ".kwGGkwwkGwk....",  //
         ".kwwwkkkwwwk....",  //
         ".kwwwwwwwwwk....",  //
         ".kkkkkkkkkkk...."},
    // 3: a dark blue panel dotted with white under a band of white checks, framed in red.
    Cell{"................",  //
         "rrrrrrrrrrrrrrrr",  //
         "rwnwnwnwnwnwnwnr",  //
         "rnwnwnwnwnwnwnwr",  //
         "rwnwnwnwnwnwnwnr",  //
         "rnnnnnnnnnnnnnnr",  //
         "rnnwnnnnnnwnnnnr",  //
         "rnnnnnnwnnnnnwnr",  //
         "rnwnnnnnnnnnnnnr",  //
         "rnnnnnwnnnnwnnnr",  //
         "rnnnnnnnnnnnnnnr",  //
         "rnnnwnnnnwnnnwnr",  //
         "rnnnnnnnnnnnnnnr",  //
         "rrrrrrrrrrrrrrrr",  //
         "................"},
    // 4: two overlapping pages.
    Cell{"kkkkkkkk........",  //
         "kwwwwwwk........",  //
         "kwGGGGwk........",  //
         "kwwwwwwk........",  //
         "kwGGGkkkkkkkk...",  //
         "kwwwwkwwwwwwkk..",  //
         "kwGGGkwnnnnwkwk.",  //
         "kwwwwkwwwwwwkkkk",  //
         "kwGGGkwnnnnnnnwk",  //
         "kwwwwkwwwwwwwwwk",  //
         "kkkkkkwnnnnnnnwk",  //
         ".....kwwwwwwwwwk",  //
         ".....kwnnnnnnnwk",  //
         ".....kwwwwwwwwwk",  //
         ".....kkkkkkkkkkk"},
    // 5: a numbered list of three dotted lines.
    Cell{"................",  //
         "..n.............",  //
         ".nn.............",  //
         "..n.............",  //
         ".nnnr.k.k.k.k.k.",  //
         "................",  //
         ".nn.............",  //
         "...n............",  //
         "..n.............",  //
         ".nnnr.k.k.k.k.k.",  //
         "................",  //
         ".nn.............",  //
         "..nn............",  //
         "...n............",  //
         ".nn.r.k.k.k.k.k."},
    // 6: a question mark.
    Cell{"................",  //
         ".....rrrrr......",  //
         "....rRRRRrr.....",  //
         "...rRrrrrRrr....",  //
         "...rrr...rRrr...",  //
         "..........rRr...",  //
         ".........rRrr...",  //
         "........rRrr....",  //
         ".......rRrr.....",  //
         ".......rRr......",  //
         ".......rrr......",  //
         "................",  //
         ".......rRr......",  //
         ".......rrr......",  //
         "................"},
    // 7: a rosette on a square.
    Cell{".oooooooooooooo.",  //
         ".oYYYYrrrrYYYYo.",  //
         ".oYYrrRRRRrrYYo.",  //
         ".oYrRRrRRrRRrYo.",  //
         ".oYrRRRrrRRRrYo.",  //
         ".orRrRRRRRRrRro.",  //
         ".orRRrRYYRrRRro.",  //
         ".orRRrRYYRrRRro.",  //
         ".orRrRRRRRRrRro.",  //
         ".oYrRRRrrRRRrYo.",  //
         ".oYrRRrRRrRRrYo.",  //
         ".oYYrrRRRRrrYYo.",  //
         ".oYYYYrrrrYYYYo.",  //
         ".oooooooooooooo.",  //
         "................"},
};

QImage menuIcons() {
    QImage img(128, 15, QImage::Format_RGB32);
    img.fill(kSilver);
    for (int cell = 0; cell < 8; ++cell)
        for (int y = 0; y < 15; ++y) {
            const char* row = kCells[cell][y];
            if (std::strlen(row) != 16)
                qFatal("icon cell %d, row %d is not 16 pixels wide", cell, y);
            for (int x = 0; x < 16; ++x)
                img.setPixel(cell * 16 + x, y, paletteColour(row[x]));
        }
    return img;
}

// ---------------------------------------------------------------------------------------------
// The program icon: a scroll of parchment with a red quotation mark.

// One "6"-shaped quotation comma, its ball centred at c with radius r.
QPainterPath quoteComma(QPointF c, double r) {
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    QPainterPath tail;
    auto at = [&](double x, double y) { return QPointF(c.x() + x * r, c.y() + y * r); };
    tail.moveTo(at(-1.0, 0.1));
    tail.cubicTo(at(-1.1, -1.4), at(-0.4, -2.3), at(0.9, -2.7));
    tail.lineTo(at(1.0, -2.25));
    tail.cubicTo(at(0.2, -1.9), at(-0.15, -1.4), at(0.1, -0.95));
    tail.closeSubpath();
    return ball.united(tail);
}

// At 16 pixels the icon is drawn pixel by pixel so that it stays crisp.
QImage smallProgramIcon() {
    static const char* const rows[16] = {
        "................",  //
        ".kkkkkkkkkkkkkk.",  //
        "kaaaaaaaaaaaaaak",  //
        "kddddddddddddddk",  //
        ".kkkkkkkkkkkkkk.",  //
        "..kppppppppppqk.",  //
        "..kpprRpprRppqk.",  //
        "..kprRpprRpppqk.",  //
        "..kpRRRpRRRppqk.",  //
        "..kpRRrpRRrppqk.",  //
        "..kppppppppppqk.",  //
        ".kkkkkkkkkkkkkk.",  //
        "kaaaaaaaaaaaaaak",  //
        "kddddddddddddddk",  //
        ".kkkkkkkkkkkkkk.",  //
        "................",
    };
    QImage img(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        if (std::strlen(rows[y]) != 16)
            qFatal("small icon row %d is not 16 pixels wide", y);
        for (int x = 0; x < 16; ++x) {
            QRgb c = qRgba(0, 0, 0, 0);
            switch (rows[y][x]) {
                case 'k':
                    c = kInk.rgb();
                    break;
                case 'a':
                    c = qRgb(250, 232, 190);
                    break;
                case 'd':
                    c = qRgb(176, 126, 62);
                    break;
                case 'p':
                    c = qRgb(248, 236, 204);
                    break;
                case 'q':
                    c = qRgb(222, 194, 140);
                    break;
                case 'R':
                    c = kProgramRed.rgb();
                    break;
                case 'r':
                    c = qRgb(204, 96, 84);
                    break;
                default:
                    break;
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

QImage programIcon(int size) {
    if (size <= 16)
        return smallProgramIcon();
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 256.0;
    const bool small = size <= 32;
    p.scale(s, s);
    // Outlines keep at least about one device pixel.
    const double line = std::max(7.0, 1.1 / s);

    const double left = 58, right = 198;
    const double rollL = 34, rollR = 222;
    const double top = 46, bottom = 210;
    const double rollH = 34;

    // Shadow.
    if (!small) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 20, 5, 60));
        p.drawRoundedRect(
            QRectF(rollL + 8, top - rollH / 2 + 10, rollR - rollL, bottom - top + rollH), 18, 18);
    }

    // The sheet.
    QLinearGradient sheet(QPointF(left, 0), QPointF(right, 0));
    sheet.setColorAt(0, QColor(232, 206, 150));
    sheet.setColorAt(0.35, QColor(250, 238, 204));
    sheet.setColorAt(1, QColor(222, 190, 128));
    p.setBrush(sheet);
    p.setPen(QPen(kInk, line));
    p.drawRect(QRectF(left, top, right - left, bottom - top));

    // Lines of writing on the larger sizes.
    if (!small) {
        p.setPen(QPen(QColor(120, 80, 44, 170), 6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const double y = 150 + i * 18;
            p.drawLine(QPointF(left + 22, y), QPointF(right - (i == 2 ? 60 : 22), y));
        }
    }

    // The two rolls.
    auto roll = [&](double cy) {
        const QRectF r(rollL, cy - rollH / 2, rollR - rollL, rollH);
        QLinearGradient g(QPointF(0, r.top()), QPointF(0, r.bottom()));
        g.setColorAt(0, QColor(206, 164, 96));
        g.setColorAt(0.35, QColor(252, 236, 196));
        g.setColorAt(1, QColor(156, 106, 50));
        p.setBrush(g);
        p.setPen(QPen(kInk, line));
        p.drawRoundedRect(r, rollH / 2, rollH / 2);
        {
            // The rolled ends.
            p.setBrush(QColor(176, 126, 62));
            p.drawEllipse(QPointF(rollR - rollH * 0.5, cy), rollH * 0.28, rollH * 0.42);
            p.drawEllipse(QPointF(rollL + rollH * 0.5, cy), rollH * 0.28, rollH * 0.42);
        }
    };
    roll(top);
    roll(bottom);

    // The quotation mark.
    const double r = small ? 20 : 17;
    const double qy = small ? 140 : 112;
    const double gap = small ? 27 : 24;
    QPainterPath quote = quoteComma(QPointF(128 - gap, qy), r);
    quote = quote.united(quoteComma(QPointF(128 + gap, qy), r));
    p.setPen(QPen(kDeepRed, small ? 0 : 3));
    if (small)
        p.setPen(Qt::NoPen);
    QLinearGradient red(QPointF(0, qy - 3 * r), QPointF(0, qy + r));
    red.setColorAt(0, QColor(196, 40, 36));
    red.setColorAt(1, kProgramRed);
    p.setBrush(small ? QBrush(kProgramRed) : QBrush(red));
    p.drawPath(quote);

    // A quill across the larger sizes.
    if (!small) {
        p.save();
        p.translate(180, 158);
        p.rotate(42);
        p.scale(0.68, 0.68);
        QPainterPath vane;
        vane.moveTo(0, 78);
        vane.cubicTo(-26, 30, -30, -50, 4, -112);
        vane.cubicTo(26, -60, 22, 20, 6, 60);
        vane.closeSubpath();
        QLinearGradient feather(QPointF(-26, 0), QPointF(24, 0));
        feather.setColorAt(0, QColor(255, 252, 244));
        feather.setColorAt(0.6, QColor(236, 226, 206));
        feather.setColorAt(1, QColor(190, 172, 146));
        p.setPen(QPen(kInk, 5));
        p.setBrush(feather);
        p.drawPath(vane);
        // Barbs and the shaft.
        p.setPen(QPen(QColor(150, 130, 104), 2.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            const double y = -88 + i * 20;
            p.drawLine(QPointF(2, y + 8), QPointF(-14, y - 6));
            p.drawLine(QPointF(4, y + 8), QPointF(14, y - 2));
        }
        p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, -100), QPointF(0, 100));
        p.setPen(QPen(QColor(40, 20, 10), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 90), QPointF(-1, 112));
        p.restore();
    }
    return img;
}

// ---------------------------------------------------------------------------------------------

bool save(const QImage& img, const QString& dir, const QString& name) {
    const QString path = dir + "/" + name + ".png";
    if (!img.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("res");
    QDir().mkpath(dir);

    bool ok = true;
    const QRect corner(kButtonX, 0, kButtonW, kButtonH);
    ok &= save(mainBackground(Gem::Up), dir, "IDB_MAIN_BACKGROUND");
    // The menu button's faces are the background's own corner, with the gem in each state.
    ok &= save(mainBackground(Gem::Up).copy(corner), dir, "ABOUTU");
    ok &= save(mainBackground(Gem::Down).copy(corner), dir, "ABOUTD");
    ok &= save(mainBackground(Gem::Focus).copy(corner), dir, "ABOUTF");
    ok &= save(plainMenuButton(), dir, "ABOUT95U");
    ok &= save(okButton(), dir, "OKU");
    ok &= save(okButton(), dir, "OPTOKU");
    ok &= save(aboutBackground(), dir, "IDB_ABOUT_BACKGROUND");
    ok &= save(optionsBackground(), dir, "IDB_OPTIONS_BACKGROUND");
    ok &= save(menuIcons(), dir, "IDB_MENU_ICONS");
    for (int size : {16, 32, 48, 64, 128, 256})
        ok &= save(programIcon(size), dir, QStringLiteral("parlio-%1").arg(size));
    return ok ? 0 : 1;
}
