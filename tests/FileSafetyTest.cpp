// What opening and saving do with things that are not plain files, with
// links, long names, owners, and a program ended in the middle of a save:
// only regular files are read or replaced, nothing else under the name is
// touched, and no hidden file is left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/core/Archive.h"
#include "framework/core/File.h"
#include "framework/core/UserPrompts.h"
#include "tests/support/BracketTree.h"
#include "tests/support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using filebytes::Bytes;
using filebytes::kEightKeys;
using filebytes::ReadBytes;
using filebytes::WriteBytes;
// The layout the saved bytes follow: a four-byte count, lowest byte first, then two bytes for each
// key. Here 02 00 00 00 is the count 2, 01 00 the key 1 and 02 00 the key 2.
const Bytes kOneTwo = {0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00};  // the keys 1 and 2

// What is in a folder, entry by entry: its kind and what it holds (a file's
// bytes, a link's text, a device's numbers), without following links.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    // A map sorts by name, so two snapshots compare equal whatever order the system lists the
    // folder in. Subfolders count only as "folder", without what they hold, and permissions,
    // owners and times are not recorded; tests that care about those look for themselves.
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        struct stat st {};
        std::string what;
        // lstat looks at the entry itself. With stat, a link replaced by a regular file of the
        // same bytes would look unchanged, and a dangling link could not be described.
        if (::lstat(e.path().c_str(), &st) != 0) {
            what = "?";
        } else if (S_ISLNK(st.st_mode)) {
            what = "link to " + fs::read_symlink(e.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            const Bytes bytes = ReadBytes(e.path());
            what = "file of " + std::string(bytes.begin(), bytes.end());
        } else if (S_ISCHR(st.st_mode)) {
            what = "device " + std::to_string(major(st.st_rdev)) + "," + std::to_string(minor(st.st_rdev));
        } else if (S_ISFIFO(st.st_mode)) {
            what = "fifo";
        } else if (S_ISSOCK(st.st_mode)) {
            what = "socket";
        } else if (S_ISDIR(st.st_mode)) {
            what = "folder";
        }
        entries[e.path().filename().string()] = what;
    }
    return entries;
}

// The iterator leaves out only "." and "..", so names that begin with a dot are in the set. The
// checks for leftover temporary files rest on that.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// Every message shown; every question answered as cancelled.
class MessageLog final : public CUserPrompts {
public:
    int MessageBox(const std::string& text, unsigned type) override
    {
        messages.push_back(text);
        // The mask drops the icon and default-button bits, so a plain message is recognised
        // whatever icon it carries. Anything with a choice of buttons gets IDCANCEL.
        return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }
    // Refuses to give a name, as a dismissed file dialog would; the tests therefore pass the full
    // path to each save and open.
    bool PromptFileName(std::string&, CFilePrompt&) override { return false; }

    std::vector<std::string> messages;
};

// The open flags of a save's new file: unnamed while written where the file
// system allows (the default), or named from the start, as on file systems
// without unnamed files.
unsigned Temporaries(bool unnamed) { return unnamed ? 0u : static_cast<unsigned>(CFile::modeNamedTemporary); }

// A document whose saves name their new file from the start unless
// `unnamedTemporaries` is set.
class SavedDocument final : public CMirvakDoc {
public:
    explicit SavedDocument(bool unnamed = true) : unnamedTemporaries(unnamed) {}

    // Open to change after construction: the random-kill test builds its two big documents once
    // and sets this anew in each child.
    bool unnamedTemporaries;

protected:
    CFile* GetFile(const std::string& pathName, unsigned flags, CFileException* error) override
    {
        // Only opens that create a file get the extra flag; an open for reading passes through
        // with its flags as they came.
        if ((flags & CFile::modeCreate) != 0)
            flags |= Temporaries(unnamedTemporaries);
        return CMirvakDoc::GetFile(pathName, flags, error);
    }
};

// Gives each test an empty folder of its own and a log in place of real message boxes. The fixture
// is built anew for each test, so the log starts empty; tests that run through rows clear both the
// log and, where it matters, the folder themselves.
class FileSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the six X's, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/mirvak-safe-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        AfxSetUserPrompts(&log);
    }

    void TearDown() override
    {
        // The prompts point at a member of this fixture, so they are taken back before the fixture
        // is destroyed.
        AfxSetUserPrompts(nullptr);
        std::error_code ec;
        // The overload with an error code does not throw, so trouble while clearing up does not
        // turn into a failure of the test.
        fs::remove_all(folder, ec);
    }

    // A modified document holding the keys 1 and 2.
    void MakeDocument(CMirvakDoc& doc)
    {
        doc.m_tree.Insert(1);
        doc.m_tree.Insert(2);
        // Set so that a refused save can be told from a successful one: after a refusal the
        // document must still count as modified.
        doc.SetModifiedFlag(true);
    }

    // Expects one message: `path` could not be saved or opened, for `reason`.
    void ExpectOneMessage(const fs::path& path, const char* what, const char* reason)
    {
        // Ends only this helper when it fails, which keeps messages[0] from being read out of an
        // empty list; the calling test goes on.
        ASSERT_EQ(log.messages.size(), 1u);
        const std::string& m = log.messages[0];
        // The message has to name the path that was asked for, in German quotation marks. For a
        // link that is the link's own path, not the one it leads to.
        EXPECT_NE(m.find("Die Datei „" + path.string() + "“ " + what), std::string::npos) << m;
        EXPECT_NE(m.find(reason), std::string::npos) << m;
    }

    fs::path folder;
    MessageLog log;
};

