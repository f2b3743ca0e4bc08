/*
 * Builds the practice window and runs a CPracticeSession through it. The session holds the state
 * of the task; the widgets hold the settings and whatever Refresh last wrote into them. A click, a
 * digit key or a pick in the picture calls one method of the session and then Refresh, which reads
 * the session's phase and sets texts, pictures, enabled buttons and focus from it. Restart puts a
 * new session made from the settings in the place of the old one. The tree given as `current` is
 * read again at each restart, so it must live as long as the dialog.
 */
#include "view/PracticeDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <string>

#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "view/PictureCanvas.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A label for `field` whose "&" key moves to it.
QLabel* LabelFor(const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

// A caption over a picture: small and bold.
QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

CPracticeDialog::CPracticeDialog(const AnyTree* current, std::uint32_t seed, QWidget* parent)
    : QDialog(parent), m_current(current)
{
    setObjectName(QStringLiteral("practiceDialog"));
    setWindowTitle(QCoreApplication::translate("PracticeDialog", "Üben"));
    auto* layout = new QVBoxLayout(this);

    // What the tasks are set on.
    auto* settings = new QHBoxLayout;
    m_source = new QComboBox(this);
    // The order matters: SettingsShown takes index 1 for the current tree, and the number of keys
    // can be set only at index 0.
    m_source->addItems({QCoreApplication::translate("PracticeDialog", "ein neuer Baum je Aufgabe"), QCoreApplication::translate("PracticeDialog", "der aktuelle Baum")});
    m_keys = new QSpinBox(this);
    m_keys->setRange(1, static_cast<int>(kTaskMostStartingKeys));
    m_keys->setValue(10);
    m_kinds = new QComboBox(this);
    // SettingsShown casts the index to TaskKinds, so the entries must stand in the order of its
    // values.
    m_kinds->addItems({QCoreApplication::translate("PracticeDialog", "Einfügen"), QCoreApplication::translate("PracticeDialog", "Löschen"), QCoreApplication::translate("PracticeDialog", "gemischt")});
    m_kinds->setCurrentIndex(2);
    m_seed = new QLineEdit(QString::number(seed), this);
    // Lets through digits only, but not only valid seeds: 9999999999 fits the ten places and is
    // turned down later, by SettingsShown.
    m_seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_seed));
    m_seed->setMaxLength(10);
    m_seed->setToolTip(QCoreApplication::translate("PracticeDialog", "Derselbe Startwert gibt auf jedem Rechner dieselben Aufgaben"));
    m_restart = new QPushButton(QCoreApplication::translate("PracticeDialog", "Neu be&ginnen"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Return in the seed
    // field could then press one. Refresh alone decides which button Return presses.
    m_restart->setAutoDefault(false);
    settings->addWidget(LabelFor(QCoreApplication::translate("PracticeDialog", "&Baum:"), m_source, this));
    settings->addWidget(m_source);
    settings->addWidget(LabelFor(QCoreApplication::translate("PracticeDialog", "&Schlüssel:"), m_keys, this));
    settings->addWidget(m_keys);
    settings->addWidget(LabelFor(QCoreApplication::translate("PracticeDialog", "&Aufgaben:"), m_kinds, this));
    settings->addWidget(m_kinds);
    settings->addWidget(LabelFor(QCoreApplication::translate("PracticeDialog", "S&tartwert:"), m_seed, this));
    settings->addWidget(m_seed, 1);
    settings->addWidget(m_restart);
    layout->addLayout(settings);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    // The task and the score.
    auto* head = new QHBoxLayout;
    m_task = Caption(QString(), this);
    m_task->setObjectName(QStringLiteral("practiceTask"));
    QFont taskFont = m_task->font();
    taskFont.setPointSizeF(taskFont.pointSizeF() * 1.25);
    m_task->setFont(taskFont);
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("practiceScore"));
    head->addWidget(m_task, 1);
    head->addWidget(m_score);
    layout->addLayout(head);

    // The tree: as it stands, or the step before and after it.
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("practiceCaption"));
    layout->addWidget(m_caption);
    m_now = new CPictureCanvas(this);
    m_now->setObjectName(QStringLiteral("practiceNow"));
    m_now->setMinimumHeight(220);
    layout->addWidget(m_now, 3);
    // One widget holds both pictures and their captions, so that Refresh can show or hide them
    // together. It has the same stretch and least height as m_now, whose place it takes.
    m_stepRow = new QWidget(this);
    auto* step = new QGridLayout(m_stepRow);
    step->setContentsMargins(0, 0, 0, 0);
    m_before = new CPictureCanvas(m_stepRow);
    m_before->setObjectName(QStringLiteral("practiceBefore"));
    m_after = new CPictureCanvas(m_stepRow);
    m_after->setObjectName(QStringLiteral("practiceAfter"));
    step->addWidget(Caption(QStringLiteral("vorher"), m_stepRow), 0, 0);
    step->addWidget(Caption(QStringLiteral("nachher"), m_stepRow), 0, 1);
    step->addWidget(m_before, 1, 0);
    step->addWidget(m_after, 1, 1);
    step->setRowStretch(1, 1);
    m_stepRow->setMinimumHeight(220);
    layout->addWidget(m_stepRow, 3);

    // The question and its answers, numbered for the keys 1 to 9.
    m_prompt = Caption(QString(), this);
    m_prompt->setObjectName(QStringLiteral("practicePrompt"));
    layout->addWidget(m_prompt);
    m_answerRow = new QWidget(this);
    // The row takes the focus itself, so that no answer is preselected during a question. Digits
    // typed there pass up to the dialog's keyPressEvent; in the seed field they would be typed as
    // text.
    m_answerRow->setFocusPolicy(Qt::StrongFocus);
    auto* answers = new QGridLayout(m_answerRow);
    answers->setContentsMargins(0, 0, 0, 0);
    const std::span<const PracticeAnswer> offered = PracticeAnswers();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const PracticeAnswer answer = offered[i];
        auto* button = new QPushButton(QString::number(i + 1) + QStringLiteral("  ") + Q(std::string(AnswerName(answer))),
                                       m_answerRow);
        button->setObjectName(QStringLiteral("answer%1").arg(i + 1));
        button->setAutoDefault(false);
        button->setToolTip(QCoreApplication::translate("PracticeDialog", "Taste %1").arg(i + 1));
        // The answer is captured by value, since the loop's variable is gone when the button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, answer] { Answer(answer); });
        // Five buttons to a row: the eighth, with i = 7, stands in row 1, column 2.
        answers->addWidget(button, static_cast<int>(i / 5), static_cast<int>(i % 5));
        m_answers.push_back(button);
    }
    layout->addWidget(m_answerRow);

    // The reply, and the step's sentence.
    m_reply = new QLabel(this);
    m_reply->setObjectName(QStringLiteral("practiceReply"));
    m_reply->setWordWrap(true);
    m_reply->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_reply);
    m_stepText = new QLabel(this);
    m_stepText->setObjectName(QStringLiteral("practiceStep"));
    m_stepText->setWordWrap(true);
    m_stepText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_stepText);

    auto* buttons = new QHBoxLayout;
    m_continue = new QPushButton(QCoreApplication::translate("PracticeDialog", "&Weiter"), this);
    m_next = new QPushButton(QCoreApplication::translate("PracticeDialog", "&Nächste Aufgabe"), this);
    m_close = new QPushButton(QCoreApplication::translate("PracticeDialog", "S&chließen"), this);
    for (QPushButton* b : {m_continue, m_next, m_close})
        b->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(m_continue);
    buttons->addWidget(m_next);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    connect(m_restart, &QPushButton::clicked, this, [this] { Restart(); });
    // The number of keys matters only for a generated tree. The box starts at index 0 with the
    // field enabled, so the two agree before the first change.
    connect(m_source, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_keys->setEnabled(index == 0); });
    connect(m_continue, &QPushButton::clicked, this, [this] {
        // Refresh enables this button only while a step is shown, so the session is not asked to
        // continue in another phase.
        m_session->Continue();
        Refresh();
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        // This button stays enabled in every phase, so a task can be left before it is solved.
        m_session->NextTask();
        Refresh();
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    // The settings can be read without a check here: the seed field was just filled from a 32-bit
    // number. The session must exist before Refresh, which dereferences it.
    m_session = Begin(*SettingsShown());
    resize(900, 700);
    Refresh();
}

CPracticeDialog::~CPracticeDialog() = default;

std::optional<PracticeSettings> CPracticeDialog::SettingsShown() const
{
    // A seed past 4294967295 would not fit the 32 bits it is stored in below; such a seed gives no
    // settings at all instead of a shortened one.
    const DecimalNumber seed = AfxParseDecimal(m_seed->text().trimmed().toStdString(), 0, 4294967295u);
    if (!seed)
        return std::nullopt;
    PracticeSettings settings;
    // Without a current tree the tasks use generated trees, even if the second entry is chosen.
    settings.source = m_source->currentIndex() == 1 && m_current != nullptr ? PracticeSettings::Source::Current
                                                                           : PracticeSettings::Source::Generated;
    settings.keys = static_cast<std::uint32_t>(m_keys->value());
    settings.kinds = static_cast<TaskKinds>(m_kinds->currentIndex());
    settings.seed = static_cast<std::uint32_t>(seed.value);
    // Generated trees follow the current tree's half page too; 2 is used only when there is no
    // tree.
    settings.halfPage = m_current != nullptr ? m_current->HalfPage() : 2;
    return settings;
}

std::unique_ptr<CPracticeSession> CPracticeDialog::Begin(const PracticeSettings& settings) const
{
    if (m_current == nullptr)
        return std::make_unique<CPracticeSession>(settings, static_cast<const Mirvak<std::uint16_t>*>(nullptr));
    // Visit passes the tree in its actual type, which the generic lambda hands on. The session
    // gets the address of the current tree itself.
    return m_current->Visit(
        [&](const auto& tree) { return std::make_unique<CPracticeSession>(settings, &tree); });
}

bool CPracticeDialog::Restart()
{
    const std::optional<PracticeSettings> settings = SettingsShown();
    // Checked before anything is replaced: with a bad seed the running session and its score stay
    // as they are, and the field is selected for typing anew.
    if (!settings) {
        AfxMessageBox(AfxTr("PracticeDialog", "Der Startwert %1 geht nicht: er muss eine ganze Zahl von 0 bis 4294967295 sein.")
                          .arg(AfxQuote(m_seed->text().toStdString())),
                      MB_OK | MB_ICONEXCLAMATION);
        m_seed->setFocus();
        m_seed->selectAll();
        return false;
    }
    // The old session ends here. The canvases keep copies of their pictures, so they do not depend
    // on it until Refresh gives them new ones.
    m_session = Begin(*settings);
    Refresh();
    return true;
}

void CPracticeDialog::Answer(PracticeAnswer answer)
{
    // A click or a digit outside the question phase must not reach the session as an answer.
    if (m_session->CurrentPhase() != CPracticeSession::Phase::Question)
        return;
    m_session->Answer(answer);
    Refresh();
}

void CPracticeDialog::keyPressEvent(QKeyEvent* event)
{
    // The answers' numbers, on the main keys or the keypad.
    const int key = event->key();
    const std::span<const PracticeAnswer> offered = PracticeAnswers();
    // Accepts as many digits as there are answers, so the key 3 gives offered[2]. The keypad flag
    // is masked out, while Ctrl, Alt or Shift leave the key to QDialog.
    if (key >= Qt::Key_1 && key < Qt::Key_1 + static_cast<int>(offered.size()) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (m_session->CurrentPhase() == CPracticeSession::Phase::Question)
            Answer(offered[static_cast<std::size_t>(key - Qt::Key_1)]);
        // A valid digit is used up even when no question is open, so it has no other effect in the
        // dialog.
        event->accept();
        return;
    }
    // Escape and Return are handled there: the one closes the dialog, the other presses the
    // default button.
    QDialog::keyPressEvent(event);
}

void CPracticeDialog::Refresh()
{
    using Phase = CPracticeSession::Phase;
    CPracticeSession& session = *m_session;
    const Phase phase = session.CurrentPhase();
    m_task->setText(Q(session.TaskText()));
    m_score->setText(Q(session.ScoreText()));

    // Only in this phase are two pictures seen side by side; every other phase shows the single
    // tree in m_now.
    const bool shown = phase == Phase::Shown;
    m_now->setVisible(!shown);
    m_stepRow->setVisible(shown);
    if (shown) {
        m_before->SetPicture(session.Before());
        m_after->SetPicture(session.After());
        // StepIndex counts from 0, so the first of three steps reads "Schritt 1 von 3". The step's
        // name is put in last, so that a percent sign in it cannot be taken for a place to fill.
        m_caption->setText(QCoreApplication::translate("PracticeDialog", "Schritt %1 von %2: %3")
                               .arg(session.StepIndex() + 1)
                               .arg(session.StepCount())
                               .arg(Q(session.StepName())));
    } else {
        // This also drops the picking of the phase before, which is why SetPicking comes only
        // further down, after the picture.
        m_now->SetPicture(session.Now());
        // Outside the shown phase StepIndex serves as the number of steps already done: 0 is the
        // tree before the operation, 2 the tree after step 2.
        m_caption->setText(phase == Phase::Done ? QCoreApplication::translate("PracticeDialog", "Der Baum nach der Operation")
                           : phase == Phase::NoTask ? QString()
                           : session.StepIndex() == 0 ? QCoreApplication::translate("PracticeDialog", "Der Baum vor der Operation")
                                                      : QCoreApplication::translate("PracticeDialog", "Der Baum nach Schritt %1").arg(session.StepIndex()));
    }

    m_prompt->setText(Q(session.Prompt()));
    m_prompt->setVisible(!m_prompt->text().isEmpty());
    m_answerRow->setEnabled(phase == Phase::Question);
    m_reply->setText(Q(session.Reply()));
    // An empty reply clears the colour, and LastRight is asked only when there is a reply it can
    // belong to.
    m_reply->setStyleSheet(session.Reply().empty() ? QString()
                           : session.LastRight()   ? QStringLiteral("color: #006b3c;")
                                                   : QStringLiteral("color: #a33000;"));
    m_stepText->setText(Q(session.StepText()));
    m_stepText->setVisible(shown);

    m_continue->setEnabled(shown);
    m_next->setEnabled(true);
    m_continue->setDefault(shown);
    // While a page or key is to be picked or a question is open, neither button is the default, so
    // Return cannot skip the task by accident.
    m_next->setDefault(phase == Phase::Done);

    // The focus goes to whatever the phase waits for. This stands after the enabling above,
    // because Qt gives no focus to a disabled widget.
    if (phase == Phase::Pick) {
        m_now->SetPicking(session.PickAsked().what,
                          [this](const std::vector<std::int8_t>& path, std::optional<std::uint16_t> key) {
                              // Pick must come before Refresh: `path` may lie in the canvas's
                              // drawing, which SetPicture replaces during Refresh, and must not be
                              // read afterwards.
                              m_session->Pick(path, key);
                              Refresh();
                          });
        m_now->setFocus();
    } else if (phase == Phase::Question) {
        m_answerRow->setFocus();
    } else if (shown) {
        m_continue->setFocus();
    } else if (phase == Phase::Done) {
        m_next->setFocus();
    } else {
        m_close->setFocus();
    }
}
