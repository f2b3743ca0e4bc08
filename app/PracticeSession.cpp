/*
 * Quizzes a user on how one insertion or deletion unfolds in the tree, step by step. NextTask
 * draws an operation, has the session's own document record it, copies its steps and puts the
 * first question. Answer and Pick judge the replies, Show sets up the pictures and words of the
 * step just asked about, and Continue goes on to the next. The phase keeps that order: from
 * Question to Pick, Shown or Done, from Pick to Shown, from Shown back to Question. Answer, Pick
 * and Continue leave everything as it is when called in another phase.
 */
#include "app/PracticeSession.h"

#include <array>
#include <utility>

#include "framework/core/Translation.h"
#include "tree/KeyList.h"
#include "tree/StepTexts.h"
#include "tree/TreeImage.h"

namespace {

// The order here is the order PracticeAnswers hands out; the array has static storage, so the span
// stays valid for the whole program.
constexpr std::array kAnswers = {
    PracticeAnswer::Inserted, PracticeAnswer::Split,  PracticeAnswer::NewRoot,
    PracticeAnswer::Removed,  PracticeAnswer::Replaced, PracticeAnswer::Borrowed,
    PracticeAnswer::Merged,   PracticeAnswer::RootDropped, PracticeAnswer::Finished,
};

// The answer that names `kind`.
PracticeAnswer AnswerOf(TreeStepKind kind)
{
    switch (kind) {
    case TreeStepKind::Inserted:
        return PracticeAnswer::Inserted;
    case TreeStepKind::Split:
        return PracticeAnswer::Split;
    case TreeStepKind::NewRoot:
        return PracticeAnswer::NewRoot;
    case TreeStepKind::Removed:
        return PracticeAnswer::Removed;
    case TreeStepKind::Replaced:
        return PracticeAnswer::Replaced;
    case TreeStepKind::Borrowed:
        return PracticeAnswer::Borrowed;
    case TreeStepKind::Merged:
        return PracticeAnswer::Merged;
    case TreeStepKind::RootDropped:
        return PracticeAnswer::RootDropped;
    // Neither kind has an answer of its own, so the answer expected for them is Finished.
    case TreeStepKind::Present:
    case TreeStepKind::NotFound:
        break;
    }
    return PracticeAnswer::Finished;
}

std::string Quoted(std::string_view name) { return AfxTr("Practice", "„%1“").arg(name); }

}  // namespace

std::span<const PracticeAnswer> PracticeAnswers() { return kAnswers; }

std::string AnswerName(PracticeAnswer answer)
{
    switch (answer) {
    case PracticeAnswer::Inserted:
        return StepName(TreeStepKind::Inserted);
    case PracticeAnswer::Split:
        return StepName(TreeStepKind::Split);
    case PracticeAnswer::NewRoot:
        return StepName(TreeStepKind::NewRoot);
    case PracticeAnswer::Removed:
        return StepName(TreeStepKind::Removed);
    case PracticeAnswer::Replaced:
        return StepName(TreeStepKind::Replaced);
    case PracticeAnswer::Borrowed:
        return StepName(TreeStepKind::Borrowed);
    case PracticeAnswer::Merged:
        return StepName(TreeStepKind::Merged);
    case PracticeAnswer::RootDropped:
        return StepName(TreeStepKind::RootDropped);
    case PracticeAnswer::Finished:
        return AfxTr("Practice", "Fertig");
    }
    return {};
}

// m_draw is seeded here once and not again between tasks. A tree passed in is of the classic
// half-page size, hence the 2 given to Begin, which goes unused when there is no tree.
CPracticeSession::CPracticeSession(const PracticeSettings& settings, const Mirvak<Key>* current)
    : m_settings(settings), m_draw(settings.seed)
{
    Begin(current != nullptr ? std::optional<TreeImage<Key>>(ImageOf(*current)) : std::nullopt, 2);
}

void CPracticeSession::Begin(const std::optional<TreeImage<Key>>& current, int halfPage)
{
    if (m_settings.source == PracticeSettings::Source::Current && current) {
        // The tasks go on, one after the other, on a copy in its shape.
        m_document.Tree().Restore(*current, halfPage);
        // Restore bypasses the recorded operations, so the history must begin afresh; the first
        // task on this copy then gets operation index 0, the second 1.
        m_document.TreeChanged();
    } else {
        m_document.BeginAtHalfPage(m_settings.halfPage);
    }
    NextTask();
}

