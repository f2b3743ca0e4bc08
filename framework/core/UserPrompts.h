// How the framework asks and tells the user: message boxes and the prompt for
// a file name. The window installs prompts that show dialogs; without them
// messages go to standard error and every question is answered as if the
// user had cancelled, so nothing is saved or discarded unasked.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"

// Message box buttons and icons, and the answers.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_ICONMASK = 0xF0;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// A check box that a file prompt shows under the names, like "Auf den Baum
// zuschneiden": what it says, and whether it is checked as the prompt opens
// and, afterwards, as the user left it.
struct CPromptCheck {
    std::string text;  // "&" marks the key that toggles it
    bool checked = false;
};

// What a file prompt asks for: a file to open or a name to save under, of
// one of the kinds its filters offer. A filter is a name with its patterns,
// like "B-Baum-Dateien (*.MVK)"; the patterns match names in any case.
struct CFilePrompt {
    bool open = true;                  // false: a name to save under
    std::string caption;               // empty: "Öffnen" or "Speichern unter"
    std::vector<std::string> filters;  // in the order offered
    bool allFiles = true;              // "Alle Dateien (*)" is offered after them
    // The filter selected as the prompt opens; afterwards the one the user
    // chose (filters.size() for all files).
    std::size_t filter = 0;
    // Saving: a name given without an extension gets this one (like
    // ".MVK"); when empty, the first of the chosen filter's patterns.
    std::string defaultExt;
    // Check boxes shown with the names, in order; each as the user left it
    // when the prompt was answered.
    std::vector<CPromptCheck> checks;
};

class CUserPrompts {
public:
    virtual ~CUserPrompts() = default;

    // Shows `text` with the buttons and icon of `type`; returns the answer.
    virtual int MessageBox(const std::string& text, unsigned type) = 0;

    // Asks for a file as `prompt` says. `fileName` holds the proposal and
    // receives the choice; false when the user cancelled.
    virtual bool PromptFileName(std::string& fileName, CFilePrompt& prompt) = 0;

    // Open and Save As: one filter, like "B-Baum-Dateien (*.MVK)", and all
    // files; a name saved without an extension gets `defaultExt`, like
    // ".MVK".
    bool PromptFileName(std::string& fileName, bool open, const std::string& filter, const std::string& defaultExt);
};

// Without a window: messages on standard error, questions answered as
// cancelled (Nein where there is no Abbrechen). The default prompts are
// these, without a prefix.
class CStandardErrorPrompts final : public CUserPrompts {
public:
    // `prefix` (like "mirvak: ") goes before each message; with a prefix a
    // message of several lines is put on one.
    explicit CStandardErrorPrompts(std::string prefix = {}) : m_prefix(std::move(prefix)) {}

    int MessageBox(const std::string& text, unsigned type) override;
    bool PromptFileName(std::string&, CFilePrompt&) override { return false; }

    // Whether a message could not be written.
    bool WriteFailed() const { return m_writeFailed; }

private:
    std::string m_prefix;
    bool m_writeFailed = false;
};

// Installs the prompts to use, not owned; null brings back the default ones.
void AfxSetUserPrompts(CUserPrompts* prompts);
CUserPrompts& AfxGetUserPrompts();

// Shows a message box through the installed prompts. The help id is
// accepted and has no use here.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK, unsigned helpId = 0);
