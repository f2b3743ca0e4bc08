// The document's life cycle through the single-document template, as the
// File menu drives it: New, Open, Save and Save As, the question before a
// modified document is replaced, and what the user is told and what stays on
// disk when a file cannot be read or written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/SingleDocTemplate.h"
#include "framework/core/File.h"
#include "framework/core/Resources.h"
#include "framework/core/UserPrompts.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/BracketTree.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TreeCheck.h"
#include "tree/FillKeys.h"

namespace {

namespace fs = std::filesystem;
using filebytes::Bytes;
using filebytes::kEightKeys;
using filebytes::ReadBytes;
using filebytes::WriteBytes;

// The names are sorted because a directory iterator promises no order; two listings can then be
// compared with ==.
std::vector<std::string> FolderListing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The user, scripted: answers to questions and file prompts in turn, and
// every message shown.
class ScriptedUser final : public CUserPrompts {
public:
    // Only questions use up an answer: MB_TYPEMASK strips icon and default-button bits, and a
    // plain MB_OK box is recorded and confirmed at once. A question with no answer left fails the
    // test, and returning IDCANCEL makes the operation under test back out instead of going on.
    int MessageBox(const std::string& text, unsigned type) override
    {
        messages.push_back(text);
        if ((type & MB_TYPEMASK) == MB_OK)
            return IDOK;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return IDCANCEL;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // fileName comes in as the proposal and goes out as the user's choice, so it is recorded
    // before it is overwritten. The tests open files by path, never through a prompt, hence the
    // check that each prompt is one for saving.
    bool PromptFileName(std::string& fileName, CFilePrompt& prompt) override
    {
        proposals.push_back(fileName);
        EXPECT_FALSE(prompt.open);
        EXPECT_EQ(prompt.filters, std::vector<std::string>{"B-Baum-Dateien (*.MVK)"});
        EXPECT_TRUE(prompt.allFiles);
        EXPECT_EQ(prompt.defaultExt, ".MVK");
        if (fileNames.empty())
            return false;
        fileName = fileNames.front();
        fileNames.pop_front();
        return true;
    }

    std::deque<int> answers;              // for MB_YESNOCANCEL questions
    std::deque<std::string> fileNames;    // for file prompts; none left means cancel
    std::vector<std::string> messages;    // everything shown
    std::vector<std::string> proposals;   // the names the file prompts proposed
};

// Gives every test its own folder, scripted user and template with one new document. The framework
// holds the prompts through a pointer to the member user, so SetUp registers it and TearDown takes
// it out again before the fixture is destroyed.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it picked over the six X, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/mirvak-doc-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        AfxSetResources(MirvakResources());
        AfxSetUserPrompts(&user);
        // The last two arguments are where MFC takes the frame and view classes; with null for
        // both, the tests drive the document without a window.
        docTemplate = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RUNTIME_CLASS(CMirvakDoc), nullptr, nullptr);
        // Doc() dereferences the template's document unchecked, so a failure here has to be fatal;
        // googletest then skips the test body.
        ASSERT_NE(New(), nullptr);
    }

    void TearDown() override
    {
        // The template goes first, while the scripted user is still registered.
        docTemplate.reset();
        AfxSetUserPrompts(nullptr);
        std::error_code ec;
        // The owner gets full rights on the folder back so that remove_all can list and empty it.
        // With the error_code overloads, a cleanup that fails does not throw out of TearDown.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }

    // A null path asks the template for a new untitled document. The result is null when the user
    // cancels the question about unsaved changes.
    CMirvakDoc* New() { return static_cast<CMirvakDoc*>(docTemplate->OpenDocumentFile(nullptr)); }
    CMirvakDoc* Open(const fs::path& path)
    {
        return static_cast<CMirvakDoc*>(docTemplate->OpenDocumentFile(path.c_str()));
    }
    CMirvakDoc& Doc() { return *static_cast<CMirvakDoc*>(docTemplate->GetDocument()); }

    // Edits as the insert command does.
    void Edit(std::initializer_list<std::uint16_t> keys)
    {
        for (std::uint16_t k : keys)
            Doc().InsertKey(k);
    }

    // Checks keys, title, path and modified flag together, since a New or a failed Open that
    // resets only some of them would leave a document that could be saved under the wrong name.
    void ExpectEmptyUntitled()
    {
        EXPECT_EQ(treetext::Print(Doc().m_tree), "[]");
        EXPECT_EQ(Doc().GetTitle(), "Unbenannt");
        EXPECT_EQ(Doc().GetPathName(), "");
        EXPECT_FALSE(Doc().IsModified());
    }

    fs::path folder;
    ScriptedUser user;
    std::unique_ptr<CSingleDocTemplate> docTemplate;
};

