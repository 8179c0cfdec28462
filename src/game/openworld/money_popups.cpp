/*
 * Turns money events into a short column of fading texts. Each frame Update takes the waiting
 * events, Show merges each one or puts it at the front of the live list, expired entries are
 * dropped, and Lay writes the rest to their texts. An entry's position in the list is its line on
 * screen, while its slot says which text object it uses; no two live entries share a slot.
 */
#include "game/openworld/money_popups.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace gh {

namespace {
constexpr const char* kCoin = "Coin";
constexpr float kMergeWithin = 0.8f;  // seconds: a coin this soon after the last adds up
}  // namespace

std::string MoneyPopups::Wording(const MoneyEvent& e) {
    std::string amount;
    if (e.amount > 0) amount = "+" + std::to_string(e.amount);
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    if (e.amount < 0) amount = "\u2212" + std::to_string(-int64_t(e.amount));
    if (e.what == kCoin) return amount;
    if (amount.empty()) return e.what;
    return amount + " " + e.what;
}

void MoneyPopups::Start() {
    // The first slot's place, as the scene set it, is where every pop-up starts.
    const Text* first = slots.empty() ? nullptr : slots.front().get();
    const auto* rt = first ? first->gameObject().GetComponent<RectTransform>() : nullptr;
    home_ = rt ? rt->anchoredPosition : glm::vec2(0.0f);
    for (auto& s : slots)
        if (Text* t = s.get()) t->gameObject().SetActive(false);
    // Events of an earlier scene or of the load are not this scene's to show.
    MoneyFeed::Take();
}

void MoneyPopups::Show(const MoneyEvent& e) {
    // Only the newest pop-up can take in a coin, so a delivery in between starts a new one. Each
    // merge resets the age, so coins 0.5 s apart keep adding up: +5 and +5 show +10.
    if (!live_.empty() && e.what == kCoin && live_.front().event.what == kCoin &&
        live_.front().age < kMergeWithin) {
        live_.front().event.amount += e.amount;
        live_.front().age = 0.0f;
        return;
    }
    int slot = -1;
    // Finds the lowest slot that no live entry uses.
    for (int i = 0; i < static_cast<int>(slots.size()) && slot < 0; ++i)
        if (std::none_of(live_.begin(), live_.end(), [i](const Live& l) { return l.slot == i; }))
            slot = i;
    if (slot < 0) {
        if (live_.empty()) return;  // no slots at all
        // The column is full, so the oldest pop-up gives up its slot and leaves the list before
        // the new one goes in.
        slot = live_.back().slot;
        live_.pop_back();
    }
    live_.insert(live_.begin(), Live{e, 0.0f, slot});
}

void MoneyPopups::Update() {
    for (const MoneyEvent& e : MoneyFeed::Take()) Show(e);
    const float dt = time().unscaledDeltaTime;
    for (Live& l : live_) l.age += dt;
    std::erase_if(live_, [this](const Live& l) {
        if (l.age < lifetime) return false;
        // The text must be hidden here, since Lay no longer reaches a slot once its entry is gone.
        if (Text* t = slots[l.slot].get()) t->gameObject().SetActive(false);
        return true;
    });
    Lay();
}

void MoneyPopups::Lay() {
    for (size_t line = 0; line < live_.size(); ++line) {
        const Live& l = live_[line];
        Text* t = slots[l.slot].get();
        if (!t) continue;
        t->gameObject().SetActive(true);
        t->text = Wording(l.event);
        // With a lifetime of 2.4 s, an age of 1.8 s gives life 0.75 and alpha 0.5.
        const float life = std::clamp(l.age / lifetime, 0.0f, 1.0f);
        // Full strength for the first half of its life, then fading out.
        const float alpha = std::clamp(2.0f - 2.0f * life, 0.0f, 1.0f);
        // Set afresh each frame, so the fade multiplied in below doesn't build up from frame to
        // frame.
        t->color = l.event.loss ? lossColor : gainColor;
        t->color.a *= alpha;
        t->outlineColor.a = 0.85f * alpha;
        if (auto* rt = t->gameObject().GetComponent<RectTransform>())
            rt->anchoredPosition = home_ - glm::vec2(0.0f, static_cast<float>(line) * lineSpacing);
        // Falls from 1 to 0 over popSeconds. The scale starts at 1.2, is 1.05 halfway through and
        // settles at 1.
        const float pop = 1.0f - std::clamp(l.age / popSeconds, 0.0f, 1.0f);
        t->gameObject().transform().localScale = glm::vec3(1.0f + 0.2f * pop * pop);
    }
}

std::vector<std::string> MoneyPopups::showing() const {
    std::vector<std::string> out;
    for (const Live& l : live_) out.push_back(Wording(l.event));
    return out;
}

void MoneyPopups::ListUnsetReferences(std::vector<std::string>& missing) const {
    if (slots.empty()) missing.emplace_back("slots");
    // Names count from 1, so an unset first entry is reported as "slots1".
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i]) missing.push_back("slots" + std::to_string(i + 1));
}

}  // namespace gh
