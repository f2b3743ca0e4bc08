/*
 * Runs one command line in stages: the arguments are parsed and checked in full, then a document
 * is opened, edited, saved, exported and listed. The checks stand before the document is made, so
 * a wrong command line ends the run before any tree exists. Edits are collected as Edit records in
 * command-line order and then applied one key at a time. While the document lives, the framework's
 * messages go to the error stream through a scoped replacement of the user prompts. IsHeadlessRun
 * and NeedsDrawing look at the raw arguments only and parse nothing.
 */
#include "app/HeadlessRun.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QTextStream>

#include <cstdint>
#include <optional>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/UserPrompts.h"
#include "res/Texts.h"
#include "view/ContentsListing.h"
#include "view/Export.h"

namespace {

constexpr int kFailure = 1;     // a file could not be opened or saved
constexpr int kUsageError = 2;  // the command line itself is wrong

const QString kInsert = QStringLiteral("insert");
const QString kRemove = QStringLiteral("remove");
const QString kList = QStringLiteral("list");
const QString kSave = QStringLiteral("save");
const QString kExport = QStringLiteral("export");

struct Edit {
    bool insert;                      // insert the keys, else remove them
    std::vector<std::uint16_t> keys;  // in the order given
};

// A key written as decimal digits only, 0 to 65535.
std::optional<std::uint16_t> ParseKey(QStringView token)
{
    // Without this an empty token would skip the loop and come out as key 0.
    if (token.isEmpty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (QChar c : token) {
        // Signs, blanks and digits of other scripts fail here; leading zeros pass, so "007" is 7.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c.unicode() - u'0');
        // Tested after each digit, so value is at most 65535 * 10 + 9 = 655359 when it gets here
        // and cannot wrap, however long the token. "65536" fails at its last digit: 6553 * 10 + 6.
        if (value > 65535)
            return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// The keys of one comma-separated list, or nothing after reporting every bad
// token to `err`.
std::optional<std::vector<std::uint16_t>> ParseKeys(const QString& list, QTextStream& err)
{
    std::vector<std::uint16_t> keys;
    bool ok = true;
    // The split keeps empty parts: "5,,7" has an empty token in the middle, and an empty list is
    // one empty token. Both are reported as errors.
    for (QStringView token : QStringView(list).split(u',')) {
        if (const std::optional<std::uint16_t> key = ParseKey(token)) {
            keys.push_back(*key);
            continue;
        }
        // The loop goes on after a bad token, so one run names them all.
        ok = false;
        if (token.isEmpty())
            err << "mirvak: Leerer Schlüssel in „" << list << "“: ";
        else
            err << "mirvak: Ungültiger Schlüssel „" << token.toString() << "“: ";
        err << "erlaubt sind ganze Zahlen von 0 bis 65535.\n";
    }
    if (!ok)
        return std::nullopt;
    return keys;
}

// The framework's messages, on the run's error stream; its questions are
// answered as cancelled, as nobody is there to answer them.
class ErrorStreamPrompts final : public CUserPrompts {
public:
    explicit ErrorStreamPrompts(QTextStream& err) : m_err(err) {}

    int MessageBox(const std::string& text, unsigned type) override
    {
        // Line breaks become blanks to keep each message on one line of the stream.
        m_err << "mirvak: " << QString::fromStdString(text).replace(u'\n', u' ') << '\n';
        return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }

    bool PromptFileName(std::string&, bool, const std::string&, const std::string&) override { return false; }

private:
    QTextStream& m_err;
};

// Installs prompts for as long as it lives.
class PromptsInstalled {
public:
    // The previous prompts are read in the initializer, before the body installs the new ones; the
    // other way round the destructor would restore the wrong object.
    explicit PromptsInstalled(CUserPrompts& prompts) : m_previous(&AfxGetUserPrompts()) { AfxSetUserPrompts(&prompts); }
    ~PromptsInstalled() { AfxSetUserPrompts(m_previous); }
    PromptsInstalled(const PromptsInstalled&) = delete;
    PromptsInstalled& operator=(const PromptsInstalled&) = delete;

private:
    CUserPrompts* m_previous;
};

}  // namespace

int RunHeadless(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "B-Baum-Testprogramm. Ohne Fenster: öffnet eine B-Baum-Datei, fügt Schlüssel ein,\n"
        "löscht sie, speichert den Baum und gibt ihn aus. Die Optionen --insert und --remove\n"
        "wirken in der angegebenen Reihenfolge und dürfen mehrfach stehen; SCHLÜSSEL ist eine\n"
        "durch Kommas getrennte Liste ganzer Zahlen von 0 bis 65535."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addOption({kInsert, QStringLiteral("Fügt die SCHLÜSSEL ein."), QStringLiteral("SCHLÜSSEL")});
    parser.addOption({kRemove, QStringLiteral("Löscht die SCHLÜSSEL."), QStringLiteral("SCHLÜSSEL")});
    parser.addOption({kList,
                      QStringLiteral("Gibt alle Schlüssel aus, je Zeile „Nummer: Schlüssel (Ebene)“, in "
                                     "Levelorder (levelorder) oder Inorder (inorder)."),
                      QStringLiteral("REIHENFOLGE")});
    parser.addOption({kSave, QStringLiteral("Speichert die Schlüssel in die B-Baum-Datei DATEI."), QStringLiteral("DATEI")});
    parser.addOption({kExport,
                      QStringLiteral("Schreibt die Zeichnung des Baums in BILD, als PNG, SVG oder PDF nach der Endung."),
                      QStringLiteral("BILD")});
    parser.addPositionalArgument(QStringLiteral("datei"), QStringLiteral("Die B-Baum-Datei, die zuerst geöffnet wird."),
                                 QStringLiteral("[datei]"));

    // parse() only records an error, where process() would print and end the program itself; this
    // way the caller gets the text and the exit status.
    if (!parser.parse(arguments)) {
        err << "mirvak: " << parser.errorText() << '\n';
        return kUsageError;
    }
    // Help and version answer at once, before the keys and the other options are checked.
    if (parser.isSet(helpOption)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        err << "mirvak: Nur eine Datei kann geöffnet werden, nicht auch „" << files.at(1) << "“.\n";
        return kUsageError;
    }

    // The edits in the order given: optionNames() lists every occurrence,
    // values() the values of one option in order.
    std::vector<Edit> edits;
    // How many values of each option are used up already. For --insert 1 --remove 2 --insert 3 the
    // names come as insert, remove, insert; the counter of insert is 0 and then 1, so the lists
    // are taken as 1, 2, 3.
    QHash<QString, qsizetype> used;
    bool keysOk = true;
    for (const QString& name : parser.optionNames()) {
        if (name != kInsert && name != kRemove)
            continue;
        const QString list = parser.values(name).at(used[name]++);
        if (std::optional<std::vector<std::uint16_t>> keys = ParseKeys(list, err))
            edits.push_back({name == kInsert, std::move(*keys)});
        else
            keysOk = false;
    }
    // Left until all lists are parsed, so that the bad keys of every option are reported together.
    if (!keysOk)
        return kUsageError;

    if (!parser.isSet(kList) && !parser.isSet(kSave) && !parser.isSet(kExport)) {
        // Nothing to put out: show how to ask for it.
        err << parser.helpText();
        return kUsageError;
    }
    // When an option stands more than once, value() gives its last value; this holds for --save
    // and --export too.
    const QString order = parser.value(kList);
    if (parser.isSet(kList) && order != u"levelorder" && order != u"inorder") {
        err << "mirvak: Unbekannte Reihenfolge „" << order << "“: erlaubt sind levelorder und inorder.\n";
        return kUsageError;
    }
    const std::string image = parser.value(kExport).toStdString();
    if (parser.isSet(kExport) && ExportFormatOf(image) == ExportFormat::unknown) {
        err << "mirvak: Unbekanntes Bildformat „" << parser.value(kExport)
            << "“: erlaubt sind die Endungen .png, .svg und .pdf.\n";
        return kUsageError;
    }

    // The order of these three matters: they are destroyed in reverse, so the document goes while
    // the prompts are still installed, and the former prompts are back before this object ends.
    ErrorStreamPrompts prompts(err);
    const PromptsInstalled installed(prompts);
    CMirvakDoc document;
    if (!files.isEmpty() && !document.OnOpenDocument(files.constFirst().toStdString()))
        return kFailure;

    // The edits act on the tree directly, past InsertKey and RemoveKey, so they make no history
    // entries.
    Mirvak<std::uint16_t>& tree = document.m_tree;
    for (const Edit& edit : edits) {
        for (std::uint16_t key : edit.keys) {
            // A key to remove that is not there is only noted on the error stream; the run goes on
            // and the exit status stays as it is.
            if (edit.insert)
                tree.Insert(key);
            else if (!tree.Remove(key))
                err << "mirvak: " << key << ": " << kKeyNotPresentText << '\n';
        }
    }

    // Saving comes first: a failed save leaves nothing drawn or listed, while a failed export
    // leaves the saved file in place.
    if (parser.isSet(kSave) && !document.OnSaveDocument(parser.value(kSave).toStdString()))
        return kFailure;
    if (parser.isSet(kExport)) {
        std::string error;
        if (!ExportDrawing(document, image, error)) {
            err << "mirvak: " << QString::fromStdString(error) << '\n';
            return kFailure;
        }
    }
    if (parser.isSet(kList)) {
        for (const std::string& line : ContentsLines(tree, order == u"levelorder"))
            out << line.c_str() << '\n';
    }
    return 0;
}

bool IsHeadlessRun(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // The operands are skipped with their option, so a file name that begins with a hyphen is
        // not taken for an option. Skipping past the end just ends the loop.
        if (a == u"--print")
            i += 1;
        else if (a == u"--print-to")
            i += 2;
        else if (a.startsWith(u'-') && a != u"-")
            return true;
    }
    return false;
}

bool NeedsDrawing(const QStringList& arguments)
{
    // Both ways of writing the option count: the value as the next argument or after an equals
    // sign.
    for (const QString& a : arguments) {
        if (a == u"--export" || a.startsWith(u"--export="))
            return true;
    }
    return false;
}
