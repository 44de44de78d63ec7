#pragma once

namespace Ads {

// The owner of an offer that is paid for with a video. Content binds the offer's buttons to these.
class IRewardedAdTrigger {
public:
    virtual void AdStarted() {}       // the video is about to be shown
    virtual void AdCompleted() {}     // it has closed and the reward is earned: grant it
    virtual void AdFailed() {}        // it has closed without a reward, or never showed: restore the offer
    virtual void AdOfferSkipped() {}  // the player has declined

protected:
    ~IRewardedAdTrigger() = default;
};

}  // namespace Ads
