/*
 * Writes key lists as document files and reads the keys and the leaf level back from a document's
 * tree. KeyFileBytes lays out the bytes, and WriteKeyFile puts them on disk unchanged. The readers
 * walk the tree directly and accept a null document.
 */
#include "tests/editing/Keys.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "app/MirvakDoc.h"
#include "tree/TreeCursor.h"

namespace editing {

TempFolder::TempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/mirvak-editing-XXXXXX";
    // mkdtemp replaces the X's in place; if it fails, the path stays empty and the destructor
    // removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}

std::vector<unsigned char> KeyFileBytes(const KeyList& keys)
{
    std::vector<unsigned char> bytes;
    const auto n = static_cast<std::uint32_t>(keys.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>((n >> (8 * i)) & 0xFFu));
    // Low byte first: 4711, or 0x1267, becomes 67 12. Bits above the sixteenth are dropped.
    for (const unsigned k : keys) {
        bytes.push_back(static_cast<unsigned char>(k & 0xFFu));
        bytes.push_back(static_cast<unsigned char>((k >> 8) & 0xFFu));
    }
    return bytes;
}

void WriteKeyFile(const std::filesystem::path& path, const KeyList& keys)
{
    const std::vector<unsigned char> bytes = KeyFileBytes(keys);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

KeyList KeysOf(const CMirvakDoc* document)
{
    KeyList keys;
    if (document == nullptr)
        return keys;
    InOrderCursor<std::uint16_t> cursor(&document->m_tree);
    for (cursor.Start(); !cursor.AtEnd(); cursor.Next())
        keys.push_back(cursor.CurrentKey());
    return keys;
}

int LeafLevel(const CMirvakDoc* document)
{
    int level = 0;
    const auto* page = document != nullptr ? document->m_tree.root : nullptr;
    // Following the first child is enough, as all leaves of a B-tree lie on one level.
    while (page != nullptr && page->children[0] != nullptr) {
        page = page->children[0];
        ++level;
    }
    return level;
}

}  // namespace editing
