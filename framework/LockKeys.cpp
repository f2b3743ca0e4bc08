#include "framework/LockKeys.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>

#include <xcb/xcb.h>
// xkb.h has a struct field named `explicit`, a keyword in C++; clang warns
// of a macro that hides a keyword.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#ifdef __clang__
#pragma clang diagnostic pop
#endif

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// Waits for the reply to a request; an error counts as no reply. Errors are
// taken here rather than left in the event queue, where Qt would log them.
template <typename Cookie, typename ReplyFunction>
auto Wait(xcb_connection_t* connection, Cookie cookie, ReplyFunction replyFunction)
{
    xcb_generic_error_t* error = nullptr;
    auto* reply = replyFunction(connection, cookie, &error);
    std::free(error);
    return std::unique_ptr<std::remove_pointer_t<decltype(reply)>, FreeReply>(reply);
}

xcb_connection_t* X11Connection()
{
    // A program with only a QCoreApplication has no window system at all.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Which of the keyboard's indicators stand for which lock key: one bit
// each, or none when the keyboard has no indicator of that name.
struct IndicatorMasks {
    std::uint32_t caps = 0;
    std::uint32_t num = 0;
    std::uint32_t scroll = 0;
};

// Makes XKB usable on the connection and finds the lock keys' indicators by
// their names.
std::optional<IndicatorMasks> SetUpIndicators(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!extension || !extension->present)
        return std::nullopt;

    // Every request goes out before the first reply is awaited, and every
    // reply is taken, also after a failure, so none is left queued.
    constexpr std::string_view names[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    const auto useCookie = xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
    xcb_intern_atom_cookie_t atomCookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        atomCookies[i] = xcb_intern_atom(connection, /*only_if_exists=*/1,
                                         static_cast<std::uint16_t>(names[i].size()), names[i].data());
    }
    const auto namesCookie =
        xcb_xkb_get_names(connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_NAME_DETAIL_INDICATOR_NAMES);

    const auto use = Wait(connection, useCookie, xcb_xkb_use_extension_reply);
    xcb_atom_t atoms[std::size(names)] = {};
    bool atomsKnown = true;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const auto atom = Wait(connection, atomCookies[i], xcb_intern_atom_reply);
        if (atom)
            atoms[i] = atom->atom;  // XCB_ATOM_NONE when no such name exists
        else
            atomsKnown = false;
    }
    const auto reply = Wait(connection, namesCookie, xcb_xkb_get_names_reply);
    if (!use || !use->supported || !atomsKnown || !reply)
        return std::nullopt;

    IndicatorMasks masks;
    if (!(reply->which & XCB_XKB_NAME_DETAIL_INDICATOR_NAMES))
        return masks;
    const void* buffer = xcb_xkb_get_names_value_list(reply.get());
    const int size = xcb_xkb_get_names_value_list_sizeof(buffer, reply->nTypes, reply->indicators, reply->virtualMods,
                                                         reply->groupNames, reply->nKeys, reply->nKeyAliases,
                                                         reply->nRadioGroups, reply->which);
    if (size < 0 || static_cast<std::uint64_t>(size) > std::uint64_t{4} * reply->length)
        return std::nullopt;
    xcb_xkb_get_names_value_list_t list{};
    xcb_xkb_get_names_value_list_unpack(buffer, reply->nTypes, reply->indicators, reply->virtualMods,
                                        reply->groupNames, reply->nKeys, reply->nKeyAliases, reply->nRadioGroups,
                                        reply->which, &list);

    // The names come in the order of the indicators' bits, one for each bit
    // set in `indicators`.
    const xcb_atom_t* name = list.indicatorNames;
    for (unsigned bit = 0; bit < 32; ++bit) {
        const std::uint32_t mask = std::uint32_t{1} << bit;
        if (!(reply->indicators & mask))
            continue;
        const xcb_atom_t atom = *name++;
        if (atom == XCB_ATOM_NONE)
            continue;
        if (atom == atoms[0])
            masks.caps |= mask;
        else if (atom == atoms[1])
            masks.num |= mask;
        else if (atom == atoms[2])
            masks.scroll |= mask;
    }
    return masks;
}

}  // namespace

std::optional<LockKeyStates> QueryLockKeyStates()
{
    xcb_connection_t* const connection = X11Connection();
    if (!connection)
        return std::nullopt;

    // The set-up and the indicators' names hold for the connection's life;
    // only the states are asked for each time.
    struct Cache {
        xcb_connection_t* connection = nullptr;
        IndicatorMasks masks;
    };
    static Cache cache;  // the user-interface thread's alone

    if (cache.connection != connection) {
        const std::optional<IndicatorMasks> masks = SetUpIndicators(connection);
        if (!masks)
            return std::nullopt;
        cache = {connection, *masks};
    }

    const auto state = Wait(connection, xcb_xkb_get_indicator_state(connection, XCB_XKB_ID_USE_CORE_KBD),
                            xcb_xkb_get_indicator_state_reply);
    if (!state) {
        // Perhaps a new connection that happens to have the old one's
        // address: the next call sets up anew.
        cache.connection = nullptr;
        return std::nullopt;
    }
    LockKeyStates states;
    states.caps = (state->state & cache.masks.caps) != 0;
    states.num = (state->state & cache.masks.num) != 0;
    states.scroll = (state->state & cache.masks.scroll) != 0;
    return states;
}