// A socket bound to `path`, left open for the test's run.
bool MakeSocket(const fs::path& path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The comparison is >= because the terminating zero needs a place too: with a sun_path of 108
    // bytes, a path of 107 characters fits and one of 108 does not. The strcpy below relies on
    // this check.
    if (s < 0 || path.string().size() >= sizeof address.sun_path)
        return false;
    std::strcpy(address.sun_path, path.c_str());
    return ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// One row of the refusal test. `make` builds the target in an emptied folder and must leave errno
// as the failing call set it, since the test reads errno to decide between skipping and failing.
struct BadTarget {
    const char* what;
    const char* name;  // saved to, in the test's folder
    std::function<bool(const fs::path& folder)> make;  // false: cannot be made here (the row is skipped)
    // Searched for inside the message, so a row may give the whole sentence or only the telling
    // part, such as "Gerät".
    const char* reason;
};

TEST_F(FileSafety, SaveRefusesWhatIsNoRegularFileAndTouchesNothing)
{
    // Both ends stay open through all rows. Non-blocking matters for the read at the end: on an
    // empty pipe it returns -1 at once, where a blocking read would wait forever.
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK), 0);
    const std::vector<BadTarget> cases = {
        {"device node", "geraet",
         [](const fs::path& f) { return ::mknod((f / "geraet").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "Das ist ein Gerät, keine gewöhnliche Datei."},
        // A link to a node of the test's own: should the save go wrong, it
        // must not replace a device of the system.
        {"link to a device node", "zum-geraet",
         [](const fs::path& f) {
             return ::mknod((f / "geraet2").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    ::symlink("geraet2", (f / "zum-geraet").c_str()) == 0;
         },
         "Gerät"},
        {"FIFO", "fifo", [](const fs::path& f) { return ::mkfifo((f / "fifo").c_str(), 0644) == 0; },
         "Das ist eine Pipe (FIFO), keine gewöhnliche Datei."},
        {"link to a FIFO", "zur-fifo",
         [](const fs::path& f) {
             return ::mkfifo((f / "fifo2").c_str(), 0644) == 0 && ::symlink("fifo2", (f / "zur-fifo").c_str()) == 0;
         },
         "Pipe (FIFO)"},
        {"link to a pipe through /proc", "rohr",
         [&](const fs::path& f) {
             // The kernel follows this /proc link to the pipe itself, although the link's text is
             // not the path of any file. A save that only read link texts and joined them would
             // not find out that it is dealing with a pipe.
             const std::string end = "/proc/self/fd/" + std::to_string(pipeEnds[1]);
             return ::symlink(end.c_str(), (f / "rohr").c_str()) == 0;
         },
         "Pipe (FIFO)"},
        {"socket", "sock", [](const fs::path& f) { return MakeSocket(f / "sock"); },
         "Das ist ein Socket, keine gewöhnliche Datei."},
        {"link to itself", "selbst", [](const fs::path& f) { return ::symlink("selbst", (f / "selbst").c_str()) == 0; },
         "Die symbolischen Verknüpfungen führen im Kreis"},
        {"two links in a circle", "kreis-a",
         [](const fs::path& f) {
             // Each link names the other, so neither is a link to itself and the circle shows only
             // after following both.
             return ::symlink("kreis-b", (f / "kreis-a").c_str()) == 0 && ::symlink("kreis-a", (f / "kreis-b").c_str()) == 0;
         },
         "im Kreis"},
        {"chain of 45 links", "kette0",
         [](const fs::path& f) {
             // The chain ends in a real file, so its length is the only thing wrong with it; Linux
             // gives up after 40 links. kette44 points to the file and the loop adds kette43 down
             // to kette0, 45 links in all. It stops at the first failure so that errno stays that
             // of the failed call.
             WriteBytes(f / "kettenende", kEightKeys);
             bool ok = ::symlink("kettenende", (f / "kette44").c_str()) == 0;
             for (int i = 43; i >= 0 && ok; --i)
                 ok = ::symlink(("kette" + std::to_string(i + 1)).c_str(), (f / ("kette" + std::to_string(i))).c_str()) == 0;
             return ok;
         },
         "zu viele Stufen"},
        {"dangling link whose folder is missing", "ins-leere",
         [](const fs::path& f) { return ::symlink("fehlt/ziel.MVK", (f / "ins-leere").c_str()) == 0; },
         "Die symbolische Verknüpfung zeigt in einen Ordner, den es nicht gibt."},
        {"dangling absolute link whose folder is missing", "absolut",
         [](const fs::path& f) { return ::symlink((f / "fehlt" / "x.MVK").c_str(), (f / "absolut").c_str()) == 0; },
         "Ordner, den es nicht gibt"},
    };
    // Every row runs with both ways of making the new file, since the refusal must not depend on
    // which one is used.
    for (bool unnamed : {true, false}) {
        for (const BadTarget& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (unnamed ? "" : ", named temporaries"));
            // Starts each row from an empty folder, so that what an earlier row made cannot turn
            // up in the snapshots.
            fs::remove_all(folder);
            fs::create_directory(folder);
            if (!c.make(folder)) {
                // Only missing privileges excuse a row. Any other error means that the test itself
                // is broken, and it stops here instead of passing with rows left out.
                ASSERT_EQ(errno, EPERM) << "could not make the target";
                continue;  // device nodes need privileges
            }
            // Taken after the target is made and before the save. Comparing it again afterwards
            // covers several things at once: the target is still of its kind, links keep their
            // text, neighbouring files keep their bytes, and no temporary file was added.
            const std::map<std::string, std::string> before = Snapshot(folder);
            SavedDocument doc(unnamed);
            MakeDocument(doc);
            log.messages.clear();

            EXPECT_FALSE(doc.DoSave((folder / c.name).string()));
            ExpectOneMessage(folder / c.name, "kann nicht gespeichert werden.", c.reason);
            EXPECT_EQ(Snapshot(folder), before);
            EXPECT_TRUE(doc.IsModified());
            // The document never had a path, and a refused save must not give it one; otherwise
            // the next plain save would go to the refused target.
            EXPECT_EQ(doc.GetPathName(), "");
        }
    }
    // The read has to come before the ends are closed. With the write end still open, -1 means
    // that nothing was written; had it been closed, an empty pipe would give 0 instead.
    char byte = 0;
    EXPECT_EQ(::read(pipeEnds[0], &byte, 1), -1) << "the pipe got bytes";
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

// One row of the success test. `saveTo` and `written` differ when the save goes through a link:
// the first is the name asked for, the second the file that must receive the bytes.
struct GoodTarget {
    const char* what;
    std::function<void(const fs::path& folder)> make;
    std::string saveTo;    // relative to the folder
    std::string written;   // the file that then holds the new keys
};

TEST_F(FileSafety, SaveReplacesRegularFilesAndNewNamesThroughLinks)
{
    // At this length no temporary name can be formed by adding to the target's own name, since
    // even one more byte would be refused by the system.
    const std::string longName(255, 'l');  // the longest name the system allows
    // 251 bytes and the four of ".MVK" make 255 again, this time with the usual ending.
    const std::string longMvk(251, 'm');
    const std::vector<GoodTarget> cases = {
        {"new name", [](const fs::path&) {}, "neu.MVK", "neu.MVK"},
        {"regular file", [](const fs::path& f) { WriteBytes(f / "alt.MVK", kEightKeys); }, "alt.MVK", "alt.MVK"},
        {"relative link to a file",
         [](const fs::path& f) {
             WriteBytes(f / "alt.MVK", kEightKeys);
             fs::create_symlink("alt.MVK", f / "verweis.MVK");
         },
         "verweis.MVK", "alt.MVK"},
        {"link in a subfolder, relative to it",
         [](const fs::path& f) {
             // The link's text counts from the folder the link is in: unter/../alt.MVK. Resolved
             // from the test's folder instead, it would point outside of it.
             WriteBytes(f / "alt.MVK", kEightKeys);
             fs::create_directory(f / "unter");
             fs::create_symlink("../alt.MVK", f / "unter" / "verweis.MVK");
         },
         "unter/verweis.MVK", "alt.MVK"},
        {"chain of links",
         [](const fs::path& f) {
             fs::create_directory(f / "echt");
             WriteBytes(f / "echt" / "alt.MVK", kEightKeys);
             // The chain mixes both kinds: b holds a relative text, a an absolute path to b. The
             // file lies in a subfolder, so the new file has to be made there and not beside the
             // link that was named.
             fs::create_symlink("echt/alt.MVK", f / "b");
             fs::create_symlink(f / "b", f / "a");
         },
         "a", "echt/alt.MVK"},
        {"dangling link into an existing folder",
         [](const fs::path& f) {
             fs::create_directory(f / "da");
             fs::create_symlink("da/kommt.MVK", f / "bald");
         },
         "bald", "da/kommt.MVK"},
        {"new name of 255 bytes", [](const fs::path&) {}, longName, longName},
        {"file of a name of 255 bytes", [&](const fs::path& f) { WriteBytes(f / (longMvk + ".MVK"), kEightKeys); },
         longMvk + ".MVK", longMvk + ".MVK"},
        {"link to a name of 255 bytes",
         [&](const fs::path& f) {
             WriteBytes(f / longName, kEightKeys);
             fs::create_symlink(longName, f / "lang");
         },
         "lang", longName},
    };
    for (bool unnamed : {true, false}) {
        for (const GoodTarget& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (unnamed ? "" : ", named temporaries"));
            fs::remove_all(folder);
            fs::create_directory(folder);
            c.make(folder);
            // Starts as what is there before the save; the one entry that may change is then
            // filled in below.
            std::map<std::string, std::string> expected = Snapshot(folder);
            SavedDocument doc(unnamed);
            MakeDocument(doc);
            log.messages.clear();

            EXPECT_TRUE(doc.DoSave((folder / c.saveTo).string()));
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(log.messages.empty()) << log.messages.front();
            EXPECT_EQ(ReadBytes(folder / c.written), kOneTwo);
            // Links stay as they were; only the file they lead to is new.
            const fs::path written = folder / c.written;
            // For a new name this adds the entry, for an old file it replaces the bytes. A file in
            // a subfolder does not show in the snapshot, which then has to stay exactly as it was.
            if (written.parent_path() == folder)
                expected[c.written] = "file of " + std::string(kOneTwo.begin(), kOneTwo.end());
            EXPECT_EQ(Snapshot(folder), expected);
            if (written.parent_path() != folder) {
                // The snapshot does not look into subfolders, so the folder of the written file is
                // checked here: it may hold that file and no temporary one.
                EXPECT_EQ(Names(written.parent_path()), std::set<std::string>{written.filename().string()});
            }
        }
    }
}

TEST_F(FileSafety, ReplacedFileKeepsPermissionsOwnerAndGroupAndLeavesHardLinksTheOldBytes)
{
    const fs::path path = folder / "alt.MVK";
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporaries" : "named temporaries");
        // The second name is left from the round before, and making the hard link again would fail
        // while it exists.
        fs::remove(folder / "zweiter-name.MVK");
        WriteBytes(path, kEightKeys);
        // chmod sets the bits exactly, without the umask. 0604 is chosen well for the check: a new
        // file made with 0666 under the common umask 022 would get 0644, so permissions that were
        // not carried over show up.
        ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
        const bool root = ::geteuid() == 0;
        // Only root may give a file to another user, so the owner and group are checked fully only
        // then; others check that the file is still their own.
        if (root) {
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        }
        // Both names now lead to the same file. If a save wrote into that file instead of putting
        // a new one under the name, the second name would show the new bytes too.
        fs::create_hard_link(path, folder / "zweiter-name.MVK");

        SavedDocument doc(unnamed);
        MakeDocument(doc);
        ASSERT_TRUE(doc.DoSave(path.string()));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u);
        // One link means that the path now leads to a new file, separate from the one the second
        // name still holds.
        EXPECT_EQ(st.st_nlink, 1u);
        if (root) {
            EXPECT_EQ(st.st_uid, 65534u);
            EXPECT_EQ(st.st_gid, 65534u);
        } else {
            EXPECT_EQ(st.st_uid, ::geteuid());
        }
        EXPECT_EQ(ReadBytes(path), kOneTwo);
        EXPECT_EQ(ReadBytes(folder / "zweiter-name.MVK"), kEightKeys);
    }
}

