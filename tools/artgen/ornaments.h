#pragma once

// The ornaments of the skin's frames: gems and their settings, the corner bosses (one of which is
// the menu button), cartouches, flourishes, the About box's band and the Options panel's corners,
// and the dotted edge of the dialogs. Each draws with a painter that takes 1x coordinates.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace artgen {

// The state the menu button's gem is drawn in.
enum class Gem { Up, Down, Focus };

QPainterPath lozenge(QPointF c, double hw, double hh);

// A cut gem seen from above: four facets lit from the upper left.
void drawGem(QPainter& p, QPointF c, double hw, double hh, const QColor (&facets)[4],
             const QColor& rim);

// A gold quatrefoil, the setting of a gem.
void drawFoil(QPainter& p, QPointF c);

// The square boss that sits in each corner of the main frame. The one in the top-right corner is
// the menu button, so its gem is drawn in the button's state.
void drawBoss(QPainter& p, QPointF c, Gem gem);

// A small cartouche set into the band, in the middle of a side.
void drawCartouche(QPainter& p, QPointF c, bool vertical);

// A flourish in the margin, drawn for the top-left corner; the caller mirrors the painter for the
// other corners.
void drawFlourish(QPainter& p);

// A small fleuron pointing inward from the middle of the left side (mirrored for the right).
void drawSideFleuron(QPainter& p, double cy);

// A flourish hanging from the middle of the top band (mirrored for the bottom).
void drawTopSwag(QPainter& p, double cx);

// A vertical ornamental band: red, with gold rules and a chain of gold lozenges joined by a
// twining stem.
void drawVerticalBand(QPainter& p, QRectF r);

// A small gold corner piece with a red gem, for the Options panel.
void drawSmallCorner(QPainter& p, QPointF c);

// A frame of alternating black and white pixels around the whole image; at scale 2 each of its
// pixels is a 2 x 2 block, so that the frame looks the same.
void dottedFrame(QImage& img, int inset, int scale);

}  // namespace artgen
