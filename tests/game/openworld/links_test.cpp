/*
 * Tests which web addresses the game agrees to open and which clicks lead to one. The engine's
 * openUrl hook is replaced by a function that records each address, so nothing leaves the test and
 * the recorded list can be compared. The address checks need only an engine, while the rating and
 * privacy tests press the real components inside the mini open world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/openworld/mini_open_world.h"
#include "game/openworld/privacy_policy.h"
#include "game/openworld/rate_game_open_world.h"
#include "game/openworld/web_address.h"

namespace gh {
namespace {

TEST(WebAddress, OnlyHttpsWithAHostIsOpened) {
    // Besides other schemes, the refused rows cover a missing host (also with a port or path after
    // it), a space or line break, a user name before the host and a port that is not all digits.
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com/store/apps/details?id=x", true},
        {"https://example.com", true},
        {"https://example.com:8443/p#top", true},
        {"http://example.com/", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/", false},
        {"https://exa mple.com/", false},
        {"https://example.com/a\nb", false},
        {"https://user@example.com/", false},
        {"https://example.com:80a/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    TestEngine t;
    std::vector<std::string> opened;
    t.engine().openUrl = [&](const std::string& a) { opened.push_back(a); };
    for (auto [address, ok] : cases) {
        // The log history outlives a case, so it is emptied first; otherwise an earlier refusal
        // would be counted for this address.
        Log::ClearHistory();
        EXPECT_EQ(OpenSecureWebAddress(t.engine(), address), ok) << address;
        EXPECT_EQ(Log::History().size(), ok ? 0u : 1u) << "a refusal says so: " << address;
    }
    // Equals the number of rows marked true, so it has to change along with the table.
    EXPECT_EQ(opened.size(), 3u);
}

TEST(WebAddress, TheBuildAddressesAreSecure) {
    EXPECT_TRUE(IsSecureWebAddress(StorePageAddress()));
    EXPECT_TRUE(IsSecureWebAddress(PrivacyPolicyAddress()));
}

TEST(RatingPrompt, EitherAnswerRemovesTheZoneAndOnlyRatingOpensTheStore) {
    for (const char* answer : {"RateGameOpenW", "CloseRatePannelOpenW"}) {
        TestEngine t;
        std::vector<std::string> opened;
        t.engine().openUrl = [&](const std::string& a) { opened.push_back(a); };
        MiniOpenWorld w(t);
        // The scene creates this panel active, so finding it hidden shows that the start steps
        // switched it off.
        EXPECT_FALSE(w.Active("RatePannel"));
        w.Enter("RateBox");
        EXPECT_TRUE(w.Active("RatePannel"));
        EXPECT_EQ(t.engine().timeScale(), 1.0f) << "the prompt does not pause";
        w.Find<RateGameOpenWorld>().CallOperation(answer);
        // The removal of the zone is looked up only after a frame has run, which gives the
        // destroyed object time to leave the scene.
        t.Frames(1);
        EXPECT_FALSE(w.Active("RatePannel"));
        EXPECT_EQ(w.scene().FindIncludingInactive("RateBox"), nullptr);
        bool rate = std::string(answer) == "RateGameOpenW";
        // Comparing the whole list also catches a store page opened twice, or one opened by the
        // closing answer.
        EXPECT_EQ(opened, rate ? std::vector<std::string>{std::string(StorePageAddress())}
                               : std::vector<std::string>{});
    }
}

TEST(RatingPrompt, PrivacyButtonOpensThePolicyPage) {
    TestEngine t;
    std::vector<std::string> opened;
    t.engine().openUrl = [&](const std::string& a) { opened.push_back(a); };
    MiniOpenWorld w(t);
    w.Find<PrivacyPolicy>().CallOperation("PrivacyPolicyButton");
    EXPECT_EQ(opened, std::vector<std::string>{std::string(PrivacyPolicyAddress())});
}

}  // namespace
}  // namespace gh