void CPracticeSession::NextTask()
{
    ++m_taskNumber;
    m_reply.clear();
    m_lastRight = false;
    // A generated task starts from a new tree each time. Otherwise the operation is drawn for the
    // tree as the previous task left it.
    if (m_settings.source == PracticeSettings::Source::Generated) {
        m_document.DeleteContents();
        m_document.Fill(StartingKeys(m_draw, m_settings.keys), AfxTr("Practice", "Ausgangsbaum"));
    }
    m_operation = m_document.Tree().Visit(
        [&](const auto& tree) { return ChooseOperation(tree, m_settings.kinds, m_draw, m_recent); });
    m_steps.clear();
    // No operation could be drawn: the tree is shown as it stands, without marks, and the steps
    // stay empty. The task number has been counted up all the same.
    if (!m_operation) {
        m_phase = Phase::NoTask;
        m_now = TreePicture{m_document.Tree().Sketch(), {}, m_document.HalfPage()};
        return;
    }
    // Carried out at once: the document knows the steps; the questions walk
    // through its pictures.
    m_start = m_document.Tree().Sketch();
    // Read before the operation is recorded, since the count is the index the next operation gets.
    // After a fill of 12 keys the task is operation 12, not 0.
    m_operationIndex = m_document.OperationCount();
    if (m_operation->operation == TreeOperation::Insert)
        m_document.InsertKey(m_operation->key);
    else
        m_document.RemoveKey(m_operation->key);
    const std::span<const TreeStep<Key>> steps = m_document.StepsOf(m_operationIndex);
    // Copied because the span from StepsOf holds only until the document's next StepsOf call or
    // shown picture, while the questions need the steps throughout the task.
    m_steps.assign(steps.begin(), steps.end());
    Ask(0);
}

std::string CPracticeSession::TaskText() const
{
    if (!m_operation) {
        return m_settings.kinds == TaskKinds::Insert
                   ? AfxTr("Practice", "Keine Aufgabe: in diesen Baum lässt sich kein Schlüssel mehr einfügen.")
                   : AfxTr("Practice", "Keine Aufgabe: der Baum ist leer, es gibt nichts zu löschen.");
    }
    return AfxTr("Practice", "Aufgabe %1: %2").arg(m_taskNumber).arg(TaskSentence({*m_operation}));
}

// The tree as it stands when question `step` is put. Taking the picture after step - 1 also serves
// the closing question, where `step` equals the number of steps and no step of that index exists.
// The marks are cleared because they belong to the step already dealt with.
TreePicture CPracticeSession::TreeBefore(std::size_t step)
{
    if (step == 0)
        return TreePicture{m_start, {}, m_document.HalfPage()};
    TreePicture picture = m_document.PictureAt(StepPosition{m_operationIndex, step - 1, true});
    picture.marks.clear();
    return picture;
}

void CPracticeSession::Ask(std::size_t step)
{
    m_step = step;
    m_phase = Phase::Question;
    m_now = TreeBefore(step);
}

std::string CPracticeSession::Prompt() const
{
    switch (m_phase) {
    case Phase::Question:
        return AfxTr("Practice", "Was passiert jetzt?");
    case Phase::Pick:
        return PickPrompt(m_steps[m_step]);
    case Phase::Shown:
    case Phase::Done:
    case Phase::NoTask:
        break;
    }
    return {};
}

StepPick CPracticeSession::PickAsked() const
{
    if (m_phase != Phase::Pick)
        return {};
    return StepPickOf(m_steps[m_step]);
}

// The totals run on across tasks, as NextTask does not reset them. A step can count twice, once
// for its name and once for the pick: one step with a pick, all answered rightly, gives 3 of 3
// with the closing question.
void CPracticeSession::Score(bool right)
{
    ++m_asked;
    if (right)
        ++m_right;
    m_lastRight = right;
}

