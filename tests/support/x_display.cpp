/*
 * Looks at and drives an X display from outside the program that owns the windows. Apart from
 * Xdotool, which runs a separate process, each public function opens its own Connection, waits for
 * the server's replies and disconnects on return. No state is kept between calls; the window ids
 * that pass from FindWindow to the other functions belong to the server and hold on any
 * connection. A request that fails gives a null reply, which the queries turn into an empty
 * result.
 */
#include "tests/support/x_display.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace xdisplay {
namespace {

struct Connection {
    // With null for the display name, xcb takes it from the DISPLAY variable.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(c); }
    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }
};

// xcb hands over each reply as malloc'ed memory that the caller must free. The deleter is a
// function pointer, so std::free has to be passed whenever a Reply is built.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    // The 0 asks the server to create the atom if it doesn't exist yet. The null error pointer
    // makes xcb discard an error and return a null reply.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr), std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QString Name(xcb_connection_t* c, xcb_window_t window)
{
    // The limit of 256 counts 32-bit units, so up to 1024 bytes of the name are read.
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(c, 0, window, Atom(c, "_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr), std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) == 0)
        return {};
    // The value isn't null-terminated, so its length in bytes must be passed along.
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

bool Viewable(xcb_connection_t* c, xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), std::free);
    // Viewable is stricter than mapped: the window's ancestors must be mapped as well.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The top-level window that holds the input focus, or none.
std::optional<xcb_window_t> FocusedTopLevel(const Connection& x)
{
    Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr), std::free);
    // These two values are focus modes, not windows, so there is no tree to climb from them.
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return std::nullopt;
    xcb_window_t window = focus->focus;
    // The focus may sit on a nested window, so this climbs until the parent is the root. With root
    // > A > B and the focus on B, the first pass moves to A and the second returns A.
    while (window != x.Root()) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x.c, xcb_query_tree(x.c, window), nullptr), std::free);
        if (!tree)
            return std::nullopt;
        if (tree->parent == x.Root())
            return window;
        window = tree->parent;
    }
    // Reached when the root itself holds the focus.
    return std::nullopt;
}

}

std::optional<std::uint32_t> FindWindow(const QString& name, int timeoutMs)
{
    Connection x;
    QElapsedTimer clock;
    clock.start();
    // The test comes last, so a timeout of 0 still searches once.
    do {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x.c, xcb_query_tree(x.c, x.Root()), nullptr), std::free);
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                if (Viewable(x.c, children[i]) && Name(x.c, children[i]) == name)
                    return children[i];
        }
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

QRect Geometry(std::uint32_t window)
{
    Connection x;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(x.c, xcb_get_geometry(x.c, window), nullptr), std::free);
    // The position in the geometry reply is relative to the parent, so the window's own corner (0,
    // 0) is translated to root coordinates instead.
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(x.c,
                                                                                    xcb_translate_coordinates(x.c, window, x.Root(), 0, 0), nullptr),
                                                    std::free);
    if (!geometry || !origin)
        return {};
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

QImage Grab(const QRect& area)
{
    Connection x;
    // The server refuses an area that reaches beyond the root window, and the result is then a
    // null image.
    Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(x.c,
                                                           xcb_get_image(x.c, XCB_IMAGE_FORMAT_Z_PIXMAP, x.Root(), static_cast<int16_t>(area.x()),
                                                                         static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                                                                         static_cast<uint16_t>(area.height()), ~0u),
                                                           nullptr),
                                       std::free);
    if (!reply || reply->depth != 24)
        return {};
    // 24-bit depth comes as 32 bits a pixel, blue first: Qt's RGB32 on little-endian.
    const QImage view(xcb_get_image_data(reply.get()), area.width(), area.height(), QImage::Format_RGB32);
    // The view only borrows the reply's memory, which is freed on return, so the pixels must be
    // copied out.
    return view.copy();
}

std::optional<std::uint32_t> FocusedWindow()
{
    Connection x;
    return FocusedTopLevel(x);
}

bool WaitForFocus(std::uint32_t window, int timeoutMs)
{
    Connection x;
    QElapsedTimer clock;
    clock.start();
    // An empty optional never equals a window id, so having no focus at all also keeps the loop
    // waiting.
    while (FocusedTopLevel(x) != window) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

void RequestClose(std::uint32_t window)
{
    Connection x;
    xcb_client_message_event_t event{};
    // The window's owner decides what to do with this message, so the window may still be open
    // when the function returns.
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(x.c, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(x.c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(x.c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // A round trip before disconnecting: a server that sees the connection
    // close first may drop the request still unread on it.
    std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));
}

std::vector<QSize> IconSizes(std::uint32_t window)
{
    Connection x;
    // Width, height and that many pixels, picture after picture; a 256 px one is 65538 words.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(x.c,
                                                                 xcb_get_property(x.c, 0, window, Atom(x.c, "_NET_WM_ICON"),
                                                                                  XCB_ATOM_CARDINAL, 0, 1u << 20),
                                                                 nullptr),
                                          std::free);
    std::vector<QSize> sizes;
    // A window without the property gives a reply of format 0 and so an empty list.
    if (!reply || reply->format != 32)
        return sizes;
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, while the loop counts 32-bit words.
    const std::size_t count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    for (std::size_t at = 0; at + 2 <= count;) {
        const std::uint32_t width = words[at], height = words[at + 1];
        sizes.emplace_back(int(width), int(height));
        // Steps over the two size words and the pixels: after a 16 by 16 picture at 0, the next
        // starts at 258. Widening before the multiplication keeps the product from wrapping at 32
        // bits.
        at += 2 + std::size_t(width) * height;
    }
    return sizes;
}

std::optional<std::uint32_t> TransientFor(std::uint32_t window)
{
    Connection x;
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x.c, xcb_get_property(x.c, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr), std::free);
    // The length check makes sure that a whole window id is there before it is read.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

bool Xdotool(const QString& arguments)
{
    // Blocks until xdotool exits. No shell is involved: splitCommand splits at spaces and honours
    // double quotes. A failed start or a crash gives a negative code, hence false.
    return QProcess::execute(QStringLiteral("xdotool"), QProcess::splitCommand(arguments)) == 0;
}

}
