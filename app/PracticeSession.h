// A practice: tasks set one after the other, each one insertion or
// deletion on a tree, and before each of its steps the question what
// happens now ("Was passiert jetzt?"), answered with a kind of step or
// "Fertig". Where the step has a page or a key that matters, a right answer
// is followed by the request to click it. Then the step is shown, its
// picture before and after it with its sentence; a wrong answer is told
// what was right and why first. A running score counts every answer.
//
// The tree of a task is the practice's own, never the user's document: a
// tree generated for each task (so many keys from its starting value), or a copy of
// the document's tree taken as the practice begins, on which the tasks go
// on one after the other. The same settings, seed included, give the same
// tasks on every machine, whatever is answered.
//
// Phases: Question (a kind asked) -> Pick (a page or key asked, after a
// right answer where one matters) -> Shown (the step) -> Question of the
// next step ... -> Question whose answer is "Fertig" -> Done. NoTask when
// the tree offers no operation of the kinds asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/MirvakDoc.h"
#include "app/TreePicture.h"
#include "tree/PracticeTasks.h"
#include "tree/StepReasons.h"
#include "tree/StepsFile.h"
#include "tree/TreeImage.h"

// The answers to "Was passiert jetzt?", in the order offered: the kinds of
// step of an insertion and a deletion, and that nothing more comes.
enum class PracticeAnswer : std::uint8_t {
    Inserted,     // Eingefügt
    Split,        // Teilung
    NewRoot,      // Neue Wurzel
    Removed,      // Entfernt
    Replaced,     // Ersetzt
    Borrowed,     // Ausgleich
    Merged,       // Verschmelzung
    RootDropped,  // Wurzel entfällt
    Finished,     // Fertig
};

// Every answer, in the order offered.
std::span<const PracticeAnswer> PracticeAnswers();
// Its name: the step's ("Teilung"), or "Fertig".
std::string AnswerName(PracticeAnswer answer);

struct PracticeSettings {
    enum class Source : std::uint8_t {
        Generated,  // a tree of `keys` keys made for each task
        Current,    // the document's tree, copied as the practice begins
    };

    Source source = Source::Generated;
    std::uint32_t keys = 10;  // 1..kTaskMostStartingKeys
    int halfPage = 2;         // of the trees generated, 1 to 4; a copied tree keeps its own
    TaskKinds kinds = TaskKinds::Mixed;
    std::uint32_t seed = 0;
};

class CPracticeSession {
public:
    using Key = std::uint16_t;
    using Path = std::vector<std::int8_t>;

    enum class Phase { Question, Pick, Shown, Done, NoTask };

    // A practice with `settings`; `current` is the tree the tasks are set
    // on when the settings say so (copied now, of its half-page size), and
    // may be null otherwise. The first task is set at once.
    CPracticeSession(const PracticeSettings& settings, const Mirvak<Key>* current);
    template <int N>
    CPracticeSession(const PracticeSettings& settings, const Mirvak<Key, N>* current)
        : m_settings(settings), m_draw(settings.seed)
    {
        Begin(current != nullptr ? std::optional<TreeImage<Key>>(ImageOf(*current)) : std::nullopt, N);
    }
    CPracticeSession(const CPracticeSession&) = delete;
    CPracticeSession& operator=(const CPracticeSession&) = delete;

    const PracticeSettings& Settings() const { return m_settings; }

    // The next task, whatever stands of the one before.
    void NextTask();

    Phase CurrentPhase() const { return m_phase; }
    // 1 for the first task.
    std::size_t TaskNumber() const { return m_taskNumber; }
    // The operation of the task; none in NoTask.
    std::optional<ScriptOperation> Task() const { return m_operation; }
    // "Aufgabe 3: Füge 47 ein." (in NoTask, why there is none).
    std::string TaskText() const;
    // Which step is asked or shown, counted from 0; StepCount() when the
    // question is whether the operation is done.
    std::size_t StepIndex() const { return m_step; }
    std::size_t StepCount() const { return m_steps.size(); }

    // What the learner is asked now: "Was passiert jetzt?", or what to
    // click; empty when nothing is asked.
    std::string Prompt() const;
    // What to click in the Pick phase.
    StepPick PickAsked() const;

    // The tree as it stands before the step asked (or, once done, as the
    // operation left it), without marks: what the questions are asked on.
    const TreePicture& Now() const { return m_now; }
    // In the Shown phase: the step's pictures, with their marks, and its
    // sentence and what it left.
    const TreePicture& Before() const { return m_before; }
    const TreePicture& After() const { return m_after; }
    const std::string& StepText() const { return m_stepText; }
    // The name of the step shown ("Teilung"); empty in the other phases.
    std::string StepName() const;

    // Answers the question (Question phase only; otherwise nothing
    // happens); true when it was right. The reply says so, and when it was
    // wrong what was right and why.
    bool Answer(PracticeAnswer answer);
    // Clicks a page, or a key on it (Pick phase only); true when it was the
    // one asked for.
    bool Pick(const Path& path, std::optional<Key> key);
    // From the step shown to the question of the next one (Shown phase
    // only).
    void Continue();

    // The reply to the last answer or click, in sentences.
    const std::string& Reply() const { return m_reply; }
    // Whether the last answer or click was right.
    bool LastRight() const { return m_lastRight; }

    // The score: answers given and right ones, "7 von 9 richtig".
    std::size_t Asked() const { return m_asked; }
    std::size_t Right() const { return m_right; }
    std::string ScoreText() const;

private:
    // Copies the tree of `current`, of half-page size `halfPage`, when the
    // settings say so, and sets the first task.
    void Begin(const std::optional<TreeImage<Key>>& current, int halfPage);
    void Ask(std::size_t step);
    void Show();
    void Score(bool right);
    // The tree as it stands before step `step` of the task, unmarked.
    TreePicture TreeBefore(std::size_t step);

    PracticeSettings m_settings;
    TaskDraw m_draw;
    std::vector<TreeStepKind> m_recent;  // the kinds of step the last tasks showed
    CMirvakDoc m_document;               // the practice's tree and its history
    std::size_t m_taskNumber = 0;
    std::optional<ScriptOperation> m_operation;
    std::size_t m_operationIndex = 0;    // of the task in the document's history
    std::vector<TreeStep<Key>> m_steps;
    TreeSketch<Key> m_start;             // the tree as the task found it

    Phase m_phase = Phase::NoTask;
    std::size_t m_step = 0;
    TreePicture m_now;
    TreePicture m_before;
    TreePicture m_after;
    std::string m_stepText;
    std::string m_reply;
    bool m_lastRight = false;
    std::size_t m_asked = 0;
    std::size_t m_right = 0;
};
