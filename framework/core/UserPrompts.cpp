/*
 * Messages and file prompts go through one global pointer that is never null: it starts at a
 * static object writing to standard error, and installing null points it back there.
 */
#include "framework/core/UserPrompts.h"

#include <cstdio>

namespace {

CStandardErrorPrompts g_defaultPrompts;
CUserPrompts* g_prompts = &g_defaultPrompts;

}  // namespace

int CStandardErrorPrompts::MessageBox(const std::string& text, unsigned type)
{
    std::string line = m_prefix;
    for (char c : text)
        line += c == '\n' && !m_prefix.empty() ? ' ' : c;
    line += '\n';
    // Once set, the flag stays set through later successful writes; the answer below does not
    // depend on it.
    if (std::fputs(line.c_str(), stderr) == EOF || std::fflush(stderr) == EOF)
        m_writeFailed = true;
    // The mask drops the icon bits: MB_YESNO with MB_ICONQUESTION is 0x24, and 0x24 & 0x0F leaves
    // 0x04, so the answer is IDNO.
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

bool CUserPrompts::PromptFileName(std::string& fileName, bool open, const std::string& filter,
                                  const std::string& defaultExt)
{
    CFilePrompt prompt;
    prompt.open = open;
    if (!filter.empty())
        prompt.filters.push_back(filter);
    prompt.defaultExt = defaultExt;
    // Only `fileName` reaches the caller; the filter the user chose ends with the local `prompt`.
    return PromptFileName(fileName, prompt);
}

void AfxSetUserPrompts(CUserPrompts* prompts) { g_prompts = prompts != nullptr ? prompts : &g_defaultPrompts; }

CUserPrompts& AfxGetUserPrompts() { return *g_prompts; }

int AfxMessageBox(const std::string& text, unsigned type, unsigned) { return g_prompts->MessageBox(text, type); }
