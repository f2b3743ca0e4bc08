// The main window and the files on disk: the question before changes are
// dropped, the list of recent files in the File menu and in the profile, and
// the file named on the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "app/MirvakApp.h"
#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "tests/window/ProgramUnderTest.h"

namespace window {
namespace {

const QString kCaptionEnd = QStringLiteral(" - BBaum-Testprogramm");

class WindowFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ClearProfile();
    }

    void TearDown() override { ExpectAllAnswered(unasked); }

    QString File(const QString& name) const { return QDir(folder.path()).absoluteFilePath(name); }

    // The question about unsaved changes, as it must read for `name`.
    static void ExpectSaveQuestion(const SeenWindow& seen, const QString& name)
    {
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.className, "QMessageBox");
        EXPECT_EQ(seen.caption, "B-Baum");
        EXPECT_EQ(seen.text, "Änderungen an „" + name + "“ speichern?");
        QStringList buttons = seen.buttons;
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"Abbrechen", "Ja", "Nein"}));
    }

    ModalScript unasked;  // closes any modal window that a test's own script does not expect
    QTemporaryDir folder;
};

// ---------------------------------------------------------------------------
// The question before changes are dropped

TEST_F(WindowFiles, ChangesAreAskedAboutBeforeNewOpenAndClosing)
{
    enum class Trigger { fileNew, fileOpen, fileExit, closeBox };
    // yesNoName: Ja, then Escape in the file dialog that asks for a name.
    enum class Answer { cancel, no, yes, yesNoName };
    struct Case {
        Trigger trigger;
        Answer answer;
    };
    const char* const triggerNames[] = {"Datei/Neu", "Datei/Öffnen", "Datei/Beenden", "close box"};
    const char* const answerNames[] = {"Abbrechen", "Nein", "Ja", "Ja, then no name"};
    std::vector<Case> cases;
    for (Trigger t : {Trigger::fileNew, Trigger::fileOpen, Trigger::fileExit, Trigger::closeBox})
        for (Answer a : {Answer::cancel, Answer::no, Answer::yes, Answer::yesNoName})
            cases.push_back({t, a});

    const Keys edited = {10, 20, 30};
    const Keys other = {5, 6};
    const QString otherFile = File("Ahorn.MVK");
    WriteTreeFile(otherFile, other);

    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(triggerNames[static_cast<int>(c.trigger)]) + ", " +
                     answerNames[static_cast<int>(c.answer)]);
        const QString savedFile = File(QStringLiteral("Gesichert%1.MVK").arg(++n));

        SeenWindow question;
        SeenWindow saveAs;
        SeenWindow open;
        ModalScript script;
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        program.Edit(edited);

        const bool yes = c.answer == Answer::yes || c.answer == Answer::yesNoName;
        const int button = yes ? QMessageBox::Yes : c.answer == Answer::no ? QMessageBox::No : QMessageBox::Cancel;
        // Open asks for the file first, then about the changes.
        if (c.trigger == Trigger::fileOpen)
            script.Then("Öffnen", ChooseFile(otherFile, &open));
        script.Then("the question", ClickMessageButton(button, &question));
        if (c.answer == Answer::yes)
            script.Then("Speichern unter", ChooseFile(savedFile, &saveAs));
        if (c.answer == Answer::yesNoName)
            script.Then("Speichern unter", PressEscape(&saveAs));

        switch (c.trigger) {
        case Trigger::fileNew:
            ASSERT_TRUE(program.Choose("&Datei", "&Neu\tStrg+N"));
            break;
        case Trigger::fileOpen:
            ASSERT_TRUE(program.Choose("&Datei", "Ö&ffnen...\tStrg+O"));
            break;
        case Trigger::fileExit:
            ASSERT_TRUE(program.Choose("&Datei", "&Beenden"));
            break;
        case Trigger::closeBox:
            program.Window()->close();
            ProgramUnderTest::Idle();
            break;
        }
        ExpectAllAnswered(script);
        ExpectSaveQuestion(question, "Unbenannt");
        if (yes) {
            EXPECT_EQ(saveAs.caption, "Speichern unter");
        }
        if (open.shown) {
            EXPECT_EQ(open.caption, "Öffnen");
        }

        // Saved only when the user said so, with the keys as they were.
        if (c.answer == Answer::yes) {
            EXPECT_EQ(ReadTreeFile(savedFile), edited);
        } else {
            EXPECT_FALSE(QFileInfo::exists(savedFile));
        }

        const bool closing = c.trigger == Trigger::fileExit || c.trigger == Trigger::closeBox;
        CMirvakDoc* document = program.Document();
        ASSERT_NE(document, nullptr);
        if (c.answer == Answer::cancel || c.answer == Answer::yesNoName) {
            // Everything stays as it was.
            EXPECT_TRUE(program.Window()->isVisible());
            EXPECT_EQ(KeysOf(*document), edited);
            EXPECT_TRUE(document->IsModified());
            EXPECT_EQ(program.Window()->windowTitle(), "Unbenannt" + kCaptionEnd);
        } else if (closing) {
            EXPECT_FALSE(program.Window()->isVisible());
        } else if (c.trigger == Trigger::fileNew) {
            EXPECT_TRUE(KeysOf(*document).empty());
            EXPECT_FALSE(document->IsModified());
            EXPECT_EQ(program.Window()->windowTitle(), "Unbenannt" + kCaptionEnd);
        } else {
            EXPECT_EQ(KeysOf(*document), other);
            EXPECT_FALSE(document->IsModified());
            EXPECT_EQ(program.Window()->windowTitle(), "Ahorn.MVK" + kCaptionEnd);
        }
        EXPECT_EQ(ReadTreeFile(otherFile), other);
    }
}

