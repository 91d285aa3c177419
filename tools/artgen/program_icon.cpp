/*
 * Draws the program's icon, a parchment scroll with a red quotation mark and a quill, as raster
 * images at any size and as an SVG file. At 16 pixels and below a hand-set pixel grid is returned.
 * Larger sizes go through paintProgramIcon, which scales a 256-unit design to the image and drops
 * its fine detail at 32 pixels and below. The SVG is drawn by the same routine at 256, then its
 * stated width and height are rewritten from millimetres to pixels.
 */
#include "program_icon.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <cstring>

#include "common.h"

namespace artgen {

namespace {

// One "6"-shaped quotation comma, its ball centred at c with radius r.
QPainterPath quoteComma(QPointF c, double r) {
    // The comma is the union of a ball and a closed tail curling up and to its right. Every point
    // is a multiple of r from c, so the whole shape scales with r.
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
        // A row of any other length stops generation instead of producing a skewed icon.
        if (std::strlen(rows[y]) != 16)
            qFatal("small icon row %d is not 16 pixels wide", y);
        for (int x = 0; x < 16; ++x) {
            // Any letter not listed, such as '.', leaves the pixel fully transparent.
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

// The icon drawn at `size` pixels with a painter on a transparent ground; its design is 256
// units square.
void paintProgramIcon(QPainter& p, int size) {
    const double s = size / 256.0;
    // At 32 pixels and below, the shadow, the writing and the quill are skipped, and the quotation
    // mark is drawn larger, lower and flat.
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
    // The sheet is drawn before the rolls, which then cover its top and bottom edges.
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
        // Each roll is wider than the sheet and centred on one of its edges, with ends rounded at
        // radius rollH/2.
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
    // At small sizes the mark is filled flat without an outline. Larger sizes get a 3-unit dark
    // red outline and a gradient running from the tails' tops (3r above the centres) to the balls'
    // bottoms.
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
        // The quill is drawn in its own frame: moved toward the lower right of the sheet, turned
        // 42 degrees and shrunk to 0.68. The save and restore limit this transform to the quill.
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
}

}  // namespace

QImage programIcon(int size) {
    // Every size of 16 or less gets the fixed 16 x 16 image, so the result can be larger than the
    // size asked for.
    if (size <= 16)
        return smallProgramIcon();
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintProgramIcon(p, size);
    return img;
}

bool writeProgramIconSvg(const QString& path) {
    // The scalable icon is the large design, the one of 256 pixels and more.
    constexpr int kDesign = 256;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kDesign, kDesign));
    svg.setViewBox(QRect(0, 0, kDesign, kDesign));
    svg.setTitle(QStringLiteral("Parlio"));
    svg.setDescription(
        QStringLiteral("A scroll of parchment with a red quotation mark and a quill"));
    // The painter is ended before the file is read back, because ending it is what finishes the
    // generator's output.
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    paintProgramIcon(p, kDesign);
    if (!p.end())
        return false;
    // The generator states the size in millimetres at its own resolution; an icon states pixels.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();
    // mm must match the generator's text exactly. At a resolution of 72, 256 × 25.4 / 72 is
    // 90.3111 to six digits, so width="90.3111mm" becomes width="256". If nothing matches, replace
    // changes nothing and the file is written back unchanged.
    const QByteArray mm = QByteArray::number(kDesign * 25.4 / svg.resolution(), 'g', 6) + "mm\"";
    const QByteArray px = QByteArray::number(kDesign) + "\"";
    text.replace("width=\"" + mm, "width=\"" + px);
    text.replace("height=\"" + mm, "height=\"" + px);
    // Success requires the file to reopen truncated and take every byte; a short write returns
    // false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

}  // namespace artgen
