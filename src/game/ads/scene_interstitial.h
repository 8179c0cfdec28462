#pragma once
#include <memory>

#include "engine/core/component.h"
#include "game/reference_check.h"

namespace gh {

class InterstitialAd;

/// Requests one full-screen ad when its scene starts and offers it once, one second after
/// the scene's first frame; an ad not loaded by then is skipped for this scene.
class SceneInterstitial final : public Component, public ReferenceChecked {
public:
    bool hasShownAdOneTime = false;
    std::shared_ptr<InterstitialAd> interstitial;

    void Start() override;
    void Update() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>&) const override {}
    const char* typeName() const override { return "SceneInterstitial"; }

    void RequestInterstitialAds();
    /// Shows the ad if it has loaded; no retry.
    void ShowInterstitialAd();
};

}  // namespace gh
