/*
 * Requests a full-screen ad at scene start and makes one timed attempt to show it. The request has
 * until that attempt to be answered; the house network's default delay of 0.5 seconds fits within
 * the one second allowed.
 */
#include "game/ads/scene_interstitial.h"

#include "engine/core/log.h"
#include "game/ads/ad_network.h"

namespace gh {

void SceneInterstitial::Start() {
    AdNetworkOf(engine()).Initialize(AdAppId());
    RequestInterstitialAds();
}

void SceneInterstitial::Update() {
    if (hasShownAdOneTime) return;
    // Set when the attempt is scheduled, not when an ad appears, so later frames schedule no
    // other.
    hasShownAdOneTime = true;
    // The string must match the name added in ListOperations.
    Invoke("ShowInterstitialAd", 1.0f);
}

void SceneInterstitial::RequestInterstitialAds() {
    AdNetworkClient& client = AdNetworkOf(engine());
    interstitial = client.CreateInterstitial(AdInterstitialUnitId());
    interstitial->LoadAd(client.BuildRequest());
}

void SceneInterstitial::ShowInterstitialAd() {
    if (!interstitial || !interstitial->IsLoaded()) return;
    interstitial->Show();
    Log::Write("interstitial is loaded!!! Great");
}

void SceneInterstitial::ListOperations(OperationList& ops) {
    ops.add("RequestInterstitialAds", &SceneInterstitial::RequestInterstitialAds);
    ops.add("ShowInterstitialAd", &SceneInterstitial::ShowInterstitialAd);
}

}  // namespace gh
