// The quotation's face and its fit: every script in one family, and no quotation cut off.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>
#include <string>
#include <vector>

#include "mainwnd/quotation_face.h"
#include "mainwnd/text_fit.h"
#include "window_fixture.h"

namespace parlio {
namespace {

// A text laid out the way a word-wrapped label draws it.
struct Laid {
    // Total height of the laid-out lines, including the leading before each line.
    qreal height = 0;
    // Natural width of the widest line, to check it against the label's width.
    qreal widest = 0;
    // Each line's text with surrounding spaces trimmed, so the last line can be compared with "-
    // Author".
    QStringList lines;
    // The glyph runs, each with the raw font that drew it, for checking font fallback.
    QList<QGlyphRun> runs;
};

Laid LayOut(const QString& text, const QFont& font, int width) {
    QString shown = text;
    // A line separator breaks the line inside one paragraph, as the label's own newlines do.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    Laid laid;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        laid.height = qCeil(laid.height + leading);
        line.setPosition(QPointF(0, laid.height));
        laid.height += line.height();
        laid.widest = std::max(laid.widest, line.naturalTextWidth());
        laid.lines << shown.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // Read after endLayout, once every line has its position.
    laid.runs = layout.glyphRuns();
    return laid;
}

Laid LayOutLabel(const QLabel* label) {
    // Uses the label's own text, font and width, so the result matches what the label draws.
    return LayOut(label->text(), label->font(), label->width());
}

class QuotationTextTest : public WindowFixture {
  protected:
    // Shows the quotations of a new file one after the other, calling `check` on each.
    void ShowEach(const std::vector<std::string>& lines,
                  const std::function<void(const std::string& line)>& check) {
        std::string bytes;
        // Each quotation is written as one CRLF-terminated line of the file.
        for (const std::string& line : lines)
            bytes += line + "\r\n";
        Write(file, bytes);
        // The fixture's profile reads the file in order, so the first quotation is shown first.
        CQuotationDlg& shown = Make();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Each later quotation is brought in with Another One.
            if (i > 0)
                shown.OnAnotherOne();
            // A failure names the quotation being checked.
            SCOPED_TRACE(lines[i]);
            check(lines[i]);
        }
    }
};

// Latin with diacritics and typographic quotation marks, French punctuation, polytonic Greek and
// Cyrillic, each with a tab before the author.
const std::vector<std::string> kEveryScript = {
    "Wer „Grüße“ schreibt, weiß: Mäßigung ist schön – öfter als man glaubt.\t- Jörg Möß",
    "« Ça, c’est l’œuvre d’un maître », dit-il ; où êtes-vous — déjà là ?\t- Édith Bœuf",
    "Ἓν οἶδα ὅτι οὐδὲν οἶδα· γνῶθι σεαυτόν, ὦ φίλε.\t- Σωκράτης",
    "«Счастье — это когда тебя понимают», — сказал он. Ёлка, щётка, ЭЮЯ.\t- Лев Толстой",
};

TEST_F(QuotationTextTest, EveryScriptIsSetInTheQuotationFace) {
    const QString family = QString::fromLatin1(kQuotationFamily);
    // Every glyph run must come from the quotation family; a run in any other family would mean a
    // fallback font drew those characters.
    auto everyRunInTheFace = [&](const QString& text, const QFont& font, int width) {
        const Laid laid = LayOut(text, font, width);
        ASSERT_FALSE(laid.runs.isEmpty());
        for (const QGlyphRun& run : laid.runs) {
            EXPECT_EQ(run.rawFont().familyName().toStdString(), family.toStdString())
                << run.glyphIndexes().size() << " glyphs at " << font.pixelSize() << " px";
        }
    };
    ShowEach(kEveryScript, [&](const std::string&) {
        const QLabel* label = window->quoteText();
        // These quotations fit, so the large 18 px size is kept.
        EXPECT_EQ(label->font().pixelSize(), 18);
        everyRunInTheFace(label->text(), label->font(), label->width());
        // The same text is checked in the 16 px face too, so the small font needs no fallback
        // either.
        everyRunInTheFace(label->text(), QuotationFace(16), label->width());
    });
}

TEST_F(QuotationTextTest, TheFaceHasTheSemiBoldLookAtTheRegularWidth) {
    const QString sample = QString::fromUtf8("Hamburgefonts Grüße Ψυχή Душа");
    auto ink = [&](const QFont& font) {
        // Draws the sample black on white in greyscale and sums 255 minus each pixel, so darker
        // text gives a larger total.
        QImage image(400, 40, QImage::Format_Grayscale8);
        image.fill(255);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(5, 28, sample);
        painter.end();
        long sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                sum += 255 - row[x];
        }
        return sum;
    };
    for (int size : {18, 16}) {
        const QFont face = QuotationFace(size);
        QFont regular = face;
        regular.setWeight(QFont::Normal);
        // The face must lay down more than 1.3 times the ink of its regular weight; the factor is
        // computed in integers as times 13 over 10.
        EXPECT_GT(ink(face), ink(regular) * 13 / 10) << size << " px is not thickened";
        // Thicker strokes must not widen the text: the advance must equal that of the regular
        // weight.
        EXPECT_EQ(QFontMetrics(face).horizontalAdvance(sample),
                  QFontMetrics(regular).horizontalAdvance(sample))
            << size << " px";
        // A line of the face is exactly as tall as its pixel size.
        EXPECT_EQ(QFontMetrics(face).height(), size);
    }
}

