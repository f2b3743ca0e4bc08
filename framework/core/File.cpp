/*
 * Reads and writes files through POSIX descriptors, replacing an existing file only once its
 * successor is complete. With modeCreate, Open prepares a temporary file in the target's folder,
 * Write fills it, and Close syncs it and renames it over the target; Abort, or destroying the
 * object before Close, discards it. Without modeCreate the file itself is opened, and Close merely
 * closes the descriptor. The free functions build on this to read or write whole files and to put
 * errors into words. CMemFile offers the same calls on bytes in memory.
 */
#include "framework/core/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "framework/core/FileTarget.h"
#include "framework/core/SaveTemporaries.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"

using namespace filetarget;
using namespace savetemporaries;

// Picks a more precise sentence than GetErrorMessage where it can. ELOOP and ENAMETOOLONG would
// otherwise both read as an invalid path. With the cause invalidFile, m_lOsError holds a refusal
// code set by Open or Close, not an errno, so it is interpreted here.
std::string AfxFileErrorReason(const CException& e)
{
    const auto* fe = dynamic_cast<const CFileException*>(&e);
    if (fe == nullptr)
        return e.GetErrorMessage();
    if (fe->m_lOsError == ELOOP)
        return AfxTr("Framework", "Die symbolischen Verknüpfungen führen im Kreis oder über zu viele Stufen.");
    if (fe->m_lOsError == ENAMETOOLONG)
        return AfxTr("Framework", "Der Name der Datei oder eines Ordners ist länger, als das System erlaubt.");
    if (fe->m_cause == CFileException::invalidFile) {
        switch (fe->m_lOsError) {
        case refusedDevice:
            return AfxTr("Framework", "Das ist ein Gerät, keine gewöhnliche Datei.");
        case refusedFifo:
            return AfxTr("Framework", "Das ist eine Pipe (FIFO), keine gewöhnliche Datei.");
        case refusedSocket:
            return AfxTr("Framework", "Das ist ein Socket, keine gewöhnliche Datei.");
        case refusedDanglingLink:
            return AfxTr("Framework", "Die symbolische Verknüpfung zeigt in einen Ordner, den es nicht gibt.");
        default:
            return AfxTr("Framework", "Das ist keine gewöhnliche Datei.");
        }
    }
    return e.GetErrorMessage();
}

// Passes the file to take in parts of up to 65536 bytes. Each view points into a buffer that the
// next read overwrites, so take must copy what it wants to keep. When take returns false the
// reading stops early, and the result is still done.
WholeFileRead AfxReadFileInParts(const std::string& path, const std::function<bool(std::string_view)>& take,
                                 std::string& reason)
{
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeRead, &fe)) {
        reason = AfxFileErrorReason(fe);
        return WholeFileRead::notOpened;
    }
    try {
        char buffer[65536];
        for (;;) {
            const std::size_t n = file.Read(buffer, sizeof buffer);
            if (n > 0 && !take(std::string_view(buffer, n)))
                break;
            // CFile::Read falls short only at the end of the file, so a short part is the last. A
            // file of 70000 bytes arrives as 65536 and 4464; one of exactly 65536 needs a second
            // read, which returns 0 and does not reach take.
            if (n < sizeof buffer)
                break;
        }
        file.Close();
    } catch (const CException& e) {
        file.Abort();
        reason = AfxFileErrorReason(e);
        return WholeFileRead::notRead;
    }
    return WholeFileRead::done;
}

WholeFileRead AfxReadWholeFile(const std::string& path, std::string& contents, std::string& reason)
{
    // Collected in a local string, so that contents stays as it was when the read fails partway.
    std::string text;
    const WholeFileRead read = AfxReadFileInParts(path, [&text](std::string_view part) {
        text.append(part);
        return true;
    }, reason);
    if (read == WholeFileRead::done)
        contents = std::move(text);
    return read;
}

bool AfxWriteWholeFile(const std::string& path, const void* bytes, std::size_t count, std::string& error)
{
    auto fail = [&](const CException& e) {
        error = AfxTr("Framework", "Die Datei %1 kann nicht geschrieben werden: %2")
                    .arg(AfxQuoteWhole(path))
                    .arg(AfxFileErrorReason(e));
        return false;
    };
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &fe))
        return fail(fe);
    try {
        file.Write(bytes, count);
        // Close is what puts the new file in place, so its errors count as write errors. After a
        // failure the old file is still there.
        file.Close();
    } catch (const CFileException& e) {
        file.Abort();
        return fail(e);
    }
    return true;
}

CFile::~CFile()
{
    // A file still being created when the object goes away is discarded, not committed: only an
    // explicit Close replaces the target.
    if (IsOpen() || m_creating)
        Abort();
}

