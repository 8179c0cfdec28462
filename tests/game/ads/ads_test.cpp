/*
 * Runs the menu's banner and interstitial against the house ad network in a headless game, with
 * the network's answer delay chosen by each test. The tests boot the menu, advance frames or
 * seconds, and check the outcome through the network's counters, the log lines and the UI objects
 * found by name. Timing is the point: the request, the network's answer and the delayed show
 * happen at different moments.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/scene_banner.h"
#include "game/ads/scene_interstitial.h"
#include "game/ads/house_ad_network.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_scene.h"

namespace gh {
namespace {

using fixture::Game;

// These have to match the logged text, odd spelling included, or the counts below stay at zero.
constexpr const char* kBannerLine = "baner is loaded!!! Great";
constexpr const char* kShownLine = "interstitial is loaded!!! Great";

GameObject* BannerUi(Game& g) { return g.engine().Find(HouseAdNetwork::kBannerObject); }
GameObject* InterstitialUi(Game& g) { return g.engine().Find(HouseAdNetwork::kInterstitialObject); }

TEST(Ads, BannerLivesAndDiesWithItsScene) {
    Game g(/*withAds=*/true, /*adDelay=*/0.5f);
    g.Boot();
    g.Frames(1);
    EXPECT_EQ(g.ads().stats().bannersCreated, 1);
    EXPECT_EQ(Log::Count(kBannerLine), 1);  // written at the request, before any answer
    EXPECT_EQ(BannerUi(g), nullptr);
    ASSERT_TRUE(SceneBanner::bannerAd);
    // Kept so that the return to the menu can be shown to create a new ad instead of reusing this
    // one.
    const auto first = SceneBanner::bannerAd;
    g.Seconds(0.5f);
    ASSERT_NE(BannerUi(g), nullptr);
    EXPECT_EQ(&BannerUi(g)->scene(), &g.engine().activeScene());
    EXPECT_EQ(g.ads().stats().bannersShowing, 1);

    g.engine().LoadScene("Level1");  // no ads in a drive
    g.Frames(2);
    EXPECT_EQ(g.ads().stats().bannersShowing, 0);
    EXPECT_EQ(BannerUi(g), nullptr);

    g.engine().LoadScene("Menu");
    g.Frames(2);  // switch, then start
    g.Seconds(0.5f);
    EXPECT_EQ(g.ads().stats().bannersCreated, 2);
    EXPECT_NE(SceneBanner::bannerAd, first);
    EXPECT_EQ(g.ads().stats().bannersShowing, 1);
    EXPECT_NE(BannerUi(g), nullptr);
}

TEST(Ads, InterstitialIsOfferedOnceOneSecondAfterTheFirstFrame) {
    struct Case {
        const char* name;
        float delay;
        bool failing;
        bool loaded, shown;
    };
    // The single attempt to show comes about one second in. An answer at 0.5 s is in time, and
    // showing the ad uses it up, so it no longer counts as loaded. An answer at 2 s comes after
    // the attempt and leaves the ad loaded but unshown.
    for (Case c : {Case{"prompt network", 0.5f, false, false, true},
                   Case{"answers after 2 s", 2.0f, false, true, false},
                   Case{"failing network", 0.5f, true, false, false}}) {
        Game g(true, c.delay);
        g.ads().setFailing(c.failing);
        g.Boot();
        g.Frames(2);  // two frames schedule the show once
        SceneInterstitial& ad = *g.engine().FindObjectOfType<SceneInterstitial>();
        EXPECT_TRUE(ad.hasShownAdOneTime);
        EXPECT_TRUE(ad.IsInvoking("ShowInterstitialAd"));
        // The two waits bracket the one-second mark: nothing may be shown after 0.95 s, and the
        // attempt must be over after 1.05 s.
        g.Seconds(0.95f);
        EXPECT_EQ(Log::Count(kShownLine), 0) << c.name;
        g.Seconds(0.1f);
        EXPECT_FALSE(ad.IsInvoking("ShowInterstitialAd"));
        EXPECT_EQ(Log::Count(kShownLine), c.shown ? 1 : 0) << c.name;
        EXPECT_EQ(InterstitialUi(g) != nullptr, c.shown) << c.name;
        // Long enough for the 2 s answer to arrive; a late load must not start another show.
        g.Seconds(3.0f);
        EXPECT_EQ(ad.interstitial->IsLoaded(), c.loaded) << c.name;
        EXPECT_EQ(g.ads().stats().interstitialsShown, c.shown ? 1 : 0) << c.name;
        EXPECT_EQ(Log::Count(kShownLine), c.shown ? 1 : 0) << c.name;
        EXPECT_FALSE(ad.IsInvoking("ShowInterstitialAd"));
        if (c.failing) {
            EXPECT_EQ(BannerUi(g), nullptr);
            // The banner request and the interstitial request each count as one failure.
            EXPECT_EQ(g.ads().stats().failed, 2);
            // The menu goes on as if there were no ads.
            g.menu().OnShopClick();
            g.Frames(1);
            EXPECT_NEAR(g.menu().menuContainer->anchoredPosition.x, 128.0f, 1e-3f);
        }
    }
}

TEST(Ads, CloseButtonTakesTheInterstitialAway) {
    Game g(true, 0.1f);
    g.Boot();
    // Covers both the 0.1 s answer and the one-second wait before the show.
    g.Seconds(1.2f);
    GameObject* ui = InterstitialUi(g);
    ASSERT_NE(ui, nullptr);
    GameObject* close = ui->FindChild("Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<Button>()->onClick.Invoke();
    g.Frames(1);
    EXPECT_EQ(InterstitialUi(g), nullptr);
    EXPECT_NE(BannerUi(g), nullptr);
    // The ad is spent: showing it again does nothing.
    g.engine().FindObjectOfType<SceneInterstitial>()->ShowInterstitialAd();
    EXPECT_EQ(InterstitialUi(g), nullptr);
    EXPECT_EQ(Log::Count(kShownLine), 1);
}

}  // namespace
}  // namespace gh
