#pragma once
#include <string>
#include <vector>

namespace gh {

class Scene;

/// Every reference a component of the scene needs and lacks, as "object path (Type).field".
std::vector<std::string> FindUnsetReferences(const Scene& scene);

}  // namespace gh
