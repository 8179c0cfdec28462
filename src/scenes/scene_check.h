#pragma once
#include <string>
#include <vector>

namespace gh {

class Scene;

/// Every reference a component of the scene needs and lacks, as "object path (Type).field",
/// and every button bound to an operation its target does not have.
std::vector<std::string> FindUnsetReferences(const Scene& scene);

}  // namespace gh
