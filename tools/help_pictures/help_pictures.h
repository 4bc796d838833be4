#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

namespace zandrel::help {

struct NamedPicture {
    QString fileName;
    QPixmap picture;
};

// Every picture the help pages show, by the file name the pages use, drawn at
// `devicePixelRatio` device pixels to each pixel of the page.
std::vector<NamedPicture> HelpPictures(qreal devicePixelRatio);

}  // namespace zandrel::help
