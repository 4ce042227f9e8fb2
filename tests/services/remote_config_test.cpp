/*
 * Loads the game configuration through the test backend and checks which source wins: the named
 * document, the cached file or the shipped default. The query answers with a document address,
 * which is compared with the stored ConfigURL to decide between a download and the cache. Each
 * source carries its own cfgId (online, cached or localConfig), so the id received tells where the
 * configuration came from. The tests arrange stored values, cache file and faults first, then load
 * and wait for the query to end.
 */
#include <fstream>

#include "ServiceFixture.h"
#include "services/DeviceInfo.h"
#include "services/RemoteConfig.h"

using namespace foundation;
using namespace services;

using foundation::OfflineData;
using services::GameConfig;
using services::RecordFiles;
using services::RemoteConfig;
using testbackend::Fault;

namespace {
// Loading is a sequence and needs a component to run on. Every configuration handed over is kept,
// so the tests can also see one that was delivered twice or not at all.
struct Loader : engine::Component {
    void Load(const services::GameInfo& info) {
        auto got = [this](const GameConfig& c) { received.push_back(c); };
        StartSequence(RemoteConfig::Instance()->StartLoadingConfig(info, got));
    }
    std::vector<GameConfig> received;
};

// All other fields keep their defaults; the id alone marks the source.
GameConfig Named(const std::string& id) {
    GameConfig c;
    c.cfgId = id;
    return c;
}
}  // namespace

class RemoteConfigTest : public ServiceFixture {
protected:
    RemoteConfigTest() {
        services::DeviceInfo::Instance()->Init(nullptr);
        loader = scene.CreateObject("loader")->AddComponent<Loader>();
        // This document leaves out keys on purpose, so that the defaults of a downloaded
        // configuration can be checked too.
        backend.SetDocument(
            "config.json",
            R"({"cfgId":"online","AdsTimeFrequency":45.9,"StarsConfig":[{"position":1,"LevelName":3}]})");
    }
    // Loads once and waits for the query to be over.
    void LoadAndWait() {
        loader->Load(info);
        ASSERT_TRUE(RunUntil([] { return !RemoteConfig::Instance()->IsRequestingConfig(); }));
    }
    // Reads the file itself, not the service's state. When it can't be read, the reason becomes
    // part of the returned text and shows up in the failed comparison.
    std::string CachedId() {
        std::string problem;
        auto cached = RecordFiles::LoadFile<GameConfig>(RemoteConfig::CONFIG_FILE, problem);
        return cached ? cached->cfgId : "(none: " + problem + ")";
    }
    Loader* loader = nullptr;
};

TEST_F(RemoteConfigTest, NamedDocumentIsDownloadedAppliedAndCached) {
    LoadAndWait();
    ASSERT_EQ(loader->received.size(), 1u);
    EXPECT_EQ(loader->received[0].cfgId, "online");
    EXPECT_FLOAT_EQ(loader->received[0].AdsTimeFrequency, 45.9f);
    EXPECT_EQ(loader->received[0].MinLevelToShowAds, 5);  // missing keys keep their defaults
    EXPECT_EQ(CachedId(), "online");
    // The address is stored along with the file, because the next load compares it with the one
    // the backend names.
    EXPECT_EQ(OfflineData::GetString("ConfigURL"), backend.DocUrl("config.json"));
    EXPECT_TRUE(RemoteConfig::Instance()->IsOnlineConfigLoaded());

    const auto query = backend.RequestsTo("/api/game/config");
    ASSERT_EQ(query.size(), 1u);
    // Comparing the whole text also fixes the order of the keys. The player id is empty because
    // this fixture initialises the device but never requests an id.
    EXPECT_EQ(query[0].body, R"({"bundleId":"com.test.game","zkUid":"","platform":"Android","buildNumber":7})");
    EXPECT_EQ(query[0].headers.at("zentrik-token"), "secret-token-42");
}

TEST_F(RemoteConfigTest, TheAddressAlreadyCachedLoadsTheCacheWithoutADownload) {
    ASSERT_TRUE(RecordFiles::SaveFile(Named("cached"), RemoteConfig::CONFIG_FILE));
    // The stored address equals the one the backend will name, so the cache counts as up to date.
    // Its id differs from the document's, which would reveal a download.
    OfflineData::SetString("ConfigURL", backend.DocUrl("config.json"));
    LoadAndWait();
    ASSERT_EQ(loader->received.size(), 1u);
    EXPECT_EQ(loader->received[0].cfgId, "cached");
    EXPECT_TRUE(backend.RequestsTo("/docs/config.json").empty());
    // The flag is set although the data came from disk: the backend confirmed the address in this
    // run.
    EXPECT_TRUE(RemoteConfig::Instance()->IsOnlineConfigLoaded());
}

