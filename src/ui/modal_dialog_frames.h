#pragma once

#include <QObject>

namespace zandrel {

// Every window that blocks the game is framed with no minimise and no maximise
// button. Qt already asks for that in the Motif hints, which most window managers
// follow; openbox reads only moving and resizing from them and keeps both buttons
// on every dialog, so there a blocking window is typed as a toolbar, the one kind
// of framed window it gives neither. Other window managers are left with the
// dialog type Qt gives.
class ModalDialogFrames : public QObject {
    Q_OBJECT
  public:
    explicit ModalDialogFrames(QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zandrel
