// The texts of a command in the string table: "prompt\ntip", the prompt
// shown in the status bar while its menu item or button is under the mouse,
// the tip beside its button.
#pragma once

#include <QString>

#include <utility>

// The prompt and the tip of command `id`: the two halves of its string
// around "\n".
std::pair<QString, QString> AfxCommandPromptAndTip(unsigned id);
