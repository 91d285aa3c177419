#pragma once

// The skin's small buttons: the OK buttons of the dialogs, the faces of the main window's menu
// button, and the menu button of plain mode.

#include <QImage>

#include "ornaments.h"

namespace artgen {

// What an OK button shows: About closes with a cross; Options saves with a tick.
enum class OkMark { Cross, Tick };

// A 17 x 17 OK button: the mark in a small framed square of the panel colour.
QImage okButton(OkMark mark, int scale);

// A face of the menu button: the main window's own top-right corner, its gem in that state.
QImage menuButtonFace(Gem gem, int scale);

// The menu button of plain mode: a small dark red figure on a light cream ground.
QImage plainMenuButton(int scale);

}  // namespace artgen
