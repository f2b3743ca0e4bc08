// The dialog "Zufällig füllen": how many keys, in which order, and an
// optional seed for the random order.
#pragma once

#include <cstdint>
#include <optional>

class QWidget;

struct RandomFillChoice {
    enum class Order { Random, Ascending, Descending };

    std::uint32_t count = 100;           // 1..65536; 1..65535 in order
    Order order = Order::Random;
    std::optional<std::uint32_t> seed;  // none: a fresh one
};

// Asks; false when the user cancelled. A wrong count or seed is refused
// with a message naming it, and the dialog stays open.
bool AskRandomFill(QWidget* parent, RandomFillChoice& choice);
