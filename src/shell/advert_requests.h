// Asks the advert client for adverts. Nothing waits for one, and nothing is given for watching one.
#pragma once

#include "platform/platform.h"
#include "shell/settings.h"

namespace pindle {

class AdvertRequests {
public:
    static constexpr QSize bannerSize{728, 90};

    /// Asks for the banner, which then stays for the whole run.
    AdvertRequests(Adverts& client, const Settings& settings) : client_(client), settings_(settings)
    {
        client_.showBanner(settings_.bannerID, bannerSize);
    }

    /// Shows an interstitial if one is ready, or else loads one for the next time.
    void interAdFun()
    {
        if (client_.isInterstitialReady())
            client_.showInterstitial();
        else
            client_.loadInterstitial(settings_.fullID);
    }

    /// The same for a rewarded video.
    void videoAdFun()
    {
        if (client_.isVideoReady())
            client_.showVideo();
        else
            client_.loadVideo(settings_.videoID);
    }

private:
    Adverts& client_;
    const Settings& settings_;
};

} // namespace pindle
