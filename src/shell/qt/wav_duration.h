#pragma once

#include <QByteArray>
#include <QString>

namespace zandrel {

// How long a WAV file plays, in whole milliseconds, from its header: the size of its
// data chunk over its byte rate. Anything that is not a readable WAV file lasts 0.
int WavDurationMilliseconds(const QByteArray& bytes);
int WavFileDurationMilliseconds(const QString& path);

}  // namespace zandrel
