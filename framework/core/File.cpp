#include "framework/core/File.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>

namespace {

std::atomic<bool> g_unnamedTemporaries{true};

// The folder part of `path`, "." for a bare file name.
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

// The permissions a new file gets: those of the file it replaces, or what the
// umask leaves of rw-rw-rw-.
mode_t NewFileMode(const struct stat* replaced)
{
    if (replaced != nullptr)
        return replaced->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The refusal for a file of kind `mode` that is neither a regular file nor a
// folder.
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

// What went wrong in Open: an errno (cause from OsErrorToException) or, with
// `refused`, a FileRefusal.
struct OpenFailure {
    int code = 0;
    bool refused = false;
};

// The name a save replaces or creates for `path`: `path` itself when it is
// no symbolic link, else the end of the chain of links it starts. `existing`
// is filled when that name is there.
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
// same for every target.
std::string TemporaryName()
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, 10> random {};
    if (::getrandom(random.data(), random.size(), GRND_NONBLOCK) != static_cast<ssize_t>(random.size())) {
        static std::atomic<unsigned long long> counter{0};
        unsigned long long seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                  (static_cast<unsigned long long>(::getpid()) << 32) ^ (counter++ * 0x9E3779B97F4A7C15ull);
        for (unsigned char& b : random) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            b = static_cast<unsigned char>(seed >> 56);
        }
    }
    std::string name = ".mvk-";
    for (unsigned char b : random)
        name += kDigits[b % (sizeof kDigits - 1)];
    return name;
}

// --- The signals that end a program while it saves --------------------------
//
// While a save is under way, SIGTERM, SIGHUP and SIGINT (when the program
// leaves them to their default action, which ends it) go to a handler that
// removes the hidden name of every new file and then ends the program as the
// signal would. The names are kept where the handler can reach them without
// taking a lock; an unnamed file's is chosen in Open, before it is given.

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGHUP, SIGINT};
constexpr std::size_t kSlots = 16;
constexpr std::size_t kMostNameBytes = 32;

struct NamedTemporary {
    std::atomic<int> folderFd{-1};  // the folder holding `name`, -1 while the slot is free
    char name[kMostNameBytes] = {};
};

NamedTemporary g_named[kSlots];
std::mutex g_namedMutex;      // claims and frees slots and installs the handler; never taken in it
int g_namedCount = 0;         // slots in use
bool g_handlerInstalled[kEndingSignals.size()] = {};

static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void RemoveTemporariesAndEnd(int sig)
{
    const int savedErrno = errno;
    for (NamedTemporary& t : g_named) {
        const int folderFd = t.folderFd.load();
        if (folderFd >= 0)
            ::unlinkat(folderFd, t.name, 0);
    }
    struct sigaction original {};
    original.sa_handler = SIG_DFL;
    sigemptyset(&original.sa_mask);
    ::sigaction(sig, &original, nullptr);
    ::raise(sig);  // delivered, with its default action, once this handler returns
    errno = savedErrno;
}

sigset_t EndingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals)
        sigaddset(&set, s);
    return set;
}

