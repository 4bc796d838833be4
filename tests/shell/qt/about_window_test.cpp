/*
 * Tests the About window over a plain widget that stands in as the main window, with effects that
 * are recorded and an update check that is merely counted. Tests of looks and texts read the
 * window without running it. Tests of keys and closing run it with exec, so their actions are
 * queued on timers beforehand and the results are read once exec has returned.
 */
#include "shell/qt/about_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "support/recording_effects.h"
#include "ui/twips.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;

class AboutWindowTest : public ::testing::Test {
  protected:
    AboutWindowTest() {
        // Fixed numbers for the centring test: the middle of this window lies at 100 + 400 = 500
        // across and 80 + 300 = 380 down.
        mainWindow.setGeometry(100, 80, 800, 600);
        QCoreApplication::setApplicationName("Zandrel");
    }

    std::unique_ptr<frmAbout> Load(bool soundOn = true) {
        // The callback holds the fixture's this pointer, so a window must not outlive the test
        // that loaded it.
        return std::make_unique<frmAbout>(mainWindow, mainWindow, effects, soundOn,
                                          [this] { ++updateChecks; });
    }

    static QString Text(frmAbout& window, const char* name) {
        auto* label = window.findChild<QLabel*>(name);
        // A missing label is recorded as a failure but does not stop the test, hence the guarded
        // return below.
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }

    QWidget mainWindow;
    RecordingEffects effects;
    int updateChecks = 0;
};

TEST_F(AboutWindowTest, ShowsTheRunningProgramsOwnVersion) {
    // The application version belongs to the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const QString before = QCoreApplication::applicationVersion();
    for (const char* version : {"1.0.0", "2.13.407"}) {
        QCoreApplication::setApplicationVersion(version);
        auto window = Load();
        // The window is never shown here, so activation is called by hand; the version label is
        // filled in by it.
        window->Activate();
        EXPECT_EQ(Text(*window, "lblVersion"), QString("Version ") + version);
    }
    QCoreApplication::setApplicationVersion(before);
}

TEST_F(AboutWindowTest, TheProgramsVersionComesFromTheBuild) {
    // main sets the application version from this build setting.
    const QString built = ZANDREL_VERSION_TEXT;
    EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d+\.\d+$)").match(built).hasMatch())
        << built.toStdString();
}

TEST_F(AboutWindowTest, TitlesCaptionAndButtons) {
    auto window = Load();
    EXPECT_EQ(window->windowTitle(), "About Zandrel");
    EXPECT_EQ(Text(*window, "lblProgramTitleTop"), "Zandrel");
    EXPECT_EQ(Text(*window, "lblProgramTitleBottom"), "Zandrel");
    const QLabel* top = window->findChild<QLabel*>("lblProgramTitleTop");
    const QLabel* shadow = window->findChild<QLabel*>("lblProgramTitleBottom");
    // The lower title is the shadow of the upper one, shifted by 30 twips right and down. Both go
    // through the same conversion as the layout, so no pixel count is fixed here.
    EXPECT_EQ(shadow->pos() - top->pos(), QPoint(TwipsToPixels(30), TwipsToPixels(30)));
    EXPECT_EQ(window->findChild<QAbstractButton*>("btnOk")->text(), "&OK");
    EXPECT_EQ(window->findChild<QAbstractButton*>("btnCheckForUpdates")->text(),
              "Check for &Updates Online ...");
}

TEST_F(AboutWindowTest, CentredOverTheMainWindow) {
    auto window = Load();
    EXPECT_EQ(window->pos(),
              QPoint(100 + 400 - window->width() / 2, 80 + 300 - window->height() / 2));
}

TEST_F(AboutWindowTest, BackgroundShadesFromBrightBlueToBlack) {
    auto window = Load();
    // grab paints the window into a pixmap without showing it on the screen.
    const QImage image = window->grab().toImage();
    const int height = image.height();
    EXPECT_EQ(QColor(image.pixel(1, 0)), QColor(0, 0, 255));
    EXPECT_LE(QColor(image.pixel(1, height - 1)).blue(), 2);
    // One more than the brightest blue, so the first row passes the comparison. Equal neighbours
    // are allowed, since a window can have more rows than there are shades.
    int previous = 256;
    for (int y = 0; y < height; ++y) {
        const QColor colour(image.pixel(1, y));
        EXPECT_EQ(colour.red(), 0) << y;
        EXPECT_EQ(colour.green(), 0) << y;
        EXPECT_LE(colour.blue(), previous) << y;
        previous = colour.blue();
    }
    // Halfway down, halfway to black.
    EXPECT_NEAR(QColor(image.pixel(1, height / 2)).blue(), 128, 3);
}

struct OkCase {
    const char* name;
    bool soundOn;
    std::vector<std::string> script;
};

