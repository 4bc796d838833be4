#include "shell/qt/title_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <functional>
#include <utility>

#include "common/effects.h"
#include "shell/qt/title_art.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/twips.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

// Blue sits in the high byte and red in the low one, the order BgrColor takes: 0x00C00000 is blue
// 192 with no green or red.
constexpr std::uint32_t kTitleBlue = 0x00C00000;
constexpr std::uint32_t kLightCyan = 0x00FFFFC0;

// The window's fixed dialog frame; everything inside is placed from its inner corner.
constexpr int kFrameWidth = 3;

constexpr QPoint kFirstRowOrigin{75, 37};
constexpr QPoint kSecondRowOrigin{33, 135};
// The bar grows as the first row is dealt by this much in all, whatever the number of tiles.
constexpr int kFirstRowBarLength = 375;
constexpr int kSecondRowBarStep = 17;
// The least room kept between a row's last tile and the window's right edge, or the oval in
// the upper right corner, which is drawn over the tiles.
constexpr int kTileRowEndMargin = 8;
constexpr QRect kCornerOval{418, -74, 200, 168};
constexpr QRect kBarAtRest{20, 238, 0, 35};
constexpr int kPanelHeight = 77;
// Must divide kPanelHeight, or the unrolling stops short of the full height: 77 / 7 gives 11 steps
// after the empty one.
constexpr int kPanelUnrollStep = 7;
constexpr QSize kPanelSize{210, kPanelHeight};
constexpr int kPanelTop = 272;
constexpr int kPanelPictureMargin = 7;

// The room inside the frame, where the animation is drawn.
class TitleCanvas : public QWidget {
  public:
    TitleCanvas(QWidget* parent, std::function<void(QPainter&, QRect)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter, rect());
    }

  private:
    std::function<void(QPainter&, QRect)> paint_;
};

// A borderless filled oval.
class OvalShape : public QWidget {
  public:
    OvalShape(QWidget* parent, const QString& name, std::uint32_t fill)
        : QWidget(parent), fill_(fill) {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The bar starts with no width and is flattened to no height, so an empty oval is a normal
        // state here.
        if (width() <= 0 || height() <= 0) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(BgrColor(fill_));
        painter.drawEllipse(QRectF(rect()));
    }

  private:
    std::uint32_t fill_;
};

// A picture drawn by a function, again whenever the screen's ratio changes.
class DrawnPicture : public QWidget {
  public:
    DrawnPicture(QWidget* parent, const QString& name, std::function<QPixmap(QSize, qreal)> draw)
        : QWidget(parent), draw_(std::move(draw)) {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        // The cached picture is drawn on the first paint and again only when the ratio or the
        // widget's size no longer matches it.
        if (picture_.isNull() || picture_.devicePixelRatio() != ratio ||
            picture_.deviceIndependentSize().toSize() != size()) {
            picture_ = draw_(size(), ratio);
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }

  private:
    std::function<QPixmap(QSize, qreal)> draw_;
    QPixmap picture_;
};

}  // namespace

frmTitle::frmTitle(QWidget& mainWindow, WindowMotion& motion, Effects& effects)
    : ButtonClosedDialog(&mainWindow, Qt::Dialog | Qt::FramelessWindowHint),
      motion_(motion),
      effects_(effects) {
    setObjectName("frmTitle");
    //: The word the first row of letter tiles spells under the greeting "Welcome to the ...",
    //: one tile per letter, in capitals; the second row spells "ZANDREL". Up to 7 letters fit
    //: side by side.
    firstRowWord_ = tr("GAME");
    // Frameless and untitled: the name is for a screen reader.
    setAccessibleName(tr("Welcome to the game Zandrel"));
    setModal(true);
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    BuildControls();
    WindowMotion::CenterOverMain(*this, mainWindow);
}