bool CFile::Open(const std::string& path, unsigned flags, CFileException* error)
{
    // The errno is passed by value, so it is fixed before the copying of strings here could change
    // it.
    auto fail = [&](int osError) {
        if (error != nullptr)
            *error = CFileException(CFileException::OsErrorToException(osError), osError, path);
        return false;
    };
    auto refuse = [&](int refusal) {
        if (error != nullptr)
            *error = CFileException(CFileException::invalidFile, refusal, path);
        return false;
    };
    // Reusing an open object drops its earlier file; an unfinished new file is discarded.
    if (IsOpen() || m_creating)
        Abort();
    m_strFileName = path;
    if (path.empty())
        return fail(ENOENT);

    if ((flags & modeCreate) == 0) {
        // Only a regular file is opened, and opening never waits: a FIFO
        // without a writer would block an open without O_NONBLOCK.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0)
            return fail(errno);
        if (S_ISDIR(st.st_mode))
            return fail(EISDIR);
        if (!S_ISREG(st.st_mode))
            return refuse(RefusalFor(st.st_mode));
        const int access = (flags & modeReadWrite) != 0 ? O_RDWR : (flags & modeWrite) != 0 ? O_WRONLY : O_RDONLY;
        const int fd = ::open(path.c_str(), access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return fail(errno);
        // What was opened may have been swapped in after the check above.
        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            // Saved first, because close may overwrite errno.
            const int osError = errno;
            ::close(fd);
            return fail(osError);
        }
        if (!S_ISREG(opened.st_mode)) {
            ::close(fd);
            return S_ISDIR(opened.st_mode) ? fail(EISDIR) : refuse(RefusalFor(opened.st_mode));
        }
        // O_NONBLOCK was wanted only for the open itself; reads and writes should then behave as
        // on an ordinary descriptor.
        const int status = ::fcntl(fd, F_GETFL);
        if (status >= 0)
            ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
        m_fd = fd;
        return true;
    }

    // Replace the file a link points to, not the link.
    std::string target;
    struct stat existing {};
    bool exists = false;
    if (const OpenFailure f = ResolveTarget(path, target, existing, exists); f.code != 0)
        return f.refused ? refuse(f.code) : fail(f.code);
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    if (exists && !S_ISREG(existing.st_mode))
        return refuse(RefusalFor(existing.st_mode));
    // A rename needs write permission on the folder, not on the file, so without this check a
    // read-only file would be replaced.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return fail(errno);  // a file the user may not write is not replaced either

    // Holding the folder by descriptor keeps the later naming, renaming and unlinking in this same
    // folder, even if its path is renamed or redirected before Close.
    const int folderFd = ::open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return fail(errno);
    std::string tempName;
    bool named = false;
    int slot = -1;
    const bool unnamed = (flags & modeNamedTemporary) == 0;
    int fd = unnamed ? CreateUnnamedTemporary(folderFd) : -1;
    if (fd >= 0) {
        // Its name is chosen now, so that a signal finds it once it has it.
        tempName = TemporaryName();
        slot = RegisterTemporary(folderFd, tempName);
    } else if (!unnamed || errno == 0) {
        // Reached when the caller asked for a named temporary, or when creating an unnamed one
        // failed with errno 0. Any other errno skips this and ends the open with that error.
        fd = CreateNamedTemporary(folderFd, tempName, slot);
        named = fd >= 0;
    }
    if (fd < 0) {
        const int osError = errno;
        ::close(folderFd);
        return fail(osError);
    }

    // The new file takes the place of the old one: its owner and group, as
    // far as the system lets this user give them, then its permissions (a
    // change of owner may drop set-id bits).
    if (exists && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        // Only the group, then; failing that, the new file keeps the user's.
        [[maybe_unused]] const int groupGiven = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    }
    // Permissions are set before any data is written and before the target's name leads to the
    // file. A failure undoes everything by hand, since the members that Abort works from are not
    // set yet.
    if (::fchmod(fd, NewFileMode(exists ? &existing : nullptr)) != 0) {
        const int osError = errno;
        ::close(fd);
        if (named)
            ::unlinkat(folderFd, tempName.c_str(), 0);
        UnregisterTemporary(slot);
        ::close(folderFd);
        return fail(osError);
    }
    // From here on the object owns both descriptors and the temporary file, and Close or Abort
    // must release them.
    m_fd = fd;
    m_folderFd = folderFd;
    m_targetName = NameOf(target);
    m_tempName = tempName;
    m_tempNamed = named;
    m_signalSlot = slot;
    m_creating = true;
    return true;
}

