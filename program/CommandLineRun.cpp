#include "program/CommandLineRun.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/core/Exception.h"
#include "framework/core/File.h"
#include "framework/core/Resources.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "res/Texts.h"
#include "tree/ContentsListing.h"
#include "tree/FillKeys.h"
#include "tree/KeyList.h"
#include "tree/StepTexts.h"
#include "tree/StepsFile.h"
#include "tree/TreeObserver.h"
#include "view/Export.h"
#include "view/StepReport.h"
#include "view/Worksheet.h"

namespace {

// Standard output and standard error, each write checked; the first failure
// is kept.
class Output {
public:
    void Out(const std::string& text) { Put(stdout, text, m_outError); }
    void Err(const std::string& text) { Put(stderr, text, m_errError); }

    // Flushes both; true when everything was written. Reports a failed
    // standard output on standard error.
    bool Finish()
    {
        if (std::fflush(stdout) == EOF && m_outError == 0)
            m_outError = errno != 0 ? errno : EIO;
        if (m_outError != 0)
            Err("mirvak: " + AfxTr("CommandLine", "Die Ausgabe kann nicht geschrieben werden: %1").arg(Reason(m_outError)) +
                '\n');
        if (std::fflush(stderr) == EOF && m_errError == 0)
            m_errError = errno != 0 ? errno : EIO;
        return m_outError == 0 && m_errError == 0;
    }

private:
    // Why writing failed.
    static std::string Reason(int error)
    {
        // The start opens a closed standard output for reading only.
        if (error == EBADF)
            return AfxTr("CommandLine", "Die Standardausgabe ist geschlossen oder nicht zum Schreiben geöffnet.");
        return CFileException(CFileException::OsErrorToException(error), error).GetErrorMessage();
    }

    static void Put(std::FILE* stream, const std::string& text, int& error)
    {
        if (error != 0)
            return;
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() || std::ferror(stream) != 0)
            error = errno != 0 ? errno : EIO;
    }

    int m_outError = 0;
    int m_errError = 0;
};

// Installs prompts for as long as it lives.
class PromptsInstalled {
public:
    explicit PromptsInstalled(CUserPrompts& prompts) : m_previous(&AfxGetUserPrompts()) { AfxSetUserPrompts(&prompts); }
    ~PromptsInstalled() { AfxSetUserPrompts(m_previous); }
    PromptsInstalled(const PromptsInstalled&) = delete;
    PromptsInstalled& operator=(const PromptsInstalled&) = delete;

private:
    CUserPrompts* m_previous;
};

// Tells what the document's last operations did: each explained step by
// step when asked to, and each key that was to be removed but was not there.
class Operations {
public:
    Operations(CMirvakDoc& document, Output& output, bool explain)
        : m_document(document), m_output(output), m_explain(explain)
    {
    }

    void Insert(const std::vector<std::uint16_t>& keys)
    {
        m_document.Fill(keys, AfxTr("CommandLine", "Einfügen"));
        Report();
    }

    void Carry(const std::vector<ScriptOperation>& operations, const std::string& title)
    {
        m_document.Play(operations, title);
        Report();
    }

    // The tree rebuilt at half-page size `n`; said when explaining.
    void HalfPage(int n)
    {
        if (m_document.SetHalfPage(n) && m_explain)
            m_output.Out(m_document.Entries().back().title + '\n');
    }

private:
    // The operations the document has recorded since the last report.
    void Report()
    {
        // The history makes the steps again one operation after the other,
        // each from where the last left off.
        for (; m_reported < m_document.OperationCount(); ++m_reported) {
            const TreeHistory::Operation op = m_document.OperationAt(m_reported);
            if (!m_explain && op.operation == TreeOperation::Insert)
                continue;
            const std::span<const TreeStep<std::uint16_t>> steps = m_document.StepsOf(m_reported);
            if (m_explain) {
                std::string text = OperationHeader(op.operation, op.key) + '\n';
                for (const TreeStep<std::uint16_t>& step : steps)
                    text += StepLine(step) + '\n';
                m_output.Out(text);
            }
            if (!steps.empty() && steps.front().kind == TreeStepKind::NotFound)
                m_output.Err("mirvak: " + std::to_string(op.key) + ": " + AfxResourceText(kKeyNotPresentText) + '\n');
        }
    }