void frmTitle::BuildControls() {
    auto* canvas = new TitleCanvas(this, [this](QPainter& painter, QRect area) {
        PreparePictures(painter.device()->devicePixelRatio());
        painter.fillRect(area, BgrColor(kTitleBlue));
        if (backgroundShown_) {
            painter.drawPixmap(0, 0, ImageBackground);
        }
        PaintTiles(painter, Picture1, 0, firstRowLaid_);
        PaintTiles(painter, Picture2, 1, secondRowLaid_);
    });
    canvas->setObjectName("canvas");
    canvas->setGeometry(rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth));

    // Decorations that run off the edges; the second is the window's own blue and
    // shows only once the streaked background is behind it.
    (new OvalShape(canvas, "Shape2", kTitleBlue))->setGeometry(kCornerOval);
    (new OvalShape(canvas, "Shape4", palette::kNavy))->setGeometry(-70, 296, 180, 130);

    //: The title's greeting; the letter tiles of "GAME" and "ZANDREL" follow it below.
    lblWelcome = new QLabel(tr("Welcome to the ..."), canvas);
    lblWelcome->setObjectName("lblWelcome");
    QFont welcomeFont("Liberation Sans");
    welcomeFont.setPointSize(12);
    welcomeFont.setBold(true);
    lblWelcome->setFont(welcomeFont);
    QPalette cyan = lblWelcome->palette();
    cyan.setColor(QPalette::WindowText, BgrColor(kLightCyan));
    lblWelcome->setPalette(cyan);
    lblWelcome->move(14, 8);
    lblWelcome->adjustSize();
    lblWelcome->hide();

    Shape1 = new OvalShape(canvas, "Shape1", palette::kNavy);
    Shape1->setGeometry(kBarAtRest);
    Shape1->hide();

    Panel3D2 = new Panel3D(canvas, "Panel3D2");
    Panel3D2->setBevelOuter(Panel3D::Bevel::Raised);
    Panel3D2->setBevelInner(Panel3D::Bevel::Inset);
    Panel3D2->setBevelWidth(2);
    Panel3D2->setGeometry((canvas->width() - kPanelSize.width()) / 2, kPanelTop, kPanelSize.width(),
                          kPanelSize.height());
    auto* picture = new DrawnPicture(Panel3D2, "Image1(1)", TitlePanelPicture);
    picture->setGeometry(Panel3D2->rect().adjusted(kPanelPictureMargin, kPanelPictureMargin,
                                                   -kPanelPictureMargin, -kPanelPictureMargin));
    Panel3D2->hide();
}

void frmTitle::PreparePictures(qreal devicePixelRatio) {
    if (picturesRatio_ == devicePixelRatio) {
        return;
    }
    picturesRatio_ = devicePixelRatio;
    const QSize inside = size() - QSize(2 * kFrameWidth, 2 * kFrameWidth);
    ImageBackground = TitleBackground(inside, devicePixelRatio);
    Picture1 = TitleTileRow(firstRowWord_, 0, devicePixelRatio);
    Picture2 = TitleTileRow(kSecondRowWord, 1, devicePixelRatio);
}

QRect frmTitle::TilePlace(int row, int tile) const {
    const QPoint first = row == 0 ? kFirstRowOrigin : kSecondRowOrigin;
    const int tiles = static_cast<int>(RowWord(row).size());
    const int h = kTitleTileSize.height();
    const bool underOval = first.y() < kCornerOval.bottom() && first.y() + h > kCornerOval.top();
    const int end = underOval ? kCornerOval.left() : width() - 2 * kFrameWidth;
    const int room = end - first.x() - kTileRowEndMargin;
    const int w = kTitleTileSize.width();
    const int step = tiles > 1 ? qMin(w, (room - w) / (tiles - 1)) : w;
    return QRect(first.x() + tile * step, first.y(), w, h);
}

void frmTitle::PaintTiles(QPainter& painter, const QPixmap& picture, int row, int laid) const {
    // Tile i of a row is the block i * 71 of its picture.
    const qreal ratio = picture.devicePixelRatio();
    const int w = kTitleTileSize.width();
    const int h = kTitleTileSize.height();
    for (int i = 0; i < laid; ++i) {
        const QRectF source(i * w * ratio, 0, w * ratio, h * ratio);
        painter.drawPixmap(QRectF(TilePlace(row, i)), picture, source);
    }
}

