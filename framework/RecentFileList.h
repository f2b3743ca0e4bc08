// CRecentFileList: the files opened or saved last, newest first, as the File
// menu shows them and the profile keeps them.
#pragma once

#include <string>
#include <vector>

class CCmdUI;
class QSettings;

// The most recently used files, newest first, kept in the profile.
class CRecentFileList {
public:
    explicit CRecentFileList(unsigned size) : m_nSize(size) {}

    void Add(const std::string& path);
    void Remove(const std::string& path);
    int GetSize() const { return static_cast<int>(m_names.size()); }
    const std::string& operator[](int index) const { return m_names.at(static_cast<std::size_t>(index)); }

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    // Shows the files as the items of `ui` (in a menu: in place of its item,
    // which stays, greyed, while the list is empty).
    void UpdateMenu(CCmdUI* ui) const;

private:
    unsigned m_nSize;                  // the most files kept
    std::vector<std::string> m_names;  // absolute paths, newest first
};
