// Keys on disk and in the document: document files written for a test, and
// the keys a document's tree holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace editing {

using KeyList = std::vector<unsigned>;

// A new empty folder under the temporary directory, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Writes a document file: the count as 4 bytes, then each key as 2 bytes,
// little-endian.
void WriteKeyFile(const std::filesystem::path& path, const KeyList& keys);

// The bytes of a document file holding `keys` in that order.
std::vector<unsigned char> KeyFileBytes(const KeyList& keys);

}  // namespace editing

class CMirvakDoc;

namespace editing {

// The document's keys, ascending; empty for a null document.
KeyList KeysOf(const CMirvakDoc* document);

// The level of the document's leaves (0 when the root page is a leaf).
int LeafLevel(const CMirvakDoc* document);

}  // namespace editing
