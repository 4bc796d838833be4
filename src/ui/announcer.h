#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/speech_clock.h"

namespace zandrel {

// How long a screen reader takes, at its usual pace, to say a line out.
std::chrono::milliseconds ReadingTime(const QString& line);

// The line a screen reader speaks at once, whatever has the focus: what a
// sighted player learns from the board and a hearing one from the sounds (a
// play accepted or refused and why, a column closing, the end of a game).
// Assistive technology finds it as a notification named by the line it shows,
// shown afresh with every line; the lines take turns among a few notifications,
// so that each keeps its line a while after showing it.
//
// A polite line is news from outside the game's own moves (whether the deal can
// still be won, say): it waits its turn, and is said only once every line shown
// before it has had time to be read out and nothing holds polite lines back.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    using PoliteTicket = std::uint64_t;

    // Without a clock, the steady one.
    explicit Announcer(QWidget& parent, std::unique_ptr<SpeechClock> clock = nullptr);

    void Announce(const QString& line);
    // What the key just pressed did to the board ("Marked, 3 cards marked"): shown
    // afresh to be spoken at once, but not told as a change of name, so that a
    // listener that keeps the game's results keeps only results.
    void Remark(const QString& line);
    // Queues the line in place of any polite line still waiting; said as a remark,
    // being no result of the game, by a notification beside this one.
    PoliteTicket AnnouncePolitely(const QString& line);
    // The line of this ticket, if it still waits, is never said.
    void Withdraw(PoliteTicket ticket);
    // While held (the game busy with a move whose own line is still to come), a
    // polite line keeps waiting; let go, it is said once the lines before it are.
    void HoldPoliteLines(bool held);
    const QString& lastLine() const { return line_; }
    // The line this notification itself shows, which may be older than the last.
    const QString& shownLine() const { return shown_; }

  signals:
    // The polite line of this ticket has just been shown to be spoken.
    void politeLineSaid(zandrel::Announcer::PoliteTicket ticket, const QString& line);

  private:
    void Show(const QString& line, bool asResult);
    void ShowAsOwn(const QString& line, bool asResult);
    Announcer& NextVoice();
    void SayPoliteLineWhenQuiet();
    Announcer& PoliteVoice();

    QString line_;
    QString shown_;
    // The notifications that take turns with this one, itself first.
    std::vector<QPointer<Announcer>> voices_;
    std::size_t nextVoice_ = 0;
    QPointer<Announcer> latestVoice_;
    std::unique_ptr<SpeechClock> clock_;
    // When the last line shown has been read out.
    std::chrono::milliseconds quietAt_{0};
    QString politeLine_;
    PoliteTicket politeTicket_ = 0;  // 0 while no polite line waits
    PoliteTicket lastTicket_ = 0;
    bool held_ = false;
    QPointer<Announcer> politeVoice_;
};

}  // namespace zandrel
