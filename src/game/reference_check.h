#pragma once
#include <string>
#include <vector>

namespace gh {

/// A component whose scene references can be checked after its scene is built.
/// ListUnsetReferences appends the name of every reference field left unset.
class ReferenceChecked {
public:
    virtual ~ReferenceChecked() = default;
    virtual void ListUnsetReferences(std::vector<std::string>& missing) const = 0;
};

/// Appends `name` when `ref` reads null (fields of Ref<T> or raw pointers).
template <class R>
void RequireRef(std::vector<std::string>& missing, const char* name, const R& ref) {
    if (!ref) missing.emplace_back(name);
}

}  // namespace gh
