#pragma once

// The backgrounds of the three windows: the main window's framed parchment, the About box's
// panel with its band, and the Options panel.

#include <QImage>

#include "ornaments.h"

namespace artgen {

inline constexpr int kMainW = 369, kMainH = 302;
// The menu button covers the top-right corner of the main window's frame.
inline constexpr int kButtonX = 333, kButtonW = 36, kButtonH = 35;

// The main window's background with the top-right boss's gem in the given state.
QImage mainBackground(Gem corner, int scale);
QImage aboutBackground(int scale);
QImage optionsBackground(int scale);

}  // namespace artgen
