#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// The program icon, a scroll of parchment with a red quotation mark, at `size` pixels square. The
// 16-pixel icon is drawn pixel by pixel so that it stays crisp; from 48 pixels on a quill lies
// across the scroll.
QImage programIcon(int size);

// The same icon as an SVG file of the large design. False when the file cannot be written.
bool writeProgramIconSvg(const QString& path);

}  // namespace artgen