TEST_F(WindowFiles, YesSavesAnOpenedDocumentToItsOwnFileWithoutAskingForAName)
{
    const QString file = File("Birke.MVK");
    WriteTreeFile(file, {1, 2});

    SeenWindow question;
    ModalScript script;
    ProgramUnderTest program({file});
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit({3});
    script.Then("the question", ClickMessageButton(QMessageBox::Yes, &question));
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
    ExpectAllAnswered(script);
    ExpectSaveQuestion(question, "Birke.MVK");
    EXPECT_EQ(ReadTreeFile(file), Keys({1, 2, 3}));
    EXPECT_TRUE(KeysOf(*program.Document()).empty());
    EXPECT_EQ(program.Window()->windowTitle(), "Unbenannt" + kCaptionEnd);
}

TEST_F(WindowFiles, AnUnchangedDocumentIsReplacedWithoutAQuestion)
{
    const QString file = File("Buche.MVK");
    WriteTreeFile(file, {8});

    ModalScript script;
    ProgramUnderTest program({file});
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(KeysOf(*program.Document()).empty());
    program.Window()->close();
    ProgramUnderTest::Idle();
    EXPECT_FALSE(program.Window()->isVisible());
    ExpectAllAnswered(script);
}

// ---------------------------------------------------------------------------
// Recent files

