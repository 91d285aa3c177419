#pragma once

#include <QImage>

namespace artgen {

// The drawn menu's icon strip: eight 16 x 15 cells in sixteen colours, silver where transparent.
// At scale 2 each cell is 32 x 30 in the same sixteen colours, silver still exact.
QImage menuIcons(int scale);

}  // namespace artgen
