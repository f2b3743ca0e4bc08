// Where a save goes, for the file layer: the path's links followed to a
// regular file or to a name not yet there in an existing folder; anything
// else refused. Used by File.cpp only.
#pragma once

#include <sys/stat.h>

#include <string>

namespace filetarget {

// The folder part of `path`, "." for a bare file name; and the name part.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The permissions a new file gets: those of the file it replaces, or what the
// umask leaves of rw-rw-rw-.
mode_t NewFileMode(const struct stat* replaced);

// The refusal (a FileRefusal) for a file of kind `mode` that is neither a
// regular file nor a folder.
int RefusalFor(mode_t mode);

// What went wrong in Open: an errno (cause from OsErrorToException) or, with
// `refused`, a FileRefusal.
struct OpenFailure {
    int code = 0;
    bool refused = false;
};

// The name a save replaces or creates for `path`: `path` itself when it is
// no symbolic link, else the end of the chain of links it starts. `existing`
// is filled when that name is there.
OpenFailure ResolveTarget(const std::string& path, std::string& target, struct stat& existing, bool& exists);

}  // namespace filetarget
