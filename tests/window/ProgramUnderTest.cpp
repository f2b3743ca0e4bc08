/*
 * Starts the real program inside the test process and works it with simulated mouse clicks and
 * keys. ProgramUnderTest owns the application and looks up its frame, document, view, menus and
 * bars afresh on each call. ModalScript deals with modal windows: its timer keeps running while
 * such a window holds up the call that opened it, and hands the window to the script's next step.
 * Steps therefore have to be queued before the click that opens the window, and the script checked
 * with ExpectAllAnswered afterwards. Other functions build such steps, or read and write tree
 * files and the stored profile.
 */
#include "tests/window/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QPixmap>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdint>

#include "app/MirvakApp.h"
#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "framework/core/UserPrompts.h"
#include "framework/View.h"
#include "view/MirvakView.h"

namespace window {

namespace {

const char* const kSeen = "windowTestSeen";  // set on modal windows a script has dealt with

// Walks the page in key order: children[0], then keys[i] and children[i] for i from 1 to count, so
// keys[0] is not read. For [30] ([10 20] [40 50 60 70]) that gives 10 20, then 30, then 40 to 70.
// Nothing is sorted, so keys out of order in the tree stay visible.
template <class Page>
void CollectKeys(const Page* page, Keys& keys)
{
    if (page == nullptr)
        return;
    CollectKeys(page->children[0], keys);
    for (int i = 1; i <= page->count; ++i) {
        keys.push_back(page->keys[i]);
        CollectKeys(page->children[i], keys);
    }
}

void Note(QWidget* modal, SeenWindow* seen)
{
    if (seen == nullptr)
        return;
    seen->shown = true;
    seen->className = QString::fromLatin1(modal->metaObject()->className());
    seen->caption = modal->windowTitle();
    seen->text.clear();
    seen->buttons.clear();
    seen->filters.clear();
    seen->fileName.clear();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen->text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen->buttons << WithoutMnemonic(button->text());
    }
    // These object names belong to the widgets of Qt's own file dialog; a native dialog of the
    // platform has no such children, and the fields stay empty.
    if (auto* types = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < types->count(); ++i)
            seen->filters << types->itemText(i);
    }
    if (auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        seen->fileName = name->text();
}

std::string Describe(QWidget* modal)
{
    SeenWindow seen;
    Note(modal, &seen);
    std::string d = seen.className.toStdString() + " „" + seen.caption.toStdString() + "“";
    if (!seen.text.isEmpty())
        d += ": " + seen.text.toStdString();
    return d;
}

}  // namespace

