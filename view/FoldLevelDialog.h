// The dialog "Einklappen ab Ebene": the level from which every subtree is
// folded, 0 (the root) to the lowest level but one. A level out of range is
// refused with a message naming the range, and the dialog stays open.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Dialog.h"

class CFoldLevelDialog : public CDialog {
public:
    // Offers the levels 0 to `deepest`; opens with `level`.
    CFoldLevelDialog(int deepest, int level, CWnd* parent = nullptr);
    ~CFoldLevelDialog() override = default;

    bool OnInitDialog() override;

    std::uint32_t m_level;  // after OK, the level chosen

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_deepest;
    std::string m_refusal;
};
