#include "rules/qt/hand_definition_panel.h"

#include <QLabel>
#include <QPainter>

#include "board/card_library/card_identity.h"
#include "board/qt/card_fan_picture.h"
#include "rules/hand_definitions.h"
#include "ui/colors.h"
#include "ui/twips.h"

namespace zandrel {

namespace {
constexpr std::uint32_t kDarkRed = 0x000000C0;
constexpr int kPictureTwips = 480;
constexpr int kPictureAtTwips = 150;
}  // namespace

HandDefinitionPanel::HandDefinitionPanel(QWidget* parent) : Panel3D(parent, "pnlHandDefinition") {
    setGeometry(TwipsToPixels(1080), TwipsToPixels(4920), TwipsToPixels(7095), TwipsToPixels(1935));
    setBackColor(QColor(255, 255, 225));
    setBevelWidth(2);
    // Plain rather than bold, so the longest definition keeps to its lines.
    QFont plain("Liberation Sans");
    plain.setPointSizeF(8.25);
    plain.setBold(false);
    setFont(plain);

    picture_ = new QLabel(this);
    picture_->setObjectName("Image1(9)");
    const int side = TwipsToPixels(kPictureTwips);
    picture_->setGeometry(TwipsToPixels(kPictureAtTwips), TwipsToPixels(kPictureAtTwips), side,
                          side);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// The cards are drawn when the panel first shows, not while the game starts.
void HandDefinitionPanel::showEvent(QShowEvent* event) {
    Panel3D::showEvent(event);
    if (picture_->pixmap().isNull()) {
        const int side = picture_->width();
        picture_->setPixmap(
            CardFanPicture({PlainCardId(5, Suit::Hearts), PlainCardId(5, Suit::Spades)}, side * 0.8,
                           side, devicePixelRatioF()));
    }
}

void HandDefinitionPanel::ShowHandDefinition(int k, bool popupsOn) {
    if (!popupsOn) {
        return;
    }
    setCaption(QString::fromStdString(HandDefinitionCaption(k)));
    show();
    raise();
}

void HandDefinitionPanel::paintEvent(QPaintEvent* event) {
    Panel3D::paintEvent(event);
    // Two dark red rules close to the lower edge set the example off.
    QPainter painter(this);
    painter.setPen(QPen(BgrColor(kDarkRed), 2));
    const int inset = TwipsToPixels(kPictureAtTwips);
    for (const int fromBottom : {12, 7}) {
        const int y = height() - fromBottom;
        painter.drawLine(inset, y, width() - inset, y);
    }
}

}  // namespace zandrel
