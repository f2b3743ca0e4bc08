// Files for archives: CFile over the operating system and CMemFile over a
// byte buffer; and a whole file read or written at once
// (AfxReadWholeFile, AfxWriteWholeFile) with the same care.
//
// Only regular files are read and replaced. Open refuses devices, FIFOs,
// sockets and folders before it reads or writes a byte, and never waits for
// a writer at the other end of a FIFO. A symbolic link is followed to the
// regular file it names, or, when that name is not there yet, to the new file
// it will name, as long as its folder exists; the link itself stays. A chain
// of links that runs in a circle is refused (ELOOP).
//
// A CFile opened with modeCreate never damages the file it replaces. The new
// contents go into an unnamed file in the target's folder; in Close, once
// every byte is written and synced to the disk, that file gets a short hidden
// name of its own (not made from the target's, so targets of the longest
// names the system allows can be saved) and is renamed over the target, and
// the folder is synced. Where the file system has no unnamed files, or when
// modeNamedTemporary asks for it, the short hidden name is there from the
// start. Abort, a failed Close and the destructor of a file not closed
// discard the new file and leave the old one as it was. The replacement
// keeps the permissions of the file it replaces, and its owner and group as
// far as the system lets the user set them; it is a new file, so a hard link
// to the old one keeps the old contents.
//
// A process ended by SIGTERM, SIGHUP or SIGINT while it saves leaves no
// hidden name behind: the signal waits for the rename, or the name is
// removed before the process ends. SIGKILL cannot be caught: the unnamed file
// then vanishes with the process, and only a kill between giving the file its
// name and the rename, two system calls in a row, can leave the hidden name
// (with the whole new contents) behind.
//
// Errors throw CFileException, which names the cause, the errno and the
// path; Open reports through its out-parameter instead. Files of a kind the
// file layer refuses are reported with the cause invalidFile; their German
// reason comes from AfxFileErrorReason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Exception.h"

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,      // accepted, without effect on this platform
        modeCreate = 0x1000,          // replace the file, or create it, through a new file beside it
        modeNamedTemporary = 0x2000,  // with modeCreate: that new file has its hidden name from the start
    };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Opens `path` (the system's bytes). On failure returns false and, when
    // given, fills `error` with the cause.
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

    // The size the system reports. Some regular files (those under /proc)
    // report 0 and still have contents: read to the end to know.
    virtual std::uint64_t GetLength() const;
    const std::string& GetFilePath() const { return m_strFileName; }
    bool IsOpen() const { return m_fd >= 0; }

protected:
    [[noreturn]] void Throw(int osError) const;

    int m_fd = -1;               // the open descriptor, -1 when closed
    std::string m_strFileName;   // the path as given to Open
    int m_folderFd = -1;         // modeCreate: the target's folder (O_PATH), -1 otherwise
    std::string m_targetName;    // modeCreate: the name in that folder that Close replaces
    std::string m_tempName;      // modeCreate: the short hidden name the new file has or will get
    bool m_tempNamed = false;    // modeCreate: the new file has that name on the disk now
    bool m_creating = false;     // opened with modeCreate and not yet closed or aborted
    int m_signalSlot = -1;       // modeCreate: where a signal finds m_tempName to remove it, -1 for none
};

// Why the file layer refused a file of the wrong kind: the m_lOsError of a
// CFileException whose cause is invalidFile, each the errno closest to it.
enum FileRefusal : int {
    refusedDevice = ENODEV,        // a character or block device
    refusedFifo = ESPIPE,          // a FIFO (named pipe)
    refusedSocket = ENXIO,         // a socket
    refusedOtherKind = EINVAL,     // none of these and still no regular file
    refusedDanglingLink = ENOENT,  // a symbolic link to a name whose folder does not exist
};

// The reason for `e` as a German sentence: the file layer's own for the files
// it refuses, otherwise e.GetErrorMessage().
std::string AfxFileErrorReason(const CException& e);

// How reading a whole file ended: read, or failed in opening the file or in
// reading it.
enum class WholeFileRead : std::uint8_t { done, notOpened, notRead };

// Reads the file `path` a part at a time, with the checks of a CFile opened
// for reading, handing each part to `take` as it comes, until the end or
// until `take` returns false (which ends the read as done). On failure sets
// `reason` to the German reason (AfxFileErrorReason).
WholeFileRead AfxReadFileInParts(const std::string& path, const std::function<bool(std::string_view)>& take,
                                 std::string& reason);

// Reads the whole of the file `path` into `contents`, with the checks of a
// CFile opened for reading: regular files only, a FIFO or a device refused
// at once rather than read or waited for. On failure sets `reason` to the
// German reason (AfxFileErrorReason) and leaves `contents` as it was.
WholeFileRead AfxReadWholeFile(const std::string& path, std::string& contents, std::string& reason);

// Replaces or creates the file `path` with the `count` bytes at `bytes`, as a
// CFile opened with modeCreate does, with the same checks. Returns false and
// sets `error` to a German sentence naming the file and the reason when that
// failed; the file that was there is then as it was.
bool AfxWriteWholeFile(const std::string& path, const void* bytes, std::size_t count, std::string& error);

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
