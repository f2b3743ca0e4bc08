// The prompts of the window: Qt message boxes with the application's title
// as caption, and Qt's own file dialog, translated like the rest.
#pragma once

#include "framework/core/UserPrompts.h"

class QtUserPrompts final : public CUserPrompts {
public:
    int MessageBox(const std::string& text, unsigned type) override;
    bool PromptFileName(std::string& fileName, CFilePrompt& prompt) override;
};
