/*
 * Lays out rows of buttons with LayOutButtonRow and checks the geometry that results. Each case
 * gives captions, a row width and the fit expected from them. One test checks what holds for every
 * fit, namely order, height, room and centring, and the other checks the widths and gaps that
 * belong to the expected one.
 */
#include "ui/button_row.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "ui/button_3d.h"

namespace zandrel {
namespace {

constexpr int kDesignedWidth = 89;
// Three buttons as designed take 3 * 89 + 2 * 5 = 277 pixels, and four take 371, so either row
// fits into 396 with room left over for widening.
constexpr int kDesignedGap = 5;

enum class Fit { AsDesigned, Widened, Shared };

struct RowCase {
    const char* name;
    std::vector<const char*> captions;
    int rowWidth;
    Fit fit;
};

class ButtonRowTest : public ::testing::TestWithParam<RowCase> {
  protected:
    QRect Row() const { return QRect(0, 364, GetParam().rowWidth, 26); }

    // The buttons are children of window_, which deletes them; the list only points to them.
    QList<Button3D*> MakeRow() {
        QList<Button3D*> buttons;
        for (const char* caption : GetParam().captions) {
            auto* button = new Button3D(&window_);
            button->setText(QString::fromUtf8(caption));
            buttons.append(button);
        }
        LayOutButtonRow(buttons, Row(), kDesignedWidth, kDesignedGap);
        return buttons;
    }

    QWidget window_;
};

TEST_P(ButtonRowTest, TheRowStaysCentredInsideItsRoomWithoutOverlap) {
    const QList<Button3D*> buttons = MakeRow();
    const QRect row = Row();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->geometry().top(), row.top());
        EXPECT_EQ(buttons[i]->height(), row.height());
        if (i > 0) {
            // QRect::right() is the last pixel inside: a button 89 wide at x = 0 has right() 88,
            // and the next may start at 89.
            EXPECT_GE(buttons[i]->x(), buttons[i - 1]->geometry().right() + 1) << i;
        }
    }
    // The first and last are enough, since the loop has shown that the others follow in order
    // between them.
    EXPECT_TRUE(row.contains(buttons.front()->geometry()));
    EXPECT_TRUE(row.contains(buttons.back()->geometry()));
    // Spare room may be odd: 396 - 277 = 119 splits into 59 and 60, hence the one pixel allowed.
    EXPECT_LE(std::abs((buttons.front()->x() - row.left()) -
                       (row.right() - buttons.back()->geometry().right())),
              1)
        << "centred, to a pixel of rounding";
}

// As designed where the captions fit; widened where one needs more, drawn at its own size; in
// proportion to their needs where the captions need more than the whole row.
TEST_P(ButtonRowTest, EachButtonIsAsWideAsItsCaptionNeedsAsFarAsTheRowAllows) {
    const QList<Button3D*> buttons = MakeRow();
    int total = 0;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const Button3D& button = *buttons[i];
        total += button.width();
        switch (GetParam().fit) {
            case Fit::AsDesigned:
                EXPECT_EQ(button.width(), kDesignedWidth);
                if (i > 0) {
                    EXPECT_EQ(button.x() - buttons[i - 1]->geometry().right() - 1, kDesignedGap);
                }
                break;
            case Fit::Widened:
                EXPECT_GE(button.width(), kDesignedWidth);
                // The caption keeps the button's own font, so the room came from widening and not
                // from smaller lettering.
                EXPECT_EQ(button.captionFont(), button.font()) << button.text().toStdString();
                break;
            case Fit::Shared:
                if (i > 0) {
                    EXPECT_EQ(button.x(), buttons[i - 1]->geometry().right() + 1) << "no gaps left";
                }
                break;
        }
    }
    if (GetParam().fit == Fit::Shared) {
        // Sharing out the row may lose a fraction of a pixel per button to rounding, so four
        // buttons in 300 pixels must still fill at least 296.
        EXPECT_GE(total, GetParam().rowWidth - static_cast<int>(buttons.size()));
    }
}

// The last two cases use the same four captions and differ only in the row, 640 against 300
// pixels, which moves the expected fit from Widened to Shared.
INSTANTIATE_TEST_SUITE_P(
    Captions, ButtonRowTest,
    ::testing::Values(
        RowCase{"Short", {"&Ok", "&Cancel", "&Help"}, 396, Fit::AsDesigned},
        RowCase{"English",
                {"&New Deal", "&Same Deal", "&Close Window", "E&xit Game"},
                396,
                Fit::Widened},
        RowCase{
            "OneLong", {"&Ok", "&Fenster schließen und weiter", "&Abbrechen"}, 396, Fit::Widened},
        RowCase{"PseudoInAWideRow",
                {"[&Ñéŵ~ Ďéåļ~~]", "[&Šåmé~~ Ďéåļ~~]", "[&Cļöšé~~ Ŵîñďöŵ~~]", "[É&xîţ~~ Ĝåmé~~]"},
                640,
                Fit::Widened},
        RowCase{"PseudoInANarrowRow",
                {"[&Ñéŵ~ Ďéåļ~~]", "[&Šåmé~~ Ďéåļ~~]", "[&Cļöšé~~ Ŵîñďöŵ~~]", "[É&xîţ~~ Ĝåmé~~]"},
                300,
                Fit::Shared}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zandrel
