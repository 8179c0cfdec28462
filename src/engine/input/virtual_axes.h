#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace gh {

class Engine;

/// A registry of named axes that on-screen controls write and game code reads. Each control
/// writes its own share (keyed by the control), so several can feed one axis; the axis
/// reads their sum, clamped to -1..1, and 0 while nothing feeds it.
class VirtualAxes {
public:
    /// The axis value; 0 for an axis that nothing feeds.
    float Get(std::string_view axis) const;
    /// The axis as the sources other than `source` feed it (what a control shows of
    /// the others: the keys turning the on-screen wheel).
    float GetExcept(std::string_view axis, const void* source) const;
    /// True while at least one source feeds the axis.
    bool IsFed(std::string_view axis) const;
    /// Sets the share of `source` in `axis`.
    void Set(std::string_view axis, const void* source, float value);
    /// Removes the share of `source` from `axis`.
    void Clear(std::string_view axis, const void* source);
    /// Removes every share of `source` (a control going away).
    void ClearSource(const void* source);
    void Reset() { shares_.clear(); }

private:
    struct Share {
        std::string axis;
        const void* source;
        float value;
    };
    std::vector<Share> shares_;
};

/// Which registry a control writes: the driving controls use the first; a second library of
/// axes is kept apart for simple movers.
enum class AxisRegistry { Primary, Secondary };

/// The engine's two registries, kept by the engine (Engine::registry): a new engine starts
/// with nothing fed. Main thread only.
class VirtualInput {
public:
    static VirtualAxes& Primary(const Engine& engine);
    static VirtualAxes& Secondary(const Engine& engine);
    static VirtualAxes& Get(const Engine& engine, AxisRegistry r) {
        return r == AxisRegistry::Primary ? Primary(engine) : Secondary(engine);
    }
    /// Empties both.
    static void Reset(const Engine& engine);
};

}  // namespace gh
