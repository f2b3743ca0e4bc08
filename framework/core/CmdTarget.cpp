/*
 * Finds the handler for a command or window message by walking the message maps from the object's
 * own class up through its bases, so a derived entry hides a base's. OnCmdMsg calls what is found
 * or, as a probe, only reports it. CCmdUI::DoUpdate builds on both uses.
 */
#include "framework/core/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{AfxSig::end, 0, nullptr}};
    // The null base map ends the walk in FindEntry.
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(AfxSig sig, unsigned id) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->sig != AfxSig::end; ++e) {
            // A lastId of 0 asks for an exact match; otherwise both ends count, so an entry for
            // 57616 to 57631 matches 57631.
            if (e->sig == sig && (e->lastId == 0 ? e->id == id : e->id <= id && id <= e->lastId))
                return e;
        }
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe)
{
    const AFX_MSGMAP_ENTRY* entry = FindEntry(sig, id);
    if (entry == nullptr)
        return false;
    if (probe)
        return true;
    // Restored however the handler ends: handlers may call commands in turn.
    struct CurrentCommand {
        unsigned& current;
        unsigned outer;
        ~CurrentCommand() { current = outer; }
    } restore{m_nCurrentCommand, m_nCurrentCommand};
    // Updates leave the current command alone.
    if (sig == AfxSig::command)
        m_nCurrentCommand = id;
    if (entry->lastId != 0) {
        // A range handler needs to know which id came, which `arguments` does not tell.
        AfxRangeArgs range{id, sig == AfxSig::updateUI ? static_cast<CCmdUI*>(arguments) : nullptr};
        entry->pfn(*this, &range);
    } else {
        entry->pfn(*this, arguments);
    }
    return true;
}

void CCmdUI::DoUpdate(CCmdTarget* target, bool disableIfNoHandler)
{
    m_bEnableChanged = false;
    if (target->OnCmdMsg(m_nID, AfxSig::updateUI, this)) {
        // A handler that sets only the check mark leaves the command enabled.
        if (!m_bEnableChanged)
            Enable(true);
        return;
    }
    // No update handler: enabled exactly when the command is handled.
    Enable(target->OnCmdMsg(m_nID, AfxSig::command, nullptr, true) || !disableIfNoHandler);
}