TEST_F(DocumentTest, StartsEmptyAndUntitled)
{
    ExpectEmptyUntitled();
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(DocumentTest, NewAsksBeforeDroppingChanges)
{
    // Both addresses are kept to show later that New reuses the document and its root page,
    // emptying them rather than putting new ones in their place.
    CMirvakDoc* const doc = &Doc();
    Mirvak<std::uint16_t>::Page* const root = doc->m_tree.root;
    Edit({10, 20, 30, 40, 50});

    user.answers = {IDCANCEL};
    EXPECT_EQ(New(), nullptr);
    EXPECT_EQ(user.messages.back(), "Änderungen an „Unbenannt“ speichern?");
    // The fifth key split the full root [10 20 30 40]: 30 moved up, the others stayed in two
    // leaves. A cancelled New must leave this shape alone.
    EXPECT_EQ(treetext::Print(doc->m_tree), "[30] ([10 20] [40 50])");
    EXPECT_TRUE(doc->IsModified());

    user.answers = {IDNO};
    EXPECT_EQ(New(), doc);  // the same document, emptied
    ExpectEmptyUntitled();
    EXPECT_EQ(doc->m_tree.root, root);
}

TEST_F(DocumentTest, NewWithYesSavesUnderANameWithTheDefaultExtension)
{
    Edit({10, 20, 30, 40, 50, 60, 70, 80});
    user.answers = {IDYES};
    // The name has no extension, so the file is expected as baum.MVK.
    user.fileNames = {(folder / "baum").string()};
    EXPECT_EQ(New(), &Doc());
    EXPECT_EQ(user.proposals, std::vector<std::string>{"Unbenannt.MVK"});
    EXPECT_EQ(ReadBytes(folder / "baum.MVK"), kEightKeys);
    ExpectEmptyUntitled();

    // Cancelling the file prompt cancels the New.
    Edit({1});
    // The save above took the only scripted file name, so the prompt that follows this Yes comes
    // back cancelled.
    user.answers = {IDYES};
    EXPECT_EQ(New(), nullptr);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().m_tree.CountKeys(Doc().m_tree.root), 1);
}

TEST_F(DocumentTest, OpenReplacesTheKeysAndTakesTheFilesName)
{
    WriteBytes(folder / "acht.MVK", kEightKeys);
    Edit({1, 2, 3});

    // Cancel must stop the Open before the tree is touched; the same file is opened again below
    // with No, which drops the three keys.
    user.answers = {IDCANCEL};
    EXPECT_EQ(Open(folder / "acht.MVK"), nullptr);
    EXPECT_EQ(treetext::Print(Doc().m_tree), "[1 2 3]");

    user.answers = {IDNO};
    ASSERT_EQ(Open(folder / "acht.MVK"), &Doc());
    EXPECT_EQ(treetext::Print(Doc().m_tree), "[30 60] ([10 20] [40 50] [70 80])");
    EXPECT_EQ(Doc().GetTitle(), "acht.MVK");
    EXPECT_EQ(Doc().GetPathName(), (folder / "acht.MVK").string());
    EXPECT_FALSE(Doc().IsModified());

    // An unmodified document is replaced without a question.
    WriteBytes(folder / "zwei.MVK", {0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x05, 0x00});
    // The file starts with the count 2 as four bytes, low byte first, followed by the 16-bit keys
    // 7 and 5. They print as [5 7] because loading builds an ordered tree whatever order the file
    // has.
    ASSERT_EQ(Open(folder / "zwei.MVK"), &Doc());
    EXPECT_EQ(treetext::Print(Doc().m_tree), "[5 7]");
    // The two messages are the questions for the cancelled and the accepted Open of acht.MVK; a
    // third would mean that the unmodified document was asked about too.
    EXPECT_EQ(user.messages.size(), 2u);
}

