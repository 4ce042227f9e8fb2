#include <gtest/gtest.h>

#include "designtool/EditView.h"
#include "engine/scene/Scene.h"

TEST(EditView, GivesPlayBackTheViewALevelLoadedInTheToolWasFramedWith) {
    engine::Scene scene;
    engine::GameObject* object = scene.CreateObject("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    scene.Tick(1.f / 60);
    designtool::EditView view;
    view.Fit(0.5f);  // the panel takes the bottom half: the play view fits in the top one
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
    view.Fit(0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12) << "fitted once, not again on itself";
    camera->orthographicSize = 7;  // a level loaded from the tool, framed for play
    view.Fit(0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 14);
    view.Restore();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
}
