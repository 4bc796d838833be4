#include "app/analyse_deal_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>

#include "app/clear_spot.h"
#include "ui/accessible_notice.h"
#include "ui/fit_to_screen.h"
#include "ui/frame_placement.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

QLabel* AddLine(QWidget* window, QVBoxLayout* layout, const char* name, const QString& text) {
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAccessibleName(text);
    layout->addWidget(label);
    return label;
}

QPushButton* AddButton(QWidget* window, QHBoxLayout* layout, const char* name,
                       const QString& text) {
    auto* button = new QPushButton(text, window);
    button->setObjectName(name);
    // Qt marks a shortcut letter with '&', which does not belong in the spoken name: "&Close"
    // becomes "Close".
    button->setAccessibleName(QString(text).remove('&'));
    layout->addWidget(button);
    return button;
}

// A line that changes is announced: a player who cannot see it hears the answer.
void SetLine(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    NotifyAssistiveTechnology(changed);
}

}  // namespace

AnalyseDealWindow::AnalyseDealWindow(QWidget& owner, DealAnalysis analysis,
                                     ShowLineOnBoard showLine, SolverLimits limits)
    : QDialog(&owner), analysis_(std::move(analysis)), showLine_(std::move(showLine)) {
    setObjectName("frmAnalyseDeal");
    setWindowTitle(tr("Analyse Deal"));
    setAccessibleName(windowTitle());
    setMinimumWidth(380);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    lblDeal = AddLine(this, layout, "lblDeal", tr("Deal %1").arg(analysis_.start.dealNumber));
    QFont heading = lblDeal->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblDeal->setFont(heading);
    // A board laid by hand rather than dealt has no number to name.
    lblDeal->setVisible(analysis_.start.dealNumber >= kFirstDealNumber);
    lblYourScore =
        AddLine(this, layout, "lblYourScore",
                tr("Your score without the timer bonus: %1").arg(MoneyText(analysis_.yourScore)));
    lblBestScore = AddLine(this, layout, "lblBestScore", tr("Looking for the best line..."));
    lblCouldWin = AddLine(this, layout, "lblCouldWin", QString());
    lblShowing = AddLine(this, layout, "lblShowing", QString());
    // Its line is kept while it is hidden, so the window keeps the size it was placed
    // by and hides no more of the board once a line is shown.
    QSizePolicy keepRoom = lblShowing->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblShowing->setSizePolicy(keepRoom);
    lblShowing->setMinimumHeight(lblShowing->fontMetrics().lineSpacing());
    lblShowing->hide();
    layout->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    btnShowMe = AddButton(this, buttons, "btnShowMe", tr("&Show Me"));
    btnStop = AddButton(this, buttons, "btnStop", tr("S&top"));
    btnClose = AddButton(this, buttons, "btnClose", tr("&Close"));
    layout->addLayout(buttons);
    btnShowMe->setDefault(true);
    btnShowMe->setEnabled(false);
    btnStop->setEnabled(false);
    connect(btnShowMe, &QPushButton::clicked, this, &AnalyseDealWindow::ShowMe);
    connect(btnStop, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    connect(btnClose, &QPushButton::clicked, this, &AnalyseDealWindow::reject);

    solver_ = QThread::create(
        [this, limits] { result_ = SolveBoard(analysis_.start, GameTally{}, limits, &cancel_); });
    connect(solver_, &QThread::finished, this, &AnalyseDealWindow::ShowResult);
    solver_->start();
}

AnalyseDealWindow::~AnalyseDealWindow() {
    // The order matters: cancelling first keeps the wait short, and the wait keeps the thread from
    // writing into a destroyed window. The thread object has no parent, so it is deleted here.
    cancel_ = true;
    solver_->wait();
    delete solver_;
}

void AnalyseDealWindow::ShowResult() {
    if (result_.cancelled) {
        return;
    }
    solved_ = true;
    SetLine(lblBestScore, BestScoreText(true));
    switch (result_.winnable) {
        case Winnable::Yes:
            SetLine(lblCouldWin, tr("This deal could be won."));
            break;
        case Winnable::No:
            SetLine(lblCouldWin, tr("This deal cannot be won."));
            break;
        case Winnable::Unknown:
            SetLine(lblCouldWin, tr("No winning line was found in the time allowed."));
            break;
    }
    btnShowMe->setEnabled(!result_.line.empty());
    WidenForResults();
}

// Each result stands on a line of its own where the window can widen for it, up to half again
// its width: a language whose result is a little longer leaves no amount alone on a line.
void AnalyseDealWindow::WidenForResults() {
    int widest = 0;
    for (const QLabel* line : {lblYourScore, lblBestScore, lblCouldWin}) {
        widest = qMax(widest, line->fontMetrics().horizontalAdvance(line->text()));
    }
    const QMargins margins = layout()->contentsMargins();
    const int needed = widest + margins.left() + margins.right() + 2;
    if (needed > width()) {
        resize(qMin(needed, minimumWidth() * 3 / 2), height());
    }
}

// Proven or only found, with the player's own score beside it, in the result and
// again while its line is shown.
QString AnalyseDealWindow::BestScoreText(bool found) const {
    const QString best = MoneyText(result_.bestScore);
    const QString yours = MoneyText(analysis_.yourScore);
    if (found) {
        return result_.proven ? tr("The best possible score: %1 (yours: %2).").arg(best, yours)
                              : tr("The best score found: %1 (yours: %2).").arg(best, yours);
    }
    return result_.proven ? tr("Showing the best possible line: %1 (yours: %2).").arg(best, yours)
                          : tr("Showing the best line found: %1 (yours: %2).").arg(best, yours);
}

void AnalyseDealWindow::ShowMe() {
    if (showing_ || !solved_) {
        return;
    }
    showing_ = true;
    SetLine(lblShowing, BestScoreText(false));
    lblShowing->show();
    stopRequested_ = false;
    btnShowMe->setEnabled(false);
    btnStop->setEnabled(true);
    showLine_(analysis_.start, result_.line, [this] { return stopRequested_; });
    showing_ = false;
    lblShowing->hide();
    btnStop->setEnabled(false);
    btnShowMe->setEnabled(isVisible());
}

void AnalyseDealWindow::StopEverything() {
    stopRequested_ = true;
    cancel_ = true;
}

// Where it hides none of the board the line is played on, as near the owner's lower right
// corner as that allows.
void AnalyseDealWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QWidget& owner = *parentWidget();
    const QRect ownerFrame = owner.frameGeometry();
    const QSize size = FramedSize(*this, owner);
    const QPoint corner(ownerFrame.right() + 1 - size.width(),
                        ownerFrame.bottom() + 1 - size.height());
    MoveFrameTo(*this, ClearSpotFor(size, corner, owner.screen()->availableGeometry(), keepClear_),
                owner);
}

void AnalyseDealWindow::closeEvent(QCloseEvent* event) {
    StopEverything();
    QDialog::closeEvent(event);
}

// Escape and the Close button come here without a close event, so both ways out stop the work.
// Doing it twice is harmless, as it only sets flags.
void AnalyseDealWindow::reject() {
    StopEverything();
    QDialog::reject();
}

}  // namespace zandrel
