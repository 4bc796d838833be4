/*
 * Owns the row of panels that name each kind of hand and its points, and shows through their
 * colours which kinds have been made. The constructor builds them hidden and equal in size, LayOut
 * places them along the bottom of the surface, and the show and light methods reveal or colour
 * them. The animated methods pause through effects_ between steps and return only when the last
 * step is over. Mouse events on the panels leave as signals, so the row itself neither plays a
 * hand nor shows a definition.
 */
#include "app/hand_panel_row.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QWidget>

#include "common/effects.h"
#include "common/money.h"
#include "common/rounding.h"
#include "scoring/game_tally.h"
#include "scoring/hand_kind.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/panel_3d_accessible.h"
#include "ui/scaled_controls.h"
#include "ui/twips.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

QString IndexedHandPanel(int index) {
    return QString("lblHand(%1)").arg(index);
}

QFont HandPanelFont(const QFont& windowFont) {
    // Slightly smaller than the window's own font so "Straight Flush" fits on one line.
    QFont font = windowFont;
    font.setPointSizeF(7.5);
    return font;
}

}  // namespace

HandPanelRow::HandPanelRow(QWidget& surface, const QFont& windowFont, Effects& effects)
    : QObject(&surface), effects_(effects) {
    // Loops here run to either constant over the same array, so the two have to agree.
    static_assert(kPanels == kHandKinds);
    for (int k = 0; k < kHandKinds; ++k) {
        lblHand[k] = new Panel3D(&surface, IndexedHandPanel(k));
        lblHand[k]->resize(TwipsToPixels(1215), TwipsToPixels(525));
        lblHand[k]->setBackColor(BgrColor(palette::kHandResting));
        lblHand[k]->setBevelWidth(2);
        lblHand[k]->setFont(HandPanelFont(windowFont));
        const QString name = QString::fromStdString(ShownHandName(k));
        lblHand[k]->setCaption(name + "\r" + MoneyText(kHandTable[k].points));
        lblHand[k]->setAccessibleName(name);
        // A panel, not a label: a screen reader that enters the table reads every label
        // of three words or more that names nothing, and would say "3 of a Kind 4 of a
        // Kind" each time the keyboard came back to the board.
        SetPanelRole(*lblHand[k], QAccessible::Grouping);
        lblHand[k]->hide();
    }
    // A language whose hand names wrap onto more lines has taller panels, all of one height.
    int handHeight = lblHand[0]->height();
    // The captions and font must be set by now, as the height needed depends on them. If the
    // panels are 35 high and one caption needs 48, all become 48.
    for (const Panel3D* panel : lblHand) {
        handHeight = qMax(handHeight, panel->heightForCaption());
    }
    for (Panel3D* panel : lblHand) {
        panel->resize(panel->width(), handHeight);
    }
    for (int k = 0; k < kHandKinds; ++k) {
        // A right button released on a panel asks for a play, as it does on the board; other
        // buttons do nothing here.
        connect(lblHand[k], &Panel3D::mouseReleased, this, [this](Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton) {
                emit playRequested();
            }
        });
    }
    for (int k = 0; k < kHandKinds; ++k) {
        connect(lblHand[k], &Panel3D::mouseMoved, this, [this, k] { emit pointerOver(k); });
        connect(lblHand[k], &Panel3D::mouseLeft, this, &HandPanelRow::pointerLeft);
    }
}

int HandPanelRow::Width() const {
    // The constructor gives all panels one size, so the first can answer for the row.
    return lblHand[0]->width();
}

int HandPanelRow::Height() const {
    return lblHand[0]->height();
}

int HandPanelRow::LaidHeight() const {
    // Taken from the layout geometry and not from the widget's present size; a resumed board is
    // centred with this height.
    return ScaledControls::LayoutGeometryOf(*lblHand[0]).height();
}

void HandPanelRow::LayOut(int windowWidthTwips, int surfaceWidth, int surfaceHeight,
                          int statusHeight) {
    const int handWidth = Width();
    // Nine panels share the width with ten gaps, one at each end and eight between. A surface 1000
    // wide with panels of 81 gives 27.1, rounded to 27. At 700 the gap is -3, so neighbours
    // overlap by three pixels.
    const int gap = static_cast<int>(RoundHalfEven((surfaceWidth - 9.0 * handWidth) / 10.0));
    // A quarter of a panel's height stays free above the status bar: with a surface of 600, a
    // status bar of 20 and panels of 35, the top is 536.25, rounded to 536.
    const int handTop =
        static_cast<int>(RoundHalfEven(surfaceHeight - (statusHeight + 1.25 * Height())));
    // The first panel must be moved before the others, as each takes its place from its left
    // neighbour. In a narrow window it starts at -10, partly off the edge, which leaves more room
    // for the rest.
    lblHand[0]->move(windowWidthTwips > 10999 ? gap : -10, handTop);
    for (int i = 1; i < kHandKinds; ++i) {
        lblHand[i]->move(lblHand[i - 1]->x() + gap + lblHand[i]->width(), handTop);
    }
}

