// The dialog "Zufällig füllen": how many keys, in which order, and an
// optional seed for the random order (the field is greyed for the others). A count or seed that does not fit is
// refused with a message naming it, and the dialog stays open with that
// field focused.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/Dialog.h"

struct RandomFillChoice {
    enum class Order { Random, Ascending, Descending };  // as the dialog lists them

    std::uint32_t count = 100;           // 1..65536; 1..65535 in order
    Order order = Order::Random;
    std::optional<std::uint32_t> seed;  // none: a fresh one
};

class CRandomFillDialog : public CDialog {
    DECLARE_MESSAGE_MAP()

public:
    explicit CRandomFillDialog(const RandomFillChoice& choice, CWnd* parent = nullptr);
    ~CRandomFillDialog() override = default;

    bool OnInitDialog() override;

    RandomFillChoice m_choice;  // shown as the dialog opens; after OK the user's

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The order chosen: the count's bound in its label, the starting
    // value's field only for the random order, where it has an effect.
    void OnOrderChanged();
};
