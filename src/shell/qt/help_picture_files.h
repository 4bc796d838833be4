#pragma once

#include <QPixmap>
#include <QString>

namespace zandrel {

// Every picture of the help is drawn twice: "mark.png" with one pixel for each
// pixel of the page, and beside it "mark@2x.png" with twice as many each way,
// for screens of a higher pixel ratio.
inline constexpr qreal kHelpPictureDoubleDensity = 2.0;

QString DoubleDensityFileName(const QString& fileName);

// The picture at `path` as it suits a screen of `devicePixelRatio`: on any screen
// denser than 1 the double-density copy, when there is one, marked with its
// ratio so that it keeps its size on the page. Null when neither can be read.
QPixmap LoadHelpPicture(const QString& path, qreal devicePixelRatio);

}  // namespace zandrel
