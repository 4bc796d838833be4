#pragma once

#include <QFont>
#include <QString>

#include "common/money.h"

namespace zandrel {

// The bold sans-serif face the game's windows write their figures and headings in.
inline QFont BoldFont(double points) {
    QFont font("Liberation Sans");
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// An amount of money as the windows show it: "$1,250", "-$750".
inline QString MoneyText(long long amount) {
    return QString::fromStdString(FormatMoney(amount));
}

}  // namespace zandrel
