// The two listings of the Aktionen menu: every key with its running number
// and the level of its page, in level order and in order, as the user sees
// them in the listing dialog; and that looking at a listing changes nothing.
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/MirvakDoc.h"
#include "tests/editing/EditingSupport.h"

namespace editing {
namespace {

class ContentsListing : public EditingTest {};

// Ties a menu item to the label that its dialog must show, so a listing opened under the wrong
// heading is noticed.
struct Order {
    const char* name;
    QString menuItem;
    QString label;
};
const Order kLevelOrder{"level order", kLevelOrderItem, QStringLiteral("BFS: Levelorder")};
const Order kInOrder{"in order", kInOrderItem, QStringLiteral("DFS: Inorder")};

// Inserts the keys one by one, as the user types them after F3.
void InsertKeys(UserSession& session, const KeyList& keys)
{
    // Each F3 opens a dialog of its own and so needs a script of its own. The order of the keys
    // matters, because it decides how the pages split and with that the levels in the listing.
    for (const unsigned key : keys) {
        ModalScript script;
        script.Then("the key dialog", IsDialog, [key](QWidget* dialog) {
            PressIn(dialog, Qt::Key_A, Qt::ControlModifier);
            Type(dialog, QString::number(key));
            PressIn(dialog, Qt::Key_Return);
        });
        script.Run([&] { session.Press(Qt::Key_F3); });
        ExpectClean(script, "insert " + std::to_string(key));
    }
}

// What the listing dialog shows.
struct ListingLook {
    QString caption;
    QStringList labels;       // left to right
    bool labelsOnOneLine = false;
    QStringList clipped;      // texts that do not fit their controls
    QStringList buttons;
    QStringList lines;
    bool listFocused = false;
    bool ownedByTheMainWindow = false;
};

using Closing = std::function<void(QWidget*)>;

void CloseWithButton(QWidget* dialog) { Click(Button(dialog, QStringLiteral("Schließen"))); }

// Opens the listing from the menu, looks at it and closes it.
ListingLook LookAtListing(UserSession& session, const Order& order, const Closing& close = CloseWithButton)
{
    ListingLook look;
    ModalScript script;
    // All of it is read before `close` is called, as the dialog's widgets cannot be relied on
    // afterwards.
    script.Then("the listing", IsDialog, [&](QWidget* dialog) {
        WaitUntilActive(dialog);
        look.caption = dialog->windowTitle();
        look.ownedByTheMainWindow = dialog->parentWidget() == session.Window();
        std::vector<QLabel*> labels = Labels(dialog);
        // Sorted by their left edge, so that the expected texts can be written as the user reads
        // them, whatever order Labels returns.
        std::sort(labels.begin(), labels.end(),
                  [](QLabel* a, QLabel* b) { return a->geometry().left() < b->geometry().left(); });
        for (QLabel* l : labels) {
            look.labels << l->text();
            if (l->sizeHint().width() > l->width())
                look.clipped << l->text();
        }
        // The count is checked first because the rest indexes two labels. On one line means the
        // same top edge and no overlap.
        look.labelsOnOneLine = labels.size() == 2 && labels[0]->geometry().top() == labels[1]->geometry().top() &&
                               labels[0]->geometry().right() < labels[1]->geometry().left();
        for (QPushButton* b : Buttons(dialog)) {
            look.buttons << b->text();
            if (b->sizeHint().width() > b->width())
                look.clipped << b->text();
        }
        QListView* list = List(dialog);
        look.lines = Lines(list);
        look.listFocused = list != nullptr && dialog->focusWidget() == list;
        close(dialog);
    });
    script.Run([&] { EXPECT_TRUE(session.ChooseMenuItem(kActionsMenu, order.menuItem)); });
    ExpectClean(script, order.name);
    return look;
}

QStringList Texts(const std::vector<const char*>& lines)
{
    QStringList texts;
    for (const char* l : lines)
        texts << QString::fromUtf8(l);
    return texts;
}

TEST_F(ContentsListing, BothOrdersShowEveryKeyLineForLine)
{
    struct Case {
        const char* name;
        KeyList inserted;  // in this order, through the key dialog
        std::vector<const char*> levelOrder;
        std::vector<const char*> inOrder;
    };
    // A line reads "number: key (level)", with the root at level 0. The last case fits pages of up
    // to four keys: 50 overflows 10 to 40 and sends 30 up, then 80 overflows 40 to 70 and sends 60
    // up. That leaves 30 and 60 over 10 20, 40 50 and 70 80. Level order names the root's keys
    // first, in order puts them between their leaves. In the second case 65535 goes in before 0,
    // yet 0 is listed first.
    const std::vector<Case> cases = {
        {"empty tree", {}, {}, {}},
        {"both ends of the key range", {65535, 0}, {"1: 0 (0)", "2: 65535 (0)"}, {"1: 0 (0)", "2: 65535 (0)"}},
        {"one page", {42, 5, 17}, {"1: 5 (0)", "2: 17 (0)", "3: 42 (0)"}, {"1: 5 (0)", "2: 17 (0)", "3: 42 (0)"}},
        {"a root over three leaves",
         {10, 20, 30, 40, 50, 60, 70, 80},
         {"1: 30 (0)", "2: 60 (0)", "3: 10 (1)", "4: 20 (1)", "5: 40 (1)", "6: 50 (1)", "7: 70 (1)", "8: 80 (1)"},
         {"1: 10 (1)", "2: 20 (1)", "3: 30 (0)", "4: 40 (1)", "5: 50 (1)", "6: 60 (0)", "7: 70 (1)", "8: 80 (1)"}},
    };
    for (const Case& c : cases) {
        UserSession& session = Start();
        InsertKeys(session, c.inserted);
        for (const auto& [order, lines] : {std::pair{&kLevelOrder, &c.levelOrder}, std::pair{&kInOrder, &c.inOrder}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + order->name);
            const ListingLook look = LookAtListing(session, *order);
            EXPECT_EQ(look.caption, QStringLiteral("Inhalt des B-Baums"));
            EXPECT_EQ(look.labels, (QStringList{QStringLiteral("Elemente im Baum geordnet nach"), order->label}));
            EXPECT_TRUE(look.labelsOnOneLine);
            EXPECT_TRUE(look.clipped.isEmpty()) << "cut off: " << look.clipped.join(QStringLiteral(", ")).toStdString();
            EXPECT_EQ(look.buttons, QStringList{QStringLiteral("Schließen")});
            EXPECT_EQ(look.lines, Texts(*lines));
            EXPECT_TRUE(look.listFocused);
            EXPECT_TRUE(look.ownedByTheMainWindow);
        }
    }
}

TEST_F(ContentsListing, LookingAtItChangesNeitherTheModifiedFlagNorTheView)
{
    const std::vector<std::pair<const char*, Closing>> closings = {
        {"Schließen", CloseWithButton},
        {"Enter", [](QWidget* d) { PressIn(d, Qt::Key_Return); }},
        {"Escape", [](QWidget* d) { PressIn(d, Qt::Key_Escape); }},
        {"close box", [](QWidget* d) { d->close(); }},
    };
    // Both states are needed: a listing must not set the flag on an unmodified document, nor clear
    // it on a modified one.
    for (const bool modified : {false, true}) {
        UserSession& session = Open({10, 20, 30});
        // 25 is not among the opened keys; inserting it through the dialog sets the flag and makes
        // four keys to list instead of three.
        if (modified)
            InsertKeys(session, {25});
        ASSERT_EQ(session.Document()->IsModified(), modified);
        const KeyList keys = KeysOf(session.Document());
        for (const Order* order : {&kLevelOrder, &kInOrder}) {
            for (const auto& [name, close] : closings) {
                SCOPED_TRACE(std::string(modified ? "modified" : "unmodified") + ", " + order->name + ", " + name);
                // Reset for each closing, so that a paint is blamed on the one that caused it and
                // not on the insertion or an earlier round.
                session.ForgetPaints();
                const ListingLook look = LookAtListing(session, *order, close);
                // One line for each key; this also shows that the listing really was open and
                // filled before it was closed.
                EXPECT_EQ(look.lines.size(), static_cast<qsizetype>(keys.size()));
                EXPECT_EQ(session.Document()->IsModified(), modified);
                EXPECT_EQ(KeysOf(session.Document()), keys);
                session.Settle();
                EXPECT_EQ(session.Paints(), 0);
            }
        }
    }
}

TEST_F(ContentsListing, EveryPossibleKeyIsListed)
{
    KeyList all;
    // `k` has to be wider than 16 bits: a 16-bit counter would wrap from 65535 to 0 and the loop
    // would not end.
    for (unsigned k = 0; k <= 65535; ++k)
        all.push_back(k);
    // The keys are handed over in one go, as typing 65536 of them through the dialog would take
    // far too long.
    UserSession& session = Open(all);
    // The last line is the same in both orders. 65535 is the greatest key, so it comes last in
    // order, and it is the last key of the rightmost leaf, so it ends the level order too. Its
    // running number, 65536, no longer fits into 16 bits.
    const QString last = QStringLiteral("65536: 65535 (%1)").arg(LeafLevel(session.Document()));
    for (const Order* order : {&kLevelOrder, &kInOrder}) {
        SCOPED_TRACE(order->name);
        const ListingLook look = LookAtListing(session, *order);
        // Fatal, because back() on an empty list is undefined.
        ASSERT_EQ(look.lines.size(), 65536);
        EXPECT_EQ(look.lines.back(), last);
        EXPECT_EQ(look.labels.value(1), order->label);
    }
}

}  // namespace
}  // namespace editing
