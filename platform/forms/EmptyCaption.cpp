/*
 * Writes an empty title into both the WM_NAME and the UTF-8 _NET_WM_NAME properties of the X
 * window through XCB, so the window manager shows no caption.
 */
#include "platform/forms/EmptyCaption.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace tz::forms {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // Interns the atom, creating it if needed; it returns XCB_ATOM_NONE when no reply comes. The
    // reply is freed here.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return found;
}

} // namespace

void showEmptyCaption(QWidget& window) {
    // Acts only on X, only while the title is empty, and only once the native window exists, since
    // winId would otherwise create it.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.windowTitle().isEmpty() ||
        !window.testAttribute(Qt::WA_WState_Created))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, "");
    xcb_flush(connection);
}

} // namespace tz::forms
