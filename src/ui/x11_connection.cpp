/*
 * Lends out the X connection that Qt owns, which callers must not close, and looks up atoms by
 * name.
 */
#include "ui/x11_connection.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstring>

namespace zandrel {

xcb_connection_t* GameX11Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    return x11->connection();
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name) {
    // Waits for the server's answer. The 0 asks it to create an atom it does not have yet; a
    // failed request gives no reply.
    const XReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace zandrel
