/*
 * Turns the arguments of the program into a plan of steps for a run without a window, and supplies
 * the help text. IsCommandLineRun tells such a run from a start with the window, and LanguageOf
 * reads the language in a pass of its own. ParseCommandLine then goes over the arguments once,
 * from left to right: an option that acts becomes a step in its place, while one that describes a
 * later export, worksheet or step report is kept until such a step copies it. Errors are gathered
 * over the whole pass, and a plan is handed back only when there are none.
 */
#include "program/CommandLine.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "framework/core/File.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "program/CommandLineArguments.h"
#include "tree/StepsFile.h"
#include "view/Export.h"
#include "view/StepReport.h"
#include "view/Worksheet.h"

namespace {

// These are compared with whole arguments by LanguageOf and IsCommandLineRun, which do not split
// at "=". That is why "--lang=" stands beside "--lang", while ParseCommandLine needs only the name
// before the "=".
constexpr std::string_view kPrint = "--print";
constexpr std::string_view kPrintTo = "--print-to";
constexpr std::string_view kLang = "--lang";
constexpr std::string_view kLangIs = "--lang=";

// Qt's own options, which the Qt application takes out of the arguments of
// the window; the run without a window passes over them. Each is written
// with one dash or two, a value follows it or comes after "=".
struct QtOption {
    // Without dashes, since QtOptionLength strips them before it compares.
    std::string_view name;
    // Whether the option takes a value. A wrong entry shifts everything after it: a value not
    // counted here would be read as a file name, and one counted too many would swallow the next
    // argument.
    bool value;
};
// ParseCommandLine looks here before it looks at the program's own options, so an option of the
// program must not share a name with an entry: "--style", for instance, would be passed over
// without a word.
constexpr QtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},  {"qwindowtitle", true},  {"reverse", false},
    {"session", true},    {"display", true},           {"geometry", true},      {"style", true},
    {"stylesheet", true}, {"widgetcount", false},      {"nograb", false},       {"dograb", false},
    {"sync", false},      {"name", true},              {"title", true},         {"visual", true},
    {"fn", true},         {"font", true},              {"bg", true},            {"background", true},
    {"fg", true},         {"foreground", true},        {"btn", true},           {"button", true},
    {"im", true},         {"inputstyle", true},        {"testability", false},  {"qmljsdebugger", true},
};

// How many arguments Qt's option `a` takes up with its value (1 or 2), or 0
// when `a` is none of Qt's options.
std::size_t QtOptionLength(const std::string& a)
{
    // A view into `a`, cut down step by step without copying. For "--platform=xcb" it becomes
    // "platform=xcb" and then "platform".
    std::string_view name = a;
    // Two dashes are tested first, as "--" also starts with "-" and would otherwise leave one dash
    // in the name.
    if (name.starts_with("--"))
        name.remove_prefix(2);
    else if (name.starts_with("-"))
        name.remove_prefix(1);
    else
        return 0;
    // Without an "=" this is npos, and substr(0, npos) below keeps the whole name.
    const std::size_t equals = name.find('=');
    const bool inlineValue = equals != std::string_view::npos;
    name = name.substr(0, equals);
    // "-platform" gives 2, because its value is the next argument; "-platform=xcb" and "-reverse"
    // give 1. Callers add the result less one to their index, and the loop's own step does the
    // rest.
    for (const QtOption& option : kQtOptions) {
        if (option.name == name)
            return option.value && !inlineValue ? 2 : 1;
    }
    // "--" also ends here: its name is empty after the dashes are gone and matches no entry, so
    // ParseCommandLine can still treat it as the end of the options.
    return 0;
}

// The keys of one comma-separated list; every bad token is added to
// `errors`.
std::vector<std::uint16_t> ParseKeys(const std::string& list, std::string& errors)
{
    // Keys keep the order and the duplicates of the list. The good ones are returned even when
    // others are bad, so a caller learns of a failure only from `errors`.
    std::vector<std::uint16_t> keys;
    // Views into `list`, as are the tokens cut from it, so nothing here may outlive the call.
    std::string_view rest = list;
    // Runs once more than there are commas. "5," gives the tokens "5" and "", and an empty list
    // gives one empty token, so neither a trailing comma nor an empty list passes unnoticed.
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view token = rest.substr(0, comma);
        // The range is that of std::uint16_t, so the cast below loses nothing.
        if (const DecimalNumber key = AfxParseDecimal(token, 0, 65535)) {
            keys.push_back(static_cast<std::uint16_t>(key.value));
        } else {
            // An empty token has nothing to show, so the message quotes the whole list; for
            // another bad token it quotes just that token.
            if (key.fault == DecimalNumber::Fault::empty)
                errors += "mirvak: " +
                          AfxTr("CommandLine", "Leerer Schlüssel in %1: erlaubt sind ganze Zahlen von 0 bis 65535.")
                              .arg(AfxQuote(list)) +
                          '\n';
            else
                errors += "mirvak: " +
                          AfxTr("CommandLine", "Ungültiger Schlüssel %1: erlaubt sind ganze Zahlen von 0 bis 65535.")
                              .arg(AfxQuote(token)) +
                          '\n';
        }
        // The last token has no comma behind it. Leaving here also keeps npos + 1, which wraps
        // round to 0, out of remove_prefix and so avoids an endless loop.
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return keys;
}

