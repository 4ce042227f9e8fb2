#pragma once
// A fresh key-value store on a temp file, used by OfflineData for the test's lifetime.
#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "support/TempDir.h"

class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() : store(dir / "prefs.db") { foundation::OfflineData::Use(&store); }
    ~StoreFixture() override { foundation::OfflineData::Use(nullptr); }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
};
