// The application's resources, which the framework reads by id.
#pragma once

#include <span>
#include <string>

#include "framework/core/ResourceTypes.h"

// Installs the resources; what they point to has to outlive every lookup.
void AfxSetResources(const AfxResources& resources);
const AfxResources& AfxGetResources();

// Installs only a string table, keeping the other resources.
void AfxSetStringTable(std::span<const StringResource> table);

// The text of string `id` in the language chosen, or an empty string when
// there is none.
std::string AfxLoadString(unsigned id);

// A text of the resources (a string, a menu item, a dialog's caption or
// control) in the language chosen: the resources' texts are written in the
// source language and marked AFX_TEXT("Resources", ...) for the translation
// (framework/core/Translation.h). Null gives an empty text.
std::string AfxResourceText(const char* text);

// The resource of that id, or null.
const MenuResource* AfxFindMenu(unsigned id);
const AcceleratorTableResource* AfxFindAccelerators(unsigned id);
const ToolBarResource* AfxFindToolBar(unsigned id);
const DialogResource* AfxFindDialog(unsigned id);
const IconResource* AfxFindIcon(unsigned id);
