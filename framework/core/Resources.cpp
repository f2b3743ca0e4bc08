/*
 * Keeps one set of resource tables for the whole program and finds entries by id with a linear
 * search; strings are translated at each load. Until tables are set, lookups find nothing.
 */
#include "framework/core/Resources.h"

#include "framework/core/Translation.h"

namespace {

// Holds only spans: the arrays behind them must outlive their use here and any pointer a lookup
// returned.
AfxResources g_resources;

// The first of duplicate ids wins; an unknown id gives null.
template <class T>
const T* FindById(std::span<const T> list, unsigned id)
{
    for (const T& r : list) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

}  // namespace

void AfxSetResources(const AfxResources& resources) { g_resources = resources; }

const AfxResources& AfxGetResources() { return g_resources; }

// Swaps the strings alone; a later AfxSetResources replaces them again.
void AfxSetStringTable(std::span<const StringResource> table) { g_resources.strings = table; }

// An unknown id gives an empty string, just as an entry with null or empty text does.
std::string AfxLoadString(unsigned id)
{
    for (const StringResource& entry : g_resources.strings) {
        if (entry.first == id)
            return AfxResourceText(entry.second);
    }
    return {};
}

std::string AfxResourceText(const char* text)
{
    if (text == nullptr || *text == '\0')
        return {};
    return AfxTr("Resources", text);
}

const MenuResource* AfxFindMenu(unsigned id) { return FindById(g_resources.menus, id); }
const AcceleratorTableResource* AfxFindAccelerators(unsigned id) { return FindById(g_resources.accelerators, id); }
const ToolBarResource* AfxFindToolBar(unsigned id) { return FindById(g_resources.toolBars, id); }
const DialogResource* AfxFindDialog(unsigned id) { return FindById(g_resources.dialogs, id); }
const IconResource* AfxFindIcon(unsigned id) { return FindById(g_resources.icons, id); }
