/*
 * Paints the three window backgrounds at 1x or 2x. Each function makes a canvas of scale times the
 * 1x size with newImage and sets its painter to 1x coordinates with scalePainter, so every
 * coordinate below is a 1x pixel and scale 2 only doubles the resolution. mainBackground lays the
 * parchment down first, then paints the gilded band, beads, rules, cartouches, flourishes and
 * corner bosses over it in that order. The two dialog panels start from the panel colour and close
 * their painter before dottedFrame works on the finished image.
 */
#include "backgrounds.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "common.h"
#include "ornaments.h"
#include "parchment.h"

namespace artgen {

QImage mainBackground(Gem corner, int scale) {
    QImage img = newImage(kMainW, kMainH, QImage::Format_RGB32, scale);
    // The quotation's text sits in about x 42..329, y 23..274.
    const QRectF calm(44, 26, 284, 246);
    // The fixed seed 1234 makes the parchment the same on every run; the rectangle passed spans x
    // 44..328 and y 26..272, inside the text's area.
    paintParchment(img, calm, 1234u, scale);

    QPainter p(&img);
    scalePainter(p, scale);
    p.setRenderHint(QPainter::Antialiasing);

    // The gilded band between two rules.
    const QRectF outer(7, 7, kMainW - 14, kMainH - 14), inner(16, 16, kMainW - 32, kMainH - 32);
    // With the odd-even rule the inner rectangle is a hole, so only the 9-pixel band between 7 and
    // 16 on each side is filled: outer spans x 7..362, inner x 16..353.
    QPainterPath band;
    band.addRect(outer);
    band.addRect(inner);
    band.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 184, 98));
    p.drawPath(band);
    // Light along the middle of the band, shade along its inner edge: a rounded moulding.
    p.setBrush(Qt::NoBrush);
    // The 2.2-wide light line at 10.2 covers about 9.1..11.3, the middle of the band; the 1.6-wide
    // shade at 14.6 covers 13.8..15.4, just inside the inner edge at 16.
    p.setPen(QPen(QColor(250, 230, 160, 170), 2.2));
    p.drawRect(QRectF(10.2, 10.2, kMainW - 20.4, kMainH - 20.4));
    p.setPen(QPen(QColor(150, 100, 40, 150), 1.6));
    p.drawRect(QRectF(14.6, 14.6, kMainW - 29.2, kMainH - 29.2));

    // Beads of red along the band.
    const QColor beadFacets[4] = {QColor(226, 80, 64), QColor(176, 30, 28), QColor(150, 16, 18),
                                  QColor(96, 6, 10)};
    // Places n + 1 gems evenly from end to end, n being how many 12-pixel steps fit; a run shorter
    // than 12 gets one gem at its middle. The top-left run, x 42 to 162.5, is 120.5 long, so n is
    // 10 and 11 gems lie 12.05 apart.
    auto beads = [&](QPointF from, QPointF to, bool vertical) {
        const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
        const int n = int(len / 12);
        for (int i = 0; i <= n; ++i) {
            const double t = n == 0 ? 0.5 : double(i) / n;
            const QPointF c = from + (to - from) * t;
            drawGem(p, c, vertical ? 2.6 : 3.6, vertical ? 3.6 : 2.6, beadFacets, kDeepRed);
        }
    };
    // 11.5 is the middle of the band between 7 and 16.
    const double mid = 11.5;
    const double cx = kMainW / 2.0, cy = kMainH / 2.0;
    // Each side's runs stop 42 from the corners and 22 either side of its centre, leaving room for
    // the bosses and the cartouche drawn there.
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
    // Four passes mirror one corner's drawing into every corner: translating by the width and
    // scaling x by -1 maps x to kMainW - x, and likewise for y. The side fleuron is drawn only in
    // the two passes without a y flip, the top swag only in the two without an x flip.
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

QImage aboutBackground(int scale) {
    QImage img = newImage(325, 87, QImage::Format_RGB32, scale);
    img.fill(kPanel);
    {
        QPainter p(&img);
        scalePainter(p, scale);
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
        // At 30.5 the 1-pixel line fills exactly column 30 at 1x.
        p.drawLine(QPointF(30.5, 0), QPointF(30.5, 87));
    }
    dottedFrame(img, 0, scale);
    return img;
}

QImage optionsBackground(int scale) {
    const int w = 262, h = 244;
    QImage img = newImage(w, h, QImage::Format_RGB32, scale);
    img.fill(kPanel);
    {
        QPainter p(&img);
        scalePainter(p, scale);
        p.setRenderHint(QPainter::Antialiasing);
        // A narrow red band with gold beads inside the dotted edge.
        QPainterPath band;
        // A 4-pixel red band from 1 to 5 on each side, the inner rectangle being a hole.
        band.addRect(QRectF(1, 1, w - 2, h - 2));
        band.addRect(QRectF(5, 5, w - 10, h - 10));
        band.setFillRule(Qt::OddEvenFill);
        p.setPen(Qt::NoPen);
        p.setBrush(kProgramRed);
        p.drawPath(band);
        p.setBrush(kGoldLight);
        // Beads every 6 pixels on the band's middle line at 3; along the top and bottom x runs 12,
        // 18 ... 246, so 40 beads per edge.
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
                // save and restore keep the sepia tendril pen for the next tendril.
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
    dottedFrame(img, 0, scale);
    return img;
}

}  // namespace artgen