bool MakeActive(QWidget* window)
{
    window->activateWindow();
    // QWindow counts as active while one of its menus has the focus, also
    // a menu just closed; keys and focus go by QApplication's active window.
    return QTest::qWaitForWindowActive(window) &&
           QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Writes the number of keys in four bytes and each key in two, lowest byte first: {10, 300}
// becomes 02 00 00 00, 0A 00, 2C 01. A key has to fit in 16 bits, as higher bits are dropped.
void WriteTreeFile(const QString& path, const Keys& keys)
{
    QByteArray bytes;
    const auto n = static_cast<std::uint32_t>(keys.size());
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((n >> (8 * i)) & 0xFF));
    for (unsigned key : keys) {
        bytes.append(static_cast<char>(key & 0xFF));
        bytes.append(static_cast<char>((key >> 8) & 0xFF));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Skips the four-byte count without comparing it and takes byte pairs to the end, leaving out a
// single byte left over. A file that cannot be opened gives the same empty list as one without
// keys.
Keys ReadTreeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    Keys keys;
    for (qsizetype i = 4; i + 1 < bytes.size(); i += 2)
        keys.push_back(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return keys;
}

Keys KeysOf(const CMirvakDoc& document)
{
    Keys keys;
    document.Tree().Visit([&](const auto& tree) { CollectKeys(tree.root, keys); });
    return keys;
}

QStringList RecentFilesInProfile()
{
    QSettings profile(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mirvak"));
    profile.beginGroup(QStringLiteral("Recent File List"));
    QStringList files;
    for (int i = 1; i <= 16; ++i) {
        const QString name = profile.value(QStringLiteral("File%1").arg(i)).toString();
        if (!name.isEmpty())
            files << name;
    }
    return files;
}

void ClearProfile()
{
    QSettings profile(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mirvak"));
    profile.clear();
    profile.sync();
}

QString WithoutMnemonic(QString text)
{
    // "&&" stands for one ampersand; a single one marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Doubled ampersands were put out of the way first, so this removes the mnemonic marks alone:
    // "E&xtras" becomes "Extras", and "A && B" ends as "A & B".
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The list holds a plain pointer to this object, so a script has to stay where it was made until
// the destructor takes it off again. Watching starts here, before the first Then, so a script
// without steps is of use too: it reports windows nobody expected.
ModalScript::ModalScript()
{
    Scripts().push_back(this);
    Schedule();
}

ModalScript::~ModalScript() { std::erase(Scripts(), this); }

std::vector<ModalScript*>& ModalScript::Scripts()
{
    static std::vector<ModalScript*> scripts;
    return scripts;
}

// Steps are taken in the order queued. `what` is not compared with the window that comes up; it
// names the step in the report when it never ran.
ModalScript& ModalScript::Then(const std::string& what, Step step)
{
    m_steps.push_back({what, std::move(step)});
    return *this;
}

std::vector<std::string> ModalScript::Pending() const
{
    std::vector<std::string> pending;
    for (const Entry& e : m_steps)
        pending.push_back(e.what);
    return pending;
}

void ModalScript::Schedule()
{
    // Tying the timer to m_context drops a pending look when the script is destroyed, so Look
    // cannot run on an object that is gone.
    QTimer::singleShot(20, &m_context, [this] { Look(); });
}

void ModalScript::Look()
{
    // A timer does not fire again while its own call runs: the next look
    // gets a timer of its own, so that a window coming up inside a step is
    // seen too.
    Schedule();
    if (Scripts().back() != this)
        return;  // a script made later takes the windows meanwhile
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal->property(kSeen).toBool())
        return;
    // Marked before the step runs: looks go on during the step, and without the mark the next one
    // would hand the same window to the following step.
    modal->setProperty(kSeen, true);
    if (m_steps.empty()) {
        // Described before it is closed, while its texts are still there. Closing it matters: a
        // modal window left open would keep the test waiting inside the call that opened it.
        m_unexpected.push_back(Describe(modal));
        QTest::keyClick(modal, Qt::Key_Escape);
        // A box without a button for Escape stays: it is shut all the same.
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible())
            dialog->reject();
        return;
    }
    // Taken off first: the step may bring up the next window itself.
    const Entry entry = m_steps.front();
    m_steps.pop_front();
    entry.step(modal);
}

void ExpectAllAnswered(const ModalScript& script)
{
    EXPECT_TRUE(script.Pending().empty()) << "never came up: " << ::testing::PrintToString(script.Pending());
    EXPECT_TRUE(script.Unexpected().empty()) << "came up unasked: " << ::testing::PrintToString(script.Unexpected());
}

// `answer` is a QMessageBox::StandardButton value. The window is noted before the click, which may
// end it; `seen` is kept as a pointer and has to be valid when the step runs. Without that button
// a failure is recorded and Escape sent.
ModalScript::Step ClickMessageButton(int answer, SeenWindow* seen)
{
    return [answer, seen](QWidget* modal) {
        Note(modal, seen);
        auto* box = qobject_cast<QMessageBox*>(modal);
        QAbstractButton* button =
            box != nullptr ? box->button(static_cast<QMessageBox::StandardButton>(answer)) : nullptr;
        if (button == nullptr) {
            ADD_FAILURE() << "no such button in " << Describe(modal);
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

namespace {

// Puts `typed` into the file dialog's focused name field, as typing does,
// which drops the selection of a file proposed; checks that the dialog
// makes `file` of it; then presses Enter, as the user does. Returns the
// dialog, or null when `modal` is none.
QFileDialog* EnterFileName(QWidget* modal, const QString& typed, const QString& file)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (name == nullptr) {
        ADD_FAILURE() << "no file dialog with a file name field: " << Describe(modal);
        QTest::keyClick(modal, Qt::Key_Escape);
        return nullptr;
    }
    if (!MakeActive(dialog))
        ADD_FAILURE() << "the file dialog did not become active";
    name->setFocus();
    name->setText(typed);
    const QStringList chosen = dialog->selectedFiles();
    if (chosen != QStringList(QFileInfo(file).absoluteFilePath()))
        ADD_FAILURE() << "the file dialog shows " << chosen.join(u',').toStdString() << " for " << typed.toStdString();
    QTest::keyClick(name, Qt::Key_Return);
    return dialog;
}

}  // namespace

// Goes to `folder` by typing it into the name field, then reads the names the list shows, sorted
// so that the dialog's own order does not matter. The dialog stays open, its name field empty, for
// the caller to finish.
QStringList ListedFiles(QWidget* fileDialog, const QString& folder)
{
    auto* dialog = qobject_cast<QFileDialog*>(fileDialog);
    auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    auto* list = dialog != nullptr ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
    if (name == nullptr || list == nullptr) {
        ADD_FAILURE() << "no file dialog with a name field and a list: " << Describe(fileDialog);
        return {};
    }
    name->setFocus();
    name->setText(folder);
    QTest::keyClick(name, Qt::Key_Return);
    name->clear();
    if (!QTest::qWaitFor([&] { return dialog->directory() == QDir(folder); }))
        ADD_FAILURE() << "the file dialog did not go to " << folder.toStdString();
    const auto listed = [list] {
        QStringList files;
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
            files << model->index(row, 0, list->rootIndex()).data().toString();
        files.sort();
        return files;
    };
    // The folder is read in the background: the list counts once it has
    // stayed the same for a tenth of a second.
    QStringList files = listed();
    // Five equal looks 20 ms apart make the tenth of a second, and a change starts the count
    // again. After 250 looks, about 5 seconds, the last list is returned as it is.
    for (int quiet = 0, tries = 0; quiet < 5 && tries < 250; ++tries) {
        QTest::qWait(20);
        const QStringList now = listed();
        quiet = now == files ? quiet + 1 : 0;
        files = now;
    }
    return files;
}

ModalScript::Step ChooseFile(const QString& path, SeenWindow* seen)
{
    return [path, seen](QWidget* modal) {
        Note(modal, seen);
        QFileDialog* dialog = EnterFileName(modal, path, path);
        // Return should have closed the dialog; if it is still visible the path was not accepted.
        // It is shut after the failure is recorded so that the program's call can return.
        if (dialog != nullptr && dialog->isVisible()) {
            ADD_FAILURE() << "the file dialog did not take " << path.toStdString();
            dialog->reject();
        }
    };
}

// For a typed name that need not be the full path: `file` is what the dialog should make of it.
// Unlike in ChooseFile, a dialog still open is no failure here and gets Escape.
ModalScript::Step TypeFileName(const QString& typed, const QString& file, SeenWindow* seen)
{
    return [typed, file, seen](QWidget* modal) {
        Note(modal, seen);
        QFileDialog* dialog = EnterFileName(modal, typed, file);
        if (dialog != nullptr && dialog->isVisible())
            QTest::keyClick(dialog, Qt::Key_Escape);
    };
}

ModalScript::Step PressEscape(SeenWindow* seen)
{
    return [seen](QWidget* modal) {
        Note(modal, seen);
        QTest::keyClick(modal, Qt::Key_Escape);
    };
}

// Returns the label's buddy, the control its mnemonic leads to, or null when no label has that
// exact text, ampersand included, or the label has no buddy.
QWidget* LabelledField(QWidget* dialog, const QString& text)
{
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() == text)
            return label->buddy();
    }
    return nullptr;
}

ModalScript::Step TypeKey(unsigned key, QString* caption)
{
    return [key, caption](QWidget* modal) {
        if (caption != nullptr)
            *caption = modal->windowTitle();
        auto* field = modal->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::number(key));
        QTest::keyClick(field, Qt::Key_Return);
    };
}

ModalScript::Step FillWith(const QString& count, int order, const QString& seed)
{
    // Copies its arguments, as the step runs after FillWith has returned. `count` is text so that
    // a test can enter something that is no valid number; `order` is the index in the combo box.
    return [=](QWidget* modal) {
        // The count's label names the bound of the order shown.
        QLineEdit* countField = nullptr;
        for (QLabel* label : modal->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("&Anzahl (1 bis ")))
                countField = qobject_cast<QLineEdit*>(label->buddy());
        }
        auto* orderBox = qobject_cast<QComboBox*>(LabelledField(modal, QStringLiteral("&Reihenfolge:")));
        auto* seedField = qobject_cast<QLineEdit*>(LabelledField(modal, QStringLiteral("&Startwert (optional):")));
        if (countField == nullptr || orderBox == nullptr || seedField == nullptr) {
            ADD_FAILURE() << "no fill dialog with its three fields: " << Describe(modal);
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        countField->setText(count);
        orderBox->setCurrentIndex(order);
        seedField->setText(seed);
        QTest::keyClick(countField, Qt::Key_Return);
    };
}

namespace {

std::vector<std::string> Bytes(const QStringList& arguments)
{
    std::vector<std::string> bytes;
    for (const QString& a : arguments)
        bytes.push_back(a.toLocal8Bit().toStdString());
    return bytes;
}

}  // namespace

ProgramUnderTest::ProgramUnderTest(const QStringList& arguments) : ProgramUnderTest(Bytes(arguments)) {}

ProgramUnderTest::ProgramUnderTest(const std::vector<std::string>& rawArguments)
{
    m_arguments.emplace_back("mirvak");
    m_arguments.insert(m_arguments.end(), rawArguments.begin(), rawArguments.end());
    // Pointers are taken once the strings are all in place: growing m_arguments later could move
    // them and leave m_argv pointing at old storage. The list ends with a null pointer as argv
    // does, which the count given to AfxWinInit leaves out.
    for (std::string& a : m_arguments)
        m_argv.push_back(a.data());
    m_argv.push_back(nullptr);

    m_app = std::make_unique<CMirvakApp>(RUNTIME_CLASS(CMirvakView));
    AfxWinInit(static_cast<int>(m_arguments.size()), m_argv.data());
    m_started = m_app->InitInstance();
}

ProgramUnderTest::~ProgramUnderTest()
{
    m_app->ExitInstance();
    m_app.reset();
    AfxSetUserPrompts(nullptr);
    // Objects passed to deleteLater wait for an event loop; sending their events here destroys
    // them with this program instead of during the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Null when there is no main window or it is no CFrameWnd. The window, document and canvas lookups
// start here and pass the null on.
CFrameWnd* ProgramUnderTest::Frame() const { return dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd); }

QMainWindow* ProgramUnderTest::Window() const { return Frame() != nullptr ? Frame()->GetMainWindow() : nullptr; }

CMirvakDoc* ProgramUnderTest::Document() const
{
    return Frame() != nullptr ? dynamic_cast<CMirvakDoc*>(Frame()->GetActiveDocument()) : nullptr;
}

QWidget* ProgramUnderTest::Canvas() const
{
    CView* view = Frame() != nullptr ? Frame()->GetActiveView() : nullptr;
    auto* area = view != nullptr ? qobject_cast<QAbstractScrollArea*>(view->GetSafeHwnd()) : nullptr;
    return area != nullptr ? area->viewport() : nullptr;
}

QToolBar* ProgramUnderTest::ToolBar() const { return Window() != nullptr ? Window()->findChild<QToolBar*>() : nullptr; }

QStatusBar* ProgramUnderTest::StatusBar() const
{
    // Not QMainWindow::statusBar(), which would make one.
    return Window() != nullptr ? Window()->findChild<QStatusBar*>() : nullptr;
}

bool ProgramUnderTest::Activate() const
{
    QMainWindow* window = Window();
    if (window == nullptr)
        return false;
    window->raise();
    return MakeActive(window);
}

void ProgramUnderTest::Idle()
{
    // A loop that waits for its timer lets the dispatcher block once.
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
}

void ProgramUnderTest::Press(const QKeySequence& key) const
{
    // A closed modal window does not always hand the activation back; the
    // keys belong to the active window.
    if (QApplication::activeWindow() != Window() && !Activate())
        ADD_FAILURE() << "the main window could not be made active for " << key.toString().toStdString();
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Window();
    QTest::keySequence(target, key);
    Idle();
}

QMenu* ProgramUnderTest::OpenMenu(const QString& title) const
{
    QMenuBar* bar = Window() != nullptr ? Window()->menuBar() : nullptr;
    if (bar == nullptr)
        return nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() != title || action->menu() == nullptr)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        QMenu* menu = action->menu();
        // Null tells the caller that the click did not open the menu. An open menu is left for the
        // caller to close, with a click on an item or with CloseMenu.
        return menu->isVisible() ? menu : nullptr;
    }
    return nullptr;
}

