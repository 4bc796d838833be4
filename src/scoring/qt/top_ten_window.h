#pragma once

#include <QPixmap>
#include <array>
#include <string>

#include "common/sound_aware_effects.h"
#include "players/storage_problem_reporter.h"
#include "scoring/top_ten.h"
#include "scoring/top_ten_rows.h"
#include "ui/button_closed_dialog.h"

class QLabel;

namespace zandrel {

class Announcer;
class Button3D;
class Effects;
class WindowMotion;

// What the top ten window shows and may reset: the list shared by all players,
// the folder of its file, who is looking and after which game, and the seams.
struct TopTenContext {
    TopTenList& list;
    std::string dataFolder;
    TopTenViewer viewer;
    bool soundOn = true;
    Effects& effects;
    WindowMotion& motion;
    // The window stands at a fixed place over the main window.
    const QWidget& mainWindow;
    // The run's one warning about a data folder that cannot be written.
    StorageProblemReporter* storage = nullptr;
};

// frmTopTen: the ten best final scores on a green shading, in a fixed-pitch font
// with dot leaders; the row of a game just won (or else the leader) in yellow.
// "Reset Scores" puts the ten default rows back, in the file and on screen.
class frmTopTen : public ButtonClosedDialog {
    Q_OBJECT
  public:
    // Loading: placed, background painted, the list sorted and shown. `parent` is
    // the window it opens over (the main window, the player list or the scoreboard).
    frmTopTen(QWidget* parent, const TopTenContext& context);

    // The row shown in yellow, if any.
    std::optional<int> highlightedRow() const { return highlighted_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildControls();
    void PaintBackground(qreal devicePixelRatio);
    // The loading steps that read the list: sorted, listed and highlighted.
    void ShowList();
    void SlideIn();
    // The player's place said as the list comes in (or, for a look during a
    // game, who leads).
    void AnnounceRank();
    void OnOk();
    void OnResetScores();

    TopTenContext context_;
    SoundAwareEffects sounds_;
    std::optional<int> highlighted_;
    // A slide or the reset question pumps events; a click meanwhile must not start another.
    bool busy_ = false;
    bool slidInThisShowing_ = false;
    QPixmap background_;

    QLabel* Label1 = nullptr;
    std::array<QLabel*, kTopTenRows> Label3{};
    std::array<QLabel*, kTopTenRows> Label4{};
    std::array<QLabel*, kTopTenRows> Label5{};
    Button3D* btnOK = nullptr;
    Button3D* btnResetScores = nullptr;
    Announcer* announcer_ = nullptr;
};

}  // namespace zandrel
