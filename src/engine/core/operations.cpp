/*
 * Looks operations up by name in the order they were added; with a duplicate name, `call` runs the
 * first.
 */
#include "engine/core/operations.h"

namespace gh {

bool OperationList::call(Component& target, std::string_view name) const {
    for (auto& [n, fn] : ops_)
        if (n == name) {
            // The stored function casts `target` to the type it was added for, so it must be one.
            fn(target);
            return true;
        }
    return false;
}

bool OperationList::has(std::string_view name) const {
    for (auto& op : ops_)
        if (op.first == name) return true;
    return false;
}

std::vector<std::string> OperationList::names() const {
    std::vector<std::string> out;
    for (auto& op : ops_) out.push_back(op.first);
    return out;
}

}  // namespace gh
