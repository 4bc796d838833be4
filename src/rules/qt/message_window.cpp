#include "rules/qt/message_window.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <cmath>

#include "ui/accessible_notice.h"
#include "ui/colors.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/twips_rect.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

// Keeps fractions of a pixel, which the antialiased ovals can use.
QRectF TwipsF(double left, double top, double width, double height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

// An alert read as its two lines once each: the black copies drawn under them as
// shadows are not read at all.
class MessageWindowAccessible : public QAccessibleWidget {
  public:
    explicit MessageWindowAccessible(MessageWindow* window)
        : QAccessibleWidget(window, QAccessible::AlertMessage) {}

    // Reporting no children keeps the labels out of the accessibility tree, where each line would
    // otherwise turn up twice. The three overrides have to agree with one another.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Read from the window at each request, so text set later is picked up. simplified() turns a
    // run of spaces into one, such as the two after the full stop in the default first line.
    QString text(QAccessible::Text t) const override {
        const auto* window = static_cast<MessageWindow*>(widget());
        switch (t) {
            case QAccessible::Name:
                return window->FirstLine().simplified();
            case QAccessible::Description:
                return window->SecondLine().simplified();
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

// The ovals and their shadows as designed, for the first and the second line.
const QRectF kDesignedFaces[] = {TwipsF(255, 240, 5655, 780), TwipsF(375, 960, 6255, 735)};
const QRectF kDesignedShadows[] = {TwipsF(525, 330, 5415, 705), TwipsF(690, 1030, 5955, 705)};

// Room left clear between a line's text and the rim of its oval, and between an oval and
// the window's edge.
constexpr double kRimMargin = 8;

// The share of an oval's width that is inside it over a band `height` high across its middle.
double InsideShare(const QRectF& oval, double height) {
    const double reach = height / oval.height();
    return std::sqrt(qMax(0.0, 1.0 - reach * reach));
}

// How wide an oval as high as `designed` must be for a text to lie inside it clear of its rim.
double OvalWidthFor(const QRectF& designed, double textWidth, double textHeight) {
    return (textWidth + 2 * kRimMargin) / InsideShare(designed, textHeight);
}

// The oval `designed`, widened about its middle where `textWidth` needs more of its band
// `textHeight` high, as far as the window `room` allows.
QRectF OvalAround(const QRectF& designed, double textWidth, double textHeight, double room) {
    const double needed = OvalWidthFor(designed, textWidth, textHeight);
    if (needed <= designed.width()) {
        return designed;
    }
    const double width = qMin(needed, room - 2 * kRimMargin);
    const double left =
        qBound(kRimMargin, designed.center().x() - width / 2, room - kRimMargin - width);
    return QRectF(left, designed.top(), width, designed.height());
}

// A null return leaves the object to Qt's other factories. The string has to match the class name
// with its namespace, or the window falls back to the default interface.
QAccessibleInterface* MessageWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zandrel::MessageWindow") && object != nullptr &&
        object->isWidgetType()) {
        return new MessageWindowAccessible(static_cast<MessageWindow*>(object));
    }
    return nullptr;
}

}  // namespace

MessageWindow::MessageWindow(QWidget& mainWindow, WindowMotion& motion)
    : QWidget(&mainWindow, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      motion_(motion),
      accent_(BgrColor(palette::kMaroon)) {
    static const bool installed = [] {
        QAccessible::installFactory(MessageWindowFactory);
        return true;
    }();
    (void)installed;
    setObjectName("frmMsg");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(TwipsToPixels(7290), TwipsToPixels(2520));

    firstLine_[1] = MakeLabel("Label1(1)", Qt::black, 1800, Twips(825, 450, 4500, 435));
    firstLine_[0] =
        MakeLabel("Label1(0)", BgrColor(palette::kYellow), 1800, Twips(805, 420, 4500, 435));
    secondLine_[1] = MakeLabel("Label2(1)", Qt::black, 1425, Twips(785, 1200, 5200, 330));
    secondLine_[0] =
        MakeLabel("Label2(0)", BgrColor(palette::kYellow), 1425, Twips(875, 1170, 5000, 330));
    QLabel* const lines[2][2] = {{firstLine_[0], firstLine_[1]}, {secondLine_[0], secondLine_[1]}};
    for (int line = 0; line < 2; ++line) {
        ovals_[line] = {kDesignedFaces[line], kDesignedShadows[line]};
        for (int copy = 0; copy < 2; ++copy) {
            labelOffsets_[line][copy] = QRectF(lines[line][copy]->geometry()).center().x() -
                                        kDesignedFaces[line].center().x();
        }
    }
    SetFirstLine(tr("No more plays.  You won!"));
    SetSecondLine(tr("Preparing to calculate final score ..."));

    WindowMotion::CenterOverMain(*this, mainWindow);
    PaintBackground();
}

void MessageWindow::PaintBackground() {
    // Grey bands from black at the top to white at the bottom, over a scale 512 units high.
    const qreal ratio = parentWidget()->devicePixelRatioF();
    background_ = QPixmap(size() * ratio);
    background_.setDevicePixelRatio(ratio);
    QPainter painter(&background_);
    const qreal unit = height() / 512.0;
    for (int i = 0; i <= 256; ++i) {
        const int grey = qMin(i, 255);
        painter.fillRect(QRectF(0, 2 * i * unit, width(), 2 * unit + 1), QColor(grey, grey, grey));
    }
}

QLabel* MessageWindow::MakeLabel(const QString& name, const QColor& color, int pointSizeTimes100,
                                 QRect area) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font("Liberation Sans");
    font.setPointSizeF(pointSizeTimes100 / 100.0);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // Grown equally on opposite sides: the text gets more room while its centre stays where the
    // design puts it.
    label->setGeometry(area.adjusted(-40, -4, 40, 4));
    return label;
}

// A longer language's line widens its oval rather than running to its rim; each copy of the
// text keeps its designed place about the middle of its oval.
void MessageWindow::SetLine(QLabel* (&labels)[2], int line, const QString& text) {
    const QFontMetricsF metrics(DesignedFontOf(*labels[0]));
    // A line too long for any oval in the window widens the window.
    const double needed =
        OvalWidthFor(kDesignedFaces[line], metrics.horizontalAdvance(text), metrics.ascent()) +
        2 * kRimMargin;
    if (needed > width()) {
        setFixedSize(static_cast<int>(std::ceil(needed)), height());
        WindowMotion::CenterOverMain(*this, *parentWidget());
        PaintBackground();
    }
    const QRectF face = OvalAround(kDesignedFaces[line], metrics.horizontalAdvance(text),
                                   metrics.ascent(), width());
    const double grown = (face.width() - kDesignedFaces[line].width()) / 2;
    const double moved = face.center().x() - kDesignedFaces[line].center().x();
    ovals_[line] = {face, kDesignedShadows[line].adjusted(moved - grown, 0, moved + grown, 0)};

    const int inside =
        static_cast<int>(face.width() * InsideShare(face, metrics.ascent()) - 2 * kRimMargin);
    for (int copy = 0; copy < 2; ++copy) {
        QLabel* label = labels[copy];
        const double middle = face.center().x() + labelOffsets_[line][copy];
        label->setGeometry(qRound(middle - inside / 2.0), label->y(), inside, label->height());
        label->setText(text);
        FitLabelText(*label);
    }
    update();
}

void MessageWindow::SetFirstLine(const QString& text) {
    SetLine(firstLine_, 0, text);
}

void MessageWindow::SetSecondLine(const QString& text) {
    SetLine(secondLine_, 1, text);
}

QString MessageWindow::FirstLine() const {
    return firstLine_[0]->text();
}
QString MessageWindow::SecondLine() const {
    return secondLine_[0]->text();
}

void MessageWindow::SetAccentColor(const QColor& color) {
    accent_ = color;
    update();
}

// Shown and raised first, so that the alert and the slide concern a window already on screen.
void MessageWindow::ShowAndSlideIn() {
    show();
    raise();
    QAccessibleEvent alert(this, QAccessible::Alert);
    NotifyAssistiveTechnology(alert);
    motion_.SlideWindowIn(*this, "DOWN");
}

void MessageWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    painter.setRenderHint(QPainter::Antialiasing);

    // Black ovals set a little right of and below the coloured ones behind the
    // two lines, so each coloured oval stands on its own shadow.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    for (const Oval& oval : ovals_) {
        painter.drawEllipse(oval.shadow);
    }
    painter.setBrush(accent_);
    for (const Oval& oval : ovals_) {
        painter.drawEllipse(oval.face);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(TwipsF(1320, 1920, 12120, 3855));

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(TwipsF(240, 1995, 3720, 0).topLeft(), TwipsF(240, 1995, 3720, 0).topRight());
    painter.drawLine(TwipsF(240, 2205, 3120, 0).topLeft(), TwipsF(240, 2205, 3120, 0).topRight());
    painter.drawLine(TwipsF(240, 2100, 3480, 0).topLeft(), TwipsF(240, 2100, 3480, 0).topRight());

    // The shadow strip along the bottom edge.
    const QRectF strip = TwipsF(0, 2400, 7260, 255);
    painter.fillRect(strip.adjusted(0, 0, width() - TwipsToPixels(7290), 0), accent_);
    painter.setPen(QColor(40, 40, 40));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zandrel
