// The new file of a save before it takes its target's place, for the file
// layer: an unnamed file in the target's folder, or one with a short hidden
// name; and the signals that end a program while it saves, which first
// remove such names. Used by File.cpp only.
#pragma once

#include <signal.h>

#include <string>

namespace savetemporaries {

// A short hidden name for a new file, made of random letters and digits, the
// same for every target.
std::string TemporaryName();

// Holds off SIGTERM, SIGHUP and SIGINT for this thread while it lives.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t m_previous {};
    bool m_held = false;
};

// Makes `name` in `folderFd` known to the signal handler; the slot, or -1
// when all are taken (the name is then not removed by a signal).
int RegisterTemporary(int folderFd, const std::string& name);
void RenameTemporary(int slot, int folderFd, const std::string& name);
// Forgets the slot's name and sets `slot` to -1.
void UnregisterTemporary(int& slot);

// A new file in `folderFd` with a hidden name, put into `name`; its
// descriptor, or -1 with errno set.
int CreateNamedTemporary(int folderFd, std::string& name, int& slot);
// A new unnamed file in `folderFd`; its descriptor, or -1 with errno set.
int CreateUnnamedTemporary(int folderFd);
// Gives the unnamed file `fd` a hidden name in `folderFd`, put into `name`.
bool NameUnnamedTemporary(int fd, int folderFd, std::string& name, int slot);

void SyncFolder(int folderFd);

}  // namespace savetemporaries
