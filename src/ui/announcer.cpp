#include "ui/announcer.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "ui/accessible_notice.h"

namespace zandrel {

namespace {

// A screen reader's usual pace is about 180 words a minute, some 17 letters a
// second; a little is added for it to start, and for the word it speaks before
// a notification.
constexpr std::chrono::milliseconds kReadingStart{600};
constexpr std::chrono::milliseconds kReadingPerCharacter{60};

// A screen reader reads a notification's name when it comes to the notice of its
// showing, not when the notice was sent. One that has fallen behind would read a
// line shown again under an older notice, then again under its own, and no
// longer skips the older notice once any other window part has been shown in
// between (the end of a game shows the hand panels). Each line therefore goes to
// the next of a few notifications, which keeps it for as many lines as a
// screen reader falls behind by: the player's marks and the play that follows.
constexpr std::size_t kVoices = 16;

class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->shownLine() : QString();
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zandrel::Announcer") && object != nullptr &&
        object->isWidgetType()) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    return nullptr;
}

}  // namespace

std::chrono::milliseconds ReadingTime(const QString& line) {
    return kReadingStart + kReadingPerCharacter * line.size();
}

Announcer::Announcer(QWidget& parent, std::unique_ptr<SpeechClock> clock)
    : QWidget(&parent), clock_(clock ? std::move(clock) : std::make_unique<SteadySpeechClock>()) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName("announcer");
    // Nothing to see: it takes no room and draws nothing.
    setFixedSize(0, 0);
    // It takes no input. Greyed from the start, it is not greyed again with the
    // window under a dialog: the screen reader is then told of no change in it,
    // and the end of a game, busy enough already, tells it fewer things at once.
    setEnabled(false);
    hide();
}

void Announcer::Announce(const QString& line) {
    Show(line, true);
}

void Announcer::Remark(const QString& line) {
    Show(line, false);
}

Announcer::PoliteTicket Announcer::AnnouncePolitely(const QString& line) {
    politeLine_ = line;
    politeTicket_ = ++lastTicket_;
    const PoliteTicket ticket = politeTicket_;
    SayPoliteLineWhenQuiet();
    return ticket;
}

void Announcer::Withdraw(PoliteTicket ticket) {
    if (ticket != 0 && ticket == politeTicket_) {
        politeTicket_ = 0;
        politeLine_.clear();
    }
}

void Announcer::HoldPoliteLines(bool held) {
    held_ = held;
    if (!held_) {
        SayPoliteLineWhenQuiet();
    }
}

void Announcer::Show(const QString& line, bool asResult) {
    line_ = line;
    quietAt_ = std::max(quietAt_, clock_->Now() + ReadingTime(line));
    Announcer& voice = NextVoice();
    // Only the latest line shows, for a screen reader reviewing the window.
    if (latestVoice_ != nullptr && latestVoice_ != &voice) {
        latestVoice_->hide();
    }
    latestVoice_ = &voice;
    voice.ShowAsOwn(line, asResult);
}

void Announcer::ShowAsOwn(const QString& line, bool asResult) {
    hide();
    shown_ = line;
    if (asResult) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        NotifyAssistiveTechnology(named);
    }
    // Hidden and shown again, so a screen reader that speaks a notification as it
    // appears hears a repeated line too. Showing it tells the screen reader: told
    // twice, it may say the line twice, as it does when another window comes up
    // between the two.
    show();
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    NotifyListenerOnly(shown);
}

Announcer& Announcer::NextVoice() {
    if (voices_.empty()) {
        voices_.emplace_back(this);
    }
    const std::size_t turn = nextVoice_;
    nextVoice_ = (nextVoice_ + 1) % kVoices;
    if (turn == voices_.size()) {
        auto* voice = new Announcer(*parentWidget());
        voice->setObjectName(objectName() + QLatin1String("Voice"));
        voices_.emplace_back(voice);
    }
    return *voices_[turn];
}

void Announcer::SayPoliteLineWhenQuiet() {
    if (politeTicket_ == 0 || held_) {
        return;
    }
    // A line shown while this one waited moves the quiet moment on: the wake
    // then comes early, and asks again.
    if (clock_->Now() < quietAt_) {
        clock_->WakeAt(quietAt_, [this] { SayPoliteLineWhenQuiet(); });
        return;
    }
    const QString line = politeLine_;
    const PoliteTicket ticket = politeTicket_;
    politeTicket_ = 0;
    politeLine_.clear();
    quietAt_ = std::max(quietAt_, clock_->Now() + ReadingTime(line));
    PoliteVoice().Remark(line);
    emit politeLineSaid(ticket, line);
}

Announcer& Announcer::PoliteVoice() {
    // A notification of its own: a screen reader that has fallen behind skips a
    // notification shown again before it got to it, and the game's line it had
    // not yet said must not be the one skipped.
    if (politeVoice_ == nullptr) {
        politeVoice_ = new Announcer(*parentWidget());
        politeVoice_->setObjectName("politeAnnouncer");
    }
    return *politeVoice_;
}

}  // namespace zandrel