// The operations and half-page size of the steps file `path`, read a part at
// a time up to its first bad line; nothing after adding why to `errors`, with
// `status` 1 when the file could not be read.
std::optional<ScriptParse> ReadStepsFile(const std::string& path, std::string& errors, int& status)
{
    ScriptReader reader;
    std::string reason;
    const std::string name = AfxQuoteWhole(path);
    // The reader sees the file part by part and keeps its state between the calls, so it must live
    // until End() has been asked. What Read returns goes back to the file function.
    switch (AfxReadFileInParts(path, [&reader](std::string_view part) { return reader.Read(part); }, reason)) {
    case WholeFileRead::done:
        // Being read through does not make the file valid: End() gives the verdict on the steps.
        // On false the message is taken from Error(), and `status` stays as it is, so that
        // ParseCommandLine counts a bad line as an error in the call and not as a file that could
        // not be read.
        if (!reader.End()) {
            errors += "mirvak: " + AfxTr("CommandLine", "Die Schrittdatei %1, %2").arg(name).arg(reader.Error()->message) + '\n';
            return std::nullopt;
        }
        // The operations are moved, as the reader ends with this function. The half-page size goes
        // along, because the file can set it as --half-page does.
        return ScriptParse{std::move(reader.Operations()), std::nullopt, {}, reader.HalfPage()};
    case WholeFileRead::notOpened:
        errors += "mirvak: " + AfxTr("CommandLine", "Die Schrittdatei %1 kann nicht geöffnet werden: %2").arg(name).arg(reason) + '\n';
        break;
    case WholeFileRead::notRead:
        errors += "mirvak: " + AfxTr("CommandLine", "Die Schrittdatei %1 kann nicht gelesen werden: %2").arg(name).arg(reason) + '\n';
        break;
    }
    // Reached only from the two cases that break, a file not opened or not read. ParseCommandLine
    // keeps this 1 even when there are other errors.
    status = 1;
    return std::nullopt;
}

// The width and height of --fit, "1600x1000"; none when it is not that.
std::optional<std::pair<int, int>> ParseFitSize(const std::string& text)
{
    // The first x of either case parts the two numbers: in "1600x1000" it is at 4, leaving "1600"
    // and "1000". A second x would stay in the text of the height.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    // Both sides go through the same check, so a missing side, as in "x1000", reaches it as an
    // empty text. The upper bound of 16384 also makes the casts to int below exact.
    const DecimalNumber width = AfxParseDecimal(std::string_view(text).substr(0, x), 1, 16384);
    const DecimalNumber height = AfxParseDecimal(std::string_view(text).substr(x + 1), 1, 16384);
    if (!width || !height)
        return std::nullopt;
    return std::make_pair(static_cast<int>(width.value), static_cast<int>(height.value));
}

}  // namespace

// Compares exactly, in lower case: "DE" and "de_DE" are not accepted. LanguageOf and LanguageError
// both ask here, so a new language has to be added here, and to the texts that name the choices.
bool IsLanguageName(std::string_view language) { return language == "de" || language == "en"; }

// Looks for --lang alone and reports nothing itself: what it found, right or wrong, goes into the
// option for LanguageError. With several --lang the last value counts. It stops at "--", after
// which ParseCommandLine takes everything for files.
LanguageOption LanguageOf(const std::vector<std::string>& arguments)
{
    LanguageOption option;
    // Starts at 1, because the first argument is the name of the program.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--")
            break;
        // Steps over the file, or the printer and the file, that follow the print options, so that
        // a name that looks like --lang is not taken for the language.
        if (a == kPrint)
            i += 1;
        else if (a == kPrintTo)
            i += 2;
        else if (a.starts_with(kLangIs))
            option.value = a.substr(kLangIs.size());
        else if (a == kLang && i + 1 < arguments.size())
            option.value = arguments[++i];
        else if (a == kLang)
            option.missingValue = true;
        // `known` keeps the last valid name when a wrong one follows: after "--lang en --lang xx",
        // `value` is "xx" and `known` is still "en". Asking again in rounds without a --lang
        // changes nothing.
        if (option.value && IsLanguageName(*option.value))
            option.known = option.value;
    }
    return option;
}

// An empty result means that there is nothing to complain of, which includes having no --lang at
// all.
std::string LanguageError(const LanguageOption& option)
{
    // "--lang=" does not count as missing here: it has a value, the empty text, which fails the
    // test below as an unknown language.
    if (option.missingValue && !option.value)
        return "mirvak: " + AfxTr("CommandLine", "Für die Option %1 fehlt der Wert.").arg(AfxQuoteWhole(std::string(kLang))) +
               '\n';
    if (option.value && !IsLanguageName(*option.value))
        return "mirvak: " +
               AfxTr("CommandLine", "Unbekannte Sprache %1 für --lang: erlaubt sind de (Deutsch) und en (Englisch).")
                   .arg(AfxQuote(*option.value)) +
               '\n';
    return {};
}

// True as soon as one step makes pictures: an export, a worksheet or a step report. A new kind of
// step that draws has to be added here; an empty plan needs no drawing.
bool CommandLinePlan::NeedsDrawing() const
{
    return std::any_of(steps.begin(), steps.end(), [](const CommandLineStep& s) {
        return s.kind == CommandLineStep::Kind::exportDrawing || s.kind == CommandLineStep::Kind::worksheet ||
               s.kind == CommandLineStep::Kind::exportSteps;
    });
}

// The first option that belongs neither to the start with the window nor to Qt decides for the
// run. So "--lang en" with a file gives false, while "-platform offscreen --insert 5" gives true,
// as the search goes on behind Qt's option.
bool IsCommandLineRun(const std::vector<std::string>& arguments)
{
    // The steps over values may carry the index past the end when a value is missing; the loop
    // then simply ends, and nothing is read there.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // The value has to be passed over with its option, since a value that begins with a dash
        // would otherwise decide the answer.
        if (a == kPrint || a == kLang)
            i += 1;
        else if (a == kPrintTo)
            i += 2;
        else if (a.starts_with(kLangIs))
            continue;
        else if (const std::size_t qt = QtOptionLength(a); qt != 0)
            i += qt - 1;
        else if (a.size() > 1 && a[0] == '-')
            return true;
    }
    return false;
}

