/*
 * Builds the caption by appending a translated suffix whose %1 becomes the deal number.
 */
#include "app/deal_caption.h"

#include <QCoreApplication>

namespace zandrel {

QString DealCaption(const QString& programName, DealNumber number) {
    return programName +
           QCoreApplication::translate("zandrel::DealCaption", " - Deal %1").arg(number);
}

}  // namespace zandrel
