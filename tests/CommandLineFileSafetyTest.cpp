// The program run from a script on things that are no plain files and on
// the longest names: it refuses with a message naming the file and why, ends
// with status 1, and leaves everything as it was.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// With status -1 both texts stay empty, so an expectation of empty output proves nothing by
// itself; the tests compare the status too.
struct Outcome {
    int status = -1;  // -1: did not end by itself within the time allowed
    std::string out;
    std::string err;
};

Outcome RunMirvak(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(MIRVAK_EXECUTABLE), arguments);
    Outcome r;
    // Also false when the program could not be started. The limit of 20 seconds turns a run that
    // hangs, say on a pipe without a writer, into a failed check instead of a stuck test.
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess object is destroyed.
        process.waitForFinished();
        return r;
    }
    // After a crash the exit code has no meaning, so the status stays at -1 and cannot be mistaken
    // for a refusal with status 1.
    if (process.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = process.exitCode();
    r.out = process.readAllStandardOutput().toStdString();
    r.err = process.readAllStandardError().toStdString();
    return r;
}

// How an entry looks without following links: its kind, and a link's text
// or a file's bytes.
std::string Look(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat describes a link itself, not its target. Any failure counts as missing, including a
    // name too long for the system, so such a name gives the same answer before and after a run.
    if (::lstat(native.constData(), &st) != 0)
        return "missing";
    if (S_ISLNK(st.st_mode))
        return "link to " + QFile::symLinkTarget(path).toStdString();
    // Only regular files are opened; opening a pipe here could block the test itself. The contents
    // are given as hex so that they can be compared as text.
    if (S_ISREG(st.st_mode)) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? "file of " + file.readAll().toHex().toStdString() : "file";
    }
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    if (S_ISSOCK(st.st_mode))
        return "socket";
    if (S_ISCHR(st.st_mode))
        return "device";
    return "other";
}