// The fixture already is a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class AboutOkTest : public AboutWindowTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(AboutOkTest, OkClosesWithoutASlide) {
    auto window = Load(GetParam().soundOn);
    // exec does not return until the window closes, so the input is queued first and runs once the
    // window's event loop turns.
    QTimer::singleShot(0, window.get(), [&] {
        QTest::keyClick(window.get(), Qt::Key_Escape);
        window->close();
        EXPECT_TRUE(window->isVisible()) << "only OK closes it";
        window->findChild<QAbstractButton*>("btnOk")->click();
    });
    // A way out if OK fails to close the window: hiding it ends exec, and the checks below fail
    // instead of the test hanging.
    QTimer::singleShot(5000, window.get(), [&] { window->hide(); });
    window->exec();
    // The whole script is compared, so one extra recorded effect fails the case, and with the
    // sound off nothing at all may be recorded.
    EXPECT_EQ(effects.Script(), GetParam().script);
    EXPECT_EQ(Text(*window, "lblVersion"), "Version " + QCoreApplication::applicationVersion())
        << "set when the window became active";
}

INSTANTIATE_TEST_SUITE_P(Sounds, AboutOkTest,
                         ::testing::Values(OkCase{"SoundOn", true, {"sound message2.wav"}},
                                           OkCase{"SoundOff", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter presses the button that shows the focus: OK, which the window gives the
// focus, never the update check's plain push button behind the player's back.
TEST_F(AboutWindowTest, EnterPressesTheFocusedOkNotTheUpdateCheck) {
    auto window = Load();
    QTimer::singleShot(0, window.get(), [&] {
        window->activateWindow();
        // focusWidget names the child that holds the focus within this window, even when the
        // platform has not made the window active.
        QWidget* focused = window->focusWidget();
        EXPECT_EQ(focused, window->findChild<QAbstractButton*>("btnOk"));
        // The check above does not stop the test, so a missing focus falls back to the window
        // rather than passing null.
        QTest::keyClick(focused ? focused : window.get(), Qt::Key_Return);
    });
    QTimer::singleShot(5000, window.get(), [&] { window->hide(); });
    window->exec();
    EXPECT_EQ(updateChecks, 0);
    EXPECT_EQ(effects.Script(), std::vector<std::string>{"sound message2.wav"}) << "OK closed it";
    // Looked up as a QPushButton because isDefault is not part of QAbstractButton. Qt makes push
    // buttons in a dialog auto-default, so this has to be watched.
    auto* update = window->findChild<QPushButton*>("btnCheckForUpdates");
    EXPECT_FALSE(update->isDefault()) << "drawn as the default, it would mislead";
}

// With the focus on the update check, Enter presses that button instead.
TEST_F(AboutWindowTest, EnterOnTheFocusedUpdateButtonStartsTheCheck) {
    auto window = Load();
    auto* update = window->findChild<QAbstractButton*>("btnCheckForUpdates");
    QTimer::singleShot(0, window.get(), [&] {
        update->setFocus();
        QTest::keyClick(update, Qt::Key_Return);
        // The check leaves the window open, so OK has to end exec.
        window->findChild<QAbstractButton*>("btnOk")->click();
    });
    QTimer::singleShot(5000, window.get(), [&] { window->hide(); });
    window->exec();
    EXPECT_EQ(updateChecks, 1);
}

// Back from the check, the focus is on OK again: Enter closes the window, not a second check.
TEST_F(AboutWindowTest, AfterTheUpdateCheckEnterClosesTheWindow) {
    auto window = Load();
    auto* update = window->findChild<QAbstractButton*>("btnCheckForUpdates");
    QWidget* focusedAfterTheCheck = nullptr;
    QTimer::singleShot(0, window.get(), [&] {
        window->activateWindow();
        update->setFocus();
        QTest::keyClick(update, Qt::Key_Return);
        // keyClick delivers its events before it returns, so the check has already run and the
        // focus seen here is the one it left behind.
        focusedAfterTheCheck = window->focusWidget();
        QTest::keyClick(focusedAfterTheCheck ? focusedAfterTheCheck : window.get(), Qt::Key_Return);
    });
    QTimer::singleShot(5000, window.get(), [&] { window->hide(); });
    window->exec();
    EXPECT_EQ(updateChecks, 1);
    EXPECT_EQ(focusedAfterTheCheck, window->findChild<QAbstractButton*>("btnOk"));
    EXPECT_EQ(effects.Script(), std::vector<std::string>{"sound message2.wav"}) << "OK closed it";
}

TEST_F(AboutWindowTest, UpdateButtonStartsTheUpdateCheck) {
    auto window = Load();
    // click runs the connected code at once, so neither exec nor a visible window is needed.
    window->findChild<QAbstractButton*>("btnCheckForUpdates")->click();
    EXPECT_EQ(updateChecks, 1);
}

}  // namespace
}  // namespace zandrel
