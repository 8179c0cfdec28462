#pragma once
// Stand-in for the two virtual-axis registries until the input layer provides them; it
// has the same shape, so the swap is a rename.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace gh {

/// Named axes written by on-screen controls; an axis nobody wrote reads 0.
class StandInAxes {
public:
    float Get(std::string_view axis) const {
        auto it = values_.find(axis);
        return it == values_.end() ? 0.0f : it->second;
    }
    void Set(std::string_view axis, const void* /*source*/, float value) {
        values_.insert_or_assign(std::string(axis), value);
    }
    void Reset() { values_.clear(); }

    static StandInAxes& Primary() {
        static StandInAxes axes;
        return axes;
    }
    static StandInAxes& Secondary() {
        static StandInAxes axes;
        return axes;
    }

private:
    std::map<std::string, float, std::less<>> values_;
};

}  // namespace gh
