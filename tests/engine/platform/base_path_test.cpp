/*
 * Checks that BasePath gives a non-empty folder equivalent to the build's NUBBO_BINARY_DIR.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/BasePath.h"

TEST(BasePath, IsTheFolderOfTheRunningBinary) {
    std::filesystem::path dir = engine::platform::BasePath();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(std::filesystem::equivalent(dir, NUBBO_BINARY_DIR)) << dir;
}