TEST_F(FileSafety, NewFileHasNoNameWhileWrittenAndAShortOneOtherwise)
{
    // 254 bytes, so a temporary name built from the target's would be far over the 16 bytes
    // allowed below.
    const std::string target = std::string(250, 'z') + ".MVK";
    WriteBytes(folder / target, kEightKeys);
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporaries" : "named temporaries");
        for (bool abort : {false, true}) {
            CFile file;
            CFileException fe;
            const unsigned flags = CFile::modeCreate | CFile::modeWrite | Temporaries(unnamed);
            ASSERT_TRUE(file.Open((folder / target).string(), flags, &fe))
                << fe.GetErrorMessage();
            file.Write(kOneTwo.data(), kOneTwo.size());
            std::set<std::string> during = Names(folder);
            // The target must be listed while the new file is being written: the old file keeps
            // its name until the save is closed. Whatever remains in the set after the erase is a
            // temporary file.
            EXPECT_EQ(during.erase(target), 1u);
            if (unnamed) {
                EXPECT_TRUE(during.empty()) << *during.begin();
            } else {
                ASSERT_EQ(during.size(), 1u);
                const std::string& hidden = *during.begin();
                EXPECT_EQ(hidden.front(), '.');
                EXPECT_LE(hidden.size(), 16u) << hidden;
            }
            if (abort)
                file.Abort();
            else
                file.Close();
            // Closing and aborting must both end with the target as the only name. They differ in
            // its bytes: the new ones after Close, the old ones after Abort.
            EXPECT_EQ(Names(folder), std::set<std::string>{target});
            EXPECT_EQ(ReadBytes(folder / target), abort ? kEightKeys : kOneTwo);
            // Puts the old bytes back, so that the next round can again tell an untouched file
            // from a replaced one.
            WriteBytes(folder / target, kEightKeys);
        }
    }
}

