#include "ui/button_row.h"

#include <QFontMetrics>

#include "ui/button_3d.h"

namespace zandrel {
namespace {

// Room on either side of a caption, inside the bevel, so that no caption touches it.
constexpr int kCaptionMargin = 6;

int CaptionWidth(const Button3D& button) {
    return QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text()).width() +
           2 * kCaptionMargin;
}

}  // namespace

void LayOutButtonRow(const QList<Button3D*>& buttons, const QRect& row, int designedWidth,
                     int designedGap) {
    if (buttons.isEmpty()) {
        return;
    }
    QList<int> widths;
    int buttonsWidth = 0;
    for (const Button3D* button : buttons) {
        widths.append(qMax(designedWidth, CaptionWidth(*button)));
        buttonsWidth += widths.back();
    }
    // Captions that need more than the whole row share it in proportion to their needs.
    if (buttonsWidth > row.width()) {
        const int needed = buttonsWidth;
        buttonsWidth = 0;
        for (int& width : widths) {
            width = width * row.width() / needed;
            buttonsWidth += width;
        }
    }
    const int gaps = static_cast<int>(buttons.size()) - 1;
    const int gap = gaps == 0 ? 0 : qBound(0, (row.width() - buttonsWidth) / gaps, designedGap);
    int x = row.left() + (row.width() - buttonsWidth - gaps * gap) / 2;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(x, row.top(), widths[i], row.height());
        x += widths[i] + gap;
    }
}

}  // namespace zandrel
