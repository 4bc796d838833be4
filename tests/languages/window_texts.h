#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <map>
#include <set>
#include <string>

namespace zandrel::testing {

// A catalog's finished translations, by English source text.
using Catalog = std::multimap<QString, QString>;
Catalog ReadCatalog(const QString& file);

// Looks over a window as a player in another language sees it: every text it shows or
// has read out, and whether each control has room for its text. Faults are kept as
// one line each, naming the window and the control.
class WindowInspector {
  public:
    // `pseudo`: the developers' pseudo-language, whose every translated text is bracketed.
    WindowInspector(Catalog catalog, bool pseudo) : catalog_(std::move(catalog)), pseudo_(pseudo) {}

    // Texts only, for a window whose controls have no fixed room (a message box's request).
    void CheckText(const QString& where, const QString& text);
    void Inspect(QWidget& window);

    const std::set<std::string>& faults() const { return faults_; }

  private:
    void CheckRoom(const QString& where, QWidget& control);
    // A text drawn below the legible share of its designed size is a fault, as a clipped one is.
    void CheckSize(const QString& where, const QString& text, const QFont& drawn,
                   const QFont& designed);
    void CheckAccessKeys(QWidget& window, const QList<QWidget*>& controls);
    void Fault(const QString& where, const QString& what);

    Catalog catalog_;
    bool pseudo_;
    std::set<std::string> faults_;
};

}  // namespace zandrel::testing
