// Command targets and their message maps.
//
// A class that handles commands or window messages declares
// DECLARE_MESSAGE_MAP() and lists its handlers between
// BEGIN_MESSAGE_MAP(theClass, baseClass) and END_MESSAGE_MAP():
//
//   ON_COMMAND(id, &Class::Handler)             void Handler()
//   ON_UPDATE_COMMAND_UI(id, &Class::Handler)   void Handler(CCmdUI*)
//   ON_COMMAND_RANGE(first, last, &Class::H)    void H(unsigned id)
//   ON_UPDATE_COMMAND_UI_RANGE(first, last, &Class::H)  void H(CCmdUI*)
//   ON_CBN_SELCHANGE(id, &Class::Handler)       void Handler()  (a dialog's drop-down list)
//   ON_WM_SIZE()                                void OnSize(unsigned type, int cx, int cy)
//   ON_WM_CREATE()                              int OnCreate(CREATESTRUCT*)
//
// OnCmdMsg looks a command up in the class's map and then in its bases'
// maps; frames, views and documents route what they do not handle on to the
// next target (view, document, frame, application).
//
// Standard library only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/Object.h"

class CCmdTarget;
class CCmdUI;

// What one message map entry handles.
enum class AfxSig {
    end,       // ends a map
    command,   // a command carried out
    updateUI,  // a command asked whether it is enabled
    size,      // WM_SIZE
    create,    // WM_CREATE
    selChange, // a drop-down list of a dialog: another item chosen
};

// The arguments of WM_SIZE.
struct AfxSizeArgs {
    unsigned type;
    int cx;
    int cy;
};

struct CREATESTRUCT;  // the creation parameters of a window

struct AFX_MSGMAP_ENTRY {
    AfxSig sig;
    unsigned id;                                       // the (first) command; 0 for window messages
    int (*pfn)(CCmdTarget& target, void* arguments);   // calls the handler on target
    unsigned lastId = 0;                               // the last command of a range; 0 for a single one
};

// The arguments of a handler for a range of commands: the command and, for
// updates, its state.
struct AfxRangeArgs {
    unsigned id;
    CCmdUI* ui;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // the base class's map; null for CCmdTarget's
    const AFX_MSGMAP_ENTRY* lpEntries;     // up to the entry with AfxSig::end
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // Carries out command `id` (sig command; `arguments` null) or asks for
    // its state (sig updateUI; `arguments` the CCmdUI). True when handled.
    // With `probe` nothing is called: the answer only tells whether some
    // target would handle it.
    virtual bool OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe = false);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The entry for `sig` and `id` in this target's maps, or null.
    const AFX_MSGMAP_ENTRY* FindEntry(AfxSig sig, unsigned id) const;

    // While a command handler of this target runs: the command it was called
    // for, so that one handler can serve several commands. 0 otherwise.
    unsigned GetCurrentCommand() const { return m_nCurrentCommand; }

private:
    unsigned m_nCurrentCommand = 0;
};

// The state of one command as a menu item, tool bar button or key shows it.
class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(bool on = true)
    {
        m_bEnabled = on;
        m_bEnableChanged = true;
    }
    virtual void SetCheck(int check = 1) { m_nCheck = check; }
    // A command that stands for a list (the recent files): shows `items`,
    // text and prompt each, as the commands m_nID, m_nID + 1 and so on. A
    // button or key cannot show a list; it is enabled while the list has
    // items.
    virtual void SetItemList(const std::vector<std::pair<std::string, std::string>>& items) { Enable(!items.empty()); }

    // Asks `target` for the state: its update handler decides; without one
    // the command is enabled when some target handles it, and disabled
    // otherwise when `disableIfNoHandler` is set.
    void DoUpdate(CCmdTarget* target, bool disableIfNoHandler);

    unsigned m_nID = 0;             // the command
    bool m_bEnabled = true;         // the state decided
    bool m_bEnableChanged = false;  // an update handler called Enable
    int m_nCheck = -1;              // -1: not checkable; 0 or 1: the check mark
};

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                             \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                       \
    {                                                                                      \
        using ThisClass [[maybe_unused]] = theClass;                                      \
        using TheBaseClass = baseClass;                                                   \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                   \
            {AfxSig::end, 0, nullptr}};                                     \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                        \
    }

#define ON_COMMAND(id, memberFxn)                              \
    {AfxSig::command, (id), [](CCmdTarget& t, void*) -> int { \
         (static_cast<ThisClass&>(t).*(memberFxn))();          \
         return 0;                                             \
     }},

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                          \
    {AfxSig::updateUI, (id), [](CCmdTarget& t, void* ui) -> int {                   \
         (static_cast<ThisClass&>(t).*(memberFxn))(static_cast<CCmdUI*>(ui));        \
         return 0;                                                                   \
     }},

#define ON_COMMAND_RANGE(first, last, memberFxn)                                        \
    {AfxSig::command, (first), [](CCmdTarget& t, void* a) -> int {                     \
         (static_cast<ThisClass&>(t).*(memberFxn))(static_cast<AfxRangeArgs*>(a)->id); \
         return 0;                                                                      \
     }, (last)},

#define ON_UPDATE_COMMAND_UI_RANGE(first, last, memberFxn)                              \
    {AfxSig::updateUI, (first), [](CCmdTarget& t, void* a) -> int {                    \
         (static_cast<ThisClass&>(t).*(memberFxn))(static_cast<AfxRangeArgs*>(a)->ui); \
         return 0;                                                                      \
     }, (last)},

#define ON_CBN_SELCHANGE(id, memberFxn)                          \
    {AfxSig::selChange, (id), [](CCmdTarget& t, void*) -> int { \
         (static_cast<ThisClass&>(t).*(memberFxn))();            \
         return 0;                                               \
     }},

#define ON_WM_SIZE()                                                    \
    {AfxSig::size, 0, [](CCmdTarget& t, void* a) -> int {              \
         const auto* s = static_cast<const AfxSizeArgs*>(a);           \
         static_cast<ThisClass&>(t).OnSize(s->type, s->cx, s->cy);     \
         return 0;                                                     \
     }},

#define ON_WM_CREATE()                                                                       \
    {AfxSig::create, 0, [](CCmdTarget& t, void* a) -> int {                                 \
         return static_cast<ThisClass&>(t).OnCreate(static_cast<CREATESTRUCT*>(a));          \
     }},
