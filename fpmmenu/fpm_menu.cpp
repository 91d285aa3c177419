#include "fpmmenu/fpm_menu.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "fpmmenu/fpm_menu_accessible.h"
#include "fpmmenu/fpm_menu_window.h"
#include "platform/hidpi_image.h"

namespace parlio {

namespace {

// The face the menu asks for has no font of its own here; this condensed face keeps the labels
// as narrow as the menu was drawn for.
constexpr const char* kMenuFaceSubstitute = "DejaVu Sans Condensed";

Rgb ToRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

QString FromLocal8Bit(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

void FillRect(QPainter& painter, int x, int y, int width, int height, Rgb colour) {
    if (width > 0 && height > 0) {
        painter.fillRect(x, y, width, height, ToQColor(colour));
    }
}

}  // namespace

CFpmMenu::CFpmMenu() {
    const QPalette palette = QGuiApplication::palette();
    m_crBorder = ToRgb(palette.color(QPalette::WindowText));
    m_crBack = ToRgb(palette.color(QPalette::Window));
    m_crText = ToRgb(palette.color(QPalette::WindowText));
    m_crHighlightText = ToRgb(palette.color(QPalette::HighlightedText));
    m_crHighlight = ToRgb(palette.color(QPalette::Highlight));
    m_crLight = ToRgb(palette.color(QPalette::Light));
    m_crShadow = ToRgb(palette.color(QPalette::Dark));
}

CFpmMenu::~CFpmMenu() {
    if (m_pMenuWnd) {
        m_pMenuWnd->CloseFromMenu();
        m_pMenuWnd.reset();
    }
}

bool CFpmMenu::Init(const QString& stripName) {
    return Init(stripName.isEmpty() ? QImage() : ImageForScreen(stripName));
}

bool CFpmMenu::Init(const QImage& strip) {
    RemoveAllItems();
    CreateDrawingObjects(strip);
    return true;
}

QFont CFpmMenu::CreateMenuFont() const {
    const QString face = QString::fromStdString(m_strFaceName);
    if (face == QLatin1String("MS Sans Serif") &&
        !QFont::substitutes(face).contains(QLatin1String(kMenuFaceSubstitute),
                                           Qt::CaseInsensitive)) {
        QFont::insertSubstitution(face, QLatin1String(kMenuFaceSubstitute));
    }
    // The size is a character height in whole pixels, rounded from points at the screen's
    // logical resolution (8 points at 96 dots per inch: 11 pixels).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    QFont font(face);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(m_nPointSize * dpi / 72.0))));
    font.setWeight(QFont::Normal);
    return font;
}

void CFpmMenu::CreateDrawingObjects(const QImage& strip) {
    auto objects = std::make_unique<DrawingObjects>();
    objects->font = CreateMenuFont();
    objects->border = m_crBorder;
    objects->light = m_crLight;
    objects->shadow = m_crShadow;
    objects->back = m_crBack;
    objects->highlight = m_crHighlight;
    objects->strip = strip.convertToFormat(QImage::Format_RGB32);
    m_nTextHeight = QFontMetrics(objects->font).height();
    m_objects = std::move(objects);
}

int CFpmMenu::Layout() {
    const QFontMetrics metrics(m_objects ? m_objects->font : CreateMenuFont());
    // The whole text is measured, "&" marks included, as the window is sized for it.
    return FpmMenuModel::Layout([&metrics](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
    });
}

bool CFpmMenu::Open(int x, int y) {
    if (m_nState == kFpmStateOpen) {
        return false;
    }
    if (!m_objects) {
        CreateDrawingObjects(QImage());
    }
    m_pMenuWnd.reset();
    Layout();
    BeginTracking();

    // The work area of the screen that holds the point, so that the menu stays on that monitor.
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    Point at{x, y};
    if (screen) {
        const QRect area = screen->availableGeometry();
        at = PlaceMenu(at, m_nWidth, m_nHeight,
                       {area.x(), area.y(), area.x() + area.width(), area.y() + area.height()});
    }

    m_pMenuWnd = std::make_unique<FpmMenuWindow>(*this);
    if (m_pOwner && m_pOwner->window()->windowHandle()) {
        m_pMenuWnd->createWinId();
        m_pMenuWnd->windowHandle()->setTransientParent(m_pOwner->window()->windowHandle());
    }
    m_pMenuWnd->setGeometry(at.x, at.y, m_nWidth, m_nHeight);
    m_pMenuWnd->show();
    NotifyMenuOpened(m_pMenuWnd.get());
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    OnWindowShown(buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton));
    return true;
}

int CFpmMenu::Track(int x, int y) {
    if (!Open(x, y)) {
        return 0;
    }
    QEventLoop loop;
    m_pLoop = &loop;
    if (m_nState == kFpmStateOpen) {
        loop.exec();
    }
    m_pLoop = nullptr;
    // The loop also ends when the application quits; the menu then closes with nothing chosen.
    if (m_nState == kFpmStateOpen) {
        m_pMenuWnd->CloseFromMenu();
    }
    m_pMenuWnd.reset();
    return m_nResult;
}

QWidget* CFpmMenu::window() const {
    return m_pMenuWnd.get();
}

void CFpmMenu::DestroyMenuWindow() {
    if (m_pMenuWnd) {
        m_pMenuWnd->CloseFromMenu();
    }
}

void CFpmMenu::OnWindowGone() {
    OnWindowDestroyed();
    if (m_pLoop) {
        m_pLoop->quit();
    }
}

void CFpmMenu::OnWindowClosedFromOutside() {
    // Whatever closed the window (the window system, or Qt on a press elsewhere), it ends the
    // way a click outside the menu does: nothing chosen.
    m_nCurrent = kFpmNoItem;
    m_nResult = 0;
}

Rect CFpmMenu::ItemRect(int index) const {
    const FpmMenuItem& item = m_items.at(static_cast<std::size_t>(index));
    return {0, item.top, m_nWidth, item.top + item.height};
}

void CFpmMenu::Paint(QPainter& painter) const {
    EraseBackground(painter);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        DrawItem(painter, static_cast<int>(i), m_items[i]);
    }
}