TEST_F(FileSafety, OpenRefusesWhatIsNoRegularFileWithoutWaiting)
{
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    fs::create_symlink("fifo", folder / "zur-fifo");
    ASSERT_TRUE(MakeSocket(folder / "sock"));
    fs::create_directory(folder / "ordner");
    // /proc's files report a size of 0 and have contents: read, they are no
    // key file.
    struct stat status {};
    // Makes sure that the row for this file tests what it claims: it counts as regular, so its
    // kind does not get it refused, and its reported size is 0.
    ASSERT_EQ(::stat("/proc/self/status", &status), 0);
    ASSERT_TRUE(S_ISREG(status.st_mode));
    ASSERT_EQ(status.st_size, 0);

    struct Case {
        fs::path path;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"/dev/zero", "Das ist ein Gerät, keine gewöhnliche Datei."},
        {"/dev/urandom", "Gerät"},
        {"/dev/null", "Gerät"},
        {folder / "fifo", "Das ist eine Pipe (FIFO), keine gewöhnliche Datei."},
        {folder / "zur-fifo", "Pipe (FIFO)"},
        {folder / "sock", "Das ist ein Socket, keine gewöhnliche Datei."},
        {folder / "ordner", "Ordner"},
        {"/proc/self/status", "Die Datei endet mitten in den Daten"},
    };
    ::alarm(60);  // a FIFO that makes the open wait ends the test instead of hanging it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        CMirvakDoc doc;
        log.messages.clear();
        EXPECT_FALSE(doc.OnOpenDocument(c.path.string()));
        ExpectOneMessage(c.path, "kann nicht geöffnet werden.", c.reason);
        // A refused open must leave the document's tree empty, also for /proc/self/status, which
        // does open and fails only while its contents are read.
        EXPECT_EQ(treetext::Print(doc.m_tree), "[]");
    }
    ::alarm(0);

    // The file layer says which kind it refused.
    CFile file;
    CFileException fe;
    EXPECT_FALSE(file.Open((folder / "fifo").string(), CFile::modeRead, &fe));
    // The cause is only the general "invalid file"; the exact kind travels in m_lOsError, which
    // here holds a refusal code for a FIFO.
    EXPECT_EQ(fe.m_cause, CFileException::invalidFile);
    EXPECT_EQ(fe.m_lOsError, refusedFifo);
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(FileSafety, WholeFileWriteTakesTheSameCareAndSaysWhy)
{
    const std::string bytes = "ein Bild";
    std::string error;
    ASSERT_TRUE(AfxWriteWholeFile((folder / "bild.png").string(), bytes.data(), bytes.size(), error)) << error;
    EXPECT_EQ(ReadBytes(folder / "bild.png"), Bytes(bytes.begin(), bytes.end()));
    fs::create_symlink("bild.png", folder / "verweis.png");
    const std::string other = "ein anderes Bild";
    ASSERT_TRUE(AfxWriteWholeFile((folder / "verweis.png").string(), other.data(), other.size(), error)) << error;
    EXPECT_EQ(ReadBytes(folder / "bild.png"), Bytes(other.begin(), other.end()));
    // The bytes went to bild.png, and the name written to is still a link; a rename onto the link
    // itself would have turned it into a file.
    EXPECT_TRUE(fs::is_symlink(folder / "verweis.png"));

    ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0644), 0);
    EXPECT_FALSE(AfxWriteWholeFile((folder / "fifo.png").string(), bytes.data(), bytes.size(), error));
    EXPECT_EQ(error, "Die Datei „" + (folder / "fifo.png").string() +
                         "“ kann nicht geschrieben werden: Das ist eine Pipe (FIFO), keine gewöhnliche Datei.");

    // A write that fails keeps the old file.
    struct rlimit old {};
    // Makes a write fail partway: the limit is 4 bytes and "ein Bild" has 8. Only the soft limit
    // is lowered, because a process may raise that again without privileges. SIGXFSZ has to be
    // ignored first, since by default it ends the program instead of letting the write report an
    // error.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 4;
    ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the old limit is back, because the limit holds for
    // every file this process writes, a test report among them.
    const bool written = AfxWriteWholeFile((folder / "bild.png").string(), bytes.data(), bytes.size(), error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("größer"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(folder / "bild.png"), Bytes(other.begin(), other.end()));
    // The failed write must not leave its partly written file behind either.
    EXPECT_EQ(Names(folder), (std::set<std::string>{"bild.png", "fifo.png", "verweis.png"}));
}

