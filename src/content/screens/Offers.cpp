/*
 * Builds the parts shared by screens that sell something for a video: a ribbon headline, fixed
 * places for the two buttons, and the components that turn plain buttons into an offer or a
 * refusal.
 */
#include "content/screens/Offers.h"

namespace Content::Widgets {

using namespace Engine;

void AddHeadline(Object& screen, std::string text, Color color) {
    Object& ribbon = AddBox(screen, "Headline", At(kCenter, {0, 620}, {860, 190}));
    // The tails come first so that the plate, a later sibling, is drawn over their inner ends.
    for (const Vec2& side : {kMidLeft, kMidRight}) {
        AddPanel(ribbon, "Tail", At(side, {0, -30}, {150, 150}), color.Shaded(0.68f), 26);
    }
    AddLabel(AddPanel(ribbon, "Plate", Fill(), color).Owner(), std::move(text), Fill(40, 10, 40, 6), 118);
}

Place OfferPlace() { return At(kCenter, {0, -490}, {720, 210}); }

Place DeclinePlace() { return At(kCenter, {0, -710}, {560, 140}); }

Ads::RewardedAdsButton& MakeOffer(const ChunkyButton& button, Placement placement) {
    auto& offer = button.object.Add<Ads::RewardedAdsButton>();
    offer.placement = placement;
    offer.secondaryGraphics = {{button.icon, Sprite("video"), Sprite("video-off")}};
    return offer;
}

Ads::RewardedAdsButtonSkipOffer& MakeDecline(const ChunkyButton& button) {
    return MakeScreen<Ads::RewardedAdsButtonSkipOffer>(button.object);
}

}  // namespace Content::Widgets
