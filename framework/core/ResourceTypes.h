// The kinds of resources an application hands the framework: strings,
// menus, accelerator tables, tool bars, dialog templates and icons, each
// under its numeric id. The application's res/ folder holds the data; the
// framework reads it through AfxGetResources(). Standard library only.
#pragma once

#include <span>
#include <utility>

using StringResource = std::pair<unsigned, const char*>;  // an id and its UTF-8 text

// Menus: a flat list in which a popup's items follow it up to its end.
enum class MenuKind {
    popup,      // opens a drop-down menu with the text; a submenu's id, if any, names its prompt
    item,       // a command with the text; "\t" separates the shortcut shown
    separator,  // a line
    end,        // closes the innermost open popup
};

inline constexpr unsigned MF_GRAYED = 0x01;

struct MenuItemResource {
    MenuKind kind;
    const char* text = nullptr;
    unsigned id = 0;
    unsigned flags = 0;  // MF_GRAYED
};

struct MenuResource {
    unsigned id;
    std::span<const MenuItemResource> items;
};

// Accelerators: a virtual key (or character) with modifiers, for a command.
inline constexpr unsigned FVIRTKEY = 0x01;
inline constexpr unsigned FSHIFT = 0x04;
inline constexpr unsigned FCONTROL = 0x08;
inline constexpr unsigned FALT = 0x10;

inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_INSERT = 0x2D;
inline constexpr unsigned VK_DELETE = 0x2E;
inline constexpr unsigned VK_F1 = 0x70;
inline constexpr unsigned VK_F3 = 0x72;
inline constexpr unsigned VK_F4 = 0x73;
inline constexpr unsigned VK_F5 = 0x74;
inline constexpr unsigned VK_F6 = 0x75;
inline constexpr unsigned VK_F9 = 0x78;

struct AcceleratorResource {
    unsigned flags;  // FVIRTKEY with FSHIFT, FCONTROL, FALT
    unsigned key;    // with FVIRTKEY a VK_ code or an upper-case letter or digit, else a character
    unsigned id;     // the command
};

struct AcceleratorTableResource {
    unsigned id;
    std::span<const AcceleratorResource> entries;
};

// Tool bars: the buttons' commands in order, ID_SEPARATOR (0) for a gap;
// button i (counting only buttons) shows image i of the strip.
//
// Further strips hold the same images side by side, drawn `scale` times as
// large for screens of a higher density, and for a light palette or a dark
// one. A bar drawn on a dark palette shows the strips for one where there
// are any; at each density the screen gets the strip nearest to it.
struct ToolBarStrip {
    const char* path;  // a Qt resource path
    int scale;         // 1: the images at their size
    bool darkPalette;
};

struct ToolBarResource {
    unsigned id;
    int imageWidth;
    int imageHeight;
    std::span<const unsigned> buttons;
    const char* imageStrip;  // a Qt resource path: the images at their size, for any palette
    std::span<const ToolBarStrip> moreStrips = {};
};

// Dialog templates, in dialog units: a quarter of the dialog font's average
// character width horizontally, an eighth of its height vertically.
enum class ControlKind {
    text,           // static text, left-aligned; "&" marks the key that moves to the control after it
    icon,           // static icon; the text is the icon's id in decimal
    edit,           // edit field
    listBox,        // list box
    comboBox,       // drop-down list; the text holds its items, one per line; as high as its font needs
    pushButton,     // push button
    defPushButton,  // default push button
};

inline constexpr unsigned WS_TABSTOP = 0x00010000;
inline constexpr unsigned WS_GROUP = 0x00020000;
inline constexpr unsigned WS_VSCROLL = 0x00200000;
inline constexpr unsigned WS_BORDER = 0x00800000;
inline constexpr unsigned ES_AUTOHSCROLL = 0x0080;
inline constexpr unsigned ES_NUMBER = 0x2000;
inline constexpr unsigned LBS_NOTIFY = 0x0001;
inline constexpr unsigned LBS_SORT = 0x0002;
inline constexpr unsigned LBS_NOINTEGRALHEIGHT = 0x0100;

struct DialogControlResource {
    ControlKind kind;
    int id;             // -1 for none
    const char* text;
    int x;
    int y;
    int cx;
    int cy;
    unsigned style = 0;  // WS_, ES_ and LBS_ bits
};

struct DialogResource {
    unsigned id;
    const char* caption;
    int cx;
    int cy;
    const char* fontName;
    int pointSize;
    std::span<const DialogControlResource> controls;
};

struct IconResource {
    unsigned id;
    const char* path;  // a Qt resource path
};

struct AfxResources {
    std::span<const StringResource> strings;
    std::span<const MenuResource> menus;
    std::span<const AcceleratorTableResource> accelerators;
    std::span<const ToolBarResource> toolBars;
    std::span<const DialogResource> dialogs;
    std::span<const IconResource> icons;
};