TEST_F(FileSafety, WholeFileReadTakesRegularFilesOnlyAndSaysWhy)
{
    // More than one buffer's worth, with bytes of every value.
    std::string bytes;
    // 7 and 256 have no common factor, so any 256 bytes in a row hold every value once: 0, 7, 14
    // and so on, with i = 37 giving 259 % 256 = 3. Zero bytes and line ends are among them, so a
    // read that stops at or converts such bytes is noticed.
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    WriteBytes(folder / "schritte.txt", Bytes(bytes.begin(), bytes.end()));
    // An empty file is a successful read of nothing, not a failure, and it must still clear what
    // the string held.
    WriteBytes(folder / "leer.txt", {});
    fs::create_symlink("schritte.txt", folder / "verweis.txt");
    ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0644), 0);
    fs::create_directory(folder / "ordner.txt");

    struct Case {
        fs::path path;
        // Tells a file that could not be opened from one that opened and then failed while being
        // read; both come with a reason.
        WholeFileRead outcome;
        std::string contents;
        const char* reason;  // empty when read
    };
    const std::vector<Case> cases = {
        {folder / "schritte.txt", WholeFileRead::done, bytes, ""},
        {folder / "verweis.txt", WholeFileRead::done, bytes, ""},
        {folder / "leer.txt", WholeFileRead::done, "", ""},
        {folder / "fehlt.txt", WholeFileRead::notOpened, "", "Die Datei oder ihr Ordner wurde nicht gefunden."},
        {folder / "fifo.txt", WholeFileRead::notOpened, "", "Das ist eine Pipe (FIFO), keine gewöhnliche Datei."},
        {folder / "ordner.txt", WholeFileRead::notOpened, "", "Das ist ein Ordner, keine Datei."},
        {"/dev/zero", WholeFileRead::notOpened, "", "Das ist ein Gerät, keine gewöhnliche Datei."},
        // A regular file that opens and cannot be read: this process's memory
        // at address 0.
        {"/proc/self/mem", WholeFileRead::notRead, "",
         "Beim Lesen oder Schreiben ist ein Ein-/Ausgabefehler aufgetreten."},
    };
    ::alarm(60);  // a FIFO that makes the read wait ends the test instead of hanging it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // The file's bytes take the place of what the string held; a
        // failure leaves it as it was.
        std::string contents = "vorher";
        std::string reason;
        EXPECT_EQ(AfxReadWholeFile(c.path.string(), contents, reason), c.outcome);
        // Compared as a whole, unlike the messages of a document, so a successful read must leave
        // the reason empty.
        EXPECT_EQ(reason, c.reason);
        const std::string expected = c.outcome == WholeFileRead::done ? c.contents : "vorher";
        // Size and bytes are compared separately and without EXPECT_EQ on the strings, so a
        // mismatch does not print 200000 bytes.
        EXPECT_EQ(contents.size(), expected.size());
        EXPECT_TRUE(contents == expected);
    }
    ::alarm(0);
    EXPECT_EQ(Names(folder),
              (std::set<std::string>{"fifo.txt", "leer.txt", "ordner.txt", "schritte.txt", "verweis.txt"}));
}