void CFpmMenu::EraseBackground(QPainter& painter) const {
    if (!m_objects) {
        return;
    }
    const int w = m_nWidth;
    const int h = m_nHeight;
    FillRect(painter, 0, 0, w, h, m_objects->border);
    FillRect(painter, 1, 1, w - 2, h - 2, m_objects->back);
}

void CFpmMenu::DrawSeparator(QPainter& painter, int top) const {
    FillRect(painter, 0, top + 2, m_nWidth, 1, m_objects->border);
}

void CFpmMenu::DrawItem(QPainter& painter, int index, const FpmMenuItem& item) const {
    if (!m_objects) {
        return;
    }
    const int t = item.top;
    if (item.IsSeparator()) {
        DrawSeparator(painter, t);
        return;
    }
    const bool highlighted = index == m_nCurrent;
    const DrawingObjects& obj = *m_objects;
    int left = 3;
    if (item.iconIndex != kFpmNoIcon) {
        // A frame that rises when the item is highlighted; in the background colour otherwise.
        const Rgb light = highlighted ? obj.light : obj.back;
        const Rgb shadow = highlighted ? obj.shadow : obj.back;
        FillRect(painter, 3, t, 1, 17, light);        // left edge, rows t to t+16
        FillRect(painter, 3, t, 17, 1, light);        // top edge, columns 3 to 19
        FillRect(painter, 20, t, 1, 17, shadow);      // right edge, rows t to t+16
        FillRect(painter, 4, t + 16, 17, 1, shadow);  // bottom edge, columns 4 to 20
        DrawStripCell(painter, kFpmIconCellWidth * item.iconIndex, 4, t + 1);
        left = 21;
    }
    // The bar covers columns left to W-4 and the item's 17 rows.
    FillRect(painter, left, t, m_nWidth - 3 - left, kFpmItemHeight,
             highlighted ? obj.highlight : obj.back);

    painter.setFont(obj.font);
    painter.setPen(ToQColor(highlighted ? m_crHighlightText : m_crText));
    painter.drawText(QRect(kFpmLabelLeft, LabelTop(item), 1000, 1000),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip,
                     FromLocal8Bit(item.text));
}

void CFpmMenu::DrawStripCell(QPainter& painter, int cellX, int x, int y) const {
    if (!m_objects) {
        return;
    }
    const QImage& strip = m_objects->strip;
    const QRgb key = qRgb(m_crTransparent.r, m_crTransparent.g, m_crTransparent.b);
    // A strip drawn at 2x holds each cell at twice the size: the cell is cut in its pixels and
    // painted at the cell's size in device-independent pixels.
    const int ratio = std::max(1, static_cast<int>(std::lround(strip.devicePixelRatio())));
    // Pixels of the key colour, and any part of the cell beyond the strip, stay as they are.
    QImage cell(kFpmIconCellWidth * ratio, kFpmIconCellHeight * ratio, QImage::Format_ARGB32);
    cell.setDevicePixelRatio(ratio);
    cell.fill(Qt::transparent);
    for (int v = 0; v < kFpmIconCellHeight * ratio; ++v) {
        for (int u = 0; u < kFpmIconCellWidth * ratio; ++u) {
            const int sx = cellX * ratio + u;
            if (sx < 0 || sx >= strip.width() || v >= strip.height()) {
                continue;
            }
            const QRgb s = strip.pixel(sx, v) | 0xff000000u;
            if (s != key) {
                cell.setPixel(u, v, s);
            }
        }
    }
    // Smooth only where the strip's ratio is not the screen's (a 2x strip at a ratio of 1.5).
    const bool wasSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(x, y, cell);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
}

}  // namespace parlio
