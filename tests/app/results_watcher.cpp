/*
 * A timer steps through the windows that follow a won game while the call that won it has yet to
 * return. Each tick handles the top ten if it is up, otherwise the scoreboard, and what it reads
 * goes into the public fields for the test to check.
 */
#include "app/results_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "scoring/qt/scoreboard_window.h"
#include "scoring/qt/top_ten_window.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {

QWidget* ShownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}

ResultsWatcher::ResultsWatcher(const char* button, QWidget& mainWindow) {
    poll_.setInterval(5);
    // The name behind `button` and the main window are not copied, so both must outlive the
    // watcher.
    QObject::connect(&poll_, &QTimer::timeout, [this, button, &mainWindow] {
        if (auto* topTen = static_cast<frmTopTen*>(ShownWindow("frmTopTen"))) {
            if (!topTenHighlight) {
                topTenHighlight = topTen->highlightedRow();
                topTenFirstRow = topTen->findChild<QLabel*>("Label3(0)")->text();
            }
            // Ignored until the window has come in.
            topTen->findChild<QAbstractButton*>("btnOK")->click();
            return;
        }
        QWidget* scoreboard = ShownWindow("frmScoreboard");
        if (scoreboard == nullptr) {
            return;
        }
        if (!scoreboardSeen) {
            scoreboardSeen = true;
            mainEnabledDuringCount = mainWindow.isEnabled();
        }
        auto* offered = scoreboard->findChild<QAbstractButton*>(button);
        // Marked before the click, so that a later tick still finding the button on show does not
        // press it twice.
        if (offered->isVisible() && !pressed) {
            pressed = true;
            finalScoreShown = scoreboard->findChild<Panel3D*>("pnlFinalScore")->caption();
            if (onCounted) {
                onCounted(*scoreboard);
            }
            offered->click();
        }
    });
    poll_.start();
}

}  // namespace zandrel::testing
