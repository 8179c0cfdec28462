/*
 * Hides the finished-block camera at start, and hides it together with the panel when the close
 * operation runs.
 */
#include "game/openworld/building_complete.h"

namespace gh {

void BuildingComplete::Start() {
    // The panel is not touched here, so it keeps the state its scene gave it.
    SetActive(constructionCamera, false);
}

void BuildingComplete::CloseBuildingCompletePanel() {
    SetActive(constructionCompletePanel, false);
    SetActive(constructionCamera, false);
}

void BuildingComplete::ListOperations(OperationList& ops) {
    ops.add("CloseBuildingCompletePanel", &BuildingComplete::CloseBuildingCompletePanel);
}

void BuildingComplete::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "constructionCompletePanel", constructionCompletePanel);
    RequireRef(missing, "constructionCamera", constructionCamera);
}

}  // namespace gh