// The longest line the reader returns: 767 bytes, words up to the author.
std::string LongestLine(const std::string& word) {
    // The author part is 9 bytes, so the words and padding fill 758 bytes.
    const std::string author = "\t- Author";
    std::string line;
    // Whole words are added while one more, with its space, still leaves room for the author.
    while (line.size() + 1 + word.size() + author.size() <= 767)
        line += (line.empty() ? "" : " ") + word;
    // Dots pad the remaining gap, so every result is exactly 767 bytes whatever the word's length.
    while (line.size() + author.size() < 767)
        line += ".";
    return line + author;
}

TEST_F(QuotationTextTest, LongestQuotationsAreShownWholeWithTheirAuthor) {
    const std::vector<std::string> longest = {LongestLine("wisdom"), LongestLine("мудрость"),
                                              LongestLine("Weltanschauung")};
    for (const std::string& line : longest)
        ASSERT_EQ(line.size(), 767u);
    ShowEach(longest, [&](const std::string&) {
        const QLabel* label = window->quoteText();
        // The tab before the author is shown as a blank line followed by "- Author".
        ASSERT_TRUE(label->text().endsWith(QStringLiteral("\n\n- Author")));
        const Laid laid = LayOutLabel(label);
        EXPECT_LE(laid.height, label->height()) << laid.lines.size() << " lines";
        // A long word that cannot be broken must still stay within the label's width.
        EXPECT_LE(laid.widest, label->width());
        EXPECT_EQ(laid.lines.last(), QStringLiteral("- Author"));
        // Fitting may shrink the font, but never below the smallest size.
        EXPECT_GE(label->font().pixelSize(), kSmallestQuotationSize);
    });
}

TEST_F(QuotationTextTest, TooLongForItsFontIsShownInTheLargestSizeThatFits) {
    // Short lines give the large font and the lowest place, but not room for this many lines.
    const std::string crowded =
        "One\tTwo\tThree\tFour\tFive\tSix\tSeven\tEight\tNine\tTen\tEleven\t- Author";
    // Crowded, short, crowded: the short quotation shows that the size goes back to 18 after a
    // shrink, and the second crowded one shows that it shrinks again.
    ShowEach({crowded, "Short and sweet.\t- Author", crowded}, [&](const std::string& line) {
        const QLabel* label = window->quoteText();
        const int size = label->font().pixelSize();
        if (line != crowded) {
            EXPECT_EQ(size, 18) << "a text that fits keeps its font";
            return;
        }
        EXPECT_LT(size, 18);
        EXPECT_GE(size, kSmallestQuotationSize);
        // The label's own layout must fit its height, with the author on the last line.
        const Laid laid = LayOutLabel(label);
        EXPECT_LE(laid.height, label->height());
        EXPECT_EQ(laid.lines.last(), QStringLiteral("- Author"));
        // Laying out at one pixel more must overflow the label, which shows the size chosen is the
        // largest that fits.
        EXPECT_GT(LayOut(label->text(), QuotationFace(size + 1), label->width()).height,
                  label->height())
            << "one pixel larger would fit too";
    });
}

}  // namespace
}  // namespace parlio
