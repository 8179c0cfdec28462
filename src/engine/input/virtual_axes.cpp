/*
 * Keeps axis values as a flat list of shares, one for each pair of axis and source, and sums the
 * matching ones on every read. A share stays until its source clears it or the registry is reset,
 * so a control that stops steering has to clear its own.
 */
#include "engine/input/virtual_axes.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace gh {

float VirtualAxes::Get(std::string_view axis) const {
    float sum = 0.0f;
    for (const Share& s : shares_)
        if (s.axis == axis) sum += s.value;
    // Clamped after summing, so opposite shares cancel first: -1 and +1 give 0, while 1 and 0.5
    // give 1.
    return std::clamp(sum, -1.0f, 1.0f);
}

float VirtualAxes::GetExcept(std::string_view axis, const void* source) const {
    float sum = 0.0f;
    for (const Share& s : shares_)
        if (s.axis == axis && s.source != source) sum += s.value;
    return std::clamp(sum, -1.0f, 1.0f);
}

bool VirtualAxes::IsFed(std::string_view axis) const {
    // A share of value 0 still counts as feeding the axis.
    return std::any_of(shares_.begin(), shares_.end(),
                       [&](const Share& s) { return s.axis == axis; });
}

void VirtualAxes::Set(std::string_view axis, const void* source, float value) {
    // Replacing an existing share keeps a control that writes every frame from adding up.
    for (Share& s : shares_)
        if (s.source == source && s.axis == axis) {
            s.value = value;
            return;
        }
    shares_.push_back({std::string(axis), source, value});
}

void VirtualAxes::Clear(std::string_view axis, const void* source) {
    std::erase_if(shares_, [&](const Share& s) { return s.source == source && s.axis == axis; });
}

void VirtualAxes::ClearSource(const void* source) {
    std::erase_if(shares_, [&](const Share& s) { return s.source == source; });
}

namespace {
struct Registries {
    VirtualAxes primary, secondary;
};
}  // namespace

VirtualAxes& VirtualInput::Primary(const Engine& engine) {
    return engine.registry<Registries>().primary;
}

VirtualAxes& VirtualInput::Secondary(const Engine& engine) {
    return engine.registry<Registries>().secondary;
}

void VirtualInput::Reset(const Engine& engine) {
    Primary(engine).Reset();
    Secondary(engine).Reset();
}

}  // namespace gh
