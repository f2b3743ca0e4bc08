#include "program/CommandLineRun.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>

#include "app/MirvakDoc.h"
#include "framework/core/Exception.h"
#include "framework/core/UserPrompts.h"
#include "res/Texts.h"
#include "tree/ContentsListing.h"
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

// Carries out the steps; false when one failed, after its message.
bool CarryOut(const CommandLinePlan& plan, Output& output)
{
    CMirvakDoc document;
    if (plan.file && !document.OnOpenDocument(*plan.file))
        return false;

    Mirvak<std::uint16_t>& tree = document.m_tree;
    for (const CommandLineStep& step : plan.steps) {
        switch (step.kind) {
        case CommandLineStep::Kind::insert:
            for (std::uint16_t key : step.keys)
                tree.Insert(key);
            break;
        case CommandLineStep::Kind::remove:
            for (std::uint16_t key : step.keys) {
                if (!tree.Remove(key))
                    output.Err("mirvak: " + std::to_string(key) + ": " + kKeyNotPresentText + '\n');
            }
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
