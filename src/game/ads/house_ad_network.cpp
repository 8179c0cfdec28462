/*
 * Serves the game's own adverts through the ad-client interface, with each answer arriving later
 * as from a remote network. A load request becomes a queued entry with a due time in the shared
 * Core; BeginFrame runs the entries that are due, and their closures build a banner or mark an
 * interstitial as loaded. Nothing loads unless BeginFrame is called. Banners and interstitials
 * take their promotions from one running counter, so the two kinds advance the same list.
 */
#include "game/ads/house_ad_network.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/ads/house_ad_visuals.h"

namespace gh {

// State shared by the network and the ads it made; an ad keeps only a weak handle, so an ad
// held past the engine (the banner static) never reaches a network that is gone.
struct HouseAdNetwork::Core {
    Engine* engine = nullptr;
    float answerDelay = 0.5f;
    bool failing = false;
    int nextPromotion = 0;
    Stats stats;
    struct Pending {
        double due;
        std::function<void(bool ok)> answer;
    };
    std::vector<Pending> pending;

    double Now() const { return engine->time().unscaledTime; }
    // Queues without answering, so no answer arrives inside LoadAd, even with a delay of 0. The
    // delay is added here, so changing it later leaves queued requests alone: asked at 10.0 with
    // 0.5, the answer stays due at 10.5.
    void Ask(std::function<void(bool)> answer) {
        ++stats.requests;
        pending.push_back({Now() + answerDelay, std::move(answer)});
    }
    Scene* ShowingScene() const {
        return engine->hasActiveScene() ? &engine->activeScene() : nullptr;
    }
};

namespace {

class HouseBanner final : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    explicit HouseBanner(std::weak_ptr<HouseAdNetwork::Core> core) : core_(std::move(core)) {}

    void LoadAd(const AdRequest&) override {
        auto core = core_.lock();
        if (!core || destroyed_) return;
        // Weak, so a queued request does not keep a dropped banner alive. weak_from_this needs a
        // shared owner, which CreateBannerView provides through make_shared.
        std::weak_ptr<HouseBanner> self = weak_from_this();
        core->Ask([self, weakCore = core_](bool ok) {
            auto banner = self.lock();
            auto c = weakCore.lock();
            if (!banner || !c || banner->destroyed_) return;
            // A failed load leaves a strip that is already on screen in place.
            if (!ok) {
                ++c->stats.failed;
                return;
            }
            Scene* scene = c->ShowingScene();
            if (!scene) return;
            // A reload replaces the strip, so the count rises only when there was none to replace.
            if (GameObject* old = banner->ui_.get()) old->Destroy();
            else ++c->stats.bannersShowing;
            banner->ui_ = &BuildHouseBanner(*scene, c->nextPromotion++);
        });
    }

    void Destroy() override {
        if (destroyed_) return;
        // An answer still in the queue tests this flag and then builds no strip.
        destroyed_ = true;
        if (GameObject* ui = ui_.get()) {
            ui->Destroy();
            if (auto core = core_.lock()) --core->stats.bannersShowing;
        }
    }

private:
    std::weak_ptr<HouseAdNetwork::Core> core_;
    Ref<GameObject> ui_;
    bool destroyed_ = false;
};

class HouseInterstitial final : public InterstitialAd,
                                public std::enable_shared_from_this<HouseInterstitial> {
public:
    explicit HouseInterstitial(std::weak_ptr<HouseAdNetwork::Core> core) : core_(std::move(core)) {}

    void LoadAd(const AdRequest&) override {
        auto core = core_.lock();
        if (!core || requested_) return;  // one ad per interstitial object
        requested_ = true;
        std::weak_ptr<HouseInterstitial> self = weak_from_this();
        core->Ask([self, weakCore = core_](bool ok) {
            auto ad = self.lock();
            auto c = weakCore.lock();
            if (!ad || !c) return;
            if (!ok) {
                ++c->stats.failed;
                return;
            }
            // Loading only sets the flag; Show builds the UI, in whichever scene is active by
            // then.
            ad->loaded_ = true;
            ++c->stats.interstitialsLoaded;
        });
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        auto core = core_.lock();
        if (!core || !loaded_) return;
        Scene* scene = core->ShowingScene();
        // Leaving before loaded_ is cleared keeps the ad ready for a later Show.
        if (!scene) return;
        loaded_ = false;  // an ad is shown once
        ++core->stats.interstitialsShown;
        BuildHouseInterstitial(*scene, core->nextPromotion++);
    }

private:
    std::weak_ptr<HouseAdNetwork::Core> core_;
    bool requested_ = false;
    bool loaded_ = false;
};

}  // namespace

HouseAdNetwork::HouseAdNetwork(Engine& engine) : core_(std::make_shared<Core>()) {
    core_->engine = &engine;
}

HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::setAnswerDelay(float seconds) { core_->answerDelay = std::max(0.0f, seconds); }
void HouseAdNetwork::setFailing(bool failing) { core_->failing = failing; }
const HouseAdNetwork::Stats& HouseAdNetwork::stats() const { return core_->stats; }

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
    ++core_->stats.initialized;
    // Due at once, yet run by BeginFrame, so onComplete comes after this call has returned. The
    // closure ignores its flag, so setFailing does not hold back start-up.
    core_->pending.push_back({core_->Now(), [done = std::move(onComplete)](bool) {
                                  if (done) done();
                              }});
}

void HouseAdNetwork::Initialize(const std::string&) { ++core_->stats.initialized; }

std::shared_ptr<BannerView> HouseAdNetwork::CreateBannerView(const std::string&, AdSize,
                                                             AdPosition) {
    ++core_->stats.bannersCreated;
    return std::make_shared<HouseBanner>(core_);
}

std::shared_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial(const std::string&) {
    return std::make_shared<HouseInterstitial>(core_);
}

void HouseAdNetwork::BeginFrame(Engine&) {
    const double now = core_->Now();
    // Due entries are moved out before any of them runs: an answer may queue another request, and
    // growing pending inside the loop would invalidate the iterator. Those due together are
    // answered in the order they were queued.
    std::vector<Core::Pending> due;
    for (auto it = core_->pending.begin(); it != core_->pending.end();) {
        // The tolerance absorbs rounding: an entry due at 10.5 is answered in a frame whose clock
        // reads 10.4999995.
        if (it->due <= now + 1e-6) {
            due.push_back(std::move(*it));
            it = core_->pending.erase(it);
        } else {
            ++it;
        }
    }
    // The failing flag is read now, not at the request, so it also decides requests queued before
    // it changed.
    for (auto& p : due) p.answer(!core_->failing);
}

AdNetworkClient& AdNetworkOf(Engine& engine) {
    if (AdNetworkClient* client = engine.system<AdNetworkClient>()) return *client;
    // Added under the interface type that the lookup above uses, so later calls find it, and a
    // client already added under that type is used instead.
    return engine.addSystem<AdNetworkClient>(std::make_unique<HouseAdNetwork>(engine));
}

}  // namespace gh
