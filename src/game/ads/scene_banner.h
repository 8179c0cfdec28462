#pragma once
#include <memory>

#include "engine/core/component.h"
#include "game/reference_check.h"

namespace gh {

class BannerView;

/// The banner across the top of the screen for as long as its scene runs.
class SceneBanner final : public Component, public ReferenceChecked {
public:
    /// The banner of the process: the one of the last banner start-up.
    static std::shared_ptr<BannerView> bannerAd;

    void Start() override;
    void OnDestroy() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>&) const override {}
    const char* typeName() const override { return "SceneBanner"; }

    /// Creates the banner, keeps it in bannerAd and asks the network for an ad.
    void ShowBannerAd();

private:
    static const bool registered_;
};

}  // namespace gh
