/*
 * Answers message boxes through one exchangeable prompts object, which, until another is set,
 * prints the text and picks an answer itself.
 */
#include "framework/UserPrompts.h"

#include <cstdio>

namespace {

// Without a window: messages on standard error, questions cancelled.
class StandardErrorPrompts final : public CUserPrompts {
public:
    int MessageBox(const std::string& text, unsigned type) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        switch (type & MB_TYPEMASK) {
        case MB_OK:
            return IDOK;
        case MB_YESNO:
            return IDNO;
        default:
            return IDCANCEL;
        }
    }

    bool PromptFileName(std::string&, bool, const std::string&, const std::string&) override { return false; }
};

StandardErrorPrompts g_defaultPrompts;
CUserPrompts* g_prompts = &g_defaultPrompts;

}  // namespace

// Null brings the default back. Only the pointer is kept, so an object set here must live until it
// is replaced.
void AfxSetUserPrompts(CUserPrompts* prompts) { g_prompts = prompts != nullptr ? prompts : &g_defaultPrompts; }

CUserPrompts& AfxGetUserPrompts() { return *g_prompts; }

int AfxMessageBox(const std::string& text, unsigned type, unsigned) { return g_prompts->MessageBox(text, type); }
