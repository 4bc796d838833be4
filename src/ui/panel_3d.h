#pragma once

#include <QColor>

#include "ui/mouse_reporting_widget.h"

namespace zandrel {

// A raised or sunken panel with a caption: the toolbar strip, the status panels,
// the hand panels and the panels of the other windows. Carriage returns in the
// caption break lines. Its mouse events are passed on, so that a window can react
// to a right click or a hover on the panel.
class Panel3D : public MouseReportingWidget {
    Q_OBJECT
  public:
    enum class Bevel { None, Raised, Inset };

    explicit Panel3D(QWidget* parent = nullptr, const QString& objectName = {});

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // The caption as shown, carriage returns turned into line breaks.
    QString displayText() const;
    // Where the caption is drawn, inside the bevel, how, and in which font: the panel's own,
    // or a little smaller where a longer language's caption would not fit.
    QRect textRoom() const;
    int textFlags() const;
    QFont captionFont() const;
    // How tall the panel must be, at its width, for its caption to lie whole in its own font.
    int heightForCaption() const;

    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setForeColor(const QColor& color);
    QColor foreColor() const { return foreColor_; }

    void setBevelOuter(Bevel bevel);
    void setBevelInner(Bevel bevel);
    void setBevelWidth(int width);
    void setAlignment(Qt::Alignment alignment);
    void setShadowText(bool shadow);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QColor backColor_{192, 192, 192};
    QColor foreColor_{0, 0, 0};
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool shadowText_ = false;
};

// Draws a bevel of the given width just inside rect: light on top and left when
// raised, dark there when inset.
void DrawBevel(class QPainter& painter, QRect rect, Panel3D::Bevel bevel, int width,
               const QColor& face);

}  // namespace zandrel
