#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

namespace zandrel::help {

struct NamedPicture {
    QString fileName;
    QPixmap picture;
};

// Every picture the help pages show, by the file name the pages use.
std::vector<NamedPicture> HelpPictures();

}  // namespace zandrel::help
