#pragma once

namespace gh {

class GameObject;

/// Merges the static meshes below `root` into one mesh per material (and shadow flag) on
/// new children of `root`, and switches the originals' renderers off (their objects, and
/// any colliders on them, stay). Fewer, larger draws for scenery that never moves; culling
/// then works per merged group, so merge by area. Returns the number of renderers merged.
int MergeStaticMeshes(GameObject& root);

}  // namespace gh
