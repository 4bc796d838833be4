#pragma once

#include <QAccessible>
#include <QString>

namespace zandrel {

// Lets assistive technology read a 3D panel by its caption: a panel that has
// not been given a name of its own is named by what it shows, one that has is
// described by it. Runs once however often it is called.
void InstallPanelAccessibility();

class Panel3D;

// Gives a panel a role of its own in place of label or group (the status bar's).
void SetPanelRole(Panel3D& panel, QAccessible::Role role);

// A caption as it is read out: the access-key "&" dropped ("&&" stays one "&"),
// line breaks read as blanks.
QString SpokenCaption(const QString& caption);

}  // namespace zandrel