TEST_F(WindowFiles, OpenedFilesListNewestFirstAtMostFourWithoutDuplicates)
{
    const QStringList names = {"Eins.MVK", "Zwei.MVK", "Drei.MVK", "Vier.MVK", "Fuenf.MVK"};
    for (int i = 0; i < names.size(); ++i)
        WriteTreeFile(File(names[i]), {static_cast<unsigned>(i + 1)});

    struct Step {
        QString open;         // the file opened through the File menu's dialog
        QStringList listed;   // the list afterwards, newest first
    };
    const std::vector<Step> steps = {
        {"Eins.MVK", {"Eins.MVK"}},
        {"Zwei.MVK", {"Zwei.MVK", "Eins.MVK"}},
        {"Drei.MVK", {"Drei.MVK", "Zwei.MVK", "Eins.MVK"}},
        {"Eins.MVK", {"Eins.MVK", "Drei.MVK", "Zwei.MVK"}},   // once only, now on top
        {"Vier.MVK", {"Vier.MVK", "Eins.MVK", "Drei.MVK", "Zwei.MVK"}},
        {"Fuenf.MVK", {"Fuenf.MVK", "Vier.MVK", "Eins.MVK", "Drei.MVK"}},  // the oldest drops out
        {"Fuenf.MVK", {"Fuenf.MVK", "Vier.MVK", "Eins.MVK", "Drei.MVK"}},
        {"Drei.MVK", {"Drei.MVK", "Fuenf.MVK", "Vier.MVK", "Eins.MVK"}},
    };

    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    EXPECT_EQ(program.RecentFileItems(), QStringList({"Letzte Datei"}));

    for (const Step& s : steps) {
        SCOPED_TRACE(s.open.toStdString());
        script.Then("Öffnen", ChooseFile(File(s.open)));
        ASSERT_TRUE(program.Choose("&Datei", "Ö&ffnen...\tStrg+O"));
        EXPECT_EQ(program.Window()->windowTitle(), s.open + kCaptionEnd);

        QStringList items;
        QStringList paths;
        for (int i = 0; i < s.listed.size(); ++i) {
            items << QStringLiteral("&%1 %2").arg(i + 1).arg(File(s.listed[i]));
            paths << File(s.listed[i]);
        }
        EXPECT_EQ(program.RecentFileItems(), items);
        EXPECT_EQ(RecentFilesInProfile(), paths);
    }
    ExpectAllAnswered(script);
}

// Fails today: CRecentFileList::UpdateMenu puts the path into the menu
// item's text as it is, so Qt takes a single '&' of a file name for the mark
// of a menu key (dropped from the text, the next letter underlined) and shows
// "&&" as one '&'. The names need their ampersands doubled.
TEST_F(WindowFiles, EntriesShowThePathsAsTheyAre)
{
    // An ampersand in a file's name is part of the name, not the mark of a
    // menu key; one file reached by two spellings of its path is listed
    // once.
    struct Case {
        QString name;
        QString typed;  // as typed into the file dialog
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir("Garten"));
    const std::vector<Case> cases = {
        {"Baum&Strauch.MVK", File("Baum&Strauch.MVK")},
        {"Hain && Flur.MVK", File("Hain && Flur.MVK")},
        {"Garten/Rose.MVK", File("Garten/../Garten/./Rose.MVK")},
        {"Garten/Rose.MVK", File("Garten/Rose.MVK")},
    };
    for (const Case& c : cases)
        WriteTreeFile(File(c.name), {1});

    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    QStringList listed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        script.Then("Öffnen", ChooseFile(c.typed));
        ASSERT_TRUE(program.Choose("&Datei", "Ö&ffnen...\tStrg+O"));
        listed.removeAll(File(c.name));
        listed.prepend(File(c.name));

        QStringList shown;
        for (const QString& item : program.RecentFileItems())
            shown << WithoutMnemonic(item);
        QStringList expected;
        for (int i = 0; i < listed.size(); ++i)
            expected << QStringLiteral("%1 %2").arg(i + 1).arg(listed[i]);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(RecentFilesInProfile(), listed);
    }
    ExpectAllAnswered(script);
}

TEST_F(WindowFiles, SavingUnderANewNameListsThatFile)
{
    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit({4});
    script.Then("Speichern unter", ChooseFile(File("Kiefer.MVK")));
    ASSERT_TRUE(program.Choose("&Datei", "Speichern &unter..."));
    ExpectAllAnswered(script);
    EXPECT_EQ(program.RecentFileItems(), QStringList({"&1 " + File("Kiefer.MVK")}));
    EXPECT_EQ(RecentFilesInProfile(), QStringList({File("Kiefer.MVK")}));
}

