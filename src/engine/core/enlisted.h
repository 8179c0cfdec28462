#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/engine.h"

namespace gh {

/// Keeps every T that is enabled and active on its engine's list as it comes and goes (T
/// calls Enlist from OnEnable and Delist from OnDisable), so a frame visits those and not
/// every object of the scenes. The list is the engine's own (Engine::registry), so a new
/// engine starts with none. Main thread only; the list has no set order (removal swaps with
/// the last).
template <class T>
class Enlisted {
public:
    /// Every enlisted T of `engine`.
    static const std::vector<T*>& listed(const Engine& engine) {
        return engine.registry<Roll>().items;
    }

protected:
    Enlisted() = default;
    ~Enlisted() { Delist(); }
    Enlisted(const Enlisted&) = delete;
    Enlisted& operator=(const Enlisted&) = delete;

    void Enlist(const Engine& engine) {
        if (list_) return;
        list_ = &engine.registry<Roll>().items;
        slot_ = list_->size();
        list_->push_back(static_cast<T*>(this));
    }
    void Delist() {
        if (!list_) return;
        auto& list = *list_;
        // Swap with the last: removal stays cheap when a whole scene goes.
        list[slot_] = list.back();
        static_cast<Enlisted*>(list[slot_])->slot_ = slot_;
        list.pop_back();
        list_ = nullptr;
    }

private:
    struct Roll {
        std::vector<T*> items;
    };
    std::vector<T*>* list_ = nullptr;  // the engine's, while enlisted
    size_t slot_ = 0;
};

}  // namespace gh
