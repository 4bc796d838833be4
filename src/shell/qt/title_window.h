#pragma once

#include <QPixmap>

#include "ui/button_closed_dialog.h"

class QLabel;

namespace zandrel {

class Effects;
class Panel3D;
class WindowMotion;

// frmTitle: the short animation shown once at start-up, before a player is
// chosen. It slides in, lays out the greeting and the program's name tile by tile
// with a dealing sound per tile, grows a bar under the name and flattens it,
// unrolls a panel and slides out. It takes no input and closes by itself; every
// sound plays whatever any player's sound preference is, since no player has
// been chosen yet.
class frmTitle : public ButtonClosedDialog {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 8280;
    static constexpr int kHeightTwips = 5400;
    // The program's name, which the second row of tiles spells in every language.
    static constexpr const char* kSecondRowWord = "ZANDREL";

    // Loading: borderless, centred over the main window.
    frmTitle(QWidget& mainWindow, WindowMotion& motion, Effects& effects);

    // How many tiles of each row (0 or 1) have been laid so far.
    int TilesLaid(int row) const { return row == 0 ? firstRowLaid_ : secondRowLaid_; }
    // The word a row of tiles spells: the first, the word of the player's language that follows
    // the greeting; the second, the program's name.
    QString RowWord(int row) const { return row == 0 ? firstRowWord_ : kSecondRowWord; }
    // Where tile `tile` (from 0) of a row is laid: side by side, closer together where a
    // language's word has more tiles than the row has room for, clear of the corner's oval.
    QRect TilePlace(int row, int tile) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    // The whole animation, run once the window is first shown.
    void Animate();
    void LayFirstRow();
    void LaySecondRow();
    void FlattenBar();
    void UnrollPanel();
    // The pictures for the ratio of the screen the window is on now.
    void PreparePictures(qreal devicePixelRatio);
    void PaintTiles(QPainter& painter, const QPixmap& picture, int row, int laid) const;

    WindowMotion& motion_;
    Effects& effects_;
    bool started_ = false;
    bool backgroundShown_ = false;
    int firstRowLaid_ = 0;
    int secondRowLaid_ = 0;
    QString firstRowWord_;

    qreal picturesRatio_ = 0;
    QPixmap ImageBackground;
    QPixmap Picture1;
    QPixmap Picture2;

    QLabel* lblWelcome = nullptr;
    QWidget* Shape1 = nullptr;
    Panel3D* Panel3D2 = nullptr;
};

}  // namespace zandrel
