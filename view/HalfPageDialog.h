// The dialog "Seitengröße": the half-page size n of the tree, 1 to 4, chosen
// from a list, with what it means: pages of n to 2n keys, a 2-3 tree for
// n = 1, and for the n chosen its bounds in numbers.
#pragma once

#include "framework/Dialog.h"

class CHalfPageDialog : public CDialog {
    DECLARE_MESSAGE_MAP()

public:
    // Opens with `halfPage` chosen.
    explicit CHalfPageDialog(int halfPage, CWnd* parent = nullptr);
    ~CHalfPageDialog() override = default;

    bool OnInitDialog() override;

    int m_halfPage;  // 1..4: shown as the dialog opens; after OK the user's

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Another n chosen: its bounds below the list.
    void OnHalfPageChanged();
};
