#include "dialogs/about_dlg.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

#include "dialogs/about_text.h"
#include "i18n/translations.h"

namespace parlio {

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
    QStringList lines;
    for (const AboutLine& line : kAboutLines) {
        lines.append(Translated("About", line.text));
    }
    setAccessibleName(QCoreApplication::translate("About", "About Parlio"));
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    m_btnOK->setAccessibleName(QCoreApplication::translate("About", "OK"));
    m_btnOK->setAccessibleDescription(QCoreApplication::translate("About", "Close"));
}

void CAboutDlg::PaintOver(QPainter& painter) {
    // Each line is one line of text, left-aligned, its cell's top-left corner at (50, y).
    painter.setFont(
        FontWithCellHeight(QStringLiteral("Garamond"), kAboutTextCellHeight, kAboutTextWeight));
    painter.setPen(Qt::black);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    for (const AboutLine& line : kAboutLines) {
        const QString text = Translated("About", line.text);
        const QRect bounds = painter.boundingRect(QRect(kAboutTextLeft, line.y, 0, 0), flags, text);
        painter.drawText(bounds, flags, text);
    }
}

}  // namespace parlio
