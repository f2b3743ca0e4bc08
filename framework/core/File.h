// Files for archives: CFile over the operating system and CMemFile over a
// byte buffer.
//
// A CFile opened with modeCreate never damages the file it replaces: it
// writes a new file beside it (hidden, in the same folder) and renames it
// over the old one in Close, only after every byte was written and synced to
// the disk. Abort, a failed Close and the destructor of a file not closed
// discard the new file and leave the old one as it was.
//
// Errors throw CFileException, which names the cause, the errno and the
// path; Open reports through its out-parameter instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Exception.h"

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,  // accepted, without effect on this platform
        modeCreate = 0x1000,      // replace the file, or create it, through a new file beside it
    };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Opens `path` (UTF-8). On failure returns false and, when given, fills
    // `error` with the cause.
    virtual bool Open(const std::string& path, unsigned flags, CFileException* error = nullptr);

    // Reads up to `count` bytes; fewer only at the end of the file.
    virtual std::size_t Read(void* buffer, std::size_t count);
    // Writes all `count` bytes or throws.
    virtual void Write(const void* buffer, std::size_t count);
    // Hands written bytes to the operating system; for an OS file a no-op,
    // since writes are not buffered here.
    virtual void Flush();
    // Closes the file; a file opened with modeCreate replaces its target now.
    virtual void Close();
    // Closes without throwing; a file opened with modeCreate is discarded.
    virtual void Abort();

    virtual std::uint64_t GetLength() const;
    const std::string& GetFilePath() const { return m_strFileName; }
    bool IsOpen() const { return m_fd >= 0; }

protected:
    [[noreturn]] void Throw(int osError) const;

    int m_fd = -1;               // the open descriptor, -1 when closed
    std::string m_strFileName;   // the path as given to Open
    std::string m_target;        // modeCreate: the file that Close replaces
    std::string m_tempName;      // modeCreate: the new file being written beside it
};

// A file in memory: reads from the bytes it was made with, or collects what
// is written.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

    bool Open(const std::string& path, unsigned flags, CFileException* error = nullptr) override;
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    void Flush() override {}
    void Close() override {}
    void Abort() override {}
    std::uint64_t GetLength() const override { return m_bytes.size(); }

    const std::vector<unsigned char>& Bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;  // the file's contents
    std::size_t m_position = 0;          // where the next Read starts
};
