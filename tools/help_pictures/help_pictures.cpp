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
    const QRectF box = QRectF(picture.rect()).adjusted(22, 22, -22, -22);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    return picture;
}

}  // namespace

std::vector<NamedPicture> HelpPictures() {
    std::vector<NamedPicture> pictures{
        {"mark.png", DrawFragment({{"7H"}, {"7H"}})},
        {"touch_side.png", DrawFragment({{"KC 5H", "2D 5S"}, {"5H", "5S"}})},
        {"touch_above.png", DrawFragment({{"QD 9C 9H"}, {"9C", "9H"}})},
        {"touch_corner.png", Refused(DrawFragment({{"3S 8D", "8C JH"}, {"8D", "8C"}}))},
        {"touch_chain.png", DrawFragment({{"4D 7C", "7S 7H"}, {"7C", "7H", "7S"}})},
        {"play_before.png", DrawFragment({{"AD 6C QS", "2H JD 8S", "9C JH 3D"}, {"JD", "JH"}})},
        {"play_after.png", DrawFragment({{"AD 6C QS", ". 2H 8S", ". 9C 3D"}, {}})},
        {"close_before.png", DrawFragment({{"QH 2S", ". 5C", "8D 5D"}, {"5C", "5D"}})},
        {"close_after.png", DrawFragment({{"QH 2S", ". 8D"}, {}})},
        {"joker_bottom.png", DrawFragment({{"4C 9S KD", "6H 2C 8D", "TS QC X"}, {"4C", "X"}})},
        {"jokers.png", DrawHand("X X1 X2 X3")},
        {"hand_pair.png", DrawHand("5H 5S")},
        {"hand_two_pairs.png", DrawHand("JC JD 5H 5S")},
        {"hand_three.png", DrawHand("7C 7D 7S")},
        {"hand_straight.png", DrawHand("3C 4H 5S 6D 7C")},
        {"hand_flush.png", DrawHand("2S 6S 9S JS KS")},
        {"hand_full_house.png", DrawHand("5D 5C QH QS QD")},
        {"hand_four.png", DrawHand("KC KD KH KS")},
        {"hand_straight_flush.png", DrawHand("3C 4C 5C 6C 7C")},
        {"hand_royal_flush.png", DrawHand("TH JH QH KH AH")},
    };
    for (int i = 0; i < 8; ++i) {
        // Half as large again as on the toolbar, so the small pictures read well in a page.
        QPixmap icon = ToolbarIcon(i, 1.5);
        icon.setDevicePixelRatio(1.0);
        pictures.push_back({QString("toolbar_%1.png").arg(i), icon});
    }
    return pictures;
}

}  // namespace zandrel::help
