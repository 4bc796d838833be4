/*
 * Builds WAV data in memory from nested chunks and can write a silent file of a given length.
 * WavFormat and Riff both go through WavChunk, which puts the id, a little-endian size and the
 * body one after another.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// WAV files built byte by byte, so tests can make well-formed and broken headers alike.
namespace zandrel::testing {

// The declared size is written as given and not compared with the body, which is how a broken
// header is made. `id` must have at least four characters, and an odd body gets no padding byte.
inline QByteArray WavChunk(const char* id, const QByteArray& body, quint32 declaredSize) {
    QByteArray chunk(id, 4);
    char size[4];
    qToLittleEndian<quint32>(declaredSize, size);
    chunk.append(size, 4);
    chunk.append(body);
    return chunk;
}

inline QByteArray WavChunk(const char* id, const QByteArray& body) {
    return WavChunk(id, body, static_cast<quint32>(body.size()));
}

inline QByteArray WavFormat(quint32 sampleRate, quint16 channels, quint16 bits) {
    QByteArray body(16, '\0');
    // Bytes for one sample across all channels: 1 channel of 16 bits gives 2, so 8000 samples a
    // second make 16000 bytes a second.
    const quint16 blockAlign = channels * bits / 8;
    qToLittleEndian<quint16>(1, body.data());
    qToLittleEndian<quint16>(channels, body.data() + 2);
    qToLittleEndian<quint32>(sampleRate, body.data() + 4);
    qToLittleEndian<quint32>(sampleRate * blockAlign, body.data() + 8);
    qToLittleEndian<quint16>(blockAlign, body.data() + 12);
    qToLittleEndian<quint16>(bits, body.data() + 14);
    return WavChunk("fmt ", body);
}

inline QByteArray Riff(const QByteArray& chunks) {
    // The outer size counts the four bytes of "WAVE" as well as the chunks.
    return WavChunk("RIFF", QByteArray("WAVE") + chunks);
}

inline QByteArray Silence(int bytes) {
    return QByteArray(bytes, '\0');
}

// A silent 16-bit mono file at 8000 samples a second that lasts `milliseconds`.
inline bool WriteSilentWav(const QString& path, int milliseconds) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // 8000 samples a second at 2 bytes each is 16 bytes a millisecond, so 250 milliseconds take
    // 4000 bytes.
    const QByteArray bytes =
        Riff(WavFormat(8000, 1, 16) + WavChunk("data", Silence(16 * milliseconds)));
    return file.write(bytes) == bytes.size();
}

}  // namespace zandrel::testing
