/*
 * Checks how a help picture is chosen for a screen: first the name of its double-density copy,
 * then which copy is loaded. The loading tests draw small pictures into a temporary folder, load
 * one at a given pixel ratio and tell from its size which file was used. Whatever the copy, the
 * picture must keep its size on the page.
 */
#include "shell/qt/help_picture_files.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace zandrel {
namespace {

struct NameCase {
    const char* fileName;
    const char* doubleDensity;
};

class DoubleDensityNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DoubleDensityNameTest, PutsTheMarkBeforeTheSuffix) {
    EXPECT_EQ(DoubleDensityFileName(GetParam().fileName).toStdString(), GetParam().doubleDensity);
}

// The mark goes before the last dot of the file name. A dot in a folder name, as in "help.v2",
// does not count, and a name without a suffix gets the mark at its end.
INSTANTIATE_TEST_SUITE_P(
    Names, DoubleDensityNameTest,
    ::testing::Values(NameCase{"pictures/mark.png", "pictures/mark@2x.png"},
                      NameCase{"/help/pictures/hand_four.png", "/help/pictures/hand_four@2x.png"},
                      NameCase{"/help.v2/pictures/mark", "/help.v2/pictures/mark@2x"},
                      NameCase{"toolbar_0.tar.png", "toolbar_0.tar@2x.png"}));

// Which copy of a picture a screen gets, told apart by their sizes: the ordinary
// picture is 10 x 6, the double-density one 20 x 12.
struct ScreenCase {
    const char* name;
    qreal devicePixelRatio;
    bool doubleDensityDrawn;
    QSize pixels;
    // The ratio the loaded picture carries: 20 x 12 pixels at 2.0 take up 10 x 6 on the page.
    qreal pictureRatio;
};

class LoadHelpPictureTest : public ::testing::TestWithParam<ScreenCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Write("mark.png", QSize(10, 6));
        if (GetParam().doubleDensityDrawn) {
            Write("mark@2x.png", QSize(20, 12));
        }
    }

    void Write(const QString& name, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(0, 0, 200));
        ASSERT_TRUE(image.save(QDir(folder.path()).filePath(name), "PNG"));
    }

    QTemporaryDir folder;
};

TEST_P(LoadHelpPictureTest, GivesTheCopyThatSuitsTheScreen) {
    const QPixmap picture =
        LoadHelpPicture(QDir(folder.path()).filePath("mark.png"), GetParam().devicePixelRatio);
    EXPECT_EQ(picture.size(), GetParam().pixels);
    EXPECT_EQ(picture.devicePixelRatio(), GetParam().pictureRatio);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(10, 6)) << "its size on the page";
}

// A ratio of 1.5 already gets the double-density copy. Where that copy was not drawn, the ordinary
// picture is given with ratio 1.0, even on a screen of ratio 2.0.
INSTANTIATE_TEST_SUITE_P(Screens, LoadHelpPictureTest,
                         ::testing::Values(ScreenCase{"Ordinary", 1.0, true, QSize(10, 6), 1.0},
                                           ScreenCase{"Double", 2.0, true, QSize(20, 12), 2.0},
                                           ScreenCase{"HalfAgain", 1.5, true, QSize(20, 12), 2.0},
                                           ScreenCase{"DoubleWithoutTheCopy", 2.0, false,
                                                      QSize(10, 6), 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadHelpPicture, AMissingPictureIsNull) {
    QTemporaryDir empty;
    EXPECT_TRUE(LoadHelpPicture(QDir(empty.path()).filePath("mark.png"), 2.0).isNull());
}

}  // namespace
}  // namespace zandrel
