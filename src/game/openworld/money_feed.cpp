/*
 * Queues money events between the code that posts them and the pop-ups that take them, keeping the
 * newest 16 and a separate copy of the last loss.
 */
#include "game/openworld/money_feed.h"

#include "game/process_state.h"

namespace gh {

std::deque<MoneyEvent> MoneyFeed::pending_;
MoneyEvent MoneyFeed::lastLoss_;
const bool MoneyFeed::registered_ = RegisterStaticReset([] {
    pending_.clear();
    lastLoss_ = {};
});

void MoneyFeed::Post(int32_t amount, std::string what, bool loss) {
    // A negative amount counts as a loss even without the flag.
    MoneyEvent e{amount, std::move(what), loss || amount < 0};
    // Copied before the move below takes the text out of `e`.
    if (e.loss) lastLoss_ = e;
    pending_.push_back(std::move(e));
    while (pending_.size() > kKept) pending_.pop_front();
}

std::vector<MoneyEvent> MoneyFeed::Take() {
    std::vector<MoneyEvent> out(pending_.begin(), pending_.end());
    pending_.clear();
    return out;
}

}  // namespace gh
