/*
 * Gives each display test its own key-value store, progression data and scene, then lets it set
 * star and currency amounts and step frames by hand. The amounts live in shared progress state, so
 * the constructor sets that up again for every test.
 */
#pragma once
// A scene with a fresh store, a fresh progression record and the currencies set up, for the
// star and gem displays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "foundation/OfflineData.h"
#include "progress/CurrencyManager.h"
#include "progress/GameDataController.h"
#include "support/TempDir.h"

class DisplayFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    DisplayFixture() : store(dir / "prefs.db") {
        // The store is put in use first, so the loading and currency setup below run against this
        // test's data.
        foundation::OfflineData::Use(&store);
        progress::GameDataController::LoadData();
        progress::CurrencyManager::Instance()->SetupCurrency();
    }
    ~DisplayFixture() override { foundation::OfflineData::Use(nullptr); }

    // Total stars = `stars`, all on the first level.
    static void SetTotalStars(int stars) {
        progress::GameDataController::gameData.listEpisodes[0].listLevelItemData[0].stars = stars;
        // Holds only while the other levels have no stars, as on a fresh record.
        ASSERT_EQ(progress::GameDataController::GetTotalStars(), stars);
    }
    static void SetCurrency(progress::CurrencyEnum::Type type, int amount) {
        progress::CurrencyManager::Instance()->SetValue(type, amount);
    }

    engine::Label* NewLabel(const std::string& name) { return scene.CreateObject(name)->AddComponent<engine::Label>(); }

    void Frame() { scene.Tick(kFrame); }
    void Seconds(double seconds) {
        // Rounded because kFrame is a float slightly above 1/60: 0.25 seconds gives just under 15,
        // which a plain cast would cut to 14.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    engine::Scene scene;
};