// One pass over the arguments builds the steps, and the checks on the call as a whole come after
// it: first the errors, then help and version, then the number of files, then whether anything is
// put out. That order decides which answer a mixed call gets.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    ParsedCommandLine result;
    CommandLinePlan plan;
    // Another name for the text in `result`, so everything added below is already in place at each
    // return.
    std::string& errors = result.errors;
    std::vector<std::string> files;
    bool help = false;
    bool helpAll = false;
    bool version = false;
    // How the next --export draws, and the last option that chose it since
    // the last --export (empty when none did).
    struct {
        // These settings stay after an --export and hold for the next one too: "--zoom 200
        // --export a.png --export b.svg" draws both at 200. Only `option` is cleared by an export.
        bool tidyLayout = false;
        int zoom = 100;
        bool crop = false;
        // Optional because 0 is a real level, and for the focus a real key, so no number is left
        // over to mean that none was given.
        std::optional<int> foldLevel;
        std::optional<std::uint16_t> focus;
        std::optional<std::pair<int, int>> fit;
        // The option as it was typed, with its value, for the warning after the loop. It says
        // whether a setting still waits for an --export, not whether one is in force.
        std::string option;
    } drawing;
    // The same for the next --worksheet, whose seed is fresh unless given.
    struct {
        // The help text repeats these defaults (6 tasks, mixed, 10 keys) in words, so a change
        // here needs one there.
        std::uint32_t tasks = 6;
        TaskKinds kinds = TaskKinds::Mixed;
        std::uint32_t keys = 10;
        // Optional, so that a given seed of 0 differs from no seed at all.
        std::optional<std::uint32_t> seed;
        std::string option;
    } sheet;
    // And for the next --export-steps.
    struct {
        // Once set, it holds for all later step reports; no option takes it back.
        bool afterOnly = false;
        std::string option;
    } report;

    // `i` also moves inside the body, over Qt's values and in value(), so after a value has been
    // taken it no longer points at the option itself.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // The test for the size comes first, so that a[0] is not asked of an empty argument. Both
        // an empty argument and a lone "-" count as file names.
        if (a.size() < 2 || a[0] != '-') {
            files.push_back(a);
            continue;
        }
        if (const std::size_t qt = QtOptionLength(a); qt != 0) {
            i += qt - 1;
            continue;
        }
        // Everything behind "--" is a file, even with a dash in front. When nothing follows, the
        // range is empty and nothing is added.
        if (a == "--") {
            files.insert(files.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            break;
        }
        // --name VALUE or --name=VALUE
        const std::size_t equals = a.find('=');
        // Cut at the first "=" only: "--save=a=b" has the name "--save" and the value "a=b".
        const std::string name = a.substr(0, equals);
        // Calling this may use up the next argument, so a branch may call it only once. Whatever
        // follows is taken, even if it begins with a dash. "--save=" yields an empty text and not
        // a missing value; only an option at the very end without "=" yields none, and the error
        // is then already added.
        auto value = [&]() -> std::optional<std::string> {
            if (equals != std::string::npos)
                return a.substr(equals + 1);
            if (i + 1 < arguments.size())
                return arguments[++i];
            errors += "mirvak: " + AfxTr("CommandLine", "Für die Option %1 fehlt der Wert.").arg(AfxQuoteWhole(name)) + '\n';
            return std::nullopt;
        };
        // For options that are plain switches. It adds the error for "--crop=1" itself and returns
        // false, so the caller leaves its setting alone.
        auto noValue = [&] {
            if (equals == std::string::npos)
                return true;
            errors += "mirvak: " + AfxTr("CommandLine", "Die Option %1 nimmt keinen Wert.").arg(AfxQuoteWhole(name)) + '\n';
            return false;
        };

        if (name == "--help" || name == "-h") {
            // noValue() stands on the left so that it runs each time. The other way round, "--help
            // --help=x" would skip the check on the second one.
            help = noValue() || help;
        } else if (name == "--help-all") {
            helpAll = noValue() || helpAll;
        } else if (name == "--version" || name == "-v") {
            version = noValue() || version;
        } else if (name == "--insert" || name == "--remove") {
            if (const std::optional<std::string> list = value()) {
                CommandLineStep step(name == "--insert" ? CommandLineStep::Kind::insert : CommandLineStep::Kind::remove);
                // A bad key does not hold the step back. It goes into the plan with the keys that
                // were good, and the error drops the whole plan at the end, which lets the pass go
                // on and report further errors.
                step.keys = ParseKeys(*list, errors);
                plan.steps.push_back(std::move(step));
            }
        } else if (name == "--explain") {
            // Not a step but a switch for the whole run, so its place among the options does not
            // matter.
            plan.explain = noValue() || plan.explain;
        } else if (name == "--find") {
            if (const std::optional<std::string> key = value()) {
                CommandLineStep step(CommandLineStep::Kind::find);
                step.keys = ParseKeys(*key, errors);
                // Only too many keys need a check here: a list without any key has already got its
                // error from ParseKeys.
                if (step.keys.size() > 1)
                    errors += "mirvak: " + AfxTr("CommandLine", "--find sucht einen Schlüssel, nicht %1.").arg(AfxQuote(*key)) + '\n';
                plan.steps.push_back(std::move(step));
            }
        } else if (name == "--script") {
            if (const std::optional<std::string> path = value()) {
                // The file is read during the parsing and not when the step is carried out. A bad
                // or unreadable file therefore stops the run before any step, also those in front
                // of it.
                if (std::optional<ScriptParse> script = ReadStepsFile(*path, errors, result.status)) {
                    CommandLineStep step(CommandLineStep::Kind::script);
                    step.path = *path;
                    step.operations = std::move(script->operations);
                    step.halfPage = script->halfPage;
                    plan.steps.push_back(std::move(step));
                }
            }
        } else if (name == "--half-page") {
            if (const std::optional<std::string> text = value()) {
                // The bounds are constants, but the message below and the help name 1 to 4 in
                // words, so all of them have to change together.
                if (const DecimalNumber n = AfxParseDecimal(*text, kScriptLeastHalfPage, kScriptMostHalfPage)) {
                    CommandLineStep step(CommandLineStep::Kind::halfPage);
                    step.halfPage = static_cast<int>(n.value);
                    plan.steps.push_back(std::move(step));
                } else {
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Ungültige halbe Seitengröße %1 für --half-page: erlaubt ist eine "
                                                   "ganze Zahl von 1 bis 4 (Seiten mit n bis 2n Schlüsseln).")
                                  .arg(AfxQuote(*text)) +
                              '\n';
                }
            }
        } else if (name == "--random") {
            if (const std::optional<std::string> text = value()) {
                // The parser of the argument words the error; only the name of the option is put
                // in front here. --fill does the same.
                const Parsed<RandomArgument> argument = ParseRandomArgument(*text);
                if (argument.value) {
                    CommandLineStep step(CommandLineStep::Kind::random);
                    step.count = argument.value->count;
                    // Without a seed in the argument a fresh one is drawn now, so the step carries
                    // a definite seed either way.
                    step.seed = argument.value->seed ? *argument.value->seed : std::random_device()();
                    plan.steps.push_back(std::move(step));
                } else {
                    errors += "mirvak: --random: " + argument.error + '\n';
                }
            }
        } else if (name == "--fill") {
            if (const std::optional<std::string> text = value()) {
                const Parsed<FillArgument> argument = ParseFillArgument(*text);
                if (argument.value) {
                    CommandLineStep step(CommandLineStep::Kind::fill);
                    step.count = argument.value->count;
                    step.order = argument.value->order;
                    plan.steps.push_back(std::move(step));
                } else {
                    errors += "mirvak: --fill: " + argument.error + '\n';
                }
            }
        } else if (name == "--write-script") {
            if (const std::optional<std::string> path = value()) {
                CommandLineStep step(CommandLineStep::Kind::writeScript);
                step.path = *path;
                plan.steps.push_back(std::move(step));
            }
        } else if (name == "--save") {
            if (const std::optional<std::string> path = value()) {
                CommandLineStep step(CommandLineStep::Kind::save);
                step.path = *path;
                plan.steps.push_back(std::move(step));
            }
        } else if (name == "--export") {
            if (const std::optional<std::string> path = value()) {
                // The ending of the name alone chooses the format. The error is added and the step
                // still built, as with bad keys.
                if (ExportFormatOf(*path) == ExportFormat::unknown)
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Unbekanntes Bildformat %1: erlaubt sind die Endungen .png, .svg und .pdf.")
                                  .arg(AfxQuoteWhole(*path)) +
                              '\n';
                // Folding belongs to the overlap-free layout.
                if (!drawing.tidyLayout && (drawing.foldLevel || drawing.focus))
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "%1 faltet nur die übersichtliche Anordnung: für %2 „--layout tidy“ davor angeben.")
                                  .arg(drawing.foldLevel ? "--fold" : "--focus")
                                  .arg(AfxQuoteWhole(*path)) +
                              '\n';
                // The step gets a copy of the settings as they are now, so a later --zoom or
                // --layout does not touch this export. Zoom and fit are both handed on, without a
                // choice between them here.
                CommandLineStep step(CommandLineStep::Kind::exportDrawing);
                step.path = *path;
                step.tidyLayout = drawing.tidyLayout;
                step.zoom = drawing.zoom;
                step.crop = drawing.crop;
                step.foldLevel = drawing.foldLevel;
                step.focus = drawing.focus;
                step.fit = drawing.fit;
                plan.steps.push_back(std::move(step));
                // The settings have been used, so there is no cause for a warning any more. Their
                // values stay for the next --export.
                drawing.option.clear();
            }
        } else if (name == "--crop") {
            if (noValue()) {
                drawing.crop = true;
                drawing.option = name;
            }
        } else if (name == "--worksheet") {
            if (const std::optional<std::string> path = value()) {
                // A worksheet has one format only, so other endings that --export accepts, such as
                // .png, are errors too.
                if (ExportFormatOf(*path) != ExportFormat::pdf)
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Das Übungsblatt %1 wird ein PDF-Dokument: sein Name muss auf .pdf enden.")
                                  .arg(AfxQuoteWhole(*path)) +
                              '\n';
                CommandLineStep step(CommandLineStep::Kind::worksheet);
                step.path = *path;
                step.tasks = sheet.tasks;
                step.kinds = sheet.kinds;
                step.startingKeys = sheet.keys;
                // Without --seed each worksheet draws its own, so two in one call get separate
                // draws; with --seed both get the same one.
                step.seed = sheet.seed ? *sheet.seed : std::random_device()();
                plan.steps.push_back(std::move(step));
                sheet.option.clear();
            }
        } else if (name == "--tasks" || name == "--keys") {
            if (const std::optional<std::string> number = value()) {
                const bool tasks = name == "--tasks";
                // The two options share this branch and differ only in the bound, the field that
                // is set and the text of the error. The bounds come from constants, while the help
                // writes them out as 50 and 30.
                const std::uint32_t most = tasks ? kMostSheetTasks : kTaskMostStartingKeys;
                if (const DecimalNumber n = AfxParseDecimal(*number, 1, most))
                    (tasks ? sheet.tasks : sheet.keys) = static_cast<std::uint32_t>(n.value);
                else
                    errors += "mirvak: " +
                              (tasks ? AfxTr("CommandLine",
                                             "Ungültige Anzahl %1 für %2: erlaubt ist eine ganze Zahl von 1 bis %3 (Aufgaben).")
                                     : AfxTr("CommandLine", "Ungültige Anzahl %1 für %2: erlaubt ist eine ganze Zahl von 1 "
                                                            "bis %3 (Schlüssel je Ausgangsbaum)."))
                                  .arg(AfxQuote(*number))
                                  .arg(name)
                                  .arg(most) +
                              '\n';
                // Noted after a bad number as well; that does no harm, since the error drops the
                // plan and its warnings with it.
                sheet.option = name + " " + *number;
            }
        } else if (name == "--seed") {
            if (const std::optional<std::string> number = value()) {
                // The upper bound is the largest value of std::uint32_t, so the cast keeps every
                // accepted number.
                if (const DecimalNumber n = AfxParseDecimal(*number, 0, 4294967295u))
                    sheet.seed = static_cast<std::uint32_t>(n.value);
                else
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Ungültiger Startwert %1: erlaubt ist eine ganze Zahl von 0 bis 4294967295.")
                                  .arg(AfxQuote(*number)) +
                              '\n';
                sheet.option = name + " " + *number;
            }
        } else if (name == "--kinds") {
            if (const std::optional<std::string> kinds = value()) {
                if (*kinds == "insert")
                    sheet.kinds = TaskKinds::Insert;
                else if (*kinds == "remove")
                    sheet.kinds = TaskKinds::Remove;
                else if (*kinds == "mixed")
                    sheet.kinds = TaskKinds::Mixed;
                else
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Unbekannte Art von Aufgaben %1: erlaubt sind insert, remove und mixed.")
                                  .arg(AfxQuote(*kinds)) +
                              '\n';
                sheet.option = name + " " + *kinds;
            }
        } else if (name == "--export-steps") {
            if (const std::optional<std::string> path = value()) {
                // Step reports have formats of their own, so .html and .md pass here but not at
                // --export, and .png the other way round.
                if (StepReportFormatOf(*path) == StepReportFormat::unknown)
                    errors += "mirvak: " +
                              AfxTr("CommandLine",
                                    "Unbekanntes Format des Protokolls %1: erlaubt sind die Endungen .pdf, .html und .md.")
                                  .arg(AfxQuoteWhole(*path)) +
                              '\n';
                CommandLineStep step(CommandLineStep::Kind::exportSteps);
                step.path = *path;
                step.afterOnly = report.afterOnly;
                plan.steps.push_back(std::move(step));
                report.option.clear();
            }
        } else if (name == "--steps-after-only") {
            if (noValue()) {
                report.afterOnly = true;
                report.option = name;
            }
        } else if (name == "--layout") {
            if (const std::optional<std::string> layout = value()) {
                if (*layout != "fixed" && *layout != "tidy")
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Unbekannte Anordnung %1: erlaubt sind fixed und tidy.").arg(AfxQuote(*layout)) +
                              '\n';
                // Any word but "tidy" sets the fixed layout, also an unknown one, whose error has
                // just been added.
                drawing.tidyLayout = *layout == "tidy";
                drawing.option = name + " " + *layout;
            }
        } else if (name == "--zoom") {
            if (const std::optional<std::string> percent = value()) {
                // On a bad number the zoom keeps its former value, so it stays between 10 and 400
                // throughout.
                if (const DecimalNumber zoom = AfxParseDecimal(*percent, 10, 400))
                    drawing.zoom = static_cast<int>(zoom.value);
                else
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Ungültige Vergrößerung %1: erlaubt ist eine ganze Zahl von 10 bis 400 (Prozent).")
                                  .arg(AfxQuote(*percent)) +
                              '\n';
                drawing.option = name + " " + *percent;
            }
        } else if (name == "--fold") {
            if (const std::optional<std::string> level = value()) {
                // Level 0 is allowed and leaves only the topmost level drawn. That --fold needs
                // the tidy layout is checked at --export and not here, so "--fold 2 --layout tidy
                // --export a.png" is as good as the other order.
                if (const DecimalNumber number = AfxParseDecimal(*level, 0, 99))
                    drawing.foldLevel = static_cast<int>(number.value);
                else
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Ungültige Ebene %1 für --fold: erlaubt ist eine ganze Zahl von 0 bis 99.")
                                  .arg(AfxQuote(*level)) +
                              '\n';
                drawing.option = name + " " + *level;
            }
        } else if (name == "--focus") {
            if (const std::optional<std::string> key = value()) {
                // Kept apart from `errors`, which may hold messages from earlier options: only an
                // empty text here shows that this very list was good. It also keeps "30,x" from
                // getting a second message about the number of keys.
                std::string keyErrors;
                const std::vector<std::uint16_t> keys = ParseKeys(*key, keyErrors);
                if (!keyErrors.empty())
                    errors += keyErrors;
                else if (keys.size() != 1)
                    errors += "mirvak: " + AfxTr("CommandLine", "--focus nimmt einen Schlüssel, nicht %1.").arg(AfxQuote(*key)) +
                              '\n';
                else
                    drawing.focus = keys.front();
                drawing.option = name + " " + *key;
            }
        } else if (name == "--fit") {
            if (const std::optional<std::string> size = value()) {
                // Set only when both numbers are right, so half a size never reaches an export.
                if (const std::optional<std::pair<int, int>> fit = ParseFitSize(*size))
                    drawing.fit = fit;
                else
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Ungültige Größe %1 für --fit: erlaubt ist BREITExHÖHE in Bildpunkten, "
                                                   "je eine ganze Zahl von 1 bis 16384, etwa 1600x1000.")
                                  .arg(AfxQuote(*size)) +
                              '\n';
                drawing.option = name + " " + *size;
            }
        } else if (name == "--list") {
            if (const std::optional<std::string> order = value()) {
                if (*order != "levelorder" && *order != "inorder")
                    errors += "mirvak: " +
                              AfxTr("CommandLine", "Unbekannte Reihenfolge %1: erlaubt sind levelorder und inorder.")
                                  .arg(AfxQuote(*order)) +
                              '\n';
                CommandLineStep step(CommandLineStep::Kind::list);
                // False stands for inorder, and for an unknown word as well, which has its error
                // already.
                step.levelOrder = *order == "levelorder";
                plan.steps.push_back(std::move(step));
            }
        } else if (name == "--lang") {
            // The start has chosen the language before (LanguageOption).
            value();
        } else {
            // The value of an unknown option is not passed over, as nothing tells whether it has
            // one; it lands among the files. That brings no second message, because errors end the
            // parsing before the files are counted.
            errors += "mirvak: " + AfxTr("CommandLine", "Unbekannte Option %1.").arg(AfxQuoteWhole(name)) + '\n';
        }
    }
    // --layout and --zoom draw the exports after them: one with none after it
    // does nothing, which the run says.
    if (!drawing.option.empty())
        plan.warnings += "mirvak: " +
                         AfxTr("CommandLine", "%1 wirkt auf kein Bild: --layout, --zoom, --crop, --fit, --fold und --focus gelten "
                                              "für jedes --export nach ihnen, und danach folgt keines.")
                             .arg(AfxQuote(drawing.option)) +
                         '\n';
    // The three groups are checked apart, since an --export does not use up a --tasks. Each warns
    // at most once and names the last option given: "--tasks 3 --seed 7" without a worksheet after
    // it speaks of "--seed 7".
    if (!sheet.option.empty())
        plan.warnings += "mirvak: " +
                         AfxTr("CommandLine", "%1 wirkt auf kein Übungsblatt: --tasks, --seed, --kinds und --keys "
                                              "gelten für jedes --worksheet nach ihnen, und danach folgt keines.")
                             .arg(AfxQuote(sheet.option)) +
                         '\n';
    if (!report.option.empty())
        plan.warnings += "mirvak: " +
                         AfxTr("CommandLine", "%1 wirkt auf kein Protokoll: es gilt für jedes --export-steps nach "
                                              "ihm, und danach folgt keines.")
                             .arg(AfxQuote(report.option)) +
                         '\n';

    if (!errors.empty()) {
        // A steps file that could not be read has set 1, and that outranks errors in the call
        // itself; with a bad option alone the result is 2.
        if (result.status != 1)
            result.status = 2;
        return result;
    }
    // After the errors, so "--help --zoom 5" reports the zoom and shows no help. Before the checks
    // on files and output, so "--help" needs neither; steps given beside it stay in the plan, with
    // `action` telling what was asked for.
    if (helpAll || help || version) {
        // With several of them the more detailed answer wins: --help-all before --help before
        // --version.
        plan.action = helpAll ? CommandLinePlan::Action::helpAll
                      : help  ? CommandLinePlan::Action::help
                              : CommandLinePlan::Action::version;
        result.plan = std::move(plan);
        return result;
    }
    if (files.size() > 1) {
        errors += "mirvak: " +
                  AfxTr("CommandLine", "Nur eine Datei kann geöffnet werden, nicht auch %1.").arg(AfxQuoteWhole(files[1])) +
                  '\n';
        return result;
    }
    // Steps that merely build or change the tree put nothing out, so "--insert 5" alone is
    // refused, while "--insert 5 --list inorder" or --explain passes. The list names the silent
    // kinds, so a new kind counts as output until it is added here.
    const bool output = plan.explain ||
                        std::any_of(plan.steps.begin(), plan.steps.end(), [](const CommandLineStep& s) {
                            return s.kind != CommandLineStep::Kind::insert && s.kind != CommandLineStep::Kind::remove &&
                                   s.kind != CommandLineStep::Kind::script && s.kind != CommandLineStep::Kind::random &&
                                   s.kind != CommandLineStep::Kind::fill && s.kind != CommandLineStep::Kind::halfPage;
                        });
    if (!output) {
        // Nothing to put out: say how to ask for it.
        errors += "mirvak: " +
                  AfxTr("CommandLine", "Keine Ausgabe gewählt: --save, --export, --list, --explain oder --find angeben.") +
                  "\nmirvak: " + AfxTr("CommandLine", "Alle Optionen zeigt „mirvak --help“.") + '\n';
        return result;
    }
    // Without a file, plan.file is left as the plan began.
    if (!files.empty())
        plan.file = files.front();
    result.plan = std::move(plan);
    return result;
}

