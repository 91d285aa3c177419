#include "menu_icons.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common.h"

namespace artgen {

namespace {

QRgb paletteColour(char ch) {
    switch (ch) {
        case 'k':
            return qRgb(0, 0, 0);
        case 'r':
            return qRgb(128, 0, 0);
        case 'g':
            return qRgb(0, 128, 0);
        case 'o':
            return qRgb(128, 128, 0);
        case 'n':
            return qRgb(0, 0, 128);
        case 'p':
            return qRgb(128, 0, 128);
        case 't':
            return qRgb(0, 128, 128);
        case 'G':
            return qRgb(128, 128, 128);
        case 'R':
            return qRgb(255, 0, 0);
        case 'L':
            return qRgb(0, 255, 0);
        case 'Y':
            return qRgb(255, 255, 0);
        case 'B':
            return qRgb(0, 0, 255);
        case 'M':
            return qRgb(255, 0, 255);
        case 'c':
            return qRgb(0, 255, 255);
        case 'w':
            return qRgb(255, 255, 255);
        default:
            return kSilver.rgb();
    }
}

using Cell = std::array<const char*, 15>;

// Each row is 16 characters; '.' is transparent, the other letters name the sixteen colours.
const Cell kCells[8] = {
    // 0: a circular arrow.
    Cell{"................",  //
         ".....tttttt.....",  //
         "...ttcccccctt...",  //
         "..tcct....tttt..",  //
         "..cct....ttttttt",  //
         ".tct......ttttt.",  //
         ".tct.......ttt..",  //
         ".tct........t...",  //
         ".tct............",  //
         ".ttt.........tt.",  //
         "..ttt.......ttt.",  //
         "..tttt....tttt..",  //
         "...tttttttttt...",  //
         ".....tttttt.....",  //
         "................"},
    // 1: a square with an arrow pointing to a mark in its lower right corner.
    Cell{"................",  //
         ".kkkkkkkkkkkkkk.",  //
         ".kcccccccccccck.",  //
         ".kcnntttttttttk.",  //
         ".kctnnttttttttk.",  //
         ".kcttnntttttttk.",  //
         ".kctttnnttntttk.",  //
         ".kcttttnnnntttk.",  //
         ".kctttttnnntttk.",  //
         ".kcttttnnnntttk.",  //
         ".kctttnnnnntttk.",  //
         ".kcttttttttrrtk.",  //
         ".kcttttttttrrtk.",  //
         ".kkkkkkkkkkkkkk.",  //
         "................"},
    // 2: a page of text with a pencil.
    Cell{".kkkkkkkk.......",  //
         ".kwwwwwwkk......",  //
         ".kwwwwwwkwk..kk.",  //
         ".kwGGGGwkkkkkRRk",  //
         ".kwwwwwwwwwkRRk.",  //
         ".kwGGGGGGwkYRk..",  //
         ".kwwwwwwwkYYk...",  //
         ".kwGGGGGkYYk....",  //
         ".kwwwwwkYYkk....",  //
         ".kwGGGkYYkwk....",  //
         ".kwwwkwYkwwk....",  //
         ".kwGGkwwkGwk....",  //
         ".kwwwkkkwwwk....",  //
         ".kwwwwwwwwwk....",  //
         ".kkkkkkkkkkk...."},
    // 3: a dark blue panel dotted with white under a band of white checks, framed in red.
    Cell{"................",  //
         "rrrrrrrrrrrrrrrr",  //
         "rwnwnwnwnwnwnwnr",  //
         "rnwnwnwnwnwnwnwr",  //
         "rwnwnwnwnwnwnwnr",  //
         "rnnnnnnnnnnnnnnr",  //
         "rnnwnnnnnnwnnnnr",  //
         "rnnnnnnwnnnnnwnr",  //
         "rnwnnnnnnnnnnnnr",  //
         "rnnnnnwnnnnwnnnr",  //
         "rnnnnnnnnnnnnnnr",  //
         "rnnnwnnnnwnnnwnr",  //
         "rnnnnnnnnnnnnnnr",  //
         "rrrrrrrrrrrrrrrr",  //
         "................"},
    // 4: two overlapping pages.
    Cell{"kkkkkkkk........",  //
         "kwwwwwwk........",  //
         "kwGGGGwk........",  //
         "kwwwwwwk........",  //
         "kwGGGkkkkkkkk...",  //
         "kwwwwkwwwwwwkk..",  //
         "kwGGGkwnnnnwkwk.",  //
         "kwwwwkwwwwwwkkkk",  //
         "kwGGGkwnnnnnnnwk",  //
         "kwwwwkwwwwwwwwwk",  //
         "kkkkkkwnnnnnnnwk",  //
         ".....kwwwwwwwwwk",  //
         ".....kwnnnnnnnwk",  //
         ".....kwwwwwwwwwk",  //
         ".....kkkkkkkkkkk"},
    // 5: a numbered list of three dotted lines.
    Cell{"................",  //
         "..n.............",  //
         ".nn.............",  //
         "..n.............",  //
         ".nnnr.k.k.k.k.k.",  //
         "................",  //
         ".nn.............",  //
         "...n............",  //
         "..n.............",  //
         ".nnnr.k.k.k.k.k.",  //
         "................",  //
         ".nn.............",  //
         "..nn............",  //
         "...n............",  //
         ".nn.r.k.k.k.k.k."},
    // 6: a question mark.
    Cell{"................",  //
         ".....rrrrr......",  //
         "....rRRRRrr.....",  //
         "...rRrrrrRrr....",  //
         "...rrr...rRrr...",  //
         "..........rRr...",  //
         ".........rRrr...",  //
         "........rRrr....",  //
         ".......rRrr.....",  //
         ".......rRr......",  //
         ".......rrr......",  //
         "................",  //
         ".......rRr......",  //
         ".......rrr......",  //
         "................"},
    // 7: a rosette on a square.
    Cell{".oooooooooooooo.",  //
         ".oYYYYrrrrYYYYo.",  //
         ".oYYrrRRRRrrYYo.",  //
         ".oYrRRrRRrRRrYo.",  //
         ".oYrRRRrrRRRrYo.",  //
         ".orRrRRRRRRrRro.",  //
         ".orRRrRYYRrRRro.",  //
         ".orRRrRYYRrRRro.",  //
         ".orRrRRRRRRrRro.",  //
         ".oYrRRRrrRRRrYo.",  //
         ".oYrRRrRRrRRrYo.",  //
         ".oYYrrRRRRrrYYo.",  //
         ".oYYYYrrrrYYYYo.",  //
         ".oooooooooooooo.",  //
         "................"},
};

// A cell at twice its size by the Scale2x rule: each pixel becomes four, and a corner of the four
// takes a neighbour's colour where two neighbours of the same colour meet across it. Diagonals
// come out smooth instead of stepped, edges stay sharp, and no colour is made that the cell did
// not have, so the transparent colour stays exact. Pixels beyond the cell count as its edge.
QImage scale2x(const QImage& cell) {
    const int w = cell.width(), h = cell.height();
    auto at = [&](int x, int y) {
        return cell.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
    };
    QImage out(2 * w, 2 * h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = at(x, y), up = at(x, y - 1), right = at(x + 1, y), left = at(x - 1, y),
                       down = at(x, y + 1);
            const bool ok = up != down && left != right;
            out.setPixel(2 * x, 2 * y, ok && left == up ? left : p);
            out.setPixel(2 * x + 1, 2 * y, ok && up == right ? right : p);
            out.setPixel(2 * x, 2 * y + 1, ok && left == down ? left : p);
            out.setPixel(2 * x + 1, 2 * y + 1, ok && down == right ? right : p);
        }
    return out;
}

QImage cellImage(int cell) {
    QImage img(16, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y) {
        const char* row = kCells[cell][y];
        if (std::strlen(row) != 16)
            qFatal("icon cell %d, row %d is not 16 pixels wide", cell, y);
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, paletteColour(row[x]));
    }
    return img;
}

}  // namespace

QImage menuIcons(int scale) {
    QImage img = newImage(128, 15, QImage::Format_RGB32, scale);
    img.fill(kSilver);
    QPainter p(&img);
    for (int cell = 0; cell < 8; ++cell) {
        const QImage face = scale == 2 ? scale2x(cellImage(cell)) : cellImage(cell);
        p.drawImage(cell * 16 * scale, 0, face);
    }
    return img;
}

}  // namespace artgen
