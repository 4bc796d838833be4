#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zandrel {

// Tells when a sound server that could not be reached may be back, without waking the
// program while none comes: the folder of the server's socket is watched, and a change
// there is the moment to try again. A server reached another way, whose coming back cannot
// be watched for, is tried again every few seconds.
class SoundServerWatch : public QObject {
  public:
    // `socket` is the server's local socket, or nullopt when there is none to watch;
    // `retry` is how long to wait before trying a server whose coming back cannot be seen.
    SoundServerWatch(std::optional<std::string> socket, std::chrono::milliseconds retry,
                     std::function<void()> mayBeBack, QObject* parent);

    // Starts watching after a failed attempt to reach the server.
    void WaitForServer();
    // The server was reached: nothing more to watch.
    void Stop();

  private:
    void FolderChanged();
    void WatchNearestFolder();

    const std::optional<std::string> socket_;
    const std::function<void()> mayBeBack_;
    // Made by the first watch, on the thread that watches: its notifier belongs to that
    // thread, not to the one that made this object.
    std::unique_ptr<QFileSystemWatcher> folders_;
    QTimer retry_;
    // Attempts failed in a row while the socket was there: a server starting up binds its
    // socket a moment before it answers, but a socket left by a server that died answers
    // never.
    int failuresBesideSocket_ = 0;
};

}  // namespace zandrel