// Gives the signals that end a program their default action, whatever the
// test's parent chose.
void DefaultEndingSignals()
{
    // An ignored signal stays ignored across fork and exec. Started under nohup, for instance, the
    // tests would ignore SIGHUP, and a child that raises it would simply go on.
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        ::signal(sig, SIG_DFL);
}

// Runs `body` in a child process and returns how it ended: the signal that
// ended it, or 1000 + its exit status.
int EndOfChild(const std::function<void()>& body)
{
    // The child gets a copy of the test's memory and leaves through _exit, which skips destructors
    // and exit handlers; otherwise it could remove the test's folder or go on running the other
    // tests. Checks made inside `body` would be lost with the child, so it reports through its
    // exit status.
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    // The two ranges do not meet: a death by SIGTERM gives 15, an exit with 3 gives 1003. A fork
    // or wait that failed has already returned -1.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 1000 + WEXITSTATUS(status);
}

TEST_F(FileSafety, SignalThatEndsTheProgramDuringASaveLeavesNoHiddenFile)
{
    const fs::path path = folder / "alt.MVK";
    WriteBytes(path, kEightKeys);
    for (bool unnamed : {true, false}) {
        for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
            SCOPED_TRACE(std::string(unnamed ? "unnamed" : "named") + " temporaries, signal " + std::to_string(sig));
            const int end = EndOfChild([&] {
                DefaultEndingSignals();
                CFile file;
                if (!file.Open(path.string(), CFile::modeCreate | CFile::modeWrite | Temporaries(unnamed)))
                    ::_exit(3);
                file.Write(kOneTwo.data(), kOneTwo.size());
                ::raise(sig);
                ::_exit(4);  // the signal did not end the program
            });
            // The child must die of the signal itself. If cleaning up ended in an ordinary exit,
            // the parent would see a status over 1000 and could not tell that the program had been
            // stopped.
            EXPECT_EQ(end, sig);
            EXPECT_EQ(Names(folder), std::set<std::string>{"alt.MVK"});
            // Close was not reached, so the path must still hold the old bytes, even though the
            // new ones had been handed to Write.
            EXPECT_EQ(ReadBytes(path), kEightKeys);
        }
    }

    // A signal the program ignores or handles itself stays its own; after
    // the save the default is back.
    const int end = EndOfChild([&] {
        // Sets the starting point that is compared at the end: SIGTERM at its default, SIGHUP
        // ignored. The raise in the middle of the save must then do nothing, and Close must finish
        // as usual.
        DefaultEndingSignals();
        ::signal(SIGHUP, SIG_IGN);
        CFile file;
        if (!file.Open(path.string(), CFile::modeCreate | CFile::modeWrite | Temporaries(false)))
            ::_exit(3);
        file.Write(kOneTwo.data(), kOneTwo.size());
        ::raise(SIGHUP);
        file.Close();
        // Passing no new action makes sigaction only report the current one. This is asked after
        // Close, so it shows what the save leaves behind.
        struct sigaction hup {};
        struct sigaction term {};
        ::sigaction(SIGHUP, nullptr, &hup);
        ::sigaction(SIGTERM, nullptr, &term);
        ::_exit(hup.sa_handler == SIG_IGN && term.sa_handler == SIG_DFL ? 0 : 5);
    });
    EXPECT_EQ(end, 1000) << "1003: not opened, 1005: a signal's disposition changed";
    EXPECT_EQ(ReadBytes(path), kOneTwo);
    EXPECT_EQ(Names(folder), std::set<std::string>{"alt.MVK"});
}

