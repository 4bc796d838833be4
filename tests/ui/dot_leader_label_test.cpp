#include "ui/dot_leader_label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

namespace zandrel {
namespace {

// The rightmost column of the label's picture with any ink in it.
int RightmostInk(DotLeaderLabel& label) {
    const QImage picture = label.grab().toImage();
    const QRgb background = picture.pixel(0, 0);
    for (int x = picture.width() - 1; x >= 0; --x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != background) {
                return x;
            }
        }
    }
    return -1;
}

// The ink of a row of dots: where each dot starts, across the picture's middle band.
std::vector<int> DotColumns(DotLeaderLabel& label, int from, int to) {
    const QImage picture = label.grab().toImage();
    const QRgb background = picture.pixel(0, 0);
    std::vector<int> columns;
    bool inDot = false;
    for (int x = from; x < to; ++x) {
        bool ink = false;
        for (int y = 0; y < picture.height(); ++y) {
            ink = ink || picture.pixel(x, y) != background;
        }
        if (ink && !inDot) {
            columns.push_back(x);
        }
        inDot = ink;
    }
    return columns;
}

// Lines as a translation writes them, the dots and blanks before the figure of uneven length.
const char* const kLines[] = {
    "Puntuación necesaria . . . . . . . . $1.000", "Puntuación de la partida  . . . . . $0",
    "Cartas restantes  . . . . . . . . . . . . 56", "Manos distintas en total . . . . . . 0"};

TEST(DotLeaderLabel, FiguresEndInOneColumnAndTheDotsStandOnOneGrid) {
    std::vector<int> rightEdges;
    std::vector<std::vector<int>> dots;
    for (const char* line : kLines) {
        DotLeaderLabel label(QString::fromUtf8(line));
        label.setGeometry(0, 0, 340, 21);
        EXPECT_EQ(label.text(), QString::fromUtf8(line)) << "the whole line is read out";
        rightEdges.push_back(RightmostInk(label));
        // Between the longest caption and the widest figure, every line has its dots.
        dots.push_back(DotColumns(label, 200, 280));
    }
    for (std::size_t i = 1; i < rightEdges.size(); ++i) {
        EXPECT_EQ(rightEdges[i], rightEdges[0]) << kLines[i];
        EXPECT_EQ(dots[i], dots[0]) << kLines[i];
    }
    EXPECT_FALSE(dots[0].empty());
}

// A scoreboard line, whose amount stands in a panel of its own: the caption is all the line
// needs, and the dots run to the right edge as far as there is room.
TEST(DotLeaderLabel, ALineEndingInDotsNeedsRoomForItsCaptionOnly) {
    const QString caption = QString::fromUtf8("» Número de manos distintas (3) x $250");
    DotLeaderLabel label(caption + " . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    const int captionWidth = label.fontMetrics().horizontalAdvance(caption);
    EXPECT_EQ(label.minimumSizeHint().width(), captionWidth);
    EXPECT_LT(label.minimumSizeHint().width(), QLabel(label.text()).minimumSizeHint().width());
    label.setGeometry(0, 0, captionWidth + 60, 21);
    EXPECT_GE(RightmostInk(label), label.width() - label.fontMetrics().horizontalAdvance('.') - 1)
        << "dots up to the edge";
    EXPECT_FALSE(DotColumns(label, captionWidth + 2, label.width()).empty());
}

TEST(DotLeaderLabel, ALineWithoutLeaderIsAPlainLabel) {
    DotLeaderLabel leader(QStringLiteral("Sorry, no more plays.  Entry fee lost: $1.000"));
    QLabel plain(QStringLiteral("Sorry, no more plays.  Entry fee lost: $1.000"));
    for (QLabel* label : {static_cast<QLabel*>(&leader), &plain}) {
        label->setGeometry(0, 0, 340, 21);
    }
    EXPECT_EQ(leader.grab().toImage(), plain.grab().toImage());
    EXPECT_EQ(leader.minimumSizeHint(), plain.minimumSizeHint());
}

}  // namespace
}  // namespace zandrel
