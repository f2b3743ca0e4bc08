#include "framework/core/SaveTemporaries.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>

namespace savetemporaries {

namespace {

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

}  // namespace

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

EndingSignalsHeld::EndingSignalsHeld()
{
    const sigset_t set = EndingSignals();
    m_held = ::pthread_sigmask(SIG_BLOCK, &set, &m_previous) == 0;
}

EndingSignalsHeld::~EndingSignalsHeld()
{
    if (m_held)
        ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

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

}  // namespace savetemporaries
