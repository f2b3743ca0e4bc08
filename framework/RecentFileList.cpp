/*
 * Keeps file paths in memory in one order, stores them under numbered settings keys and hands them
 * to a menu as labelled items. Add and Remove both bring a path to the same absolute form before
 * comparing, so a file named once relatively and once in full is one entry. File1 in the settings
 * is the front of the list, and so is the first menu item.
 */
#include "framework/RecentFileList.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "framework/core/AfxRes.h"
#include "framework/core/CmdTarget.h"
#include "framework/core/Resources.h"

namespace {

// File names are kept as the bytes the system gives, which need not be
// UTF-8; the profile holds those that are not as bytes.
std::string Absolute(const std::string& path)
{
    // With an error code the call does not throw, and a path that cannot be made absolute stays as
    // given. The normalising is done on the text alone: /a/b/../c becomes /a/c.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

bool IsUtf8(const std::string& bytes)
{
    // Decoding puts replacement characters in place of invalid bytes, so such a name does not come
    // back the same.
    const QByteArray array = QByteArray::fromStdString(bytes);
    return QString::fromUtf8(array).toUtf8() == array;
}

}  // namespace

void CRecentFileList::Add(const std::string& path)
{
    const std::string absolute = Absolute(path);
    // Erasing first makes a known path move to the front instead of appearing twice.
    std::erase(m_names, absolute);
    m_names.insert(m_names.begin(), absolute);
    if (m_names.size() > m_nSize)
        m_names.resize(m_nSize);
}

void CRecentFileList::Remove(const std::string& path) { std::erase(m_names, Absolute(path)); }

void CRecentFileList::ReadList(QSettings& settings)
{
    m_names.clear();
    settings.beginGroup(QStringLiteral("Recent File List"));
    for (unsigned i = 1; i <= m_nSize; ++i) {
        const QVariant value = settings.value(QStringLiteral("File%1").arg(i));
        // The type tells which way WriteList stored the name.
        const std::string name = value.typeId() == QMetaType::QByteArray ? value.toByteArray().toStdString()
                                                                          : value.toString().toStdString();
        if (!name.empty())
            m_names.push_back(name);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("Recent File List"));
    // An empty key removes the whole current group; otherwise a shorter list would leave old
    // higher numbers behind.
    settings.remove(QString());
    for (std::size_t i = 0; i < m_names.size(); ++i)
        settings.setValue(QStringLiteral("File%1").arg(i + 1),
                          IsUtf8(m_names[i]) ? QVariant(QString::fromStdString(m_names[i]))
                                             : QVariant(QByteArray::fromStdString(m_names[i])));
    settings.endGroup();
    settings.sync();
}

void CRecentFileList::UpdateMenu(CCmdUI* ui) const
{
    std::vector<std::pair<std::string, std::string>> items;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        // The path as it is: an ampersand would otherwise mark a shortcut.
        const QString name = QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(m_names[i]))).replace(u'&', QStringLiteral("&&"));
        const unsigned id = ID_FILE_MRU_FILE1 + static_cast<unsigned>(i);
        // The name is filled in last, so a %1 inside it stays untouched.
        items.emplace_back(QStringLiteral("&%1 %2").arg(i + 1).arg(name).toStdString(),
                           QString::fromStdString(AfxLoadString(id)).section(u'\n', 0, 0).toStdString());
    }
    ui->SetItemList(items);
}