// Repeats short reads until count bytes are there or the file ends, so a result below count means
// the end. Callers such as AfxReadFileInParts rely on this. A read interrupted by a signal is
// simply tried again.
std::size_t CFile::Read(void* buffer, std::size_t count)
{
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Throw(errno);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, std::size_t count)
{
    const auto* in = static_cast<const unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Throw(errno);
        }
        // The system may accept only part of the data; the next pass continues after it.
        done += static_cast<std::size_t>(n);
    }
}

void CFile::Flush() {}

void CFile::Close()
{
    if (!m_creating) {
        if (!IsOpen())
            return;
        const int fd = m_fd;
        // Cleared before the result is checked, so that a failed close is not repeated on a number
        // the system may already have given to another file.
        m_fd = -1;
        if (::close(fd) != 0)
            Throw(errno);
        return;
    }

    // The new file replaces its target only once it is safely on the disk.
    int osError = 0;
    bool refusedNow = false;
    // Without the sync, a crash soon after the rename could leave the target's name on a file
    // whose data had not reached the disk.
    if (::fsync(m_fd) != 0)
        osError = errno;
    // A named temporary can be closed now, so an error reported by close still prevents the
    // rename. An unnamed one must stay open, since NameUnnamedTemporary needs its descriptor.
    if (m_tempNamed) {
        if (::close(m_fd) != 0 && osError == 0)
            osError = errno;
        m_fd = -1;
    }
    if (osError == 0) {
        struct stat now {};
        // The link itself is examined, so a symbolic link put there since Open is refused rather
        // than replaced. A missing target is no obstacle.
        if (::fstatat(m_folderFd, m_targetName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(now.st_mode)) {
            // Something else took the target's place since Open: it stays.
            refusedNow = !S_ISDIR(now.st_mode);
            osError = refusedNow ? RefusalFor(now.st_mode) : EISDIR;
        }
    }
    if (osError == 0) {
        // A signal that would end the program waits until the rename is
        // done; the name and the rename follow each other directly.
        const EndingSignalsHeld held;
        if (!m_tempNamed && NameUnnamedTemporary(m_fd, m_folderFd, m_tempName, m_signalSlot))
            m_tempNamed = true;
        if (!m_tempNamed)
            osError = errno;
        else if (::renameat(m_folderFd, m_tempName.c_str(), m_folderFd, m_targetName.c_str()) != 0)
            osError = errno;
        else
            m_tempNamed = false;
    }
    if (m_fd >= 0) {
        ::close(m_fd);  // after the sync, closing has nothing left to report
        m_fd = -1;
    }
    // The rename is a change to the folder, so the folder is synced as well.
    if (osError == 0)
        SyncFolder(m_folderFd);
    Abort();  // removes the new file where it was not renamed
    // A refusal code must not go through Throw, which would translate it as an errno.
    if (refusedNow)
        throw CFileException(CFileException::invalidFile, osError, m_strFileName);
    if (osError != 0)
        Throw(osError);
}

// Releases each resource only if it is held and then marks it as gone, so calling it again, or
// after Close, does no harm. The target itself is not touched.
void CFile::Abort()
{
    if (IsOpen()) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_tempNamed) {
        ::unlinkat(m_folderFd, m_tempName.c_str(), 0);
        m_tempNamed = false;
    }
    m_tempName.clear();
    // The name stays registered until the file has been removed, so a signal arriving before that
    // can still find it.
    UnregisterTemporary(m_signalSlot);
    if (m_folderFd >= 0) {
        ::close(m_folderFd);
        m_folderFd = -1;
    }
    m_targetName.clear();
    m_creating = false;
}

// During a save the descriptor belongs to the new file, so this is the size written so far, not
// that of the old file.
std::uint64_t CFile::GetLength() const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        Throw(errno);
    return static_cast<std::uint64_t>(st.st_size);
}

void CFile::Throw(int osError) const
{
    throw CFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}

bool CMemFile::Open(const std::string& path, unsigned, CFileException*)
{
    m_strFileName = path;
    // Only the reading position goes back to the start; the bytes are kept, so what was written
    // can be read again.
    m_position = 0;
    return true;
}

std::size_t CMemFile::Read(void* buffer, std::size_t count)
{
    // Limits the read to what is left: with 10 bytes stored and the position at 8, a request for 5
    // yields 2, and the next yields 0.
    const std::size_t n = std::min(count, m_bytes.size() - m_position);
    if (n == 0)
        return 0;
    std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void CMemFile::Write(const void* buffer, std::size_t count)
{
    if (count == 0)
        return;
    const auto* in = static_cast<const unsigned char*>(buffer);
    // Writing appends at the end whatever the reading position is, and does not move that
    // position.
    m_bytes.insert(m_bytes.end(), in, in + count);
}
