#include "buttons.h"

#include <QPainterPath>

#include "backgrounds.h"
#include "common.h"

namespace artgen {

namespace {

// The frame of an OK button: a dark outline with a raised bevel inside, on the panel colour.
void okFrame(QPainter& p) {
    const QColor bevelLight(255, 250, 214), bevelDark(196, 150, 56);
    p.fillRect(QRectF(0, 0, 17, 1), kInk);
    p.fillRect(QRectF(0, 16, 17, 1), kInk);
    p.fillRect(QRectF(0, 0, 1, 17), kInk);
    p.fillRect(QRectF(16, 0, 1, 17), kInk);
    p.fillRect(QRectF(1, 1, 14, 1), bevelLight);
    p.fillRect(QRectF(1, 1, 1, 14), bevelLight);
    p.fillRect(QRectF(15, 1, 1, 15), bevelDark);
    p.fillRect(QRectF(1, 15, 15, 1), bevelDark);
}

}  // namespace

QImage okButton(OkMark mark, int scale) {
    QImage img = newImage(17, 17, QImage::Format_RGB32, scale);
    img.fill(kPanel);
    QPainter p(&img);
    scalePainter(p, scale);
    okFrame(p);
    p.setRenderHint(QPainter::Antialiasing);
    if (mark == OkMark::Cross) {
        p.setPen(QPen(kProgramRed, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.2, 5.2), QPointF(11.8, 11.8));
        p.drawLine(QPointF(11.8, 5.2), QPointF(5.2, 11.8));
    } else {
        // A tick, the mark that reads as "accept", in a dark green that stands apart from the
        // frame's red.
        QPainterPath tick;
        tick.moveTo(4.6, 8.6);
        tick.lineTo(7.3, 11.4);
        tick.lineTo(12.3, 5.0);
        p.setPen(QPen(QColor(20, 104, 36), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    }
    return img;
}

QImage menuButtonFace(Gem gem, int scale) {
    return mainBackground(gem, scale).copy(kButtonX * scale, 0, kButtonW * scale, kButtonH * scale);
}

QImage plainMenuButton(int scale) {
    QImage img = newImage(kButtonW, kButtonH, QImage::Format_RGB32, scale);
    img.fill(kCream);
    QPainter p(&img);
    scalePainter(p, scale);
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

}  // namespace artgen
