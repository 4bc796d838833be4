#pragma once

#include <QString>
#include <QWidget>

#include "shell/qt/program_language.h"

class QListWidget;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace zandrel {

class Effects;

// The game's help: its HTML pages in a window of their own, with the contents
// beside the page, back and forward, and links between the pages. The window
// belongs to the window that asked for it and closes with it.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    HelpWindow(QWidget& owner, const QString& helpFolder);

    // Shows a page of the help folder, named relative to it, perhaps at a #place.
    void ShowPage(const QString& page);

    QTextBrowser& browser() { return *txtPage_; }

  private:
    void BuildControls();
    void FillContents();
    void FollowSource(const QUrl& source);

    QString helpFolder_;
    QListWidget* lstContents_ = nullptr;
    QTextBrowser* txtPage_ = nullptr;
    QToolButton* btnBack_ = nullptr;
    QToolButton* btnForward_ = nullptr;
};

// Opens the help at a topic for any window of the game.
class HelpSystem {
  public:
    // The pages are looked for in the help folder of `programFolder` (ends with '/'): in
    // its folder of the player's language where that has the contents, else in English.
    HelpSystem(const QString& programFolder, Effects& effects,
               const QString& language = ProgramLanguage());

    // Shows the topic's page in the help window that `owner` owns, opening one when
    // there is none. Without the page the player is told where the help belongs,
    // and nothing else happens.
    void ShowHelpTopic(QWidget& owner, int topic);

    const QString& helpFolder() const { return helpFolder_; }

  private:
    QString helpFolder_;
    Effects& effects_;
};

}  // namespace zandrel