    CMirvakDoc& m_document;
    Output& m_output;
    bool m_explain;
    std::size_t m_reported = 0;  // the operations of the document's history reported so far
};

// The pages from the root to `key`, one a line, and where the search ended.
template <int N>
std::string PathText(const Mirvak<std::uint16_t, N>& tree, std::uint16_t key)
{
    const typename Mirvak<std::uint16_t, N>::FindResult found = tree.Find(key);
    std::string text;
    for (std::int16_t i = 0; i < found.length; ++i) {
        const typename Mirvak<std::uint16_t, N>::Page* page = found.pages[static_cast<std::size_t>(i)];
        text += BracketedKeys(&page->keys[1], static_cast<std::size_t>(page->count)) + '\n';
    }
    text += found.found ? AfxTr("CommandLine", "gefunden auf Ebene %1").arg(found.length - 1) + '\n'
                       : AfxTr("CommandLine", "nicht vorhanden") + '\n';
    return text;
}

// What helps when the PNG of a drawing of `canvas` at `zoom` percent would be
// too large, as the end of the message: each option that makes it fit (the
// largest --zoom that does, and in the overlap-free layout --fit, which fits
// any tree), and SVG or PDF, which know no such limit.
std::string SmallerPng(CSize canvas, int zoom, bool tidy)
{
    constexpr int kSmallestZoom = 10;  // the smallest --zoom takes
    for (int smaller = zoom - 1; smaller >= kSmallestZoom; --smaller) {
        if (PngFits(canvas, smaller / 100.0))
            return tidy ? AfxTr("CommandLine", "; --zoom %1 oder weniger oder --fit BREITExHÖHE angeben oder als SVG oder "
                                               "PDF exportieren.")
                              .arg(smaller)
                        : AfxTr("CommandLine", "; --zoom %1 oder weniger angeben oder als SVG oder PDF exportieren.").arg(smaller);
    }
    return tidy ? AfxTr("CommandLine", "; --fit BREITExHÖHE angeben oder als SVG oder PDF exportieren.")
                : AfxTr("CommandLine", "; als SVG oder PDF exportieren.");
}

