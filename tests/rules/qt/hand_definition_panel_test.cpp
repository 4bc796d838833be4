#include "rules/qt/hand_definition_panel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "rules/hand_definitions.h"
#include "ui/twips.h"

namespace zandrel {
namespace {

class HandDefinitionPanelTest : public ::testing::Test {
  protected:
    QWidget surface;
    HandDefinitionPanel* panel = new HandDefinitionPanel(&surface);
};

TEST_F(HandDefinitionPanelTest, StandsHiddenAtItsDesignedPlace) {
    EXPECT_EQ(panel->objectName(), "pnlHandDefinition");
    EXPECT_FALSE(panel->isVisibleTo(&surface));
    EXPECT_EQ(panel->geometry(), QRect(TwipsToPixels(1080), TwipsToPixels(4920),
                                       TwipsToPixels(7095), TwipsToPixels(1935)));
    EXPECT_NE(panel->findChild<QWidget*>("Image1(9)"), nullptr);
}

TEST_F(HandDefinitionPanelTest, ShowsEachHandsCaptionWithLineBreaks) {
    for (int k = 0; k < 9; ++k) {
        panel->ShowHandDefinition(k, true);
        EXPECT_TRUE(panel->isVisibleTo(&surface));
        EXPECT_EQ(panel->caption().toStdString(), HandDefinitionCaption(k));
        EXPECT_EQ(panel->displayText(), panel->caption().replace('\r', '\n'));
    }
}

TEST_F(HandDefinitionPanelTest, WithPopUpsOffNothingChanges) {
    panel->ShowHandDefinition(2, false);
    EXPECT_FALSE(panel->isVisibleTo(&surface));
    EXPECT_TRUE(panel->caption().isEmpty());

    // One already up stays as it was until the pointer moves over the board.
    panel->ShowHandDefinition(0, true);
    panel->ShowHandDefinition(3, false);
    EXPECT_TRUE(panel->isVisibleTo(&surface));
    EXPECT_EQ(panel->caption().toStdString(), HandDefinitionCaption(0));
}

// The two fives are drawn when the panel first shows, at the screen's density.
TEST_F(HandDefinitionPanelTest, ShowsItsPictureOnceOnTheScreen) {
    auto* picture = panel->findChild<QLabel*>("Image1(9)");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->pixmap().isNull());

    surface.show();
    panel->ShowHandDefinition(0, true);
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), picture->size());
    EXPECT_DOUBLE_EQ(picture->pixmap().devicePixelRatio(), surface.devicePixelRatioF());
}

// Every line of the longest definition fits the panel's width in its font, so the
// pop-up shows its lines as written.
TEST_F(HandDefinitionPanelTest, EveryLineFitsThePanel) {
    const QFontMetrics metrics(panel->font());
    for (int k = 0; k < 9; ++k) {
        for (const QString& line : QString::fromStdString(HandDefinitionText(k)).split('\r')) {
            EXPECT_LT(metrics.horizontalAdvance(line), panel->width() - 12) << line.toStdString();
        }
    }
}

}  // namespace
}  // namespace zandrel
