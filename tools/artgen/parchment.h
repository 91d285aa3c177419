#pragma once

#include <QImage>
#include <QRectF>
#include <cstdint>

namespace artgen {

// Fills the image with aged paper: mottled, with fibres and a few stains, darker and browner
// toward the edges. Inside `calm` the mottling is much weaker, so that text reads well there. The
// image is `scale` times the paper's size in pixels; `calm` is in 1x pixels.
void paintParchment(QImage& img, const QRectF& calm, std::uint32_t seed, int scale);

}  // namespace artgen