// Open and Save As offer the program's files under "B-Baum-Dateien
// (*.MVK)", whatever the case of their extension, and all files after them.
TEST_F(WindowFiles, FileDialogsListTreeFilesInAnyCaseUnderTheirFilter)
{
    WriteTreeFile(File("a.MVK"), {1});
    WriteTreeFile(File("b.mvk"), {2, 3});
    WriteTreeFile(File("c.Mvk"), {4});
    WriteTreeFile(File("c.txt"), {5});
    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());

    const QString menu = QStringLiteral("&Datei");
    for (const QString& item : {QStringLiteral("Ö&ffnen...\tStrg+O"), QStringLiteral("Speichern &unter...")}) {
        SCOPED_TRACE(item.toStdString());
        SeenWindow seen;
        QStringList listed;
        script.Then("the file dialog", [&](QWidget* modal) {
            listed = ListedFiles(modal, folder.path());
            PressEscape(&seen)(modal);
        });
        ASSERT_TRUE(program.Choose(menu, item));
        ExpectAllAnswered(script);
        EXPECT_EQ(seen.filters, QStringList({"B-Baum-Dateien (*.MVK)", "Alle Dateien (*)"}));
        EXPECT_EQ(listed, QStringList({"a.MVK", "b.mvk", "c.Mvk"}));
    }

    // A file listed there opens.
    script.Then("Öffnen", [&](QWidget* modal) {
        EXPECT_TRUE(ListedFiles(modal, folder.path()).contains("b.mvk"));
        ChooseFile(File("b.mvk"))(modal);
    });
    ASSERT_TRUE(program.Choose(menu, "Ö&ffnen...\tStrg+O"));
    ExpectAllAnswered(script);
    EXPECT_EQ(KeysOf(*program.Document()), Keys({2, 3}));
    EXPECT_EQ(program.Window()->windowTitle(), "b.mvk" + kCaptionEnd);
}

// A name typed without the extension means the file with it; a file of
// that name is not replaced unasked.
TEST_F(WindowFiles, SaveAsAddsTheExtensionBeforeAskingToReplaceAFile)
{
    // A folder with a dot in its name: the extension goes on the file's name.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Bäume.2026")));
    const QString typed = File("Bäume.2026/Linde");
    const QString existing = typed + ".MVK";
    WriteTreeFile(existing, {1, 2, 3});

    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit({50});

    SeenWindow question;
    script.Then("Speichern unter", TypeFileName(typed, existing))
        .Then("the question", ClickMessageButton(QMessageBox::No, &question));
    ASSERT_TRUE(program.Choose("&Datei", "Speichern &unter..."));
    ExpectAllAnswered(script);
    EXPECT_TRUE(question.shown);
    EXPECT_TRUE(question.text.contains("Linde.MVK")) << question.text.toStdString();
    EXPECT_EQ(ReadTreeFile(existing), Keys({1, 2, 3}));
    EXPECT_TRUE(program.Document()->IsModified());
    EXPECT_EQ(program.Window()->windowTitle(), "Unbenannt" + kCaptionEnd);

    script.Then("Speichern unter", TypeFileName(typed, existing))
        .Then("the question", ClickMessageButton(QMessageBox::Yes));
    ASSERT_TRUE(program.Choose("&Datei", "Speichern &unter..."));
    ExpectAllAnswered(script);
    EXPECT_EQ(ReadTreeFile(existing), Keys({50}));
    EXPECT_FALSE(program.Document()->IsModified());
    EXPECT_EQ(program.Window()->windowTitle(), "Linde.MVK" + kCaptionEnd);
    EXPECT_FALSE(QFileInfo::exists(typed));
}

