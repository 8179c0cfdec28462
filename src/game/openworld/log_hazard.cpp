#include "game/openworld/log_hazard.h"

#include "engine/core/time.h"

namespace gh {

void LogHazard::Start() {
    SetActive(butuci, false);
    SetActive(panta, false);
    count = 0.0f;
    startCount = false;
}

void LogHazard::OnTriggerEnter(Collider&) {
    SetActive(panta, true);
    SetActive(butuci, true);
    startCount = true;
}

void LogHazard::Update() {
    if (!startCount) return;
    // Frame time, not the running clock: panta shows for two seconds after the first entry
    // whenever in the visit it comes.
    count += time().deltaTime;
    if (count >= kPantaSeconds) {
        SetActive(panta, false);
        startCount = false;
    }
}

void LogHazard::ListUnsetReferences(std::vector<std::string>& missing) const {
    RequireRef(missing, "butuci", butuci);
    RequireRef(missing, "panta", panta);
}

}  // namespace gh
