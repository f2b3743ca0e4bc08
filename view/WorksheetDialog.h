// The dialog "Übungsblatt erstellen": how many tasks, how many keys each
// starting tree holds, which kind of operation, and an optional seed. A
// number that does not fit is refused with a message naming it, and the
// dialog stays open with that field focused.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/Dialog.h"
#include "view/Worksheet.h"

struct WorksheetDialogChoice {
    WorksheetChoice sheet;             // its seed is the one below once chosen
    std::optional<std::uint32_t> seed;  // none: a fresh one
};

class CWorksheetDialog : public CDialog {
public:
    explicit CWorksheetDialog(const WorksheetDialogChoice& choice, CWnd* parent = nullptr);
    ~CWorksheetDialog() override = default;

    bool OnInitDialog() override;

    WorksheetDialogChoice m_choice;  // shown as the dialog opens; after OK the user's

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
