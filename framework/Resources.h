// The application's string table, which the framework reads by id: the
// document template's strings, the application's title and the like.
#pragma once

#include <span>
#include <string>
#include <utility>

using StringResource = std::pair<unsigned, const char*>;  // an id and its UTF-8 text

// Installs the table, not copied: it has to outlive every lookup.
void AfxSetStringTable(std::span<const StringResource> table);

// The text of `id`, or an empty string when the table has none.
std::string AfxLoadString(unsigned id);
