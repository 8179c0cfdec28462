/*
 * Checks the house adverts in two ways: the generated truck picture is read pixel by pixel, and
 * the built interstitial and banner are searched for their parts by object path. The first test
 * depends on the picture's size and colours, the second on the names in the object tree.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/house_ad_art.h"
#include "game/ads/house_ad_visuals.h"
#include "game/vehicle/truck_table.h"
#include "support/test_engine.h"

namespace gh {
namespace {

// Pixels lie row by row, four bytes each: in a picture 256 wide, (255, 0) starts at byte 1020. The
// caller keeps x and y inside the picture.
glm::ivec4 At(const ImageData& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The advert's picture is the truck itself: its paint on the body, dark tyres low down,
// and nothing drawn in the corners.
TEST(HouseAdArt, ATrucksPictureWearsItsPaintOnClearGround) {
    for (int number : {1, 8, 14}) {
        SCOPED_TRACE(number);
        const TruckSpec& truck = TruckByNumber(number);
        const ImagePtr img = TruckPicture(truck, 256, 128);
        ASSERT_EQ(img->width, 256);
        ASSERT_EQ(img->height, 128);
        EXPECT_EQ(At(*img, 0, 0).a, 0);
        EXPECT_EQ(At(*img, 255, 0).a, 0);
        int paint = 0, tyre = 0;
        // Scales the colour from 0..1 to 0..255; the conversion to integers drops the fraction,
        // which the tolerance below absorbs.
        const glm::ivec3 want(truck.colour * 255.0f);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x) {
                const glm::ivec4 p = At(*img, x, y);
                // Only nearly opaque pixels count, so blended edges are taken neither for paint
                // nor for tyre.
                if (p.a < 250) continue;
                if (glm::all(glm::lessThan(glm::abs(glm::ivec3(p) - want), glm::ivec3(12))))
                    ++paint;
                if (p.r < 40 && p.g < 40 && p.b < 45 && y > 80) ++tyre;
            }
        // 256 * 128 / 20 is 1638, so more than about a twentieth of the picture has to be paint.
        EXPECT_GT(paint, 256 * 128 / 20);
        EXPECT_GT(tyre, 100);
    }
}

TEST(HouseAdArt, EveryAdvertShowsItsTruckAndACallToAction) {
    TestEngine t;
    for (int promotion = 0; promotion < 6; ++promotion) {
        SCOPED_TRACE(promotion);
        Scene& s = t.EmptyScene();
        GameObject& card = BuildHouseInterstitial(s, promotion);
        GameObject* truck = card.FindChild("Backdrop/Card/Picture/Truck");
        GameObject* action = card.FindChild("Backdrop/Card/Offer/Action");
        ASSERT_TRUE(truck && action);
        EXPECT_NE(truck->GetComponent<Image>()->sprite, nullptr);
        EXPECT_FALSE(action->FindChild("Text")->GetComponent<Text>()->text.empty());
        GameObject& banner = BuildHouseBanner(s, promotion);
        ASSERT_NE(banner.FindChild("Strip/Truck"), nullptr);
        EXPECT_EQ(banner.FindChild("Strip/Truck")->GetComponent<Image>()->sprite,
                  truck->GetComponent<Image>()->sprite)
            << "the banner shows the same truck";
    }
}

}  // namespace
}  // namespace gh
