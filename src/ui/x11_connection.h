#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace zandrel {

// The game's own connection to the X server, or null on any other platform: some
// answer as X11 too, with no connection of their own.
xcb_connection_t* GameX11Connection();

// The server's atom for `name`, XCB_ATOM_NONE where it gave none.
xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name);

struct FreeXReply {
    void operator()(void* reply) const { std::free(reply); }
};
// A reply from the server, which the caller frees.
template <typename Reply>
using XReplyPtr = std::unique_ptr<Reply, FreeXReply>;

}  // namespace zandrel
