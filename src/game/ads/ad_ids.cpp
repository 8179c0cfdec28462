#include "game/ads/ad_network.h"

namespace gh {

// The identifiers are build settings (see CMakeLists.txt).
const std::string& AdAppId() {
    static const std::string id = GH_AD_APP_ID;
    return id;
}

const std::string& AdBannerUnitId() {
    static const std::string id = GH_AD_BANNER_ID;
    return id;
}

const std::string& AdInterstitialUnitId() {
    static const std::string id = GH_AD_INTERSTITIAL_ID;
    return id;
}

}  // namespace gh