TEST_F(DocumentTest, FileOfNoBytesOpensAsEmptyDocument)
{
    // This file lacks even the four-byte count but counts as an empty tree, whereas one to three
    // bytes are an error. The key 4 is put in first so that the empty result must come from the
    // Open.
    WriteBytes(folder / "leer.MVK", {});
    Edit({4});
    user.answers = {IDNO};
    ASSERT_NE(Open(folder / "leer.MVK"), nullptr);
    EXPECT_EQ(treetext::Print(Doc().m_tree), "[]");
    EXPECT_EQ(Doc().GetTitle(), "leer.MVK");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DocumentTest, FailedOpenLeavesEmptyUntitledDocumentAndTheFileAlone)
{
    // contents is a vector so that a missing file, with no element, differs from a file that
    // exists. reason is only a fragment looked for in the message, not its whole text.
    struct Case {
        const char* name;
        std::vector<Bytes> contents;  // none: the file does not exist; one: a file; "dir": a folder
        const char* reason;
    };
    // The files of one, two and three bytes break off inside the count. kurz.MVK promises 5 keys
    // and holds 10 and 20; halb.MVK promises 2 and ends after the low byte of the second.
    const std::vector<Case> cases = {
        {"fehlt.MVK", {}, "nicht gefunden"},
        {"eins.MVK", {{0x05}}, "endet mitten"},
        {"zwei.MVK", {{0x05, 0x00}}, "endet mitten"},
        {"drei.MVK", {{0x05, 0x00, 0x00}}, "endet mitten"},
        {"kurz.MVK", {{0x05, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00}}, "endet mitten"},
        {"halb.MVK", {{0x02, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14}}, "endet mitten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / c.name;
        if (!c.contents.empty())
            WriteBytes(path, c.contents.front());
        // Each round starts from the document the last failure emptied. The extra key marks it
        // modified, which brings up the question and gives the failed Open something to clear.
        Edit({99});
        user.answers = {IDNO};
        user.messages.clear();

        EXPECT_EQ(Open(path), nullptr);
        ASSERT_EQ(user.messages.size(), 2u);  // the question, then one message
        EXPECT_NE(user.messages[1].find("„" + path.string() + "“"), std::string::npos) << user.messages[1];
        EXPECT_NE(user.messages[1].find(c.reason), std::string::npos) << user.messages[1];
        ExpectEmptyUntitled();
        if (!c.contents.empty())
            EXPECT_EQ(ReadBytes(path), c.contents.front());
        else
            EXPECT_FALSE(fs::exists(path));
    }

    // The loop leaves the document unmodified, so this Open raises no question and needs no
    // scripted answer.
    fs::create_directory(folder / "ordner.MVK");
    EXPECT_EQ(Open(folder / "ordner.MVK"), nullptr);
    EXPECT_NE(user.messages.back().find("Ordner"), std::string::npos) << user.messages.back();
    ExpectEmptyUntitled();
}

// Runs `body` in a child process that has given up root, since root may read
// and write every file whatever its permissions; the child's result is
// body's.
int RunUnprivileged(const std::function<int()>& body)
{
    // The child works on a copy of the process's memory: messages it records in user are not seen
    // by the parent. Only the exit status comes back, which is why the bodies check for themselves
    // and return a small number for each kind of failure.
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // The group is given up before the user, because after setuid the process would no longer be
    // allowed to change its group. Status 100 keeps a failure here apart from the bodies' own
    // numbers. _exit skips destructors and exit handlers, so the child neither removes the
    // fixture's folder nor reports test results a second time.
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    // A failed wait or a child killed by a signal gives -1, which no caller can mistake for the
    // expected 0.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(DocumentTest, FilesWithoutPermissionAreNeitherReadNorReplaced)
{
    const fs::path path = folder / "geheim.MVK";
    WriteBytes(path, kEightKeys);
    // mkdtemp makes the folder for its owner alone, so a child without root could not even enter
    // it. Opening it to everyone makes the file's own mode the only thing left that can refuse
    // access.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);

    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_EQ(RunUnprivileged([&] {
                  CMirvakDoc doc;
                  if (doc.OnOpenDocument(path.string()))
                      return 1;
                  return user.messages.back().find("Zugriff wurde verweigert") == std::string::npos ? 2 : 0;
              }),
              0)
        << "1: opened, 2: another message";

    // The file can now be read but not written, while the folder stays writable. Creating a new
    // file and renaming it over the old one would therefore succeed, so the save has to respect
    // the mode of the file it replaces. Result 3 catches a temporary file that was not removed.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(RunUnprivileged([&] {
                  CMirvakDoc doc;
                  doc.m_tree.Insert(1);
                  if (doc.OnSaveDocument(path.string()))
                      return 1;
                  if (user.messages.back().find("Zugriff wurde verweigert") == std::string::npos)
                      return 2;
                  return FolderListing(folder) == std::vector<std::string>{"geheim.MVK"} ? 0 : 3;
              }),
              0)
        << "1: saved, 2: another message, 3: a file left behind";
    EXPECT_EQ(ReadBytes(path), kEightKeys);
}

