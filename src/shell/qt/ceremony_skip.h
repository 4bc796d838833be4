#pragma once

#include <QObject>
#include <memory>

#include "shell/qt/paced_wait.h"

namespace zandrel {

// Lets a player who has seen the show before skip it: while one lives, the
// first click or key anywhere in the program hurries what is being shown to
// its end (see HurryScope). That press, and the release that follows it, go
// no further: they are no click on the board. Without a press the show runs
// in full.
class CeremonySkip : public QObject {
    Q_OBJECT
  public:
    // `skipAtOnce` skips from the start, for a player who skipped just before.
    explicit CeremonySkip(bool skipAtOnce = false);
    ~CeremonySkip() override;

    bool skipped() const { return hurry_ != nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<HurryScope> hurry_;
    // A press skipped the show and its release is still to come.
    bool releaseDue_ = false;
};

}  // namespace zandrel
