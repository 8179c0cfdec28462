#include "game/ads/admob_interstitial.h"

#include "engine/core/log.h"
#include "game/ads/ad_network.h"

namespace gh {

void AdmobInterstitial::Start() {
    AdNetworkOf(engine()).Initialize(AdAppId());
    RequestInterstitialAds();
}

void AdmobInterstitial::Update() {
    if (hasShownAdOneTime) return;
    hasShownAdOneTime = true;
    Invoke("ShowInterstitialAd", 1.0f);
}

void AdmobInterstitial::RequestInterstitialAds() {
    AdNetworkClient& client = AdNetworkOf(engine());
    interstitial = client.CreateInterstitial(AdInterstitialUnitId());
    interstitial->LoadAd(client.BuildRequest());
}

void AdmobInterstitial::ShowInterstitialAd() {
    if (!interstitial || !interstitial->IsLoaded()) return;
    interstitial->Show();
    Log::Write("interstitial is loaded!!! Great");
}

void AdmobInterstitial::ListOperations(OperationList& ops) {
    ops.add("RequestInterstitialAds", &AdmobInterstitial::RequestInterstitialAds);
    ops.add("ShowInterstitialAd", &AdmobInterstitial::ShowInterstitialAd);
}

}  // namespace gh
