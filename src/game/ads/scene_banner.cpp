#include "game/ads/admob_baner.h"

#include "engine/core/log.h"
#include "game/ads/ad_network.h"
#include "game/process_state.h"

namespace gh {

std::shared_ptr<BannerView> AdmobBaner::bannerAd;
const bool AdmobBaner::registered_ = RegisterStaticReset([] { bannerAd = nullptr; });

void AdmobBaner::Start() {
    AdNetworkOf(engine()).Initialize(AdAppId());
    ShowBannerAd();
    // Written when the ad is asked for, not when it arrives.
    Log::Write("baner is loaded!!! Great");
}

void AdmobBaner::ShowBannerAd() {
    AdNetworkClient& client = AdNetworkOf(engine());
    const AdRequest request = client.BuildRequest();
    bannerAd = client.CreateBannerView(AdBannerUnitId(), AdSize::SmartBanner, AdPosition::Top);
    bannerAd->LoadAd(request);
}

void AdmobBaner::OnDestroy() {
    if (bannerAd) bannerAd->Destroy();
}

void AdmobBaner::ListOperations(OperationList& ops) {
    ops.add("ShowBannerAd", &AdmobBaner::ShowBannerAd);
}

}  // namespace gh
