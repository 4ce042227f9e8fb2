#pragma once
// The promotion of another of the studio's apps: the backend picks it; its animated icon is a
// sprite sheet of 256-pixel frames kept in a file; showing it reports an impression, a tap
// reports a click and opens its store page with the campaign referrer.
//
// The sheet arrives from the network: it is size-limited on download and decoded only as a
// PNG of allowed dimensions holding at least one frame.
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"
#include "foundation/SingletonPersistent.h"
#include "services/GameInfo.h"

namespace services {

struct CrossPromoRequest {
    std::string playerId, platform, bundleId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("zkUid", self.playerId);
        visit("platform", self.platform);
        visit("bundleId", self.bundleId);
    }
};

struct CrossPromoResponse {
    std::string imageLink, impressionLink, clickedLink, name, appId, bundleId, campaignId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("imageLink", self.imageLink);
        visit("impressionLink", self.impressionLink);
        visit("clickedLink", self.clickedLink);
        visit("name", self.name);
        visit("appId", self.appId);
        visit("bundleId", self.bundleId);
        visit("campaignId", self.campaignId);
    }
};

class CrossPromo : public foundation::SingletonPersistent<CrossPromo> {
public:
    static constexpr const char* PROMO_API = "player/promo/fetch";
    static constexpr const char* PROMO_DIR = "CrossPromoData";
    static constexpr const char* PROMO_DATA = "data.bin";
    static constexpr int FRAME_SIZE = 256;
    static constexpr size_t MAX_SHEET_BYTES = 8 << 20;

    // Starts a fetch unless one runs.
    void CheckCrossPromoLink(const GameInfo& gameInfo);
    void OnCrossImpression();
    // Ignored while an earlier tap's report runs.
    void OnCrossPromoTap();
    // Puts the kept sheet on show when it decodes; anything else leaves the icon as it was.
    void PreloadingImage();
    // The button was shown: an impression, when there is a promotion to show.
    void OnButtonShown();

    bool IsCrossPromoReady() const { return isCrossPromoReady; }
    bool IsFetching() const { return static_cast<bool>(fetch); }
    bool IsTapping() const { return isTapCrossPromo; }
    const std::string& BundleID() const { return bundleId; }
    const std::string& GetGameName() const { return crossName; }
    engine::Vec2 GridSize() const { return gridSize; }
    const engine::Texture& Sheet() const { return sheet; }

private:
    engine::Sequence CheckingCrossPromoURL(GameInfo gameInfo);
    engine::Sequence DownloadingPromoAsset(std::string url);
    engine::Sequence SendTJImpresstion(std::string link);
    void StartReport(const std::string& link, bool tap);
    static std::string SheetName();

    bool isCrossPromoReady = false;
    std::string crossPromoURL, clickedLink, crossName, bundleId, campaignId, appId;
    engine::Vec2 gridSize{};
    engine::Texture sheet;
    engine::SequenceHandle fetch;
    engine::SequenceHandle sendTJEvent;
    bool isTapCrossPromo = false;
};

}  // namespace services
