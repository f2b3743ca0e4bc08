#include "framework/core/FileTarget.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "framework/core/File.h"

namespace filetarget {

std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t NewFileMode(const struct stat* replaced)
{
    if (replaced != nullptr)
        return replaced->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int RefusalFor(mode_t mode)
{
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return refusedDevice;
    if (S_ISFIFO(mode))
        return refusedFifo;
    if (S_ISSOCK(mode))
        return refusedSocket;
    return refusedOtherKind;
}


OpenFailure ResolveTarget(const std::string& path, std::string& target, struct stat& existing, bool& exists)
{
    // What the system finds under the path, following every link as it does
    // (also the links under /proc that lead to pipes and open files).
    struct stat found {};
    if (::stat(path.c_str(), &found) == 0) {
        if (S_ISDIR(found.st_mode))
            return {EISDIR, false};
        if (!S_ISREG(found.st_mode))
            return {RefusalFor(found.st_mode), true};
    } else if (errno != ENOENT) {
        return {errno, false};
    } else {
        found.st_mode = 0;
    }

    constexpr int kMostLinks = 40;  // as many as the kernel follows in one path
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode)) {
                // Only a name for the very file the path leads to is replaced.
                if (found.st_mode == 0 || st.st_dev != found.st_dev || st.st_ino != found.st_ino)
                    return {refusedOtherKind, true};
                target = current;
                existing = st;
                exists = true;
                return {};
            }
            if (links == kMostLinks)
                return {ELOOP, false};
            std::string text(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
            for (;;) {
                const ssize_t n = ::readlink(current.c_str(), text.data(), text.size());
                if (n < 0)
                    return {errno, false};
                if (static_cast<std::size_t>(n) < text.size()) {
                    text.resize(static_cast<std::size_t>(n));
                    break;
                }
                text.resize(text.size() * 2);  // the link changed under us: read it whole
            }
            if (text.empty())
                return {ENOENT, false};
            current = text.front() == '/' ? text : FolderOf(current) + "/" + text;
            continue;
        }
        if (errno != ENOENT)
            return {errno, false};
        // Not there: a new file by this name, in a folder that must exist.
        struct stat folder {};
        const bool folderThere = ::stat(FolderOf(current).c_str(), &folder) == 0;
        const int folderError = folderThere ? ENOTDIR : errno;
        if (!folderThere || !S_ISDIR(folder.st_mode)) {
            if (links > 0)
                return {refusedDanglingLink, true};
            return {folderError, false};
        }
        if (found.st_mode != 0)
            return {refusedOtherKind, true};  // the links do not lead where the system went
        target = current;
        exists = false;
        return {};
    }
}

// A short hidden name for a new file, made of random letters and digits, the

}  // namespace filetarget
