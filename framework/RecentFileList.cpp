#include "framework/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "framework/core/AfxRes.h"
#include "framework/core/CmdTarget.h"
#include "framework/core/Resources.h"

namespace {

std::string Absolute(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

}  // namespace

void CRecentFileList::Add(const std::string& path)
{
    const std::string absolute = Absolute(path);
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
        const QString name = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!name.isEmpty())
            m_names.push_back(name.toStdString());
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("Recent File List"));
    settings.remove(QString());
    for (std::size_t i = 0; i < m_names.size(); ++i)
        settings.setValue(QStringLiteral("File%1").arg(i + 1), QString::fromStdString(m_names[i]));
    settings.endGroup();
    settings.sync();
}

void CRecentFileList::UpdateMenu(CCmdUI* ui) const
{
    std::vector<std::pair<std::string, std::string>> items;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        // The path as it is: an ampersand would otherwise mark a shortcut.
        const QString name = QDir::toNativeSeparators(QString::fromStdString(m_names[i])).replace(u'&', QStringLiteral("&&"));
        const unsigned id = ID_FILE_MRU_FILE1 + static_cast<unsigned>(i);
        items.emplace_back(QStringLiteral("&%1 %2").arg(i + 1).arg(name).toStdString(),
                           QString::fromStdString(AfxLoadString(id)).section(u'\n', 0, 0).toStdString());
    }
    ui->SetItemList(items);
}
