#pragma once

#include <QList>
#include <QRect>

namespace zandrel {

class Button3D;

// Places `buttons` side by side, centred in `row`, each as wide as designed or as its caption
// needs where a longer language's caption would not fit; such a row takes its room from the
// gaps between the buttons first, down to none.
void LayOutButtonRow(const QList<Button3D*>& buttons, const QRect& row, int designedWidth,
                     int designedGap);

}  // namespace zandrel