// Carries out the steps; false when one failed, after its message.
bool CarryOut(const CommandLinePlan& plan, Output& output)
{
    CMirvakDoc document;
    if (plan.file && !document.OnOpenDocument(*plan.file))
        return false;

    const AnyTree& tree = document.Tree();
    Operations operations(document, output, plan.explain);
    for (const CommandLineStep& step : plan.steps) {
        switch (step.kind) {
        case CommandLineStep::Kind::insert:
            operations.Insert(step.keys);
            break;
        case CommandLineStep::Kind::random:
            operations.Insert(RandomKeys(step.count, step.seed));
            break;
        case CommandLineStep::Kind::fill:
            operations.Insert(FillKeys(step.order, step.count));
            break;
        case CommandLineStep::Kind::remove: {
            std::vector<ScriptOperation> removals;
            removals.reserve(step.keys.size());
            for (const std::uint16_t key : step.keys)
                removals.push_back(ScriptOperation{TreeOperation::Remove, key});
            operations.Carry(removals, AfxTr("CommandLine", "Löschen"));
            break;
        }
        case CommandLineStep::Kind::script:
            // A file for a tree of its half-page size gets one.
            if (step.halfPage)
                operations.HalfPage(*step.halfPage);
            operations.Carry(step.operations, AfxTr("CommandLine", "Schritte abgespielt: %1").arg(step.path));
            break;
        case CommandLineStep::Kind::halfPage:
            operations.HalfPage(*step.halfPage);
            break;
        case CommandLineStep::Kind::find:
            for (std::uint16_t key : step.keys)
                output.Out(tree.Visit([key](const auto& sized) { return PathText(sized, key); }));
            break;
        case CommandLineStep::Kind::save:
            if (!document.OnSaveDocument(step.path))
                return false;
            break;
        case CommandLineStep::Kind::exportDrawing: {
            std::string error;
            ExportOptions options;
            options.layout = step.tidyLayout ? TreeLayout::tidy : TreeLayout::fixed;
            options.scale = step.zoom / 100.0;
            options.crop = step.crop;
            options.foldLevel = step.foldLevel;
            options.focus = step.focus;
            if (step.fit) {
                options.fit = CSize{step.fit->first, step.fit->second};
                options.focusWidth = step.fit->first;
            }
            options.pngTooLarge = [zoom = step.zoom, tidy = step.tidyLayout](CSize canvas) { return SmallerPng(canvas, zoom, tidy); };
            std::string note;
            if (!ExportDrawing(document, step.path, error, options, &note)) {
                output.Err("mirvak: " + error + '\n');
                return false;
            }
            if (!note.empty())
                output.Err("mirvak: " + note + '\n');
            break;
        }
        case CommandLineStep::Kind::list:
            tree.Visit([&](const auto& sized) {
                ForEachContentsLine(sized, step.levelOrder,
                                    [&output](const std::string& line) { output.Out(line + '\n'); });
            });
            break;
        case CommandLineStep::Kind::worksheet: {
            WorksheetChoice choice;
            choice.tasks = step.tasks;
            choice.kinds = step.kinds;
            choice.keys = step.startingKeys;
            choice.seed = step.seed;
            choice.halfPage = document.HalfPage();
            std::string error;
            if (!WriteWorksheet(choice, step.path, error)) {
                output.Err("mirvak: " + error + '\n');
                return false;
            }
            break;
        }
        case CommandLineStep::Kind::exportSteps: {
            StepReportOptions options;
            options.afterOnly = step.afterOnly;
            std::string error;
            if (!WriteStepReport(document, step.path, error, options)) {
                output.Err("mirvak: " + error + '\n');
                return false;
            }
            break;
        }
        case CommandLineStep::Kind::writeScript: {
            // What was done up to here, the half-page size and the keys of a
            // rebuilt tree first.
            const std::string script = WriteScript(document.RecordedStart(), document.RecordedOperations());
            std::string error;
            if (!AfxWriteWholeFile(step.path, script.data(), script.size(), error)) {
                output.Err("mirvak: " + error + '\n');
                return false;
            }
            break;
        }
        }
    }
    return true;
}

}  // namespace

int RunCommandLine(const CommandLinePlan& plan)
{
    Output output;
    int status = kExitSuccess;
    switch (plan.action) {
    case CommandLinePlan::Action::help:
    case CommandLinePlan::Action::helpAll:
        output.Out(CommandLineHelp(plan.action == CommandLinePlan::Action::helpAll));
        break;
    case CommandLinePlan::Action::version:
        output.Out(std::string("mirvak ") + MIRVAK_VERSION + '\n');
        break;
    case CommandLinePlan::Action::run: {
        output.Err(plan.warnings);
        CStandardErrorPrompts prompts("mirvak: ");
        const PromptsInstalled installed(prompts);
        try {
            if (!CarryOut(plan, output))
                status = kExitFailure;
        } catch (const std::bad_alloc&) {
            // Every file is as it was: a save writes beside its target.
            output.Err("mirvak: " + AfxOutOfMemoryText() + '\n');
            status = kExitFailure;
        }
        if (prompts.WriteFailed())
            status = kExitFailure;
        break;
    }
    }
    if (!output.Finish())
        status = kExitFailure;
    return status;
}