TEST_F(WindowFiles, ChoosingAnEntryOpensItsFile)
{
    WriteTreeFile(File("Ulme.MVK"), {11, 12});
    WriteTreeFile(File("Esche.MVK"), {21, 22, 23});

    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    for (const QString name : {"Ulme.MVK", "Esche.MVK"}) {
        script.Then("Öffnen", ChooseFile(File(name)));
        ASSERT_TRUE(program.Choose("&Datei", "Ö&ffnen...\tStrg+O"));
    }
    ASSERT_EQ(KeysOf(*program.Document()), Keys({21, 22, 23}));

    ASSERT_TRUE(program.Choose("&Datei", "&2 " + File("Ulme.MVK")));
    EXPECT_EQ(KeysOf(*program.Document()), Keys({11, 12}));
    EXPECT_EQ(program.Window()->windowTitle(), "Ulme.MVK" + kCaptionEnd);
    EXPECT_EQ(program.RecentFileItems(), QStringList({"&1 " + File("Ulme.MVK"), "&2 " + File("Esche.MVK")}));

    // With changes, the question comes first; Abbrechen keeps both the
    // document and the list.
    program.Edit({13});
    SeenWindow question;
    script.Then("the question", ClickMessageButton(QMessageBox::Cancel, &question));
    ASSERT_TRUE(program.Choose("&Datei", "&2 " + File("Esche.MVK")));
    ExpectSaveQuestion(question, "Ulme.MVK");
    EXPECT_EQ(KeysOf(*program.Document()), Keys({11, 12, 13}));
    EXPECT_EQ(program.Window()->windowTitle(), "Ulme.MVK" + kCaptionEnd);
    EXPECT_EQ(RecentFilesInProfile(), QStringList({File("Ulme.MVK"), File("Esche.MVK")}));
    ExpectAllAnswered(script);
}

// A name that is not UTF-8 is listed and opened again as the bytes it is.
TEST_F(WindowFiles, EntryOfAFileWhoseNameIsNotUtf8OpensThatFile)
{
    const std::string name = QFile::encodeName(folder.path()).toStdString() + "/\xff\xfe.MVK";
    {
        std::ofstream out(name, std::ios::binary);
        out.write("\x02\x00\x00\x00\x05\x00\x07\x00", 8);
    }
    {
        ProgramUnderTest program(std::vector<std::string>{name});
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(KeysOf(*program.Document()), Keys({5, 7}));
    }
    ProgramUnderTest again;
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(again.Activate());
    const QStringList items = again.RecentFileItems();
    ASSERT_EQ(items.size(), 1);
    ASSERT_TRUE(again.Choose("&Datei", items.constFirst()));
    EXPECT_EQ(KeysOf(*again.Document()), Keys({5, 7}));
    // Qt's own file functions cannot name it, so the temporary folder would keep it.
    std::filesystem::remove(name);
}

TEST_F(WindowFiles, EntryOfAFileGoneMeanwhileIsReportedAndDropped)
{
    WriteTreeFile(File("Weide.MVK"), {1});
    WriteTreeFile(File("Pappel.MVK"), {2});
    WriteTreeFile(File("Erle.MVK"), {3});

    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    for (const QString name : {"Weide.MVK", "Pappel.MVK", "Erle.MVK"}) {
        script.Then("Öffnen", ChooseFile(File(name)));
        ASSERT_TRUE(program.Choose("&Datei", "Ö&ffnen...\tStrg+O"));
    }
    ASSERT_TRUE(QFile::remove(File("Pappel.MVK")));

    SeenWindow message;
    script.Then("the message", ClickMessageButton(QMessageBox::Ok, &message));
    ASSERT_TRUE(program.Choose("&Datei", "&2 " + File("Pappel.MVK")));
    ExpectAllAnswered(script);
    EXPECT_EQ(message.caption, "B-Baum");
    EXPECT_TRUE(message.text.startsWith("Die Datei „" + File("Pappel.MVK") + "“ kann nicht geöffnet werden."))
        << message.text.toStdString();
    EXPECT_EQ(message.buttons, QStringList({"OK"}));

    const QStringList left = {File("Erle.MVK"), File("Weide.MVK")};
    EXPECT_EQ(RecentFilesInProfile(), left);
    EXPECT_EQ(program.RecentFileItems(), QStringList({"&1 " + left[0], "&2 " + left[1]}));
    EXPECT_TRUE(program.Window()->isVisible());
    EXPECT_FALSE(QFileInfo::exists(File("Pappel.MVK")));

    // When the last entries go, the greyed placeholder is back.
    for (const QString& gone : left) {
        SCOPED_TRACE(gone.toStdString());
        ASSERT_TRUE(QFile::remove(gone));
        script.Then("the message", ClickMessageButton(QMessageBox::Ok));
        ASSERT_TRUE(program.Choose("&Datei", "&1 " + gone));
    }
    ExpectAllAnswered(script);
    EXPECT_TRUE(RecentFilesInProfile().isEmpty());
    EXPECT_EQ(program.RecentFileItems(), QStringList({"Letzte Datei"}));
    QMenu* menu = program.OpenMenu("&Datei");
    QAction* placeholder = ProgramUnderTest::Item(menu, "Letzte Datei");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->isEnabled());
    // A click on it does nothing.
    const QString caption = program.Window()->windowTitle();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(placeholder).center());
    ProgramUnderTest::CloseMenu(menu);
    EXPECT_EQ(program.Window()->windowTitle(), caption);
    ExpectAllAnswered(script);
}