TEST_F(RemoteConfigTest, AnAnswerWithoutAnAddressAppliesAndCachesTheShippedDefault) {
    ASSERT_TRUE(RecordFiles::SaveFile(Named("cached"), RemoteConfig::CONFIG_FILE));
    // An address that differs from anything the backend names, to show that it is cleared along
    // with the replaced cache.
    OfflineData::SetString("ConfigURL", "https://old.example/config");
    for (const std::string& message : {std::string(""), std::string("no document today")}) {
        loader->received.clear();
        backend.SetConfigMessage(message);
        LoadAndWait();
        ASSERT_EQ(loader->received.size(), 1u) << message;
        EXPECT_EQ(loader->received[0].cfgId, "localConfig") << message;
        EXPECT_EQ(CachedId(), "localConfig");
        // The fallback value differs from the expected text, so a missing key would fail here.
        EXPECT_EQ(OfflineData::GetString("ConfigURL", "unset"), "");
    }
}

TEST_F(RemoteConfigTest, AFailedDownloadGoesThroughTheProxyAndIsCachedUnderTheNamedAddress) {
    // Only /docs/ fails, which leaves both the query and the proxy working.
    backend.SetFault(Fault::Status, "/docs/", 502);
    LoadAndWait();
    ASSERT_EQ(loader->received.size(), 1u);
    EXPECT_EQ(loader->received[0].cfgId, "online");
    const auto proxied = backend.RequestsTo("/game/proxy");
    ASSERT_EQ(proxied.size(), 1u);
    EXPECT_EQ(proxied[0].query, backend.DocUrl("config.json"));
    // The document's own address is stored, not the proxy's, so a later load that is given the
    // same address can use the cache.
    EXPECT_EQ(OfflineData::GetString("ConfigURL"), backend.DocUrl("config.json"));
    EXPECT_EQ(CachedId(), "online");
}

TEST_F(RemoteConfigTest, BackendFaultsFallBackToTheCacheOrTheDefault) {
    // With the stored build number equal to the game's, a failed query may use the cache.
    OfflineData::SetString("BUILD_NUMBER", "7");
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* expected;
        bool online;
    };
    // A query that fails outright leads to the cache, while one that is answered with unreadable
    // text counts as naming no address and leads to the default, with the online flag set. A
    // document that can't be had leads to the cache again. The order matters: the last two cases
    // change the backend in ways that clearing the fault does not undo.
    const std::vector<Case> cases = {
        {"error status", [&] { backend.SetFault(Fault::Status, "/api/", 500); }, "cached", false},
        {"garbage answer", [&] { backend.SetFault(Fault::Garbage, "/api/"); }, "localConfig", true},
        {"truncated answer", [&] { backend.SetFault(Fault::Truncated, "/api/"); }, "localConfig", true},
        {"garbage document", [&] { backend.SetFault(Fault::Garbage, "/docs/"); }, "cached", false},
        {"missing document, proxy too", [&] { backend.SetConfigMessage(backend.DocUrl("gone.json")); }, "cached",
         false},
        {"down", [&] { backend.GoDown(); }, "cached", false},
    };
    for (const Case& c : cases) {
        *RemoteConfig::Instance() = RemoteConfig();
        // Written anew in each round, since a round that ends with the default replaces the cached
        // file.
        ASSERT_TRUE(RecordFiles::SaveFile(Named("cached"), RemoteConfig::CONFIG_FILE));
        // An old address keeps the named document from passing as already cached, so the download
        // is really tried.
        OfflineData::SetString("ConfigURL", "https://old.example/config");
        loader->received.clear();
        backend.SetFault(Fault::None);
        c.fault();
        LoadAndWait();
        ASSERT_EQ(loader->received.size(), 1u) << c.name;
        EXPECT_EQ(loader->received[0].cfgId, c.expected) << c.name;
        EXPECT_EQ(RemoteConfig::Instance()->IsOnlineConfigLoaded(), c.online) << c.name;
    }
}

TEST_F(RemoteConfigTest, AnUnreadableCacheIsReplacedByTheDefault) {
    // The matching build number lets the failed query turn to the cache, which is where the
    // unreadable bytes are met.
    OfflineData::SetString("BUILD_NUMBER", "7");
    ASSERT_TRUE(RecordFiles::SaveBytes(RemoteConfig::CONFIG_FILE, "\xff\x00 not a record"));
    backend.GoDown();
    LoadAndWait();
    ASSERT_EQ(loader->received.size(), 1u);
    EXPECT_EQ(loader->received[0].cfgId, "localConfig");
    // The default is also written to disk, so the next load finds a readable file.
    EXPECT_EQ(CachedId(), "localConfig");
}

TEST_F(RemoteConfigTest, TwoLoadsInOneFrameQueryOnce) {
    loader->Load(info);
    // The second call comes while the first is still running. It sends no query and its callback
    // never gets a configuration, so a caller can't count on one answer per call.
    loader->Load(info);
    ASSERT_TRUE(RunUntil([] { return !RemoteConfig::Instance()->IsRequestingConfig(); }));
    EXPECT_EQ(loader->received.size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/api/game/config").size(), 1u);
}

TEST_F(RemoteConfigTest, TheShippedDefaultDecodes) {
    // Reads the shipped file directly and decodes it with the same RecordFiles code as the cache.
    // Its id is the one the fallback tests look for, so changing it there breaks them as well.
    std::ifstream in(RemoteConfig::DefaultConfigPath(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string problem;
    auto config = RecordFiles::Decode<GameConfig>(bytes, problem);
    ASSERT_TRUE(config) << problem;
    EXPECT_EQ(config->cfgId, "localConfig");
    EXPECT_FALSE(config->is_destructive);
}
