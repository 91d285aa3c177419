#pragma once

// Pictures at the screen's resolution. Beside each picture NAME (a resource ":/NAME" or a file
// "folder/NAME.png") the program ships NAME@2x, drawn at twice the resolution. Qt picks such
// files for icons, but not for a pixmap or an image loaded by its name, so the program picks
// them here: on a screen whose device pixel ratio is above 1 it loads the @2x picture, marked
// with its ratio of 2, so that it paints at the same size in device-independent pixels.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace parlio {

// ":/ABOUTU" gives ":/ABOUTU@2x"; "/a/b.png" gives "/a/b@2x.png".
inline QString AtTwoXName(const QString& name) {
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > slash && dot > 0 ? dot : name.size();
    return name.left(at) + QStringLiteral("@2x") + name.mid(at);
}

// The highest device pixel ratio of the screens, 1 before the application exists.
inline qreal ProgramPixelRatio() {
    return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

// The picture for a device pixel ratio: NAME@2x above 1 when it exists, else NAME; null when
// neither loads.
template <typename Picture>
Picture LoadForPixelRatio(const QString& name, qreal ratio) {
    if (ratio > 1.0) {
        Picture sharp(AtTwoXName(name));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return Picture(name);
}

inline QPixmap PixmapForScreen(const QString& name) {
    return LoadForPixelRatio<QPixmap>(name, ProgramPixelRatio());
}

inline QImage ImageForScreen(const QString& name) {
    return LoadForPixelRatio<QImage>(name, ProgramPixelRatio());
}

}  // namespace parlio