void HandPanelRow::ShowAll() {
    for (Panel3D* panel : lblHand) {
        panel->show();
    }
}

void HandPanelRow::HideAll() {
    for (Panel3D* panel : lblHand) {
        panel->hide();
    }
}

void HandPanelRow::RestAll() {
    for (Panel3D* panel : lblHand) {
        panel->setBackColor(BgrColor(palette::kHandResting));
    }
}

void HandPanelRow::ShowLit(const GameTally& tally) {
    // One hand of a kind is enough to light its panel; further ones change nothing. Unmade kinds
    // are set back to resting, so colours from an earlier game don't stay.
    for (int kind = 0; kind < kPanels; ++kind) {
        lblHand[kind]->setBackColor(
            BgrColor(tally.gblHandCount[kind] > 0 ? palette::kYellow : palette::kHandResting));
        lblHand[kind]->show();
    }
}

void HandPanelRow::Ripple() {
    // Each step waits 0.025 seconds, so three passes over nine panels take about 0.68 seconds.
    const auto step = [this](Panel3D* panel, std::uint32_t color) {
        panel->setBackColor(BgrColor(color));
        effects_.WaitSeconds(0.025f);
    };
    for (Panel3D* panel : lblHand) {
        panel->show();
        step(panel, palette::kHandResting);
    }
    for (Panel3D* panel : lblHand) {
        step(panel, palette::kYellow);
    }
    for (Panel3D* panel : lblHand) {
        step(panel, palette::kHandResting);
    }
}

void HandPanelRow::LightAll() {
    for (Panel3D* panel : lblHand) {
        panel->setBackColor(BgrColor(palette::kYellow));
        panel->show();
    }
}

void HandPanelRow::Sweep(std::initializer_list<std::uint32_t> colors, float seconds) {
    // One colour crosses the whole row before the next begins. Two colours at 0.05 seconds a panel
    // take 0.9 seconds over nine panels.
    for (std::uint32_t color : colors) {
        for (Panel3D* panel : lblHand) {
            panel->setBackColor(BgrColor(color));
            effects_.WaitSeconds(seconds);
        }
    }
}

void HandPanelRow::HideOneByOne(float seconds) {
    for (Panel3D* panel : lblHand) {
        panel->hide();
        effects_.WaitSeconds(seconds);
    }
}

void HandPanelRow::Reset(int kind) {
    // An index outside the row, such as -1, is ignored and so never reaches the array.
    if (kind >= 0 && kind < kHandKinds) {
        lblHand[kind]->setBackColor(BgrColor(palette::kHandResting));
    }
}

void HandPanelRow::Flash(int kind) {
    if (kind < 0 || kind >= kHandKinds) {
        return;
    }
    // Yellow, resting, then yellow again: the panel ends lit, after 0.2 seconds in all.
    lblHand[kind]->setBackColor(BgrColor(palette::kYellow));
    effects_.WaitSeconds(0.1f);
    Reset(kind);
    effects_.WaitSeconds(0.1f);
    lblHand[kind]->setBackColor(BgrColor(palette::kYellow));
}

// Said in the game table's words: the catalogs file these texts under it.
void HandPanelRow::Describe(const GameTally& tally) {
    // The descriptions are fixed text built from the counts of this moment, so they need setting
    // again after a count changes.
    for (int kind = 0; kind < kHandKinds; ++kind) {
        const int made = tally.gblHandCount[kind];
        const QString points = MoneyText(kHandTable[kind].points);
        QString description;
        if (made == 0) {
            description =
                QCoreApplication::translate("zandrel::GameTable", "%1, not made").arg(points);
        } else if (made == 1) {
            description =
                QCoreApplication::translate("zandrel::GameTable", "%1, made once").arg(points);
        } else {
            description = QCoreApplication::translate("zandrel::GameTable", "%1, made %2 times")
                              .arg(points)
                              .arg(made);
        }
        lblHand[kind]->setAccessibleDescription(description);
    }
}

std::vector<QRect> HandPanelRow::AreasOnScreen() const {
    std::vector<QRect> areas;
    for (const Panel3D* panel : lblHand) {
        // Hidden panels are included too, each with its top left corner turned into screen
        // coordinates.
        areas.emplace_back(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    }
    return areas;
}

}  // namespace zandrel