std::string CommandLineHelp(bool all)
{
    // Each option a text of its own, so that a new option is one new text
    // to translate; the columns are kept in every language.
    std::string text = AfxTr("Help",
          "Aufruf: mirvak [Optionen] [datei]\n"
          "B-Baum-Testprogramm.\n"
          "\n"
          "Mit dem Fenster: ohne Optionen, mit einer B-Baum-Datei, die geöffnet wird, oder zum\n"
          "Drucken einer Datei ohne Fenster mit --print oder --print-to.\n"
          "Ohne Fenster: öffnet eine B-Baum-Datei, fügt Schlüssel ein, löscht sie, speichert\n"
          "den Baum, zeichnet und gibt ihn aus. Die Optionen wirken in der angegebenen\n"
          "Reihenfolge und dürfen mehrfach stehen; SCHLÜSSEL ist eine durch Kommas getrennte\n"
          "Liste ganzer Zahlen von 0 bis 65535.\n"
          "\n"
          "Optionen:\n");
    // The texts are joined with nothing between them, so each must end in its own line break.
    // Descriptions start after 30 characters as seen on the screen, and a letter such as "Ü"
    // counts as one there, whatever its number of bytes.
    text += AfxTr("Help",
          "  -h, --help                  Zeigt diese Hilfe an.\n");
    text += AfxTr("Help",
          "  --help-all                  Zeigt diese Hilfe und die Optionen von Qt an.\n");
    text += AfxTr("Help",
          "  -v, --version               Zeigt die Version an.\n");
    text += AfxTr("Help",
          "  --lang <SPRACHE>            Die Sprache der Texte: de (Deutsch, so ist es\n"
          "                              voreingestellt) oder en (Englisch); im Fenster\n"
          "                              gilt sonst die zuletzt gewählte.\n");
    text += AfxTr("Help",
          "  --insert <SCHLÜSSEL>        Fügt die SCHLÜSSEL ein.\n");
    text += AfxTr("Help",
          "  --remove <SCHLÜSSEL>        Löscht die SCHLÜSSEL.\n");
    // Why N = 1 gives a 2-3 tree: its pages hold 1 to 2 keys, and an inner page has one child more
    // than keys, so 2 to 3. The default of 2 gives pages of 2 to 4 keys.
    text += AfxTr("Help",
          "  --half-page <N>             Baut den Baum mit seinen Schlüsseln aufsteigend neu\n"
          "                              auf, mit der halben Seitengröße N, 1 bis 4: Seiten\n"
          "                              mit N bis 2N Schlüsseln, N = 1 ergibt einen\n"
          "                              2-3-Baum; voreingestellt 2. Gilt für alles danach.\n");
    text += AfxTr("Help",
          "  --save <DATEI>              Speichert die Schlüssel in die B-Baum-Datei DATEI.\n");
    text += AfxTr("Help",
          "  --export <BILD>             Schreibt die Zeichnung des Baums in BILD, als PNG, SVG\n"
          "                              oder PDF nach der Endung.\n");
    text += AfxTr("Help",
          "  --layout <ANORDNUNG>        Zeichnet jedes folgende --export in der festen\n"
          "                              Anordnung (fixed, so ist es voreingestellt) oder\n"
          "                              übersichtlich ohne Überschneidung (tidy).\n");
    text += AfxTr("Help",
          "  --zoom <PROZENT>            Zeichnet jedes folgende --export in dieser Größe,\n"
          "                              10 bis 400; voreingestellt 100.\n");
    text += AfxTr("Help",
          "  --crop                      Schneidet jedes folgende --export auf den Baum zu,\n"
          "                              mit schmalem Rand, statt der ganzen Zeichenfläche.\n");
    text += AfxTr("Help",
          "  --fit <BREITExHÖHE>         Passt bei jedem folgenden --export den ganzen Baum\n"
          "                              in so viele Bildpunkte ein, etwa 1600x1000, statt\n"
          "                              --zoom; wo Schrift zu klein würde, ohne Schrift.\n");
    text += AfxTr("Help",
          "  --fold <EBENE>              Zeichnet bei jedem folgenden --export übersichtlich\n"
          "                              die Ebenen 0 bis EBENE, neben jeder Seite der letzten\n"
          "                              eine Marke mit dem, was darunter eingeklappt ist.\n");
    text += AfxTr("Help",
          "  --focus <SCHLÜSSEL>         Klappt bei jedem folgenden --export übersichtlich\n"
          "                              ein, was nicht in ein Fenster passt, so breit wie\n"
          "                              --fit angibt oder 1600 Bildpunkte, und lässt den Weg\n"
          "                              zum SCHLÜSSEL mit den Nachbarseiten offen.\n");
    text += AfxTr("Help",
          "  --list <REIHENFOLGE>        Gibt alle Schlüssel aus, je Zeile „Nummer: Schlüssel\n"
          "                              (Ebene)“, in Levelorder (levelorder) oder Inorder\n"
          "                              (inorder).\n");
    text += AfxTr("Help",
          "  --find <SCHLÜSSEL>          Zeigt den Weg zum SCHLÜSSEL: je Seite eine Zeile wie\n"
          "                              „[30 60]“, dann „gefunden auf Ebene L“ oder „nicht\n"
          "                              vorhanden“.\n");
    // The example fits the default half-page size of 2: a page with 35 40 45 50 is full at four
    // keys, and 47 makes five. The middle one, 45, rises, leaving two on each side, the least a
    // page may hold.
    text += AfxTr("Help",
          "  --explain                   Erklärt jeden Einfüge- und Löschvorgang des ganzen\n"
          "                              Laufs, wo die Option auch steht, Schritt für\n"
          "                              Schritt: „Einfügen 47“, dann Zeilen wie\n"
          "                              „  Teilung: [35 40 45 50] + 47 → [35 40] [47 50], 45\n"
          "                              steigt auf“.\n");
    text += AfxTr("Help",
          "  --script <DATEI>            Führt die Schrittdatei DATEI aus: je Zeile „+ 47“ zum\n"
          "                              Einfügen oder „- 20“ zum Löschen, „#“ beginnt einen\n"
          "                              Kommentar; eine Zeile „n 3“ vor dem ersten Schritt\n"
          "                              wirkt wie --half-page 3. Eine falsche Zeile ist ein\n"
          "                              Fehler, und nichts wird ausgeführt.\n");
    // The most is 65536 because the keys must differ and there are just that many from 0 to 65535.
    text += AfxTr("Help",
          "  --random <N[,SEED]>         Fügt N verschiedene zufällige Schlüssel ein (1 bis\n"
          "                              65536); derselbe SEED gibt auf jedem Rechner dieselben.\n");
    text += AfxTr("Help",
          "  --fill <asc,N|desc,N>       Fügt die Schlüssel 1 bis N auf- oder absteigend ein.\n");
    text += AfxTr("Help",
          "  --write-script <DATEI>      Schreibt an seiner Stelle alle Einfüge- und\n"
          "                              Löschvorgänge bis dahin als Schrittdatei nach DATEI,\n"
          "                              die Schlüssel einer geöffneten Datei zuerst; darf\n"
          "                              mehrfach stehen.\n");
    text += AfxTr("Help",
          "  --export-steps <DATEI>      Schreibt an seiner Stelle alle Einfüge- und\n"
          "                              Löschvorgänge bis dahin Schritt für Schritt nach\n"
          "                              DATEI: als PDF eine Folie je Bild (vorher und\n"
          "                              nachher), als HTML eine Seite mit SVG-Bildern, als\n"
          "                              Markdown (.md) mit den Bildern als SVG-Dateien daneben.\n");
    text += AfxTr("Help",
          "  --steps-after-only          Jedes folgende --export-steps zeigt nur das Bild\n"
          "                              nach jedem Schritt.\n");
    text += AfxTr("Help",
          "  --worksheet <DATEI.pdf>     Schreibt ein Übungsblatt als PDF: Aufgaben auf\n"
          "                              kleinen Bäumen mit Platz zum Zeichnen, danach die\n"
          "                              Lösungen mit jedem Schritt.\n");
    // Bounds and defaults of the worksheet options are plain text here; the values in force are in
    // ParseCommandLine and its constants.
    text += AfxTr("Help",
          "  --tasks <N>                 So viele Aufgaben hat jedes folgende --worksheet,\n"
          "                              1 bis 50; voreingestellt 6.\n");
    text += AfxTr("Help",
          "  --kinds <ART>               Die Aufgaben jedes folgenden --worksheet: Einfügen\n"
          "                              (insert), Löschen (remove) oder beides (mixed, so\n"
          "                              ist es voreingestellt).\n");
    text += AfxTr("Help",
          "  --keys <K>                  So viele Schlüssel hat jeder Ausgangsbaum jedes\n"
          "                              folgenden --worksheet, 1 bis 30; voreingestellt 10.\n");
    text += AfxTr("Help",
          "  --seed <SEED>               Der Startwert jedes folgenden --worksheet, 0 bis\n"
          "                              4294967295: derselbe gibt auf jedem Rechner dasselbe\n"
          "                              Blatt; ohne ihn wird es jedes Mal ein anderes.\n");
    // ParseCommandLine has no branch for the print options. They belong to a start that
    // IsCommandLineRun leaves to the window, and next to an option such as --insert they are
    // reported as unknown.
    text += AfxTr("Help",
          "  --print <DATEI>             Druckt DATEI auf dem Standarddrucker, ohne Fenster.\n");
    // The option is too long for the usual column, so its description follows after two spaces.
    text += AfxTr("Help",
          "  --print-to <DRUCKER> <DATEI>  Druckt DATEI auf dem DRUCKER, ohne Fenster.\n");
    text += AfxTr("Help",
          "\n"
          "Argumente:\n"
          "  datei                       Die B-Baum-Datei, die zuerst geöffnet wird.\n"
          "\n"
          "Rückgabewert: 0 bei Erfolg, 1 wenn eine Datei nicht geöffnet oder gespeichert\n"
          "werden konnte oder die Ausgabe fehlschlug, 2 bei einem Fehler im Aufruf.\n");
    // --help ends here; --help-all goes on with the options of Qt.
    if (!all)
        return text;
    text += "\n";
    text += AfxTr("Help",
          "Optionen von Qt, für das Fenster:\n");
    // A selection from kQtOptions, shown with one dash, though QtOptionLength takes two dashes as
    // well. An option added here must also be in that table, or a run without a window reports it
    // as unknown.
    text += AfxTr("Help",
          "  -platform <NAME>            Die Plattform, etwa xcb, wayland oder offscreen.\n");
    text += AfxTr("Help",
          "  -display <ANZEIGE>          Der X-Server, an dem das Fenster erscheint.\n");
    text += AfxTr("Help",
          "  -style <STIL>               Der Stil der Bedienelemente, etwa Fusion.\n");
    text += AfxTr("Help",
          "  -stylesheet <DATEI>         Ein Qt-Stylesheet für das Fenster.\n");
    text += AfxTr("Help",
          "  -geometry <GEOMETRIE>       Größe und Lage des Hauptfensters, etwa 800x600+0+0.\n");
    // "Dasselbe" points back to the -geometry entry, so this text has to stay directly behind it.
    text += AfxTr("Help",
          "  -qwindowgeometry <GEOMETRIE>  Dasselbe.\n");
    text += AfxTr("Help",
          "  -reverse                    Ordnet das Fenster von rechts nach links an.\n");
    text += AfxTr("Help",
          "  -qwindowtitle <TITEL>       Der Titel des ersten Fensters.\n");
    text += AfxTr("Help",
          "  -qwindowicon <DATEI>        Das Symbol des Fensters.\n");
    text += AfxTr("Help",
          "  -session <SITZUNG>          Stellt eine Sitzung der Sitzungsverwaltung wieder her.\n");
    return text;
}
