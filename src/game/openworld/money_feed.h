#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace gh {

/// One change to the player's money as the HUD tells it: the amount the balance moved by
/// (0 when something was lost at no charge) and what caused it ("Delivery", "Crate").
struct MoneyEvent {
    int32_t amount = 0;
    std::string what;
    /// Something was lost: a pop-up in the loss colour, even when it cost nothing.
    bool loss = false;
};

/// The money events of the game since the HUD last looked, in order. The components that
/// change the balance post here; the open world's pop-ups take them every frame. A scene
/// without pop-ups (a career level) lets old events fall off the front.
class MoneyFeed {
public:
    static constexpr size_t kKept = 16;

    static void Post(int32_t amount, std::string what, bool loss = false);
    /// The events posted since the last call, oldest first.
    static std::vector<MoneyEvent> Take();
    /// The last loss posted, kept after Take: the HUD names it while the balance is below 0.
    static const MoneyEvent& lastLoss() { return lastLoss_; }

private:
    static std::deque<MoneyEvent> pending_;
    static MoneyEvent lastLoss_;
    static const bool registered_;
};

}  // namespace gh
