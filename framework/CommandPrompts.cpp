/*
 * Splits a command's string at its first newline; without one, all of it is the prompt.
 */
#include "framework/CommandPrompts.h"

#include "framework/core/Resources.h"

std::pair<QString, QString> AfxCommandPromptAndTip(unsigned id)
{
    const QString s = QString::fromStdString(AfxLoadString(id));
    const qsizetype newline = s.indexOf(u'\n');
    if (newline < 0)
        return {s, QString()};
    return {s.left(newline), s.mid(newline + 1)};
}