QAction* ProgramUnderTest::Item(const QMenu* menu, const QString& text)
{
    if (menu == nullptr)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->text() == text)
            return action;
    }
    return nullptr;
}

void ProgramUnderTest::CloseMenu(QMenu* menu)
{
    if (menu != nullptr && menu->isVisible())
        QTest::keyClick(menu, Qt::Key_Escape);
    // Escape leaves the menu bar in keyboard mode; a second one ends it.
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        QTest::keyClick(bar, Qt::Key_Escape);
    Idle();
}

// True means that the item was there and was clicked, not that its command ran: a greyed item
// leaves the menu open and gives true too. When the command runs a modal window, the click returns
// after that window has closed, so the script for it has to exist beforehand.
bool ProgramUnderTest::Choose(const QString& menuTitle, const QString& itemText) const
{
    QMenu* menu = OpenMenu(menuTitle);
    QAction* item = Item(menu, itemText);
    if (item == nullptr || !item->isVisible()) {
        CloseMenu(menu);
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    if (menu->isVisible())
        CloseMenu(menu);  // the item was greyed
    Idle();
    return true;
}

QStringList ProgramUnderTest::RecentFileItems() const
{
    QMenu* menu = OpenMenu(QStringLiteral("&Datei"));
    if (menu == nullptr)
        return {QStringLiteral("(no File menu)")};
    const QList<QAction*> actions = menu->actions();
    QList<int> separators;
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->isSeparator())
            separators << i;
    }
    QStringList items;
    if (separators.size() >= 2) {
        // The items between the last two separators are taken as the recent files. With separators
        // at 4, 7 and 11 these are the items 8 to 10; with fewer than two separators the list
        // stays empty.
        for (int i = separators[separators.size() - 2] + 1; i < separators.back(); ++i) {
            if (actions[i]->isVisible())
                items << actions[i]->text();
        }
    }
    CloseMenu(menu);
    return items;
}

