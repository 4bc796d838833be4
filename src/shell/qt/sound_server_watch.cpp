#include "shell/qt/sound_server_watch.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace zandrel {
namespace {

// How many times a socket that does not answer is tried before only its folder is watched.
constexpr int kTriesBesideSilentSocket = 3;

}  // namespace

SoundServerWatch::SoundServerWatch(std::optional<std::string> socket,
                                   std::chrono::milliseconds retry, std::function<void()> mayBeBack,
                                   QObject* parent)
    : QObject(parent), socket_(std::move(socket)), mayBeBack_(std::move(mayBeBack)), retry_(this) {
    retry_.setSingleShot(true);
    retry_.setInterval(retry);
    connect(&retry_, &QTimer::timeout, this, [this] { mayBeBack_(); });
}

void SoundServerWatch::WaitForServer() {
    if (!socket_) {
        retry_.start();
        return;
    }
    WatchNearestFolder();
    if (folders_->directories().isEmpty()) {
        // Nothing on the way to the socket can be watched: trying again is all there is.
        retry_.start();
        return;
    }
    if (QFileInfo::exists(QString::fromStdString(*socket_)) &&
        ++failuresBesideSocket_ <= kTriesBesideSilentSocket) {
        retry_.start();
    }
}

void SoundServerWatch::Stop() {
    retry_.stop();
    failuresBesideSocket_ = 0;
    folders_.reset();
}

void SoundServerWatch::FolderChanged() {
    if (QFileInfo::exists(QString::fromStdString(*socket_))) {
        retry_.stop();
        mayBeBack_();
        return;
    }
    // The socket's folder may have just been made, or taken away.
    WatchNearestFolder();
}

// The socket's own folder, or the nearest folder above it that exists, in which that
// folder will be made.
void SoundServerWatch::WatchNearestFolder() {
    QString folder = QFileInfo(QString::fromStdString(*socket_)).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath()) {
        folder = QFileInfo(folder).absolutePath();
    }
    if (folders_ == nullptr) {
        folders_ = std::make_unique<QFileSystemWatcher>();
        connect(folders_.get(), &QFileSystemWatcher::directoryChanged, this,
                [this] { FolderChanged(); });
    }
    const QStringList watched = folders_->directories();
    if (watched.size() == 1 && watched.front() == folder) {
        return;
    }
    if (!watched.isEmpty()) {
        folders_->removePaths(watched);
    }
    folders_->addPath(folder);
}

}  // namespace zandrel