bool CPracticeSession::Answer(PracticeAnswer answer)
{
    if (m_phase != Phase::Question)
        return false;
    const TreeOperation operation = m_operation->operation;
    // Must come before m_steps is indexed. With two steps the questions are put at 0, 1 and 2, and
    // at 2 Finished alone is right; an operation without steps arrives here at once.
    if (m_step == m_steps.size()) {
        // Nothing more comes.
        const bool right = answer == PracticeAnswer::Finished;
        Score(right);
        m_reply = (right ? AfxTr("Practice", "Richtig: fertig. %1")
                         : AfxTr("Practice", "Nicht ganz: die Operation ist fertig, es kommt kein Schritt mehr. %1"))
                      .arg(FinishedReason(operation, m_document.HalfPage()));
        m_phase = Phase::Done;
        return right;
    }
    const TreeStep<Key>& step = m_steps[m_step];
    const PracticeAnswer expected = AnswerOf(step.kind);
    const bool right = answer == expected;
    Score(right);
    if (right) {
        m_reply = AfxTr("Practice", "Richtig: %1.").arg(AnswerName(expected));
        // A right name leads on to the pick when the step has a page or key to point at. Show
        // waits until then, and m_reply is kept because Pick appends to it. A wrong name skips the
        // pick and goes straight to Show with the reason.
        if (StepPickOf(step).what != StepPick::What::Nothing) {
            m_phase = Phase::Pick;
            return true;
        }
    } else if (answer == PracticeAnswer::Finished) {
        m_reply = AfxTr("Practice", "Nicht ganz: es kommt noch %1. %2").arg(Quoted(AnswerName(expected))).arg(StepReason(step));
    } else {
        m_reply = AfxTr("Practice", "Nicht ganz: hier kommt %1, nicht %2. %3")
                      .arg(Quoted(AnswerName(expected)))
                      .arg(Quoted(AnswerName(answer)))
                      .arg(StepReason(step));
    }
    Show();
    return right;
}

bool CPracticeSession::Pick(const Path& path, std::optional<Key> key)
{
    if (m_phase != Phase::Pick)
        return false;
    const StepPick asked = StepPickOf(m_steps[m_step]);
    // The page must match in either case; the key counts only when one is asked for, and a missing
    // key is then wrong.
    const bool right = path == asked.path && (asked.what != StepPick::What::Key || key == asked.key);
    Score(right);
    // The path is looked up in m_now, the tree before the step, which is the one the question was
    // put on.
    const TreeSketch<Key>* page = PageAt(m_now.sketch, std::span<const std::int8_t>(asked.path));
    const std::string keys = page != nullptr ? BracketedKeys(page->keys) : std::string("[]");
    if (asked.what == StepPick::What::Key)
        m_reply += " " + (right ? AfxTr("Practice", "Richtig: dieser Schlüssel.")
                                : AfxTr("Practice", "Nicht dieser Schlüssel: gemeint ist %1 in %2.")
                                      .arg(std::to_string(asked.key))
                                      .arg(keys));
    else
        m_reply += " " + (right ? AfxTr("Practice", "Richtig: diese Seite.")
                                : AfxTr("Practice", "Nicht diese Seite: gemeint ist %1.").arg(keys));
    Show();
    return right;
}

// Ends the questions on the current step, so m_step must index a real step; the closing question
// goes to Done without coming here.
void CPracticeSession::Show()
{
    m_phase = Phase::Shown;
    m_before = m_document.PictureAt(StepPosition{m_operationIndex, m_step, false});
    m_after = m_document.PictureAt(StepPosition{m_operationIndex, m_step, true});
    const std::string outcome = m_document.OutcomeOf(StepPosition{m_operationIndex, m_step, true});
    m_stepText = StepSentence(m_steps[m_step]) + (outcome.empty() ? std::string() : " " + outcome);
}

std::string CPracticeSession::StepName() const
{
    if (m_phase != Phase::Shown)
        return {};
    // The leading :: is needed, since the member of the same name hides the free function.
    return std::string(::StepName(m_steps[m_step].kind));
}

void CPracticeSession::Continue()
{
    if (m_phase != Phase::Shown)
        return;
    m_reply.clear();
    // May pass the last step by one, which puts the closing question.
    Ask(m_step + 1);
}

std::string CPracticeSession::ScoreText() const
{
    return AfxTr("Practice", "%1 von %2 richtig").arg(m_right).arg(m_asked);
}
