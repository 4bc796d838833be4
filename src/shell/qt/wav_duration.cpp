/*
 * Walks the chunks of a WAV file held in memory, remembering the byte rate from the format chunk
 * until the data chunk gives the length to divide by it.
 */
#include "shell/qt/wav_duration.h"

#include <QFile>
#include <algorithm>
#include <cstdint>

#include "common/rounding.h"

namespace zandrel {
namespace {

std::uint32_t LittleEndian32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // Takes the highest byte first; the unsigned cast stops bytes above 127 from
        // sign-extending. 44 AC 00 00 gives 0xAC44, or 44100.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

}  // namespace

int WavDurationMilliseconds(const QByteArray& bytes) {
    constexpr qsizetype kChunkHeader = 8;
    constexpr qsizetype kFormatFields = 16;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return 0;
    }
    std::uint32_t byteRate = 0;
    qsizetype at = 12;
    while (at + kChunkHeader <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 declared = LittleEndian32(bytes, at + 4);
        const qsizetype body = at + kChunkHeader;
        if (id == "fmt " && declared >= kFormatFields && body + kFormatFields <= bytes.size()) {
            byteRate = LittleEndian32(bytes, body + 8);
        } else if (id == "data") {
            // The format chunk must come before the data; without its rate there is nothing to
            // divide by.
            if (byteRate == 0) {
                return 0;
            }
            // A file cut short plays only what it holds, whatever its header promised.
            const qint64 held = std::min<qint64>(declared, bytes.size() - body);
            // For example, 88200 bytes at 176400 bytes a second last 500 ms.
            return static_cast<int>(RoundHalfEven(static_cast<double>(held) * 1000.0 / byteRate));
        }
        // Chunks are padded to an even length.
        const qint64 next = body + declared + (declared & 1);
        if (next > bytes.size()) {
            return 0;
        }
        at = static_cast<qsizetype>(next);
    }
    return 0;
}

int WavFileDurationMilliseconds(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return WavDurationMilliseconds(file.readAll());
}

}  // namespace zandrel
