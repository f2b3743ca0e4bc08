#include "framework/core/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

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

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename is done either way
        ::close(fd);
    }
}

}  // namespace

CFile::~CFile()
{
    if (IsOpen())
        Abort();
}

bool CFile::Open(const std::string& path, unsigned flags, CFileException* error)
{
    auto fail = [&](int osError) {
        if (error != nullptr)
            *error = CFileException(CFileException::OsErrorToException(osError), osError, path);
        return false;
    };
    if (IsOpen())
        Abort();
    m_strFileName = path;
    m_target.clear();
    m_tempName.clear();

    if ((flags & modeCreate) == 0) {
        const int access = (flags & modeReadWrite) != 0 ? O_RDWR : (flags & modeWrite) != 0 ? O_WRONLY : O_RDONLY;
        const int fd = ::open(path.c_str(), access | O_CLOEXEC);
        if (fd < 0)
            return fail(errno);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            const int osError = S_ISDIR(st.st_mode) ? EISDIR : errno;
            ::close(fd);
            return fail(osError);
        }
        m_fd = fd;
        return true;
    }

    // Replace the file a link points to, not the link.
    std::string target = path;
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
        if (!ec)
            target = resolved.string();
    }
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    if (replaces && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    if (replaces && ::access(target.c_str(), W_OK) != 0)
        return fail(errno);  // a file the user may not write is not replaced either

    std::string temp = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    if (::fchmod(fd, NewFileMode(replaces ? &existing : nullptr)) != 0) {
        const int osError = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(osError);
    }
    m_fd = fd;
    m_target = target;
    m_tempName = temp;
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
    if (!IsOpen())
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (m_tempName.empty()) {
        if (::close(fd) != 0)
            Throw(errno);
        return;
    }

    // The new file replaces its target only once it is safely on the disk.
    int osError = 0;
    if (::fsync(fd) != 0)
        osError = errno;
    if (::close(fd) != 0 && osError == 0)
        osError = errno;
    if (osError == 0 && ::rename(m_tempName.c_str(), m_target.c_str()) != 0)
        osError = errno;
    if (osError != 0) {
        ::unlink(m_tempName.c_str());
        m_tempName.clear();
        Throw(osError);
    }
    m_tempName.clear();
    SyncFolder(FolderOf(m_target));
}

void CFile::Abort()
{
    if (IsOpen()) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempName.empty()) {
        ::unlink(m_tempName.c_str());
        m_tempName.clear();
    }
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
