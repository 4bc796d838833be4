/*
 * Builds the whole set of help pictures in memory at one density, pairing each with its file name;
 * saving is left to the caller. Card pictures are described as text and drawn by DrawFragment or
 * DrawHand, while toolbar pictures are enlarged from the program's own icons. File names are the
 * same at every ratio, so a caller saving two densities must tell the files apart itself.
 */
#include "help_pictures.h"

#include <QPainter>

#include "app/toolbar_icons.h"
#include "board_fragment.h"

namespace zandrel::help {

namespace {

// A red cross over a fragment: a play the game refuses.
QPixmap Refused(QPixmap picture) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 30, 30, 220), 7, Qt::SolidLine, Qt::RoundCap));
    // The box is measured in logical pixels, as the painter draws; picture.size() would be twice
    // too large at ratio 2. A fragment of 166 by 166 gets a cross from 22 to 144 both ways.
    const QRectF box =
        QRectF(QPointF(0, 0), picture.deviceIndependentSize()).adjusted(22, 22, -22, -22);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    return picture;
}

// A toolbar picture half as large again as on the toolbar, so the small pictures
// read well in a page; its side is a whole number of pixels, so the picture at
// twice the density is exactly twice as large.
QPixmap PagedToolbarIcon(int index, qreal devicePixelRatio) {
    const int toolbarSide = ToolbarIcon(index, 1.0).width();
    const int pageSide = qRound(toolbarSide * 1.5);
    // The scale is worked back from the rounded side. Were the toolbar side 25, pageSide would be
    // 38, and ratio 2 would ask for 76 / 25 = 3.04 rather than 3.
    QPixmap icon = ToolbarIcon(index, pageSide * devicePixelRatio / toolbarSide);
    // Makes the enlarged icon count as pageSide logical pixels wide instead of pageSide times the
    // ratio.
    icon.setDevicePixelRatio(devicePixelRatio);
    return icon;
}

}  // namespace

std::vector<NamedPicture> HelpPictures(qreal devicePixelRatio) {
    const auto fragment = [devicePixelRatio](const BoardFragment& board) {
        return DrawFragment(board, devicePixelRatio);
    };
    const auto hand = [devicePixelRatio](std::string_view cards) {
        return DrawHand(cards, devicePixelRatio);
    };
    // The before and after boards are written by hand, not played, so a change to one needs the
    // matching change to the other. In play_after, JD and JH are gone and "2H JD 8S" has become ".
    // 2H 8S"; in close_after the emptied column is left out.
    std::vector<NamedPicture> pictures{
        {"mark.png", fragment({{"7H"}, {"7H"}})},
        {"touch_side.png", fragment({{"KC 5H", "2D 5S"}, {"5H", "5S"}})},
        {"touch_above.png", fragment({{"QD 9C 9H"}, {"9C", "9H"}})},
        {"touch_corner.png", Refused(fragment({{"3S 8D", "8C JH"}, {"8D", "8C"}}))},
        {"touch_chain.png", fragment({{"4D 7C", "7S 7H"}, {"7C", "7H", "7S"}})},
        {"play_before.png", fragment({{"AD 6C QS", "2H JD 8S", "9C JH 3D"}, {"JD", "JH"}})},
        {"play_after.png", fragment({{"AD 6C QS", ". 2H 8S", ". 9C 3D"}, {}})},
        {"close_before.png", fragment({{"QH 2S", ". 5C", "8D 5D"}, {"5C", "5D"}})},
        {"close_after.png", fragment({{"QH 2S", ". 8D"}, {}})},
        {"joker_bottom.png", fragment({{"4C 9S KD", "6H 2C 8D", "TS QC X"}, {"4C", "X"}})},
        {"jokers.png", hand("X X1 X2 X3")},
        {"hand_pair.png", hand("5H 5S")},
        {"hand_two_pairs.png", hand("JC JD 5H 5S")},
        {"hand_three.png", hand("7C 7D 7S")},
        {"hand_straight.png", hand("3C 4H 5S 6D 7C")},
        {"hand_flush.png", hand("2S 6S 9S JS KS")},
        {"hand_full_house.png", hand("5D 5C QH QS QD")},
        {"hand_four.png", hand("KC KD KH KS")},
        {"hand_straight_flush.png", hand("3C 4C 5C 6C 7C")},
        {"hand_royal_flush.png", hand("TH JH QH KH AH")},
    };
    // The index picks the icon and also numbers the file, from toolbar_0.png to toolbar_7.png, so
    // reordering the icons changes what each file shows.
    for (int i = 0; i < 8; ++i) {
        pictures.push_back(
            {QString("toolbar_%1.png").arg(i), PagedToolbarIcon(i, devicePixelRatio)});
    }
    return pictures;
}

}  // namespace zandrel::help