TEST_F(DocumentTest, SaveAndSaveAs)
{
    Edit({10, 20, 30, 40, 50, 60, 70, 80});
    // A name that brings its own extension is kept as it is; .MVK is not added to baum.dat.
    user.fileNames = {(folder / "baum.dat").string()};
    Doc().OnFileSave();  // untitled: asks for a name, keeps the extension given
    EXPECT_EQ(ReadBytes(folder / "baum.dat"), kEightKeys);
    EXPECT_EQ(Doc().GetTitle(), "baum.dat");
    EXPECT_FALSE(Doc().IsModified());

    Doc().m_tree.Remove(80);
    // Removing a key straight from m_tree goes past the document, so the flag has to be set by
    // hand.
    Doc().SetModifiedFlag(true);
    Doc().OnFileSave();  // titled: no question
    // Seven keys are left: 4 bytes of count and 7 times 2 bytes of keys make 18.
    EXPECT_EQ(ReadBytes(folder / "baum.dat").size(), 18u);
    // Still just the prompt from the first save: with a path known, OnFileSave writes there
    // without asking.
    EXPECT_EQ(user.proposals.size(), 1u);

    user.fileNames = {(folder / "kopie").string()};
    Doc().OnFileSaveAs();
    // A document with a path proposes that full path, where an untitled one proposes its title
    // with the extension.
    EXPECT_EQ(user.proposals.back(), (folder / "baum.dat").string());
    EXPECT_EQ(ReadBytes(folder / "kopie.MVK"), ReadBytes(folder / "baum.dat"));
    EXPECT_EQ(Doc().GetPathName(), (folder / "kopie.MVK").string());

    Doc().SetModifiedFlag(true);
    // No file name is scripted any more, so the prompt counts as cancelled; flag and path must
    // stay as they were.
    Doc().OnFileSaveAs();  // cancelled
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetPathName(), (folder / "kopie.MVK").string());
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(DocumentTest, SavedKeysOpenAgain)
{
    std::vector<std::uint16_t> keys;
    // Steps of 7 give 9363 values. Multiplying by an odd number modulo 65536 maps different values
    // to different ones, so the keys are distinct but scattered: 0, 21377, 42754 and so on. The
    // largest product still fits in 32 bits.
    for (unsigned k = 0; k < 65536; k += 7)
        keys.push_back(static_cast<std::uint16_t>((k * 40503u) & 0xFFFFu));
    for (std::uint16_t k : keys)
        Doc().m_tree.Insert(k);
    Doc().SetModifiedFlag(true);
    const std::vector<treecheck::KeyLevel> before = treecheck::RecursiveInOrder(Doc().m_tree);
    ASSERT_TRUE(Doc().DoSave((folder / "viele.MVK").string()));
    // No answer is scripted, so this New succeeds only because the save cleared the modified flag.
    // It empties the tree, so the keys compared below must come from the file.
    ASSERT_EQ(New(), &Doc());
    ASSERT_NE(Open(folder / "viele.MVK"), nullptr);
    const std::vector<treecheck::KeyLevel> after = treecheck::RecursiveInOrder(Doc().m_tree);
    ASSERT_EQ(after.size(), before.size());
    // Only the keys are compared, not their levels: a tree rebuilt from the file may distribute
    // the same keys differently over its pages.
    for (std::size_t i = 0; i < after.size(); ++i)
        ASSERT_EQ(after[i].first, before[i].first);
    // Check returns a description of what is wrong, and an empty string for a tree that keeps its
    // rules.
    EXPECT_EQ(treecheck::Check(Doc().m_tree), "");
}

// A file whose writes fail from the `failAt`-th on, as a full disk would.
class FailingFile final : public CFile {
public:
    explicit FailingFile(int failAt) : m_failAt(failAt) {}
    void Write(const void* buffer, std::size_t count) override
    {
        // The counter is raised before the comparison, so failAt 1 refuses the very first write.
        // With >= the later writes fail as well, so trying again cannot help. A refused write puts
        // nothing into the file.
        if (++m_writes >= m_failAt)
            throw CFileException(CFileException::diskFull, ENOSPC, GetFilePath());
        CFile::Write(buffer, count);
    }

private:
    int m_failAt;
    int m_writes = 0;
};

// Swaps only the file object: the document's own saving code runs unchanged, but on a FailingFile.
// With the default of 2, one write goes through before the failure.
class FailingDoc final : public CMirvakDoc {
public:
    int failAt = 2;

protected:
    CFile* GetFile(const std::string& pathName, unsigned flags, CFileException* error) override
    {
        // The unique_ptr deletes the file if Open fails, in which case the reason has gone into
        // error. On success release() hands the open file to the caller, who then owns it.
        auto file = std::make_unique<FailingFile>(failAt);
        if (!file->Open(pathName, flags, error))
            return nullptr;
        return file.release();
    }
};