// Holds off SIGTERM, SIGHUP and SIGINT for this thread while it lives.
class EndingSignalsHeld {
public:
    EndingSignalsHeld()
    {
        const sigset_t set = EndingSignals();
        m_held = ::pthread_sigmask(SIG_BLOCK, &set, &m_previous) == 0;
    }
    ~EndingSignalsHeld()
    {
        if (m_held)
            ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t m_previous {};
    bool m_held = false;
};

// Makes `name` in `folderFd` known to the handler; the slot, or -1 when all
// are taken (the name is then not removed by a signal).
int RegisterTemporary(int folderFd, const std::string& name)
{
    if (name.size() >= kMostNameBytes)
        return -1;
    const std::lock_guard<std::mutex> lock(g_namedMutex);
    for (std::size_t i = 0; i < kSlots; ++i) {
        NamedTemporary& t = g_named[i];
        if (t.folderFd.load() >= 0)
            continue;
        std::memcpy(t.name, name.c_str(), name.size() + 1);
        t.folderFd.store(folderFd);
        if (g_namedCount++ == 0) {
            for (std::size_t s = 0; s < kEndingSignals.size(); ++s) {
                struct sigaction current {};
                if (::sigaction(kEndingSignals[s], nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
                    current.sa_handler != SIG_DFL)
                    continue;  // the program handles or ignores it itself
                struct sigaction handler {};
                handler.sa_handler = RemoveTemporariesAndEnd;
                handler.sa_mask = EndingSignals();
                handler.sa_flags = SA_RESTART;
                g_handlerInstalled[s] = ::sigaction(kEndingSignals[s], &handler, nullptr) == 0;
            }
        }
        return static_cast<int>(i);
    }
    return -1;
}

// Gives the handler the new name of the temporary in `slot`.
void RenameTemporary(int slot, int folderFd, const std::string& name)
{
    if (slot < 0)
        return;
    NamedTemporary& t = g_named[slot];
    t.folderFd.store(-1);
    if (name.size() >= kMostNameBytes)
        return;
    std::memcpy(t.name, name.c_str(), name.size() + 1);
    t.folderFd.store(folderFd);
}

void UnregisterTemporary(int& slot)
{
    if (slot < 0)
        return;
    const std::lock_guard<std::mutex> lock(g_namedMutex);
    g_named[slot].folderFd.store(-1);
    slot = -1;
    if (--g_namedCount == 0) {
        for (std::size_t s = 0; s < kEndingSignals.size(); ++s) {
            if (!g_handlerInstalled[s])
                continue;
            g_handlerInstalled[s] = false;
            struct sigaction current {};
            if (::sigaction(kEndingSignals[s], nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
                current.sa_handler != RemoveTemporariesAndEnd)
                continue;  // replaced by the program meanwhile: its choice stays
            struct sigaction original {};
            original.sa_handler = SIG_DFL;
            sigemptyset(&original.sa_mask);
            ::sigaction(kEndingSignals[s], &original, nullptr);
        }
    }
}

// Creates a new file under a fresh short hidden name in `folderFd`, known to
// the signal handler from the moment it exists.
int CreateNamedTemporary(int folderFd, std::string& name, int& slot)
{
    const EndingSignalsHeld held;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName();
        const int fd = ::openat(folderFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            slot = RegisterTemporary(folderFd, name);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// A new file in `folderFd` without a name, or -1 where the file system has no
// such files or they cannot be given a name later (errno 0), or on an error.
int CreateUnnamedTemporary(int folderFd)
{
    const int fd = ::openat(folderFd, ".", O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            errno = 0;
        return -1;
    }
    // Giving it a name needs /proc (or a privilege that users lack).
    struct stat st {};
    if (::lstat(("/proc/self/fd/" + std::to_string(fd)).c_str(), &st) != 0) {
        ::close(fd);
        errno = 0;
        return -1;
    }
    return fd;
}

// Gives the unnamed file `fd` the hidden name `name` in `folderFd`, or
// another fresh one when that is taken, which `slot` then learns.
bool NameUnnamedTemporary(int fd, int folderFd, std::string& name, int slot)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (attempt > 0) {
            name = TemporaryName();
            RenameTemporary(slot, folderFd, name);
        }
        if (::linkat(AT_FDCWD, self.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        if (::linkat(fd, "", folderFd, name.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

void SyncFolder(int folderFd)
{
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename is done either way
        ::close(fd);
    }
}

}  // namespace

void AfxUseUnnamedTemporaryFiles(bool use) { g_unnamedTemporaries = use; }

std::string AfxFileErrorReason(const CException& e)
{
    const auto* fe = dynamic_cast<const CFileException*>(&e);
    if (fe == nullptr)
        return e.GetErrorMessage();
    if (fe->m_lOsError == ELOOP)
        return "Die symbolischen Verknüpfungen führen im Kreis oder über zu viele Stufen.";
    if (fe->m_lOsError == ENAMETOOLONG)
        return "Der Name der Datei oder eines Ordners ist länger, als das System erlaubt.";
    if (fe->m_cause == CFileException::invalidFile) {
        switch (fe->m_lOsError) {
        case refusedDevice:
            return "Das ist ein Gerät, keine gewöhnliche Datei.";
        case refusedFifo:
            return "Das ist eine Pipe (FIFO), keine gewöhnliche Datei.";
        case refusedSocket:
            return "Das ist ein Socket, keine gewöhnliche Datei.";
        case refusedDanglingLink:
            return "Die symbolische Verknüpfung zeigt in einen Ordner, den es nicht gibt.";
        default:
            return "Das ist keine gewöhnliche Datei.";
        }
    }
    return e.GetErrorMessage();
}

bool AfxWriteWholeFile(const std::string& path, const void* bytes, std::size_t count, std::string& error)
{
    auto fail = [&](const CException& e) {
        error = "Die Datei „" + path + "“ kann nicht geschrieben werden: " + AfxFileErrorReason(e);
        return false;
    };
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &fe))
        return fail(fe);
    try {
        file.Write(bytes, count);
        file.Close();
    } catch (const CFileException& e) {
        file.Abort();
        return fail(e);
    }
    return true;
}

CFile::~CFile()
{
    if (IsOpen() || m_creating)
        Abort();
}

bool CFile::Open(const std::string& path, unsigned flags, CFileException* error)
{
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
            const int osError = errno;
            ::close(fd);
            return fail(osError);
        }
        if (!S_ISREG(opened.st_mode)) {
            ::close(fd);
            return S_ISDIR(opened.st_mode) ? fail(EISDIR) : refuse(RefusalFor(opened.st_mode));
        }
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
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return fail(errno);  // a file the user may not write is not replaced either

    const int folderFd = ::open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return fail(errno);
    std::string tempName;
    bool named = false;
    int slot = -1;
    const bool unnamed = g_unnamedTemporaries;
    int fd = unnamed ? CreateUnnamedTemporary(folderFd) : -1;
    if (fd >= 0) {
        // Its name is chosen now, so that a signal finds it once it has it.
        tempName = TemporaryName();
        slot = RegisterTemporary(folderFd, tempName);
    } else if (!unnamed || errno == 0) {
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
    if (exists && ::fchown(fd, existing.st_uid, existing.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    if (::fchmod(fd, NewFileMode(exists ? &existing : nullptr)) != 0) {
        const int osError = errno;
        ::close(fd);
        if (named)
            ::unlinkat(folderFd, tempName.c_str(), 0);
        UnregisterTemporary(slot);
        ::close(folderFd);
        return fail(osError);
    }
    m_fd = fd;
    m_folderFd = folderFd;
    m_targetName = NameOf(target);
    m_tempName = tempName;
    m_tempNamed = named;
    m_signalSlot = slot;
    m_creating = true;
    return true;
}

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
        m_fd = -1;
        if (::close(fd) != 0)
            Throw(errno);
        return;
    }

    // The new file replaces its target only once it is safely on the disk.
    int osError = 0;
    bool refusedNow = false;
    if (::fsync(m_fd) != 0)
        osError = errno;
    if (m_tempNamed) {
        if (::close(m_fd) != 0 && osError == 0)
            osError = errno;
        m_fd = -1;
    }
    if (osError == 0) {
        struct stat now {};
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
    if (osError == 0)
        SyncFolder(m_folderFd);
    Abort();  // removes the new file where it was not renamed
    if (refusedNow)
        throw CFileException(CFileException::invalidFile, osError, m_strFileName);
    if (osError != 0)
        Throw(osError);
}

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
    UnregisterTemporary(m_signalSlot);
    if (m_folderFd >= 0) {
        ::close(m_folderFd);
        m_folderFd = -1;
    }
    m_targetName.clear();
    m_creating = false;
}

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
    m_position = 0;
    return true;
}

std::size_t CMemFile::Read(void* buffer, std::size_t count)
{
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
    m_bytes.insert(m_bytes.end(), in, in + count);
}
