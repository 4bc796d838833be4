#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "screens/frame_on_screen.h"

// Under a window manager the frame is the window manager's own: read from the X
// server, in the server's pixels, never from what Qt believes of it.
namespace zandrel::testing {
namespace {

struct FreeXReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using XReply = std::unique_ptr<Reply, FreeXReply>;

xcb_connection_t* Connection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// The 32-bit words of a window's property, empty where it has none.
std::vector<std::uint32_t> Words(xcb_window_t window, const char* name) {
    const XReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        Connection(),
        xcb_intern_atom(Connection(), 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return {};
    }
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        Connection(),
        xcb_get_property(Connection(), 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {words, words + xcb_get_property_value_length(reply.get()) / 4};
}

// The window's own area, frame left out, in the server's pixels.
QRect ContentsOnScreen(const QWidget& window) {
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const XReply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), id), nullptr));
    const XReply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        Connection(), xcb_translate_coordinates(Connection(), id, Root(), 0, 0), nullptr));
    if (!size || !place) {
        return {};
    }
    return {place->dst_x, place->dst_y, size->width, size->height};
}

}  // namespace

bool ShownWhereQtPutIt(const QWidget& window) {
    const QRect shown = ContentsOnScreen(window);
    const qreal ratio = window.devicePixelRatioF();
    const QRect put = window.geometry();
    // Qt rounds each edge of a window at a fractional scale to whole pixels.
    return std::abs(shown.x() - put.x() * ratio) <= 1 &&
           std::abs(shown.y() - put.y() * ratio) <= 1 &&
           std::abs(shown.width() - put.width() * ratio) <= 1 &&
           std::abs(shown.height() - put.height() * ratio) <= 1;
}

QRect FrameOnScreen(const QWidget& window) {
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    QRect frame = ContentsOnScreen(window);
    if (frame.isNull()) {
        return frame;
    }
    // Left, right, top and bottom; none until the window manager has framed it.
    if (const std::vector<std::uint32_t> extents = Words(id, "_NET_FRAME_EXTENTS");
        extents.size() == 4) {
        frame.adjust(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                     static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    return frame;
}

QRect ScreenWorkArea() {
    // The first desktop's x, y, width and height, panels left out.
    if (const std::vector<std::uint32_t> area = Words(Root(), "_NET_WORKAREA"); area.size() >= 4) {
        return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                static_cast<int>(area[3])};
    }
    const XReply<xcb_get_geometry_reply_t> root(
        xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), Root()), nullptr));
    return root ? QRect(0, 0, root->width, root->height) : QRect();
}

}  // namespace zandrel::testing
