#include "dialogs/about_dlg.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <algorithm>

#include "dialogs/about_text.h"
#include "i18n/translations.h"

namespace parlio {

QFont AboutFace(const QStringList& lines) {
    QFont own =
        FontWithCellHeight(QStringLiteral("Garamond"), kAboutTextCellHeight, kAboutTextWeight);
    const QRawFont raw = QRawFont::fromFont(own);
    const auto whole = [&raw](const QString& line) {
        const QList<uint> letters = line.toUcs4();
        return std::all_of(letters.begin(), letters.end(),
                           [&raw](uint letter) { return raw.supportsCharacter(letter); });
    };
    if (raw.isValid() && std::all_of(lines.begin(), lines.end(), whole)) {
        return own;
    }
    return QuotationFace(kAboutTextCellHeight);
}

QStringList AboutLines() {
    QStringList lines;
    for (const AboutLine& line : kAboutLines) {
        lines.append(Translated("About", line.text));
    }
    return lines;
}

CAboutDlg::CAboutDlg(QWidget* parent, const ImageLookup& lookup)
    : SkinnedDialog(parent, QStringLiteral("IDB_ABOUT_BACKGROUND"),
                    QFont(QStringLiteral("MS Sans Serif"), 8), QSize(217, 54), lookup),
      m_btnOK(new BitmapButton(QStringLiteral("OK"), this)) {
    m_btnOK->setObjectName(QStringLiteral("IDC_ABOUT_OK"));
    m_btnOK->setGeometry(UnitsRect(202, 3, 13, 14));
    m_btnOK->AutoLoad(lookup);
    ApplySkinFitTest();
    // The button holds the focus from the start, so Space presses it.
    m_btnOK->setFocus();
    connect(m_btnOK, &BitmapButton::clicked, this, &CAboutDlg::OnAboutOk);

    // The lines are painted, not controls, so a screen reader hears them as the box's
    // description; the button's caption only names its image.
    m_lines = AboutLines();
    m_face = AboutFace(m_lines);
    setAccessibleName(QCoreApplication::translate("About", "About Parlio"));
    setAccessibleDescription(m_lines.join(QLatin1Char('\n')));
    m_btnOK->setAccessibleName(QCoreApplication::translate("About", "OK"));
    m_btnOK->setAccessibleDescription(QCoreApplication::translate("About", "Close"));
}

void CAboutDlg::PaintOver(QPainter& painter) {
    // Each line is one line of text, left-aligned, its cell's top-left corner at (50, y).
    painter.setFont(m_face);
    painter.setPen(Qt::black);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    for (std::size_t i = 0; i < kAboutLines.size(); ++i) {
        const QString& text = m_lines[static_cast<qsizetype>(i)];
        const QRect bounds =
            painter.boundingRect(QRect(kAboutTextLeft, kAboutLines[i].y, 0, 0), flags, text);
        painter.drawText(bounds, flags, text);
    }
}

}  // namespace parlio
