#pragma once

#include <string>
#include <string_view>

namespace vw {

class Audio;
class Storage;
struct Library;

/// Opens web pages in the system's browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Only http, https and market addresses are opened.
    virtual void open(std::string_view address) = 0;
};

/// A banner at the top centre, and a full-screen interstitial.
class AdService {
public:
    static constexpr double bannerHeight = 40; ///< In design pixels.

    virtual ~AdService() = default;

    virtual void configure(std::string_view bannerUnit, std::string_view interstitialUnit) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void cacheInterstitial() = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

/// The pages of the game's two editions in one store.
struct StoreLinks {
    std::string thisEdition;
    std::string fullEdition;
};

/// What the optional settings.json holds. Whatever it leaves out is empty.
struct Settings {
    std::string bannerUnit;
    std::string interstitialUnit;
    StoreLinks google;
    StoreLinks slideme;
};

/// Everything outside the game that the game uses. The program that runs the game owns all of it.
struct Services {
    const Library& library;
    Audio& audio;
    Storage& storage;
    AdService& adService;
    Browser& browser;
    Settings settings;
};

} // namespace vw