// Saving the changes first puts the saved file on top of the list; the entry
// whose file has gone is still the one that leaves.
TEST_F(WindowFiles, EntryOfAFileGoneIsDroppedAlsoAfterSavingUnderANewNameFirst)
{
    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    for (const QString name : {"Birke.MVK", "Eibe.MVK", "Tanne.MVK"}) {
        WriteTreeFile(File(name), {1});
        script.Then("Öffnen", ChooseFile(File(name)));
        ASSERT_TRUE(program.Choose("&Datei", "Ö&ffnen...\tStrg+O"));
    }
    ASSERT_TRUE(program.Choose("&Datei", "&Neu\tStrg+N"));
    program.Edit({2});
    ASSERT_TRUE(QFile::remove(File("Birke.MVK")));

    script.Then("the question", ClickMessageButton(QMessageBox::Yes))
        .Then("Speichern unter", ChooseFile(File("Fichte.MVK")))
        .Then("the message", ClickMessageButton(QMessageBox::Ok));
    ASSERT_TRUE(program.Choose("&Datei", "&3 " + File("Birke.MVK")));
    ExpectAllAnswered(script);
    EXPECT_EQ(ReadTreeFile(File("Fichte.MVK")), Keys({2}));
    const QStringList left = {File("Fichte.MVK"), File("Tanne.MVK"), File("Eibe.MVK")};
    EXPECT_EQ(RecentFilesInProfile(), left);
    EXPECT_EQ(program.RecentFileItems(), QStringList({"&1 " + left[0], "&2 " + left[1], "&3 " + left[2]}));
}

TEST_F(WindowFiles, ProfileWithMoreEntriesThanFourGivesTheFirstFour)
{
    // A profile written by hand, with a gap and six entries.
    const QStringList names = {"A.MVK", "", "B.MVK", "C.MVK", "D.MVK", "E.MVK"};
    {
        QSettings profile(QSettings::IniFormat, QSettings::UserScope, "mirvak");
        profile.beginGroup("Recent File List");
        for (int i = 0; i < names.size(); ++i)
            profile.setValue(QStringLiteral("File%1").arg(i + 1), names[i].isEmpty() ? QString() : File(names[i]));
        profile.endGroup();
        profile.sync();
    }
    WriteTreeFile(File("Neu.MVK"), {1});

    ModalScript script;
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    EXPECT_EQ(program.RecentFileItems(),
              QStringList({"&1 " + File("A.MVK"), "&2 " + File("B.MVK"), "&3 " + File("C.MVK")}));

    script.Then("Öffnen", ChooseFile(File("Neu.MVK")));
    ASSERT_TRUE(program.Choose("&Datei", "Ö&ffnen...\tStrg+O"));
    const QStringList listed = {File("Neu.MVK"), File("A.MVK"), File("B.MVK"), File("C.MVK")};
    EXPECT_EQ(RecentFilesInProfile(), listed);
    ExpectAllAnswered(script);
}

