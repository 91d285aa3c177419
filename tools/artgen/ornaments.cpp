#include "ornaments.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

#include "common.h"

namespace artgen {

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

// A frame of alternating black and white pixels around the whole image.
void dottedFrame(QImage& img, int inset, int scale) {
    const int w = img.width() / scale, h = img.height() / scale;
    auto put = [&](int x, int y, int i) {
        const QRgb c = (i & 1) ? qRgb(255, 255, 255) : 0;
        for (int v = 0; v < scale; ++v)
            for (int u = 0; u < scale; ++u)
                img.setPixel(x * scale + u, y * scale + v, c);
    };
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

}  // namespace artgen
