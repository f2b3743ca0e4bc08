#include "program/CommandLineRun.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>

#include "app/MirvakDoc.h"
#include "framework/core/Exception.h"
#include "framework/core/File.h"
#include "framework/core/UserPrompts.h"
#include "res/Texts.h"
#include "tree/ContentsListing.h"
#include "tree/KeyList.h"
#include "tree/StepTexts.h"
#include "tree/StepsFile.h"
#include "tree/TreeObserver.h"
#include "view/Export.h"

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
            Err("mirvak: Die Ausgabe kann nicht geschrieben werden: " +
                CFileException(CFileException::OsErrorToException(m_outError), m_outError).GetErrorMessage() + '\n');
        if (std::fflush(stderr) == EOF && m_errError == 0)
            m_errError = errno != 0 ? errno : EIO;
        return m_outError == 0 && m_errError == 0;
    }

private:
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

// Inserts and removes keys one at a time: explained step by step when asked
// to, and written down for a steps file.
class Operations {
public:
    Operations(Mirvak<std::uint16_t>& tree, Output& output, bool explain)
        : m_tree(tree), m_output(output), m_explain(explain)
    {
    }

    void Carry(TreeOperation operation, std::uint16_t key)
    {
        m_done.push_back({operation, key});
        bool found = true;
        if (m_explain) {
            m_steps.Clear();
            if (operation == TreeOperation::Insert)
                m_tree.Insert(key, m_steps);
            else
                found = m_tree.Remove(key, m_steps);
            std::string text = OperationHeader(operation, key) + '\n';
            for (const TreeStep<std::uint16_t>& step : m_steps.steps)
                text += StepLine(step) + '\n';
            m_output.Out(text);
        } else if (operation == TreeOperation::Insert) {
            m_tree.Insert(key);
        } else {
            found = m_tree.Remove(key);
        }
        if (!found)
            m_output.Err("mirvak: " + std::to_string(key) + ": " + kKeyNotPresentText + '\n');
    }

    // Every operation carried out so far, in order.
    const std::vector<ScriptOperation>& Done() const { return m_done; }

private:
    Mirvak<std::uint16_t>& m_tree;
    Output& m_output;
    bool m_explain;
    StepRecorder<std::uint16_t> m_steps;  // the steps of the operation being explained
    std::vector<ScriptOperation> m_done;
};

// The pages from the root to `key`, one a line, and where the search ended.
std::string PathText(const Mirvak<std::uint16_t>& tree, std::uint16_t key)
{
    const Mirvak<std::uint16_t>::FindResult found = tree.Find(key);
    std::string text;
    for (std::int16_t i = 0; i < found.length; ++i) {
        const Mirvak<std::uint16_t>::Page* page = found.pages[static_cast<std::size_t>(i)];
        text += BracketedKeys(&page->keys[1], static_cast<std::size_t>(page->count)) + '\n';
    }
    text += found.found ? "gefunden auf Ebene " + std::to_string(found.length - 1) + '\n' : std::string("nicht vorhanden\n");
    return text;
}

// Carries out the steps; false when one failed, after its message.
bool CarryOut(const CommandLinePlan& plan, Output& output)
{
    CMirvakDoc document;
    if (plan.file && !document.OnOpenDocument(*plan.file))
        return false;

    Mirvak<std::uint16_t>& tree = document.m_tree;
    Operations operations(tree, output, plan.explain);
    for (const CommandLineStep& step : plan.steps) {
        switch (step.kind) {
        case CommandLineStep::Kind::insert:
            for (std::uint16_t key : step.keys)
                operations.Carry(TreeOperation::Insert, key);
            break;
        case CommandLineStep::Kind::remove:
            for (std::uint16_t key : step.keys)
                operations.Carry(TreeOperation::Remove, key);
            break;
        case CommandLineStep::Kind::script:
            for (const ScriptOperation& operation : step.operations)
                operations.Carry(operation.operation, operation.key);
            break;
        case CommandLineStep::Kind::find:
            for (std::uint16_t key : step.keys)
                output.Out(PathText(tree, key));
            break;
        case CommandLineStep::Kind::save:
            if (!document.OnSaveDocument(step.path))
                return false;
            break;
        case CommandLineStep::Kind::exportDrawing: {
            std::string error;
            ExportOptions options;
            options.layout = plan.tidyLayout ? TreeLayout::tidy : TreeLayout::fixed;
            options.scale = plan.zoom / 100.0;
            if (!ExportDrawing(document, step.path, error, options)) {
                output.Err("mirvak: " + error + '\n');
                return false;
            }
            break;
        }
        case CommandLineStep::Kind::list:
            ForEachContentsLine(tree, step.levelOrder, [&output](const std::string& line) { output.Out(line + '\n'); });
            break;
        }
    }
    if (plan.writeScript) {
        const std::string script = WriteScript(operations.Done());
        std::string error;
        if (!AfxWriteWholeFile(*plan.writeScript, script.data(), script.size(), error)) {
            output.Err("mirvak: " + error + '\n');
            return false;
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
        CStandardErrorPrompts prompts("mirvak: ");
        const PromptsInstalled installed(prompts);
        try {
            if (!CarryOut(plan, output))
                status = kExitFailure;
        } catch (const std::bad_alloc&) {
            // Every file is as it was: a save writes beside its target.
            output.Err(std::string("mirvak: ") + kAfxOutOfMemoryText + '\n');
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
