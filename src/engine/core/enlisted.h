#pragma once
#include <cstddef>
#include <vector>

namespace gh {

/// Keeps every T that is enabled and active on one list as it comes and goes (T calls Enlist
/// from OnEnable and Delist from OnDisable), so a frame visits those and not every object of
/// the scenes. Main thread only; the list has no set order (removal swaps with the last).
template <class T>
class Enlisted {
public:
    /// Every enlisted T of every engine.
    static const std::vector<T*>& listed() { return List(); }

protected:
    Enlisted() = default;
    ~Enlisted() { Delist(); }
    Enlisted(const Enlisted&) = delete;
    Enlisted& operator=(const Enlisted&) = delete;

    void Enlist() {
        if (slot_ != kNoSlot) return;
        slot_ = List().size();
        List().push_back(static_cast<T*>(this));
    }
    void Delist() {
        if (slot_ == kNoSlot) return;
        auto& list = List();
        // Swap with the last: removal stays cheap when a whole scene goes.
        list[slot_] = list.back();
        static_cast<Enlisted*>(list[slot_])->slot_ = slot_;
        list.pop_back();
        slot_ = kNoSlot;
    }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    size_t slot_ = kNoSlot;
};

}  // namespace gh