QToolButton* ProgramUnderTest::Button(const QString& toolTip) const
{
    QToolBar* bar = ToolBar();
    if (bar == nullptr)
        return nullptr;
    for (QAction* action : bar->actions()) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        if (button != nullptr && button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

void ProgramUnderTest::Hover(QWidget* widget) const
{
    QWidget* top = widget->window();
    // The move is sent to the top-level window, so the widget's centre is converted to that
    // window's coordinates.
    QTest::mouseMove(top->windowHandle(), widget->mapTo(top, widget->rect().center()));
    QCoreApplication::processEvents();
}

void ProgramUnderTest::Edit(const Keys& keys) const
{
    CMirvakDoc* document = Document();
    ASSERT_NE(document, nullptr);
    // Through the document, as the key dialog inserts: the document is
    // marked and its view laid out afresh and repainted.
    for (unsigned key : keys)
        document->InsertKey(static_cast<std::uint16_t>(key));
    Idle();
}

QImage ProgramUnderTest::CanvasRendered() const
{
    QWidget* canvas = Canvas();
    if (canvas == nullptr)
        return {};
    Idle();
    // grab paints the widget into an image, so other windows on top do not matter, whereas
    // CanvasOnScreen reads what the screen shows. Both convert to one fixed pixel format.
    return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ProgramUnderTest::CanvasOnScreen() const
{
    QWidget* canvas = Canvas();
    if (canvas == nullptr)
        return {};
    Idle();
    const QPoint at = canvas->mapTo(Window(), QPoint(0, 0));
    return Window()
        ->screen()
        ->grabWindow(Window()->winId(), at.x(), at.y(), canvas->width(), canvas->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int ProgramUnderTest::DarkPixelsOnCanvas() const
{
    const QImage image = CanvasRendered();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Grey below 128 counts as dark: black is 0, white 255. With no canvas the image is
            // empty, the loops do not run and the result is 0.
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
        }
    }
    return dark;
}

}  // namespace window
