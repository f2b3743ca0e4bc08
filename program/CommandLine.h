// The program's command line, read into a plan before anything is done.
//
// Without options, with a file name, or with the print switches --print FILE
// and --print-to PRINTER FILE the program opens its window (the framework
// reads those itself). Any other option asks for the run without a window:
// a file named is opened first, then the steps are carried out in the order
// given (see CommandLineRun.h).
//
// Arguments are kept as the bytes the system gives: a file name that is not
// UTF-8 names exactly that file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "tree/FillKeys.h"
#include "tree/PracticeTasks.h"
#include "tree/StepsFile.h"

// One step of the run without a window.
struct CommandLineStep {
    enum class Kind {
        insert,         // insert `keys`, in order (--insert)
        remove,         // remove `keys`, in order; a missing key is reported
        script,         // carry out `operations`, in order, on a tree of `halfPage` if given (--script)
        halfPage,       // rebuild the tree at half-page size `halfPage` (--half-page)
        random,         // insert `count` distinct random keys from `seed` (--random)
        fill,           // insert 1 to `count` in `order` (--fill)
        find,           // print the path to each of `keys` (--find)
        save,           // save the keys to the file `path`
        exportDrawing,  // draw the tree into the picture `path`, in `tidyLayout` and `zoom`, folded and fitted
        list,           // print every key, in level order or in order
        writeScript,    // write the operations carried out so far to the steps file `path`
        worksheet,      // write a worksheet to `path`: `tasks` tasks of `kinds` on trees of `startingKeys` keys from `seed`
        exportSteps,    // write the steps of the operations carried out so far to `path`, only after each with `afterOnly`
    };

    explicit CommandLineStep(Kind k) : kind(k) {}

    Kind kind;
    std::vector<std::uint16_t> keys;
    std::string path;
    bool levelOrder = false;
    std::vector<ScriptOperation> operations;
    std::optional<int> halfPage;  // --half-page's, or a steps file's "n" line
    // The keys of a fill are made when its turn comes, not while the command
    // line is read.
    std::uint32_t count = 0;
    std::uint32_t seed = 0;
    FillOrder order = FillOrder::Ascending;
    // How an export draws: the layout and the size in percent that the
    // options before it chose; in the overlap-free layout every page from
    // `foldLevel` down folded, the tree folded around the way to `focus`;
    // the whole drawing fitted into `fit` pixels instead of the zoom.
    bool tidyLayout = false;
    int zoom = 100;
    bool crop = false;  // cut to the tree (--crop)
    // A worksheet's tasks, as the options before it chose them.
    std::uint32_t tasks = 6;
    TaskKinds kinds = TaskKinds::Mixed;
    std::uint32_t startingKeys = 10;
    // A step report: only the picture after each step (--steps-after-only).
    bool afterOnly = false;
    std::optional<int> foldLevel;
    std::optional<std::uint16_t> focus;
    std::optional<std::pair<int, int>> fit;  // width, height
};

struct CommandLinePlan {
    enum class Action {
        run,      // open `file` if any, then carry out `steps`
        help,     // print the options
        helpAll,  // print the options and Qt's own
        version,  // print the name and version
    };

    Action action = Action::run;
    std::optional<std::string> file;  // the file opened first
    std::vector<CommandLineStep> steps;
    bool explain = false;  // print the steps of every operation of the run (--explain)
    std::string warnings;  // said on standard error as the run begins, each line beginning with "mirvak: "

    // Whether some step draws, which needs a QApplication.
    bool NeedsDrawing() const;
};

// A plan, or the messages of why there is none (each line beginning with
// "mirvak: ", ready for standard error) and the exit status that goes with
// them: 2 for a usage error, 1 for a steps file that cannot be read.
struct ParsedCommandLine {
    std::optional<CommandLinePlan> plan;
    std::string errors;
    int status = 2;
};

// The language asked for with --lang de or --lang en (also --lang=en), for
// the window and the run without one alike; the last one given counts.
struct LanguageOption {
    std::optional<std::string> value;  // as given, none without --lang
    std::optional<std::string> known;  // the last value given that the program speaks
    bool missingValue = false;         // --lang stood last, without a value
};
LanguageOption LanguageOf(const std::vector<std::string>& arguments);
// Whether `language` is one the program speaks: "de" or "en".
bool IsLanguageName(std::string_view language);
// What is wrong with the option, in the language chosen so far, as a line
// for standard error; empty when nothing is.
std::string LanguageError(const LanguageOption& option);

// Whether `arguments` (the program's name first) ask for the run without a
// window; --lang alone does not.
bool IsCommandLineRun(const std::vector<std::string>& arguments);

// Reads `arguments` (the program's name first) of a run without a window;
// a steps file named by --script is read now, a part at a time up to its
// first bad line, so that a bad line stops the run before anything is done.
// Nothing else is made yet: the keys of --random and --fill are made when
// their turn comes.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The help text: every option; with `all` also Qt's options for the window.
std::string CommandLineHelp(bool all);
