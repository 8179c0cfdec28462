#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine_system.h"

namespace gh {

class Engine;

/// An ad request: no targeting, no extras.
struct AdRequest {};

/// Banner sizes: the smart banner spans the screen's width; the network picks its height.
enum class AdSize { SmartBanner };
enum class AdPosition { Top };

/// A banner placed on the screen by the network.
class BannerView {
public:
    virtual ~BannerView() = default;
    /// Asks for an ad; the banner shows once the network answers (if it does).
    virtual void LoadAd(const AdRequest& request) = 0;
    /// Takes the banner off the screen for good.
    virtual void Destroy() = 0;
};

/// A full-screen ad, loaded first and shown on request.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows a loaded ad over everything until the player closes it; else does nothing.
    virtual void Show() = 0;
};

/// The ad-network client the ad components talk to, on the main thread only. The engine
/// holds one as a system; AdNetworkOf adds the built-in house network when none is set.
class AdNetworkClient : public EngineSystem {
public:
    /// Starts the client; `onComplete` runs once it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// Starts the client for an application identifier.
    virtual void Initialize(const std::string& appId) = 0;
    virtual AdRequest BuildRequest() { return AdRequest{}; }
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

/// The engine's ad client, adding the house network on first use.
AdNetworkClient& AdNetworkOf(Engine& engine);

/// The build's identifiers, in the network's own formats.
const std::string& AdAppId();
const std::string& AdBannerUnitId();
const std::string& AdInterstitialUnitId();

}  // namespace gh