// A document whose memory runs out in the middle of loading or storing.
class MemoryLessDoc final : public CMirvakDoc {
public:
    // The base class does its work first, so the exception comes at the worst moment: when
    // loading, the keys have been read; when storing, they have already been handed to the
    // archive.
    void Serialize(CArchive& ar) override
    {
        CMirvakDoc::Serialize(ar);
        throw std::bad_alloc();
    }
};

// Memory that runs out while a file is read or written is reported with the
// file's name like any other failure: an opened document is left empty, a
// saved one modified, and the file as it was.
// An insertion or deletion that runs out of memory at any allocation leaves
// the keys, the tree's shape and the history as they were; the window then
// reports it and goes on with the document unchanged.
// A view as the document sees it: what it was told.
struct ToldView final : CDocumentView {
    // One element per notification, so the size tells how often the document reported and back()
    // what it said last.
    std::vector<long> hints;
    void DocumentChanged(CView*, long hint, CObject*) override { hints.push_back(hint); }
};

TEST_F(DocumentTest, EveryChangeIsCountedAndToldToTheViewsOnce)
{
    const fs::path good = folder / "gut.MVK";
    const fs::path bad = folder / "kurz.MVK";
    WriteBytes(good, kEightKeys);
    // The count promises 9 keys but only the key 1 follows, so the Open fails partway through the
    // file.
    WriteBytes(bad, Bytes{9, 0, 0, 0, 1, 0});
    // treeChanged says whether ChangeCount must move, lastHint what the views must hear. The two
    // are independent: a search leaves the count alone and still sends kUpdateAll.
    struct Case {
        const char* what;
        std::function<void(CMirvakDoc&)> act;
        bool treeChanged;
        long lastHint;
    };
    using enum CMirvakDoc::UpdateHint;
    // Inserting 30 again counts as a change of the tree, whereas removing the absent 31 does not
    // and is reported as a matter of history only.
    const std::vector<Case> cases = {
        {"a key inserted", [](CMirvakDoc& d) { d.InsertKey(5); }, true, kUpdateAll},
        {"a key inserted that is there", [](CMirvakDoc& d) { d.InsertKey(30); }, true, kUpdateAll},
        {"a key removed", [](CMirvakDoc& d) { d.RemoveKey(30); }, true, kUpdateAll},
        {"a key to remove that is not there", [](CMirvakDoc& d) { d.RemoveKey(31); }, false, kUpdateHistory},
        {"a fill", [](CMirvakDoc& d) { d.Fill(RandomKeys(300, 1), "Füllen"); }, true, kUpdateAll},
        {"a steps file",
         [](CMirvakDoc& d) {
             // Three steps, the last of which removes a key that is not there; the views must
             // still be told once for the whole sequence, not once per step.
             d.Play({{TreeOperation::Insert, 1}, {TreeOperation::Remove, 10}, {TreeOperation::Remove, 2}},
                          "Schritte");
         },
         true, kUpdateAll},
        {"a search", [](CMirvakDoc& d) { d.SearchKey(40); }, false, kUpdateAll},
        {"a past step shown", [](CMirvakDoc& d) { d.Show(StepPosition{0, 0, false}); }, false, kUpdateAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(New(), nullptr);
        Edit({10, 20, 30, 40, 50});
        ToldView view;
        // The view joins only after the keys are in, so that the insertions in Edit do not show up
        // among its hints.
        Doc().AddView(&view);
        const std::uint64_t before = Doc().ChangeCount();
        c.act(Doc());
        EXPECT_EQ(Doc().ChangeCount() != before, c.treeChanged);
        ASSERT_EQ(view.hints.size(), 1u);
        EXPECT_EQ(view.hints.back(), c.lastHint);
        // The document holds only a pointer to the view, which lives on the stack, so it has to be
        // taken out before the round ends.
        Doc().RemoveView(&view);
        // Without this the New at the start of the next round would ask about changes, and no
        // answer is scripted.
        Doc().SetModifiedFlag(false);
    }

    // New and Open, and an Open that fails, empty the tree first: the views
    // hear of that before anything else can happen (a message, a paint).
    struct FileCase {
        const char* what;
        std::function<void(CMirvakDoc&)> act;
        std::size_t keys;
    };
    const std::vector<FileCase> fileCases = {
        {"New", [this](CMirvakDoc&) { New(); }, 0},
        {"Open", [&](CMirvakDoc&) { Open(good); }, 8},
        {"a failed Open", [&](CMirvakDoc&) { Open(bad); }, 0},
    };
    for (const FileCase& c : fileCases) {
        SCOPED_TRACE(c.what);
        // There is no New here as in the loop above; the keys left by the round before do not
        // matter, since each act empties the tree. The flag is cleared so that no question comes
        // up.
        Edit({10, 20, 30, 40, 50});
        Doc().SetModifiedFlag(false);
        ToldView view;
        Doc().AddView(&view);
        const std::uint64_t before = Doc().ChangeCount();
        c.act(Doc());
        EXPECT_NE(Doc().ChangeCount(), before);
        // A lower bound, unlike the exact count above: an Open may report the emptied tree and
        // then the loaded one.
        EXPECT_GE(view.hints.size(), 1u);
        EXPECT_EQ(static_cast<std::size_t>(Doc().m_tree.CountKeys(Doc().m_tree.root)), c.keys);
        Doc().RemoveView(&view);
    }
}

// A search's entry tells, page by page, where the key lies among the keys
// compared and which child the search goes on in, counted from 1.
TEST_F(DocumentTest, SearchNamesTheChildItGoesOnInCountedFromOne)
{
    Edit({10, 20, 30, 40, 50, 60, 70, 80});
    ASSERT_EQ(treetext::Print(Doc().m_tree), "[30 60] ([10 20] [40 50] [70 80])");
    struct Case {
        std::uint16_t key;
        std::string firstLine;
    };
    // Keys are compared from the left until one is larger: 5 stops at 30 after one comparison,
    // while 45 and 75 pass 30 and are compared with 60 too.
    const std::vector<Case> cases = {
        {5, "Ebene 0, Seite [30 60]: 1 Vergleich (mit 30), 5 ist kleiner als 30 → 1. Kind."},
        {45, "Ebene 0, Seite [30 60]: 2 Vergleiche (mit 30, 60), 45 liegt zwischen 30 und 60 → 2. Kind."},
        {75, "Ebene 0, Seite [30 60]: 2 Vergleiche (mit 30, 60), 75 ist größer als 60 → 3. Kind."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Doc().SearchKey(c.key);
        const std::vector<std::string>& lines = Doc().Entries().back().lines;
        // One line per page visited. None of the three keys is in the tree, so each search runs
        // from the root to a leaf, where the last line says so.
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_EQ(lines[0], c.firstLine);
        EXPECT_TRUE(lines[1].ends_with(", nicht vorhanden.")) << lines[1];
    }
}

TEST_F(DocumentTest, EditThatRunsOutOfMemoryLeavesTreeAndHistoryAsTheyWere)
{
    struct Case {
        const char* name;
        bool insert;
        std::uint16_t key;
        bool allocates;  // whether the edit needs memory at all here
    };
    // 47 splits a full leaf and grows the root; removing 10 merges and
    // shrinks it again, which needs no new memory.
    for (const Case& c : {Case{"insert", true, 47, true}, Case{"remove", false, 10, false}}) {
        SCOPED_TRACE(c.name);
        // Four keys fill the root leaf. Adding 47 gives [30] over [10 20] and [40 47]; removing 10
        // then leaves a single key in the left leaf, which is too few, so everything merges back
        // into one page.
        CMirvakDoc document;
        for (const std::uint16_t key : {10, 20, 30, 40})
            document.InsertKey(key);
        if (!c.insert)
            document.InsertKey(47);
        const std::string tree = treetext::Print(document.m_tree);
        const std::size_t entries = document.Entries().size();
        const std::size_t operations = document.OperationCount();
        int failures = 0;
        // Fails the first allocation of the edit, then the second, and so on until the edit goes
        // through. Because a failed attempt must leave no trace, each round starts from the same
        // document and none has to be built anew.
        for (std::int64_t n = 1;; ++n) {
            alloccount::FailAt(n);
            bool failed = false;
            try {
                if (c.insert)
                    document.InsertKey(c.key);
                else
                    document.RemoveKey(c.key);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            // Read before FailAt(0), which disarms the counter. Disarming has to come before the
            // checks, since printing the tree and building failure messages allocate memory
            // themselves.
            const bool pending = alloccount::FailurePending();
            alloccount::FailAt(0);
            if (!failed) {
                // Either no allocation was left to fail, or one failed once
                // the edit had gone through, for what can be done without
                // (the marks of the newest step): the edit is whole.
                if (!pending) {
                    EXPECT_NE(treetext::Print(document.m_tree), tree) << "failing allocation " << n;
                }
                break;
            }
            ++failures;
            EXPECT_EQ(treetext::Print(document.m_tree), tree) << "failing allocation " << n;
            EXPECT_EQ(document.Entries().size(), entries) << "failing allocation " << n;
            EXPECT_EQ(document.OperationCount(), operations) << "failing allocation " << n;
            EXPECT_EQ(treecheck::Check(document.m_tree), "");
        }
        // Only whether there were failures is compared, not how many, because the number of
        // allocations depends on the standard library.
        EXPECT_EQ(failures > 0, c.allocates);
        // However many attempts failed, just the one that succeeded adds an entry to the history.
        EXPECT_EQ(document.Entries().size(), entries + 1);
    }
}

// A picture is made on the pages of the one before it, and the tree before
// its operation on those of the last such tree: run out of memory anywhere
// in that, and the picture shown stays as it was, and the next one shown is
// whole.
TEST_F(DocumentTest, ShowingAStepThatRunsOutOfMemoryKeepsThePictureShown)
{
    CMirvakDoc document;
    for (std::uint16_t key = 1; key <= 40; ++key)
        document.InsertKey(static_cast<std::uint16_t>(key * 7 % 41));
    for (std::uint16_t key = 1; key <= 12; ++key)
        document.RemoveKey(static_cast<std::uint16_t>(key * 3));
    const StepPosition shown{45, 0, true};  // a removal, the tree after its first step
    const auto text = [&] { return SketchText(document.Picture()->sketch); };
    // An insertion long before, of another shape, before its step; and after
    // a split, which takes pages of its own, carried out on the tree before.
    std::size_t split = 0;
    while (split < 40 && document.StepsOf(split).front().kind != TreeStepKind::Split)
        ++split;
    ASSERT_LT(split, 40u);
    for (const StepPosition next : {StepPosition{20, 0, false}, StepPosition{split, 0, true}}) {
        SCOPED_TRACE(next.after ? "after a step" : "before a step");
        document.Show(next);
        const std::string nextText = text();
        document.Show(shown);
        const std::string shownText = text();
        ASSERT_NE(nextText, shownText);
        int failures = 0;
        for (std::int64_t n = 1;; ++n) {
            alloccount::FailAt(n);
            bool failed = false;
            try {
                document.Show(next);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            alloccount::FailAt(0);
            if (!failed) {
                EXPECT_EQ(text(), nextText);
                break;
            }
            ++failures;
            ASSERT_NE(document.Picture(), nullptr);
            EXPECT_EQ(text(), shownText) << "failing allocation " << n;
            EXPECT_EQ(document.Shown(), shown) << "failing allocation " << n;
            // Without a failure, the pictures are whole, whichever is shown
            // first (made from what was kept of an operation).
            const bool shownFirst = n % 2 == 0;
            document.Show(shownFirst ? shown : next);
            EXPECT_EQ(text(), shownFirst ? shownText : nextText) << "after failing allocation " << n;
            document.Show(shownFirst ? next : shown);
            EXPECT_EQ(text(), shownFirst ? nextText : shownText) << "after failing allocation " << n;
            document.Show(shown);
        }
        EXPECT_GT(failures, 0);
    }
}

TEST_F(DocumentTest, OutOfMemoryWhileOpeningOrSavingIsReportedAndKeepsTheFile)
{
    const fs::path path = folder / "gross.MVK";
    const Bytes file = {0x02, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00};
    WriteBytes(path, file);

    // This document is made outside the template; its messages reach the scripted user all the
    // same, because the prompts are registered globally.
    MemoryLessDoc document;
    EXPECT_FALSE(document.OnOpenDocument(path.string()));
    // The base Serialize had finished reading 10 and 20 when the exception came, so an empty tree
    // shows that the document cleared what was already loaded.
    EXPECT_EQ(treetext::Print(document.m_tree), "[]");
    EXPECT_FALSE(document.IsModified());
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_NE(user.messages[0].find("„" + path.string() + "“ kann nicht geöffnet werden."), std::string::npos)
        << user.messages[0];
    EXPECT_NE(user.messages[0].find("Nicht genug Arbeitsspeicher"), std::string::npos) << user.messages[0];

    // The key 7 is not in the file, so a save that got through to it would show in the byte
    // comparison below.
    document.m_tree.Insert(7);
    document.SetModifiedFlag(true);
    EXPECT_FALSE(document.OnSaveDocument(path.string()));
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_NE(user.messages[1].find("kann nicht gespeichert werden."), std::string::npos) << user.messages[1];
    EXPECT_NE(user.messages[1].find("Nicht genug Arbeitsspeicher"), std::string::npos) << user.messages[1];
    EXPECT_EQ(ReadBytes(path), file);
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"gross.MVK"});
}

// Every way a save can fail leaves the old file as it was, no new file
// behind, the document modified, and one message naming file and reason.
TEST_F(DocumentTest, FailedSaveKeepsTheOldFileByteForByte)
{
    const fs::path path = folder / "alt.MVK";
    WriteBytes(path, kEightKeys);
    // The largest key is 4999 times 13, or 64987, so none wraps round and all 5000 are different.
    for (unsigned k = 0; k < 5000; ++k)
        Doc().m_tree.Insert(static_cast<std::uint16_t>(k * 13));  // 10,004 bytes: several buffers
    Doc().SetModifiedFlag(true);

    struct Case {
        const char* what;
        fs::path target;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"file size limit", path, "größer"},
        {"target is a folder", folder / "ordner", "Ordner"},
        {"folder does not exist", folder / "fehlt" / "neu.MVK", "nicht gefunden"},
    };
    fs::create_directory(folder / "ordner");
    // Taken after the folder ordner is made and before any save, so a temporary file left behind
    // shows up as an extra name.
    const std::vector<std::string> listing = FolderListing(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user.messages.clear();
        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        if (c.target == path) {
            // Only the soft limit is lowered, since a process without root could not raise the
            // hard one again. 5000 bytes is about half of what the save needs, so it breaks off
            // partway. SIGXFSZ is ignored because its default action ends the process; the write
            // then returns an error that the document can report.
            struct rlimit small = old;
            small.rlim_cur = 5000;
            ::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        // The limit applies to the whole process, so it is lifted right after the save, before the
        // test writes anything else, such as output sent to a file.
        const bool saved = Doc().DoSave(c.target.string());
        ::setrlimit(RLIMIT_FSIZE, &old);

        EXPECT_FALSE(saved);
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_NE(user.messages[0].find("„" + c.target.string() + "“ kann nicht gespeichert werden"), std::string::npos)
            << user.messages[0];
        EXPECT_NE(user.messages[0].find(c.reason), std::string::npos) << user.messages[0];
        EXPECT_TRUE(Doc().IsModified());
        // The document was untitled, and a save that failed must not give it the name of the
        // target.
        EXPECT_EQ(Doc().GetPathName(), "");
        EXPECT_EQ(ReadBytes(path), kEightKeys);
        EXPECT_EQ(FolderListing(folder), listing);
        EXPECT_TRUE(fs::is_directory(folder / "ordner"));
    }
}

TEST_F(DocumentTest, WriteErrorFromTheFileLayerKeepsTheOldFile)
{
    const fs::path path = folder / "alt.MVK";
    WriteBytes(path, kEightKeys);
    // Failing the first, second or third write covers a save that wrote nothing and saves that
    // stopped partway; the result for the old file must be the same.
    for (int failAt : {1, 2, 3}) {
        SCOPED_TRACE(failAt);
        FailingDoc doc;
        doc.failAt = failAt;
        for (unsigned k = 0; k < 5000; ++k)
            doc.m_tree.Insert(static_cast<std::uint16_t>(k));
        doc.SetModifiedFlag(true);
        user.messages.clear();

        EXPECT_FALSE(doc.OnSaveDocument(path.string()));
        EXPECT_TRUE(doc.IsModified());
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_NE(user.messages[0].find("nicht genug Platz"), std::string::npos) << user.messages[0];
        // The message also has to tell the user that the old file survived, and the byte
        // comparison that follows proves it.
        EXPECT_NE(user.messages[0].find("Die vorhandene Datei bleibt unverändert."), std::string::npos);
        EXPECT_EQ(ReadBytes(path), kEightKeys);
        EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"alt.MVK"});
    }
}

TEST_F(DocumentTest, SaveKeepsTheReplacedFilesPermissionsAndFollowsLinks)
{
    const fs::path path = folder / "alt.MVK";
    WriteBytes(path, kEightKeys);
    // Under the usual umask of 022 a new file gets 0644, so finding 0640 afterwards shows that the
    // mode was carried over from the old file.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    fs::create_symlink(path, folder / "verweis.MVK");
    Edit({1, 2});

    // The save goes to the link's name, but the new bytes must land in the file it points to.
    // Renaming a new file over the link itself would replace the link and leave alt.MVK with its
    // old keys.
    ASSERT_TRUE(Doc().DoSave((folder / "verweis.MVK").string()));
    EXPECT_TRUE(fs::is_symlink(folder / "verweis.MVK"));
    EXPECT_EQ(ReadBytes(path), (Bytes{0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00}));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(FolderListing(folder), (std::vector<std::string>{"alt.MVK", "verweis.MVK"}));
}

}  // namespace
