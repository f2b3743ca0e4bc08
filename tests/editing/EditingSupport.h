// What the editing and listing tests share: the texts the user sees, the two
// modes of the key dialog, and a fixture that starts the program with or
// without a document file.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

#include "tests/editing/Keys.h"
#include "tests/editing/UserSession.h"

namespace editing {

inline const QString kActionsMenu = QStringLiteral("Ak&tionen");
inline const QString kInsertItem = QStringLiteral("&Einfügen...\tF3");
inline const QString kDeleteItem = QStringLiteral("&Löschen...\tF4");
inline const QString kLevelOrderItem = QStringLiteral("Anzeige mit &BFS (Levelorder)...");
inline const QString kInOrderItem = QStringLiteral("Anzeige mit &DFS (Inorder)...");
inline const QString kInsertTip = QStringLiteral("Einfügen");
inline const QString kDeleteTip = QStringLiteral("Löschen");

inline const QString kAppTitle = QStringLiteral("B-Baum");
inline const QString kInsertCaption = QStringLiteral("Eingabe in B-Baum");
inline const QString kDeleteCaption = QStringLiteral("Löschen aus B-Baum");
inline const QString kNotAnInteger = QStringLiteral("Bitte geben Sie eine ganze Zahl ein.");
inline const QString kOutOfRange = QStringLiteral("Bitte geben Sie eine ganze Zahl zwischen 0 und 65535 ein.");
inline const QString kNotPresent = QStringLiteral("Dieser Schlüssel ist nicht vorhanden!");

// The key dialog serves two commands.
struct Mode {
    const char* name;
    int key;          // the key that gives the command
    QString caption;  // the dialog's caption
};
inline const Mode kInsert{"insert", Qt::Key_F3, kInsertCaption};
inline const Mode kDelete{"delete", Qt::Key_F4, kDeleteCaption};

// Every failure of a script, as test failures.
inline void ExpectClean(const ModalScript& script, const std::string& where)
{
    for (const std::string& f : script.Failures())
        ADD_FAILURE() << where << ": " << f;
}

class EditingTest : public ::testing::Test {
protected:
    // The program with an empty document, as started without a file.
    UserSession& Start()
    {
        m_session.reset();
        m_session = std::make_unique<UserSession>();
        EXPECT_TRUE(m_session->Started());
        return *m_session;
    }

    // The program started with a document file holding `keys`.
    UserSession& Open(const KeyList& keys)
    {
        m_session.reset();
        const std::filesystem::path file = m_folder / ("keys" + std::to_string(++m_files) + ".MVK");
        WriteKeyFile(file, keys);
        m_session = std::make_unique<UserSession>(QStringList{QString::fromStdString(file.string())});
        EXPECT_TRUE(m_session->Started());
        EXPECT_EQ(KeysOf(m_session->Document()), keys);
        return *m_session;
    }

    void TearDown() override { m_session.reset(); }

    TempFolder m_folder;

private:
    std::unique_ptr<UserSession> m_session;
    int m_files = 0;
};

}  // namespace editing
