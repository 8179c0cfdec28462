#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/ads/ad_network.h"

namespace gh {

/// The built-in ad network: it serves the game's own promotions (trucks to buy, the
/// activities of the open world) with no network access. It answers every request after
/// `answerDelay` seconds of the engine's clock, or fails them all when told to. A banner
/// is a strip across the top of the active scene's screen; an interstitial covers the
/// screen until its close button is pressed. Both are UI objects of the active scene.
class HouseAdNetwork final : public AdNetworkClient {
public:
    explicit HouseAdNetwork(Engine& engine);
    ~HouseAdNetwork() override;

    /// Seconds (unscaled engine time) from a request to its answer.
    void setAnswerDelay(float seconds);
    /// From now on every request fails: nothing loads, nothing shows.
    void setFailing(bool failing);

    void Initialize(std::function<void()> onComplete) override;
    void Initialize(const std::string& appId) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    /// Answers the requests that are due.
    void BeginFrame(Engine& engine) override;

    /// What the network has done, for tests and the status line.
    struct Stats {
        int initialized = 0;   ///< start-ups
        int requests = 0;      ///< ad loads asked for
        int failed = 0;        ///< loads answered with no ad
        int bannersCreated = 0;
        int bannersShowing = 0;  ///< banners on screen now
        int interstitialsLoaded = 0;
        int interstitialsShown = 0;
    };
    const Stats& stats() const;

    /// Names of the UI objects the network puts in a scene.
    static constexpr const char* kBannerObject = "HouseAdBanner";
    static constexpr const char* kInterstitialObject = "HouseAdInterstitial";

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace gh
