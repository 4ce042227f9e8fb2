/*
 * Loads each level of the real assets in both modes, fails on any logged warning, and then lets
 * the scene run to see that hero and bag keep their height.
 */
#include <gtest/gtest.h>

#include <string>

#include "LoaderFixture.h"
#include "progress/Constant.h"
#include "support/LogCapture.h"

using namespace leveldata;
using namespace progress;

// Every shipped level, 1 to 100 in both modes, builds cleanly, keeps to the playfield, and has
// the hero and the bag resting on something.
TEST_F(LoaderTest, ShippedLevelsBuildCleanlyWithHeroAndBagAtRest) {
    engine::Resources::SetRoots({NUBBO_SOURCE_DIR "/assets/Resources"});
    for (bool destructive : {false, true}) {
        Constant::SetIS_DESTRUCTIVE(destructive);
        for (int lid = 1; lid <= 100; ++lid) {
            SCOPED_TRACE("Level" + std::to_string(lid) + (destructive ? "A" : ""));
            // Checked first because a missing file would make the loader fall back to level 1, and
            // the wrong level would be tested.
            ASSERT_TRUE(engine::Resources::LoadText(LevelResourceName(lid, destructive)));
            testsupport::LogCapture log;
            Load(lid);
            ASSERT_TRUE(loader->GetCurrentLevelData());
            EXPECT_EQ(loader->GetCurrentLevelData()->levelID, lid);
            for (const auto& [level, line] : log.lines) EXPECT_NE(level, engine::LogLevel::Warning) << line;
            EXPECT_EQ(log.ErrorsContaining(""), 0);

            for (engine::Transform* child : loader->_containerTransform->transform().Children()) {
                engine::Vec2 at = child->Position();
                // Limits where each object's origin may lie; its drawn size may reach further.
                EXPECT_TRUE(at.x >= -3.2f && at.x <= 3.2f && at.y >= -5.8f && at.y <= 5.8f)
                    << child->gameObject()->Name();
            }
            // Measured after loading and compared in height only, so a hero who walks sideways
            // still passes.
            const engine::Vec2 heroStart = scene.FindWithTag("Nubbo")->transform().Position();
            const engine::Vec2 bagStart = loader->_LevelNubboBag->transform().Position();
            Tick(60);
            EXPECT_NEAR(scene.FindWithTag("Nubbo")->transform().Position().y, heroStart.y, 0.1f);
            EXPECT_NEAR(loader->_LevelNubboBag->transform().Position().y, bagStart.y, 0.1f);
        }
    }
}
