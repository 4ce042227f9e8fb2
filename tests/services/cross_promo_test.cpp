/*
 * Fetches a promotion from the test backend, downloads its sprite sheet and follows button views
 * and taps through to the tracking queue and the store link. Promote only sets what the backend
 * will answer; nothing reaches the component until Fetch asks for it and waits. A test must
 * therefore call Promote before Fetch, while Fresh may come between them because it replaces only
 * the component. Sheets are real PNG files made on the spot, so decoding and size checks run on
 * true image data.
 */
#include <SDL2/SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ServiceFixture.h"
#include "services/CrossPromo.h"
#include "services/DeviceInfo.h"
#include "services/StoreOpener.h"
#include "services/TrackingManager.h"

using namespace services;

using services::CrossPromo;
using testbackend::Fault;

namespace {
// PNG bytes of a plain image of that size.
std::string Png(const std::filesystem::path& dir, int width, int height) {
    // Each call overwrites the same sheet.png, which works because the bytes are read back before
    // the next call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const auto file = dir / "sheet.png";
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
}  // namespace

class CrossPromoTest : public ServiceFixture {
protected:
    CrossPromoTest() {
        services::DeviceInfo::Instance()->Init(nullptr);
        Fresh();
    }
    // A new service, as at the start of a run (the kept sheet file stays).
    void Fresh() {
        // The pointer is null on the first call, made from the constructor. Later the old
        // component must be gone before its successor is created, so that two never share the
        // scene.
        if (promo) scene.DestroyImmediate(promo->gameObject());
        promo = scene.CreateObject("CrossPromo")->AddComponent<CrossPromo>();
    }
    // An empty imageLink means a promotion without a new sheet. The impression and click links
    // lead back to the backend, where the tests can count the reports.
    void Promote(const std::string& imageLink, const std::string& campaign = "c42") {
        backend.SetPromo(nlohmann::json{
            {"imageLink", imageLink},
            {"impressionLink", backend.DocUrl("impression")},
            {"clickedLink", backend.DocUrl("click")},
            {"name", "Other Game"},
            {"appId", "123"},
            {"bundleId", "com.studio.other"},
            {"campaignId",
             campaign}}.dump());
    }
    void Fetch() {
        promo->CheckCrossPromoLink(info);
        ASSERT_TRUE(RunUntil([&] { return !promo->IsFetching(); }));
    }
    CrossPromo* promo = nullptr;
};

TEST_F(CrossPromoTest, TheSheetGivesTheGridOrNothing) {
    struct Case {
        std::string bytes;
        bool ready;
        float columns, rows;
        int width = 0;  // of the sheet put on show
    };
    // The expected grids follow from whole frames of 256 by 256 pixels. 1024 by 512 gives 4
    // columns and 2 rows; 1000 by 256 gives 3 columns, since 1000 / 256 is rounded down, and 1
    // row. The sheet itself keeps its width of 1000.
    const std::vector<Case> cases = {
        {Png(dir.Path(), 1024, 512), true, 4, 2, 1024},
        {Png(dir.Path(), 1000, 256), true, 3, 1, 1000},
        {Png(dir.Path(), 200, 200), false, 0, 0},   // not one whole frame
        {Png(dir.Path(), 8192, 256), false, 0, 0},  // larger than any sheet may be
        {"\x89PNG garbage", false, 0, 0},
    };
    for (const Case& c : cases) {
        // A new component starts without the sheet of the previous case in memory, so readiness
        // has to come from this round.
        Fresh();
        backend.SetDocument("sheet.png", c.bytes, "image/png");
        Promote(backend.DocUrl("sheet.png"));
        Fetch();
        EXPECT_EQ(promo->IsCrossPromoReady(), c.ready) << c.bytes.size();
        if (!c.ready) continue;
        EXPECT_EQ(promo->GridSize().x, c.columns);
        EXPECT_EQ(promo->GridSize().y, c.rows);
        EXPECT_EQ(promo->Sheet().Width(), c.width);
    }
}

TEST_F(CrossPromoTest, AFailedDownloadLeavesNoPartialSheetAndAnEmptyLinkKeepsTheOldOne) {
    backend.SetDocument("sheet.png", Png(dir.Path(), 512, 256), "image/png");
    Promote(backend.DocUrl("sheet.png"));
    Fetch();
    ASSERT_TRUE(promo->IsCrossPromoReady());

    Promote("");  // no new sheet: the kept one stays, the other fields apply
    Fetch();
    EXPECT_TRUE(promo->IsCrossPromoReady());
    EXPECT_EQ(promo->GetGameName(), "Other Game");

    // The fault covers only paths under /docs/, so the promotion itself still arrives and just the
    // image download fails. The sheet that was ready before is then dropped too, together with its
    // file.
    backend.SetFault(Fault::Status, "/docs/", 500);
    Promote(backend.DocUrl("sheet.png"));
    Fetch();
    EXPECT_FALSE(promo->IsCrossPromoReady());
    EXPECT_FALSE(folder.Exists("CrossPromoData/data.bin"));
}

TEST_F(CrossPromoTest, TapsReportOnceAtATimeAndOpenTheStoreWithTheCampaign) {
    backend.SetDocument("click", "ok", "text/plain");
    Promote("");
    Fetch();
    promo->OnCrossPromoTap();
    promo->OnCrossPromoTap();  // ignored: the first tap's report runs
    ASSERT_TRUE(RunUntil([&] { return !promo->IsTapping(); }));
    EXPECT_EQ(backend.RequestsTo("/docs/click").size(), 1u);
    EXPECT_EQ(services::TrackingManager::Instance()->QueuedEventNames(),
              std::vector<std::string>{"clicked_cross_promo"});
    ASSERT_EQ(services::StoreOpener::Opened().size(), 1u);
    // The referrer is percent-encoded twice: campaign_id=c42 first becomes campaign_id%3Dc42, then
    // the percent sign is encoded as well and gives campaign_id%253Dc42.
    EXPECT_EQ(services::StoreOpener::Opened()[0], "market://details?id=com.studio.other&referrer=campaign_id%253Dc42");

    // A report that fails still ends the tap: later taps count again.
    backend.SetFault(Fault::Status, "/docs/click", 503);
    promo->OnCrossPromoTap();
    ASSERT_TRUE(RunUntil([&] { return !promo->IsTapping(); }));
    promo->OnCrossPromoTap();
    ASSERT_TRUE(RunUntil([&] { return !promo->IsTapping(); }));
    // One report from the double tap and one from each of the two later taps make three.
    EXPECT_EQ(backend.RequestsTo("/docs/click").size(), 3u);
}

TEST_F(CrossPromoTest, NoCampaignOrAnUnsafeIdOpensNoStorePage) {
    // The second campaign holds & and =, which would add another id parameter to the store link if
    // it were pasted in. Both campaigns must leave the store unopened, and the tap must still end.
    for (const char* campaign : {"", "x&id=evil"}) {
        Promote("", campaign);
        Fresh();
        Fetch();
        promo->OnCrossPromoTap();
        ASSERT_TRUE(RunUntil([&] { return !promo->IsTapping(); }));
    }
    EXPECT_TRUE(services::StoreOpener::Opened().empty());
}

TEST_F(CrossPromoTest, TheButtonReportsAnImpressionOnlyWithAPromotion) {
    // Nothing has been fetched yet, so showing the button must send no request at all.
    promo->OnButtonShown();
    EXPECT_TRUE(backend.Requests().empty());
    Promote("");
    Fetch();
    promo->OnButtonShown();
    ASSERT_TRUE(RunUntil([&] { return !backend.RequestsTo("/docs/impression").empty(); }));
    EXPECT_EQ(services::TrackingManager::Instance()->QueuedEventNames(),
              std::vector<std::string>{"impression_cross_promo"});
}
