// The practice as a learner answers it: right and wrong answers and what
// the reply says, the page or key to click after a right answer, the score,
// the end of an operation, the next task; the same seed gives the same
// tasks whatever is answered; the tree practised on is a copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/PracticeSession.h"
#include "tests/support/BracketTree.h"
#include "tree/Mirvak.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using Phase = CPracticeSession::Phase;
using Path = std::vector<std::int8_t>;

PracticeSettings OnCurrent(TaskKinds kinds, std::uint32_t seed = 1)
{
    PracticeSettings settings;
    settings.source = PracticeSettings::Source::Current;
    settings.kinds = kinds;
    settings.seed = seed;
    return settings;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A tree whose only interesting insertions go into its full right leaf:
// every task on it splits that leaf, and the root takes the rising key.
const char* const kFullRightLeaf = "[30] ([10 20] [40 50 60 70])";

TEST(PracticeSession, RightAnswersAndTheRightPageScoreAndShowTheStep)
{
    Tree tree;
    treetext::Assign(tree, kFullRightLeaf);
    CPracticeSession session(OnCurrent(TaskKinds::Insert), &tree);
    ASSERT_EQ(session.CurrentPhase(), Phase::Question);
    ASSERT_TRUE(session.Task());
    const std::uint16_t key = session.Task()->key;
    EXPECT_GT(key, 30) << "an insertion into the full leaf";
    EXPECT_EQ(session.TaskText(), "Aufgabe 1: Füge " + std::to_string(key) + " ein.");
    EXPECT_EQ(session.Prompt(), "Was passiert jetzt?");
    EXPECT_EQ(session.Now().sketch, SketchOf(tree));
    EXPECT_TRUE(session.Now().marks.empty()) << "no hint in the question's picture";
    EXPECT_EQ(session.StepCount(), 1u);

    EXPECT_TRUE(session.Answer(PracticeAnswer::Split));
    EXPECT_EQ(session.CurrentPhase(), Phase::Pick);
    EXPECT_EQ(session.Reply(), "Richtig: Teilung.");
    EXPECT_EQ(session.Prompt(), "Klicke die Seite an, die sich teilt.");
    EXPECT_EQ(session.ScoreText(), "1 von 1 richtig");

    EXPECT_TRUE(session.Pick(Path{1}, std::nullopt));
    EXPECT_EQ(session.CurrentPhase(), Phase::Shown);
    EXPECT_EQ(session.Reply(), "Richtig: Teilung. Richtig: diese Seite.");
    EXPECT_EQ(session.StepName(), "Teilung");
    EXPECT_TRUE(Contains(session.StepText(), "ist voll: mit " + std::to_string(key) + " hätte sie")) << session.StepText();
    EXPECT_FALSE(session.Before().marks.empty());
    EXPECT_EQ(session.After().sketch.keys.size(), 2u) << "the root has taken the rising key";
    EXPECT_EQ(session.ScoreText(), "2 von 2 richtig");

    // The rising key found room: the operation is done.
    session.Continue();
    EXPECT_EQ(session.CurrentPhase(), Phase::Question);
    EXPECT_EQ(session.StepIndex(), 1u);
    EXPECT_EQ(session.Now().sketch, session.After().sketch);
    EXPECT_TRUE(session.Answer(PracticeAnswer::Finished));
    EXPECT_EQ(session.CurrentPhase(), Phase::Done);
    EXPECT_TRUE(Contains(session.Reply(), "Richtig: fertig.")) << session.Reply();
    EXPECT_EQ(session.ScoreText(), "3 von 3 richtig");

    // The next task goes on from the tree this one left.
    const TreeSketch<std::uint16_t> left = session.Now().sketch;
    session.NextTask();
    EXPECT_EQ(session.TaskNumber(), 2u);
    EXPECT_EQ(session.Now().sketch, left);
    EXPECT_EQ(session.ScoreText(), "3 von 3 richtig");
}

TEST(PracticeSession, WrongAnswersSayWhatWasRightAndWhyAndCountAsWrong)
{
    Tree tree;
    treetext::Assign(tree, kFullRightLeaf);
    CPracticeSession session(OnCurrent(TaskKinds::Insert), &tree);

    // A wrong kind: what was right and why, and the step at once, without
    // the click.
    EXPECT_FALSE(session.Answer(PracticeAnswer::Inserted));
    EXPECT_EQ(session.CurrentPhase(), Phase::Shown);
    EXPECT_TRUE(Contains(session.Reply(), "Nicht ganz: hier kommt „Teilung“, nicht „Eingefügt“. ")) << session.Reply();
    EXPECT_TRUE(Contains(session.Reply(), "Die Seite [40 50 60 70] hat schon 4 Schlüssel")) << session.Reply();
    EXPECT_FALSE(session.LastRight());
    EXPECT_EQ(session.ScoreText(), "0 von 1 richtig");

    // A step where the operation is done.
    session.Continue();
    EXPECT_FALSE(session.Answer(PracticeAnswer::NewRoot));
    EXPECT_EQ(session.CurrentPhase(), Phase::Done);
    EXPECT_TRUE(Contains(session.Reply(), "Nicht ganz: die Operation ist fertig")) << session.Reply();
    EXPECT_EQ(session.ScoreText(), "0 von 2 richtig");

    // Answers outside a question change nothing.
    EXPECT_FALSE(session.Answer(PracticeAnswer::Finished));
    EXPECT_FALSE(session.Pick(Path{1}, std::nullopt));
    EXPECT_EQ(session.ScoreText(), "0 von 2 richtig");
}

TEST(PracticeSession, AWrongPageNamesTheRightOne)
{
    Tree tree;
    treetext::Assign(tree, kFullRightLeaf);
    CPracticeSession session(OnCurrent(TaskKinds::Insert), &tree);
    ASSERT_TRUE(session.Answer(PracticeAnswer::Split));
    EXPECT_FALSE(session.Pick(Path{0}, std::nullopt));
    EXPECT_EQ(session.Reply(), "Richtig: Teilung. Nicht diese Seite: gemeint ist [40 50 60 70].");
    EXPECT_EQ(session.CurrentPhase(), Phase::Shown);
    EXPECT_EQ(session.ScoreText(), "1 von 2 richtig");
}

// "Fertig" too early: the step that still comes.
TEST(PracticeSession, FinishedTooEarlyNamesTheStepThatComes)
{
    Tree tree;
    treetext::Assign(tree, kFullRightLeaf);
    CPracticeSession session(OnCurrent(TaskKinds::Insert), &tree);
    EXPECT_FALSE(session.Answer(PracticeAnswer::Finished));
    EXPECT_TRUE(Contains(session.Reply(), "Nicht ganz: es kommt noch „Teilung“.")) << session.Reply();
}

// Deleting an inner key: the key that takes its place is clicked.
TEST(PracticeSession, AReplacedKeyIsPickedAsAKey)
{
    Tree tree;
    treetext::Assign(tree, "[30] ([10 20] [40 50 60])");
    // The starting value that sets the deletion of 30 first.
    std::optional<std::uint32_t> seed;
    for (std::uint32_t s = 0; s < 200 && !seed; ++s) {
        CPracticeSession probe(OnCurrent(TaskKinds::Remove, s), &tree);
        if (probe.Task() && probe.Task()->key == 30)
            seed = s;
    }
    ASSERT_TRUE(seed);
    for (const bool right : {true, false}) {
        CPracticeSession session(OnCurrent(TaskKinds::Remove, *seed), &tree);
        ASSERT_TRUE(session.Answer(PracticeAnswer::Replaced));
        EXPECT_EQ(session.Prompt(), "Klicke den Schlüssel an, der an die Stelle von 30 tritt.");
        EXPECT_EQ(session.PickAsked().what, StepPick::What::Key);
        EXPECT_EQ(session.Pick(Path{0}, right ? 20 : 10), right);
        EXPECT_EQ(session.Reply(), right ? "Richtig: Ersetzt. Richtig: dieser Schlüssel."
                                         : "Richtig: Ersetzt. Nicht dieser Schlüssel: gemeint ist 20 in [10 20].");
        // Then [10] borrows from its neighbour, which is clicked.
        session.Continue();
        ASSERT_TRUE(session.Answer(PracticeAnswer::Borrowed));
        EXPECT_TRUE(session.Pick(Path{1}, std::nullopt));
    }
}

TEST(PracticeSession, TheSameSeedGivesTheSameTasksWhateverIsAnswered)
{
    auto tasks = [](std::uint32_t seed, bool answer) {
        PracticeSettings settings;
        settings.seed = seed;
        settings.keys = 8;
        CPracticeSession session(settings, nullptr);
        std::vector<std::string> texts;
        for (int i = 0; i < 6; ++i) {
            texts.push_back(session.TaskText() + " " + SketchText(session.Now().sketch));
            if (answer) {
                for (const PracticeAnswer a : PracticeAnswers())
                    session.Answer(a);
            }
            session.NextTask();
        }
        return texts;
    };
    const std::vector<std::string> a = tasks(4711, false);
    EXPECT_EQ(a, tasks(4711, true));
    EXPECT_NE(a, tasks(4712, false));
    EXPECT_EQ(a.front().rfind("Aufgabe 1: ", 0), 0u) << a.front();
}

TEST(PracticeSession, TheTreePractisedOnIsACopy)
{
    Tree tree;
    treetext::Assign(tree, kFullRightLeaf);
    {
        CPracticeSession session(OnCurrent(TaskKinds::Mixed), &tree);
        for (int i = 0; i < 5; ++i)
            session.NextTask();
        EXPECT_NE(SketchOf(tree), session.Now().sketch);
    }
    EXPECT_EQ(treetext::Print(tree), kFullRightLeaf);
}

TEST(PracticeSession, NoTaskWhereTheTreeOffersNone)
{
    Tree empty;
    CPracticeSession session(OnCurrent(TaskKinds::Remove), &empty);
    EXPECT_EQ(session.CurrentPhase(), Phase::NoTask);
    EXPECT_FALSE(session.Task());
    EXPECT_EQ(session.TaskText(), "Keine Aufgabe: der Baum ist leer, es gibt nichts zu löschen.");
    EXPECT_EQ(session.Prompt(), "");
    EXPECT_FALSE(session.Answer(PracticeAnswer::Finished));
    EXPECT_EQ(session.ScoreText(), "0 von 0 richtig");
}

}  // namespace
