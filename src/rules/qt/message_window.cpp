#include "rules/qt/message_window.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>

#include "ui/accessible_notice.h"
#include "ui/colors.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/twips_rect.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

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

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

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
    SetFirstLine(tr("No more plays.  You won!"));
    SetSecondLine(tr("Preparing to calculate final score ..."));

    WindowMotion::CenterOverMain(*this, mainWindow);

    // Grey bands from black at the top to white at the bottom, over a scale 512 units high.
    const qreal ratio = mainWindow.devicePixelRatioF();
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
    label->setGeometry(area.adjusted(-40, -4, 40, 4));
    return label;
}

void MessageWindow::SetFirstLine(const QString& text) {
    for (QLabel* label : firstLine_) {
        label->setText(text);
        FitLabelText(*label);
    }
}

void MessageWindow::SetSecondLine(const QString& text) {
    for (QLabel* label : secondLine_) {
        label->setText(text);
        FitLabelText(*label);
    }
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
    painter.drawEllipse(TwipsF(525, 330, 5415, 705));
    painter.drawEllipse(TwipsF(690, 1030, 5955, 705));
    painter.setBrush(accent_);
    painter.drawEllipse(TwipsF(255, 240, 5655, 780));
    painter.drawEllipse(TwipsF(375, 960, 6255, 735));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(TwipsF(1320, 1920, 12120, 3855));

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(TwipsF(240, 1995, 3720, 0).topLeft(), TwipsF(240, 1995, 3720, 0).topRight());
    painter.drawLine(TwipsF(240, 2205, 3120, 0).topLeft(), TwipsF(240, 2205, 3120, 0).topRight());
    painter.drawLine(TwipsF(240, 2100, 3480, 0).topLeft(), TwipsF(240, 2100, 3480, 0).topRight());

    // The shadow strip along the bottom edge.
    painter.fillRect(TwipsF(0, 2400, 7260, 255), accent_);
    painter.setPen(QColor(40, 40, 40));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zandrel