void frmTitle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor frame(192, 192, 192);
    painter.fillRect(rect(), frame);
    DrawBevel(painter, rect(), Panel3D::Bevel::Raised, 2, frame);
}

void frmTitle::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; they must not start the animation, and started_ keeps a later show from running it
    // again.
    if (!started_ && !event->spontaneous()) {
        started_ = true;
        // The animation pumps events; it runs once the dialog's own loop has taken over.
        QMetaObject::invokeMethod(this, &frmTitle::Animate, Qt::QueuedConnection);
    }
}

void frmTitle::Animate() {
    motion_.SlideWindowIn(*this, "RIGHT");
    effects_.PlaySoundEffect("buttup.wav", SoundMode::ToEnd);
    backgroundShown_ = true;
    Shape1->resize(0, Shape1->height());
    repaint();
    effects_.WaitSeconds(0.5f);
    lblWelcome->show();
    effects_.PlaySoundEffect("message2.wav", SoundMode::ToEnd);
    effects_.WaitSeconds(0.25f);
    Shape1->show();
    LayFirstRow();
    effects_.WaitSeconds(0.25f);
    LaySecondRow();
    effects_.WaitSeconds(0.5f);
    FlattenBar();
    effects_.PlaySoundEffect("buttup.wav", SoundMode::ToEnd);
    UnrollPanel();
    effects_.PlaySoundEffect("bloop.wav", SoundMode::ToEnd);
    effects_.WaitSeconds(2.0f);
    motion_.SlideWindowOut(*this, "RIGHT");
    effects_.PlaySoundEffect("buttup.wav", SoundMode::ToEnd);
    SetClosing(true);
    done(QDialog::Accepted);
}

void frmTitle::LayFirstRow() {
    // Step 0 lays nothing yet still deals and widens: one sound more than the row has tiles.
    const int tiles = static_cast<int>(firstRowWord_.size());
    for (int i = 0; i <= tiles; ++i) {
        firstRowLaid_ = i;
        repaint();
        effects_.PlaySoundEffect("deal.wav", SoundMode::ToEnd);
        const int grown = kFirstRowBarLength * (i + 1) / (tiles + 1);
        Shape1->resize(kBarAtRest.width() + grown, Shape1->height());
    }
}

void frmTitle::LaySecondRow() {
    const int tiles = static_cast<int>(QString(kSecondRowWord).size());
    // Eight passes for seven tiles, each adding 17 before its sound: the bar goes from 375 to 511
    // and ends at x 20 + 511 = 531, just past the last tile's edge at 530.
    for (int i = 0; i <= tiles; ++i) {
        secondRowLaid_ = i;
        repaint();
        Shape1->resize(Shape1->width() + kSecondRowBarStep, Shape1->height());
        effects_.PlaySoundEffect("deal.wav", SoundMode::ToEnd);
    }
}

void frmTitle::FlattenBar() {
    // Seven heights from 30 down to 0. The top edge stays put, so the bar shrinks upwards from its
    // resting height of 35.
    for (int height = 30; height >= 0; height -= 5) {
        Shape1->resize(Shape1->width(), height);
        effects_.WaitSeconds(0.01f);
    }
    Shape1->hide();
}

void frmTitle::UnrollPanel() {
    // Emptied before it is shown, so the full panel never flashes up ahead of the unrolling.
    Panel3D2->resize(Panel3D2->width(), 0);
    Panel3D2->show();
    for (int height = 0; height <= kPanelHeight; height += kPanelUnrollStep) {
        Panel3D2->resize(Panel3D2->width(), height);
        effects_.WaitSeconds(0.01f);
    }
}

void frmTitle::keyPressEvent(QKeyEvent* event) {
    // Accepting without calling QDialog keeps Escape and Enter from acting on the dialog and keeps
    // the key from passing on to the parent.
    event->accept();
}

}  // namespace zandrel
