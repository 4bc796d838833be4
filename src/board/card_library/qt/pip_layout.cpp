/*
 * Works out where the suit symbols of a spot card go and which are turned over. PipLayout builds
 * an arrangement from rows of left and right pairs plus single pips in the middle column, and
 * AddPip derives the orientation from the row alone.
 */
#include "board/card_library/qt/pip_layout.h"

namespace zandrel {
namespace {

constexpr double kLeft = 0.0;
constexpr double kMiddle = 0.5;
constexpr double kRight = 1.0;

// The margin of 1e-9 keeps a middle row with a rounding error upright; row 1/3 stays upright and
// 2/3 is turned.
void AddPip(std::vector<PipSpot>& spots, double column, double row) {
    // A pip exactly on the middle row stays upright; those below it face the
    // other end of the card.
    spots.push_back({column, row, row > 0.5 + 1e-9});
}

void AddPair(std::vector<PipSpot>& spots, double row) {
    AddPip(spots, kLeft, row);
    AddPip(spots, kRight, row);
}

}  // namespace

std::vector<PipSpot> PipLayout(int value) {
    std::vector<PipSpot> spots;
    switch (value) {
        case 2:
            AddPip(spots, kMiddle, 0.0);
            AddPip(spots, kMiddle, 1.0);
            break;
        case 3:
            AddPip(spots, kMiddle, 0.0);
            AddPip(spots, kMiddle, 0.5);
            AddPip(spots, kMiddle, 1.0);
            break;
        case 4:
        case 5:
            AddPair(spots, 0.0);
            AddPair(spots, 1.0);
            if (value == 5) {
                AddPip(spots, kMiddle, 0.5);
            }
            break;
        case 6:
        case 7:
        case 8:
            AddPair(spots, 0.0);
            AddPair(spots, 0.5);
            AddPair(spots, 1.0);
            // The seven gets one pip between the upper rows; the eight adds its counterpart below.
            if (value >= 7) {
                AddPip(spots, kMiddle, 0.25);
            }
            if (value == 8) {
                AddPip(spots, kMiddle, 0.75);
            }
            break;
        case 9:
        case 10:
            // Four rows of pairs give eight pips. The nine adds the centre; the ten adds 1/6 and
            // 5/6, halfway between the outer rows and their neighbours.
            for (const double row : {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}) {
                AddPair(spots, row);
            }
            if (value == 9) {
                AddPip(spots, kMiddle, 0.5);
            } else {
                AddPip(spots, kMiddle, 1.0 / 6.0);
                AddPip(spots, kMiddle, 5.0 / 6.0);
            }
            break;
        default:
            break;
    }
    return spots;
}

}  // namespace zandrel
