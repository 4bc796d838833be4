/*
 * Watches the application's events for a modal dialog being shown and, under one window manager,
 * rewrites the type property on its X window before that window is mapped. Cheap tests on the
 * event and the widget come first, because the later steps wait for replies from the X server. A
 * lookup that fails ends in an empty name, which matches nothing, so the dialog then keeps the
 * type it has.
 */
#include "ui/modal_dialog_frames.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <string>

#include "ui/x11_connection.h"

namespace zandrel {
namespace {

// The length counts 32-bit units, so at most 256 bytes are fetched. Errors are not collected: a
// failed request shows only as a null reply, which callers must test for.
XReplyPtr<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                             xcb_atom_t property, xcb_atom_t type) {
    return XReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr));
}

// The name the running window manager gives itself on its check window.
std::string WindowManagerName(xcb_connection_t* connection, xcb_window_t root) {
    const XReplyPtr<xcb_get_property_reply_t> check = Property(
        connection, root, AtomNamed(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // A property that is not set still gets a reply, with format 0. One whole 32-bit item, 4
    // bytes, must be there before a window id is read from it.
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) < 4) {
        return {};
    }
    const xcb_window_t manager = *static_cast<xcb_window_t*>(xcb_get_property_value(check.get()));
    const XReplyPtr<xcb_get_property_reply_t> name =
        Property(connection, manager, AtomNamed(connection, "_NET_WM_NAME"),
                 AtomNamed(connection, "UTF8_STRING"));
    if (!name || name->format != 8) {
        return {};
    }
    // The value has no closing zero, so its length goes with it.
    return {static_cast<const char*>(xcb_get_property_value(name.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(name.get()))};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const XReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    // With no root the property request fails in its turn, and the name comes out empty.
    return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

ModalDialogFrames::ModalDialogFrames(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool ModalDialogFrames::eventFilter(QObject* watched, QEvent* event) {
    // A widget hears of its showing before its window is mapped: the window
    // manager reads the type when it takes the window on.
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || window->windowType() != Qt::Dialog || !window->isModal()) {
        return false;
    }
    xcb_connection_t* connection = GameX11Connection();
    if (connection == nullptr) {
        return false;
    }
    // winId() creates the native window if there is none yet, so the property has something to be
    // set on.
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (WindowManagerName(connection, RootOf(connection, id)) != "Openbox") {
        return false;
    }
    // The dialog type stays in the list, for any reader that knows no toolbars.
    const xcb_atom_t types[] = {AtomNamed(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                AtomNamed(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    // 32 is the size of an item in bits, 2 the number of atoms.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        AtomNamed(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
    // False lets the widget receive its show event as usual.
    return false;
}

}  // namespace zandrel
