#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gh {

class Component;

/// The public, argument-free operations a component offers by name (buttons and
/// delayed calls reach them through this list).
class OperationList {
public:
    template <class T>
    void add(std::string name, void (T::*fn)()) {
        ops_.emplace_back(std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); });
    }
    /// Calls the named operation; false when this component has none of that name.
    bool call(Component& target, std::string_view name) const;
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::vector<std::pair<std::string, std::function<void(Component&)>>> ops_;
};

}  // namespace gh
