// The dialog "Üben": sets a task on a tree and asks, before each step,
// what happens now (CPracticeSession). Above, what the tasks are set on: a
// new tree of so many keys for each task or the document's tree, the kind of
// operation, and the starting value, which a class shares to work on the same tasks;
// "Neu beginnen" starts afresh with them. Then the task and the score, the
// tree, the question with its answers, the reply, and the step once it is
// shown, before and after it.
//
// It is a Qt dialog rather than one of the framework's templates: it draws
// trees, and its answers and pictures change with every question.
//
// Keys: 1 to 9 answer (the answers are numbered), Tab and Shift+Tab go from
// page to page (or key to key) of the tree when one is to be clicked and
// Return clicks it; Return goes on to the next question once a step is
// shown, and to the next task once one is done.
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/AnyTree.h"
#include "app/PracticeSession.h"

class CPictureCanvas;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CPracticeDialog final : public QDialog {
public:
    // Practice on trees of its own, of the half-page size of `current` (the
    // document's tree, which nothing here changes), which is copied when the
    // tasks are to be set on it. `seed` is shown as the starting value to begin with.
    CPracticeDialog(const AnyTree* current, std::uint32_t seed, QWidget* parent = nullptr);
    ~CPracticeDialog() override;

    CPracticeSession& Session() { return *m_session; }

    // Starts afresh with the settings shown; false, after saying why, when
    // the starting value shown is no number of 0 to 4294967295.
    bool Restart();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Answer(PracticeAnswer answer);
    void Refresh();
    // The settings as the fields show them; none when the starting value is bad.
    std::optional<PracticeSettings> SettingsShown() const;
    // A practice with `settings` on the current tree's copy or trees of its size.
    std::unique_ptr<CPracticeSession> Begin(const PracticeSettings& settings) const;

    const AnyTree* m_current;
    std::unique_ptr<CPracticeSession> m_session;

    QComboBox* m_source;
    QSpinBox* m_keys;
    QComboBox* m_kinds;
    QLineEdit* m_seed;
    QPushButton* m_restart;
    QLabel* m_task;
    QLabel* m_score;
    QLabel* m_caption;
    CPictureCanvas* m_now;
    QWidget* m_stepRow;
    CPictureCanvas* m_before;
    CPictureCanvas* m_after;
    QLabel* m_prompt;
    QWidget* m_answerRow;
    std::vector<QPushButton*> m_answers;
    QLabel* m_reply;
    QLabel* m_stepText;
    QPushButton* m_continue;
    QPushButton* m_next;
    QPushButton* m_close;
};
