/*
 * Works through two separate sequences: one asks for the promotion, stores its sheet and shows it,
 * the other reports impressions and taps. The first fills the link and id members that the button
 * handlers read, so before any answer has arrived the reports find empty links and are not sent.
 * PreloadingImage works from the file alone, which lets a sheet from an earlier run be shown
 * without a connection. Each sequence clears its own handle when it reaches its end.
 */
#include "services/CrossPromo.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/storage/DataFolder.h"
#include "foundation/Logger.h"
#include "services/BackendRequest.h"
#include "services/DeviceInfo.h"
#include "services/RecordFiles.h"
#include "services/StoreOpener.h"
#include "services/TrackingManager.h"

namespace services {

namespace {
using engine::net::Outcome;
bool Failed(const engine::net::Response& r) {
    return r.outcome == Outcome::NetworkError || r.outcome == Outcome::HttpError;
}

// Store ids go into a store address: letters, digits, dots, dashes and underscores only.
bool PlainId(const std::string& id) {
    // The empty test is needed because all_of is true for empty text. The unsigned char parameter
    // matters too: isalnum is undefined for negative char values.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    });
}

void Track(const std::string& name, const std::string& value) {
    if (auto* tracking = TrackingManager::Instance()) tracking->SendEvent(name, value);
}
}  // namespace

std::string CrossPromo::SheetName() { return std::string(PROMO_DIR) + "/" + PROMO_DATA; }

void CrossPromo::CheckCrossPromoLink(const GameInfo& gameInfo) {
    if (fetch && scene().Sequences().IsRunning(fetch)) return;
    fetch = StartSequence(CheckingCrossPromoURL(gameInfo));
}

// The GameInfo is taken by value because the sequence outlives the call that started it; a
// reference could dangle after the first wait.
engine::Sequence CrossPromo::CheckingCrossPromoURL(GameInfo gameInfo) {
    // Only PreloadingImage sets this back to true, so the promotion counts as not ready while the
    // request and download run.
    isCrossPromoReady = false;
    auto request = BackendRequest::PostRecord(
        gameInfo, PROMO_API, CrossPromoRequest{DeviceInfo::Instance()->PlayerId(), "Android", gameInfo.bundleId});
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer)) {
        foundation::Logger::Error("Error: " + answer.error);
    } else if (answer.status == 200) {
        auto parsed = foundation::ParseRecord<CrossPromoResponse>(answer.body);
        if (!parsed.record) {
            foundation::Logger::Error(parsed.problem, "[CrossPromo]");
        } else {
            const CrossPromoResponse& r = *parsed.record;
            if (!r.imageLink.empty()) co_await DownloadingPromoAsset(r.imageLink);
            // Empty fields keep what an earlier answer gave: an answer with only a new name
            // changes crossName and leaves the other five members alone.
            auto keep = [](std::string& field, const std::string& value) {
                if (!value.empty()) field = value;
            };
            keep(crossPromoURL, r.impressionLink);
            keep(clickedLink, r.clickedLink);
            keep(crossName, r.name);
            keep(appId, r.appId);
            keep(bundleId, r.bundleId);
            keep(campaignId, r.campaignId);
        }
    }
    // Runs after a failed request as well, so a sheet already on disk is still shown.
    PreloadingImage();
    co_await engine::NextFrame();
    // IsFetching stays true up to this point, one frame after the sheet was loaded.
    fetch = {};
}

engine::Sequence CrossPromo::DownloadingPromoAsset(std::string url) {
    const engine::DataFolder* folder = RecordFiles::Folder();
    if (!folder) co_return;
    std::error_code ec;
    std::filesystem::create_directories(folder->Path() / PROMO_DIR, ec);
    auto path = folder->PathOf(SheetName());
    if (!path) co_return;
    // The old sheet goes before the new one is requested, so after a failed download
    // PreloadingImage finds no file and the promotion stays not ready.
    if (folder->Remove(SheetName())) foundation::Logger::Warning("Delete old file : " + path->string());
    engine::net::Request request;
    request.url = url;
    request.saveTo = *path;
    request.maxBodyBytes = MAX_SHEET_BYTES;
    auto download = engine::net::HttpClient::Main().Send(request);
    co_await download;
    // A failed download leaves no partial file behind.
    if (!download->Succeeded()) foundation::Logger::Error(download->Result().error, "[CrossPromo]");
}

void CrossPromo::PreloadingImage() {
    const engine::DataFolder* folder = RecordFiles::Folder();
    auto bytes = folder ? folder->ReadFile(SheetName()) : std::nullopt;
    if (!bytes) return;
    engine::Texture decoded = engine::TextureCache::Main().RegisterPng(
        "CrossPromoSheet", std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (!decoded) return;
    // Integer division counts whole frames only: a 1100 by 512 sheet gives 4 by 2, and one 200
    // pixels wide gives 0 columns and is refused.
    const engine::Vec2 grid{float(decoded.Width() / FRAME_SIZE), float(decoded.Height() / FRAME_SIZE)};
    if (grid.x < 1 || grid.y < 1) {
        foundation::Logger::Error("the promotion sheet holds no whole frame", "[CrossPromo]");
        return;
    }
    // Grid and texture change together and only after the checks, so they always describe the same
    // sheet.
    gridSize = grid;
    sheet = decoded;
    isCrossPromoReady = true;
}

void CrossPromo::OnButtonShown() {
    if (crossName.empty()) return;
    Track("impression_cross_promo", bundleId);
    OnCrossImpression();
}

void CrossPromo::OnCrossImpression() {
    if (crossPromoURL.empty()) return;
    StartReport(crossPromoURL, false);
}

void CrossPromo::OnCrossPromoTap() {
    if (isTapCrossPromo) return;
    isTapCrossPromo = true;
    foundation::Logger::Error(bundleId, "[CrossPromo]");
    // With nothing to report the tap is over at once: it must not block later taps.
    if (clickedLink.empty())
        isTapCrossPromo = false;
    else
        StartReport(clickedLink, true);
    Track("clicked_cross_promo", bundleId);
    // An id such as "a&b" opens no page, though the tap is still tracked. %253D is "=" encoded
    // twice: one decoding leaves %3D, which keeps the pair inside the referrer value.
    if (!campaignId.empty() && PlainId(bundleId) && PlainId(campaignId))
        StoreOpener::Open("market://details?id=" + bundleId + "&referrer=campaign_id%253D" + campaignId);
}

void CrossPromo::StartReport(const std::string& link, bool tap) {
    // One report runs at a time and the newest wins: an impression that arrives during a tap
    // report stops it and clears the tap flag.
    if (sendTJEvent) StopSequence(sendTJEvent);
    // The flag follows the running report, so a stopped tap report cannot leave it set.
    isTapCrossPromo = tap;
    sendTJEvent = StartSequence(SendTJImpresstion(link));
}

// The link is copied because callers pass members that a fetch may overwrite while the report
// waits.
engine::Sequence CrossPromo::SendTJImpresstion(std::string link) {
    auto request = BackendRequest::GetUrl(link, BackendRequest::TIMEOUT);
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer))
        foundation::Logger::Error("Error: " + answer.error);
    else if (answer.status == 200)
        foundation::Logger::Important("Get crosspromo" + answer.body, "[crosspromo]");
    // Whatever the answer, the tap is over: a report that ends badly must not block later taps.
    isTapCrossPromo = false;
    sendTJEvent = {};
}

}  // namespace services