// The bytes a save of `doc` writes.
Bytes Contents(CMirvakDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // Close hands over what the archive still buffers; the bytes are complete only after it.
    ar.Close();
    return file.Bytes();
}

// A child saves two big documents in turn, over and over, and is killed at
// random moments: the file is always the whole of one of them, and a signal
// that can be caught leaves no hidden file. SIGKILL can leave one only
// between naming the new file and renaming it, and then a whole one.
TEST_F(FileSafety, SaveKilledAtRandomMomentsLeavesAWholeFile)
{
    SavedDocument all;
    SavedDocument even;
    // The counter is wider than a key on purpose: a 16-bit one would wrap from 65535 to 0 and the
    // loop would not end. `all` gets every possible key, `even` half of them.
    for (unsigned k = 0; k < 65536; ++k) {
        all.m_tree.Insert(static_cast<std::uint16_t>(k));
        if (k % 2 == 0)
            even.m_tree.Insert(static_cast<std::uint16_t>(k));
    }
    const Bytes allBytes = Contents(all);
    const Bytes evenBytes = Contents(even);
    // 4 bytes of count and 65536 keys of 2 bytes make 131076. The other document has 32768 keys
    // and so 65540 bytes; a file cut short or mixed from both equals neither.
    ASSERT_EQ(allBytes.size(), 131076u);
    const fs::path path = folder / "gross.MVK";
    WriteBytes(path, allBytes);

    // How long one save takes here: the kills fall within about two of them.
    std::vector<std::chrono::nanoseconds> times;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(all.OnSaveDocument((folder / "probe.MVK").string()));
        times.push_back(std::chrono::steady_clock::now() - start);
    }
    fs::remove(folder / "probe.MVK");
    std::sort(times.begin(), times.end());
    // The middle one of three sorted times, so a single slow save does not stretch the window,
    // multiplied by two and a half: saves of 4 ms give kills between 0 and 10 ms.
    const long window = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(times[1]).count()) * 5 / 2;

    // The seed is fixed, so the random draws are the same in each run; the moments still vary,
    // because the window is measured and the child's speed is not constant.
    std::mt19937 random(20261222);
    constexpr int kRounds = 30;  // for each signal and kind of temporary file
    int changed = 0;
    int killLeftovers = 0;       // hidden files SIGKILL left with unnamed temporaries
    int namedKillLeftovers = 0;  // and with temporaries named from the start
    for (bool unnamed : {true, false}) {
        for (int sig : {SIGKILL, SIGTERM, SIGHUP, SIGINT}) {
            for (int round = 0; round < kRounds; ++round) {
                SCOPED_TRACE(std::string(unnamed ? "unnamed" : "named") + " temporaries, signal " +
                             std::to_string(sig) + ", round " + std::to_string(round));
                // The file as the round before left it. It is not reset, so either document may be
                // the starting point.
                const Bytes before = ReadBytes(path);
                int ready[2] = {-1, -1};
                // Lets the child say that it is ready, so the delay is counted from the start of
                // its saves and not from the fork.
                ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    DefaultEndingSignals();
                    ::alarm(60);  // should the parent fail to kill it
                    // Changes only the child's copies of the documents; those of the parent keep
                    // their setting.
                    all.unnamedTemporaries = unnamed;
                    even.unnamedTemporaries = unnamed;
                    if (::write(ready[1], "!", 1) != 1)
                        ::_exit(2);
                    // Begins with the even keys and then alternates, so that each completed save
                    // changes the file's bytes. The loop has no end of its own: the child leaves
                    // it by the signal, or with status 3 when a save fails.
                    for (bool odd = false;; odd = !odd) {
                        SavedDocument& doc = odd ? all : even;
                        doc.SetModifiedFlag(true);
                        if (!doc.OnSaveDocument(path.string()))
                            ::_exit(3);
                    }
                }
                char byte = 0;
                const bool started = ::read(ready[0], &byte, 1) == 1;
                ::close(ready[0]);
                ::close(ready[1]);
                const long delay = std::uniform_int_distribution<long>(0, window)(random);
                // nanosleep wants whole seconds and less than a second of nanoseconds:
                // 1,250,000,000 becomes 1 and 250,000,000.
                const timespec pause {delay / 1'000'000'000, delay % 1'000'000'000};
                if (started)
                    ::nanosleep(&pause, nullptr);
                // Works on a child that has already ended as well, since it has not been waited
                // for yet; the check of its status below then tells that it ended by itself.
                ASSERT_EQ(::kill(child, sig), 0);
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << WEXITSTATUS(status);
                EXPECT_EQ(WTERMSIG(status), sig);

                const Bytes after = ReadBytes(path);
                EXPECT_TRUE(after == allBytes || after == evenBytes) << after.size() << " bytes";
                // A lower bound: when two saves are completed, the file is back at the document it
                // began with and the round does not count.
                changed += after != before ? 1 : 0;
                // The names were collected before the loop began, so removing files inside it does
                // not disturb the listing.
                for (const std::string& name : Names(folder)) {
                    if (name == path.filename())
                        continue;
                    EXPECT_EQ(sig, SIGKILL) << "left behind: " << name;
                    if (unnamed) {
                        // Named only for the rename: always the whole new file.
                        const Bytes left = ReadBytes(folder / name);
                        EXPECT_TRUE(left == allBytes || left == evenBytes) << name << " holds " << left.size() << " bytes";
                        ++killLeftovers;
                    } else {
                        // Only counted. This file had its name from the first byte on, so SIGKILL
                        // may leave it partly written, and its contents say nothing.
                        ++namedKillLeftovers;
                    }
                    // Clears the folder for the next round; otherwise a file left by SIGKILL would
                    // be counted again and blamed on a later signal.
                    fs::remove(folder / name);
                }
            }
        }
    }
    // Two kinds of temporary file times four signals, 240 rounds in all. SIGKILL takes 30 of them
    // for each kind, which is why the line printed below gives the leftovers out of kRounds.
    RecordProperty("rounds", 8 * kRounds);
    RecordProperty("rounds_that_changed_the_file", changed);
    RecordProperty("hidden_files_after_sigkill_with_unnamed_temporaries", killLeftovers);
    RecordProperty("hidden_files_after_sigkill_with_named_temporaries", namedKillLeftovers);
    std::printf("%d rounds, %d changed the file; SIGKILL left %d of %d hidden files with unnamed temporaries, %d of %d "
                "with named ones\n",
                8 * kRounds, changed, killLeftovers, kRounds, namedKillLeftovers, kRounds);
    // Keeps the test from passing emptily: if every child died before finishing a save, the file
    // would be whole only because nobody had replaced it.
    EXPECT_GT(changed, 0) << "no kill came after a save";
}

}  // namespace