TEST_F(WindowFiles, ListOutlivesTheProgramAndGoesUnchangedIntoTheNextStart)
{
    WriteTreeFile(File("Tanne.MVK"), {1});
    WriteTreeFile(File("Fichte.MVK"), {2});
    {
        ModalScript script;
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        for (const QString name : {"Tanne.MVK", "Fichte.MVK"}) {
            script.Then("Öffnen", ChooseFile(File(name)));
            ASSERT_TRUE(program.Choose("&Datei", "Ö&ffnen...\tStrg+O"));
        }
        ExpectAllAnswered(script);
    }
    ProgramUnderTest next;
    ASSERT_TRUE(next.Started());
    ASSERT_TRUE(next.Activate());
    EXPECT_EQ(next.Window()->windowTitle(), "Unbenannt" + kCaptionEnd);
    EXPECT_EQ(next.RecentFileItems(), QStringList({"&1 " + File("Fichte.MVK"), "&2 " + File("Tanne.MVK")}));
    ASSERT_TRUE(next.Choose("&Datei", "&2 " + File("Tanne.MVK")));
    EXPECT_EQ(KeysOf(*next.Document()), Keys({1}));
}

// ---------------------------------------------------------------------------
// The command line

// Fails today in its last part: the window does not show the root page's
// keys. CDC::TextOut leaves out every text outside CDC::PaintedArea(), which
// intersects the canvas's rectangle with the paint engine's system clip; on
// the screen that clip is in the coordinates of the main window, not of the
// canvas, so texts in the canvas's top band as high as menu bar and tool bar
// together (the root's row) count as outside and are never drawn. An image
// of the canvas of its own, as CanvasRendered takes it, has them.
TEST_F(WindowFiles, FileNamedOnTheCommandLineIsOpenedAndDrawn)
{
    const Keys keys = {10, 20, 30, 40, 50, 60, 70, 80};  // two levels
    const QString file = File("Eibe.MVK");
    WriteTreeFile(file, keys);

    int emptyCanvas = -1;
    {
        ProgramUnderTest empty;
        ASSERT_TRUE(empty.Started());
        EXPECT_TRUE(KeysOf(*empty.Document()).empty());
        emptyCanvas = empty.DarkPixelsOnCanvas();
    }
    EXPECT_EQ(emptyCanvas, 0);

    ProgramUnderTest program({file});
    ASSERT_TRUE(program.Started());
    EXPECT_TRUE(program.Window()->isVisible());
    EXPECT_EQ(KeysOf(*program.Document()), keys);
    EXPECT_FALSE(program.Document()->IsModified());
    EXPECT_EQ(program.Window()->windowTitle(), "Eibe.MVK" + kCaptionEnd);
    EXPECT_GT(program.DarkPixelsOnCanvas(), 0);
    // What the window shows is that drawing, every key label included.
    const QImage rendered = program.CanvasRendered();
    const QImage shown = program.CanvasOnScreen();
    ASSERT_EQ(shown.size(), rendered.size());
    if (shown != rendered) {
        // Both pictures stay behind in the working folder for a look.
        const QString drawn = QDir::current().absoluteFilePath("window-canvas-drawn.png");
        const QString onScreen = QDir::current().absoluteFilePath("window-canvas-shown.png");
        rendered.save(drawn);
        shown.save(onScreen);
        ADD_FAILURE() << "the window shows another picture than the view draws: " << onScreen.toStdString()
                      << " against " << drawn.toStdString();
    }
    EXPECT_EQ(RecentFilesInProfile(), QStringList({file}));
}

TEST_F(WindowFiles, FileThatCannotBeOpenedIsReportedAndEndsTheStart)
{
    struct Case {
        const char* what;
        QString name;
        QByteArray contents;  // written unless the name is of a folder or missing
        enum { missing, file, folder } kind;
    };
    const std::vector<Case> cases = {
        {"missing", "Fehlt.MVK", {}, Case::missing},
        {"cut short", "Kurz.MVK", QByteArray("\x03\x00\x00\x00\x01\x00", 6), Case::file},
        {"a folder", "Ordner.MVK", {}, Case::folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = File(c.name);
        if (c.kind == Case::file) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contents);
        } else if (c.kind == Case::folder) {
            ASSERT_TRUE(QDir().mkdir(path));
        }

        SeenWindow message;
        ModalScript script;
        script.Then("the message", ClickMessageButton(QMessageBox::Ok, &message));
        ProgramUnderTest program({path});
        ExpectAllAnswered(script);
        EXPECT_FALSE(program.Started());
        EXPECT_NE(program.App().m_nExitCode, 0);
        EXPECT_EQ(message.caption, "B-Baum");
        EXPECT_TRUE(message.text.startsWith("Die Datei „" + path + "“ kann nicht geöffnet werden."))
            << message.text.toStdString();
        // No window is left behind, and nothing is listed.
        EXPECT_EQ(program.App().m_pMainWnd, nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible());
        EXPECT_TRUE(RecentFilesInProfile().isEmpty());
    }
}

