/*
 * Keeps a view of the installed string table and searches it from the front, so the first entry
 * with an id wins.
 */
#include "framework/Resources.h"

namespace {

std::span<const StringResource> g_table;

}  // namespace

void AfxSetStringTable(std::span<const StringResource> table) { g_table = table; }

std::string AfxLoadString(unsigned id)
{
    for (const StringResource& entry : g_table) {
        if (entry.first == id)
            return entry.second;
    }
    return {};
}