// Each test gets a temporary folder of its own, so a listing of it shows exactly what the test and
// the program put there.
class CommandLineFileSafety : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString Path(const std::string& name) const { return folder.filePath(QString::fromStdString(name)); }
    QByteArray Native(const std::string& name) const { return QFile::encodeName(Path(name)); }

    QStringList Listing() const
    {
        // System adds pipes, sockets, devices and dangling links, which QDir otherwise leaves out;
        // Hidden adds dot files, so a leftover temporary file is noticed too.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

TEST_F(CommandLineFileSafety, SaveToWhatIsNoRegularFileIsRefused)
{
    ASSERT_EQ(::mkfifo(Native("fifo").constData(), 0644), 0);
    // A device node of the test's own behind a link: should the save go
    // wrong, it must not replace a device of the system. Making one needs
    // privileges; without them the row is left out.
    const bool device = ::mknod(Native("geraet").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                        ::symlink("geraet", Native("zum-geraet").constData()) == 0;
    // The two links point at each other, so following either one never reaches a file.
    ASSERT_EQ(::symlink("kreis-b", Native("kreis-a").constData()), 0);
    ASSERT_EQ(::symlink("kreis-a", Native("kreis-b").constData()), 0);
    // The link's target lies in a folder that does not exist, so the save cannot create the file
    // behind it.
    ASSERT_EQ(::symlink("fehlt/neu.MVK", Native("ins-leere").constData()), 0);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Strictly less, because strcpy below also writes the terminating zero. A long temporary path
    // ends the test here instead of running past sun_path.
    ASSERT_LT(Native("sock").size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::strcpy(address.sun_path, Native("sock").constData());
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    struct Case {
        std::string name;
        const char* reason;
    };
    // The last name has 256 bytes, one more than the usual limit of 255 for a single name. Some
    // reasons are only fragments of the message.
    const std::vector<Case> cases = {
        {"fifo", "Das ist eine Pipe (FIFO), keine gewöhnliche Datei."},
        {"zum-geraet", "Das ist ein Gerät, keine gewöhnliche Datei."},
        {"sock", "Das ist ein Socket, keine gewöhnliche Datei."},
        {"kreis-a", "im Kreis"},
        {"ins-leere", "Ordner, den es nicht gibt"},
        {std::string(256, 'n'), "länger, als das System erlaubt"},
    };
    // Taken once everything is set up, and compared after each run to show that no entry was added
    // or removed.
    const QStringList listing = Listing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name == "zum-geraet" && !device)
            continue;
        const std::string before = Look(Path(c.name));
        const Outcome r = RunMirvak({"--insert", "1,2", "--save", Path(c.name)});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("„" + Path(c.name).toStdString() + "“ kann nicht gespeichert werden."), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        // For a link this compares the link's own text, so replacing the link with a new regular
        // file would be caught.
        EXPECT_EQ(Look(Path(c.name)), before);
        EXPECT_EQ(Listing(), listing);
    }
    ::close(s);
}

// The drawing goes through the same checks as a save.
TEST_F(CommandLineFileSafety, ExportToWhatIsNoRegularFileIsRefused)
{
    // The names carry different picture extensions, so the refusal is tried with PNG, SVG and PDF
    // alike.
    ASSERT_EQ(::mkfifo(Native("fifo.png").constData(), 0644), 0);
    const bool device = ::mknod(Native("geraet").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                        ::symlink("geraet", Native("zum-geraet.svg").constData()) == 0;
    ASSERT_EQ(::symlink("kreis-b.pdf", Native("kreis-a.pdf").constData()), 0);
    ASSERT_EQ(::symlink("kreis-a.pdf", Native("kreis-b.pdf").constData()), 0);
    const QStringList listing = Listing();
    for (const std::string name : {"fifo.png", "zum-geraet.svg", "kreis-a.pdf"}) {
        SCOPED_TRACE(name);
        if (name == "zum-geraet.svg" && !device)
            continue;
        const std::string before = Look(Path(name));
        const Outcome r = RunMirvak({"--insert", "1,2", "--export", Path(name)});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("„" + Path(name).toStdString() + "“ kann nicht geschrieben werden"), std::string::npos)
            << r.err;
        EXPECT_EQ(Look(Path(name)), before);
        EXPECT_EQ(Listing(), listing);
    }
}

TEST_F(CommandLineFileSafety, OpeningWhatIsNoRegularFileEndsTheRunWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(Native("fifo").constData(), 0644), 0);  // no writer: an open that waits would hang
    struct Case {
        QString path;
        const char* reason;
    };
    // The two devices never reach an end, so reading them whole would run into the time limit. The
    // status file begins with "Name", which as a little-endian count is 1701667150, far more keys
    // than the text can supply, so the load runs out of data.
    const std::vector<Case> cases = {
        {"/dev/zero", "Gerät"},
        {"/dev/urandom", "Gerät"},
        {Path("fifo"), "Pipe (FIFO)"},
        {"/proc/self/status", "endet mitten in den Daten"},  // reports 0 bytes, has more: read, no key file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The options after the file would insert, save and list. Empty output and no aus.MVK show
        // that the failed open stops the run before any of them takes effect.
        const Outcome r = RunMirvak({c.path, "--insert", "1", "--save", Path("aus.MVK"), "--list", "inorder"});
        EXPECT_EQ(r.status, 1) << "-1: it did not end by itself";
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("„" + c.path.toStdString() + "“ kann nicht geöffnet werden."), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_FALSE(QFile::exists(Path("aus.MVK")));
    }
}

TEST_F(CommandLineFileSafety, NamesOfUpTo255BytesAreSavedAndOpened)
{
    // At 255 bytes the name is as long as is usually allowed, so a save that appended even one
    // character for a temporary file would fail.
    for (int length : {248, 251, 255}) {
        SCOPED_TRACE(length);
        // Leaves room for the four characters of ".MVK", so that the whole name has the given
        // length: 251 means 247 times x.
        const std::string name(static_cast<std::size_t>(length - 4), 'x');
        const QString path = Path(name + ".MVK");
        const Outcome saved = RunMirvak({"--insert", "30,10,20", "--save", path});
        EXPECT_EQ(saved.status, 0) << saved.err;
        // The count 3 in four bytes, then 10, 20 and 30 in two bytes each, ascending although 30
        // was inserted first.
        EXPECT_EQ(Look(path), "file of 030000000a0014001e00");
        // Opens and overwrites the same file in one run, so replacing an existing file under a
        // long name is covered as well.
        const Outcome again = RunMirvak({path, "--insert", "5", "--save", path, "--list", "inorder"});
        EXPECT_EQ(again.status, 0) << again.err;
        // Each line gives the position, the key and its level; four keys still fit in the root,
        // hence level 0 throughout.
        EXPECT_EQ(again.out, "1: 5 (0)\n2: 10 (0)\n3: 20 (0)\n4: 30 (0)\n");
        EXPECT_EQ(Listing(), QStringList{QString::fromStdString(name + ".MVK")});
        // Clears the folder for the next length, whose listing must again hold a single name.
        QFile::remove(path);
    }
}

}  // namespace