// The real program with its profile in `configHome`, on the offscreen
// platform, or with `withoutScreen` where it finds no screen at all.
struct RealRun {
    bool finished = false;
    int exitCode = -1;  // -1 when it did not end by itself
    QString errors;  // what it wrote to standard error
};

RealRun RunRealProgram(const QStringList& arguments, const QString& configHome, bool withoutScreen = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (withoutScreen) {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
    } else {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    environment.insert("XDG_CONFIG_HOME", configHome);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIRVAK_EXECUTABLE), arguments);
    RealRun run;
    if (!process.waitForStarted())
        return run;
    // A guard against a program that waits for an answer nobody can give.
    run.finished = process.waitForFinished(60000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.errors = QString::fromUtf8(process.readAllStandardError());
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

TEST_F(WindowFiles, ProgramStartedWithAMissingFileEndsWithAnErrorStatus)
{
    const QString missing = File("Nirgends.MVK");
    const RealRun run = RunRealProgram({missing}, folder.path());
    ASSERT_TRUE(run.finished) << "the program did not end";
    // 1, the program's own status for a failed start; anything else is not
    // the program's doing (a sanitizer's report, say).
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("Die Datei „" + missing + "“ kann nicht geöffnet werden."))
        << run.errors.toStdString();
    // The program's own profile, in that folder, lists nothing.
    QSettings profile(File("mirvak.ini"), QSettings::IniFormat);
    profile.beginGroup("Recent File List");
    EXPECT_TRUE(profile.childKeys().isEmpty()) << profile.childKeys().join(u',').toStdString();
}

// Printing from the command line without a screen: nobody could answer a
// message box, so the messages go to standard error, and the run ends.
TEST_F(WindowFiles, PrintingWithoutAScreenReportsOnStandardError)
{
    const QString tree = File("Baum.MVK");
    WriteTreeFile(tree, {1, 2, 3});
    const QString missing = File("Fehlt.MVK");
    const struct {
        const char* what;
        QStringList arguments;
        QString message;
    } cases[] = {
        {"a printer that is not there", {"--print-to", "Nirgends", tree}, "Den Drucker „Nirgends“ gibt es nicht."},
        {"a file that is not there", {"--print", missing}, "Die Datei „" + missing + "“ kann nicht geöffnet werden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RealRun run = RunRealProgram(c.arguments, folder.path(), true);
        ASSERT_TRUE(run.finished) << "the program did not end";
        EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    }
}

// The profile is the user's mirvak.ini, where earlier versions kept it: the
// recent files listed there stay, and a file opened joins them. (Printing on
// a printer that is not there opens the file and ends the program.)
TEST_F(WindowFiles, ProgramKeepsItsRecentFilesInMirvakIni)
{
    const QString earlier = File("Frueher.MVK");
    const QString opened = File("Jetzt.MVK");
    WriteTreeFile(earlier, {1});
    WriteTreeFile(opened, {2});
    {
        QSettings profile(File("mirvak.ini"), QSettings::IniFormat);
        profile.setValue("Recent File List/File1", earlier);
    }
    const RealRun run = RunRealProgram({"--print-to", "Nirgends", opened}, folder.path());
    ASSERT_TRUE(run.finished) << "the program did not end";
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("Den Drucker „Nirgends“ gibt es nicht.")) << run.errors.toStdString();

    QSettings profile(File("mirvak.ini"), QSettings::IniFormat);
    EXPECT_EQ(profile.value("Recent File List/File1").toString(), opened);
    EXPECT_EQ(profile.value("Recent File List/File2").toString(), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList({"*.ini"}, QDir::Files), QStringList({"mirvak.ini"}));
}

}  // namespace
}  // namespace window
