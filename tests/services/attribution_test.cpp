/*
 * Covers three small services: the attribution connection, the link to a store page, and the
 * offline reward panel. Attribution and the panel follow an outside signal, pause messages from
 * the scene or state calls, and the tests send those by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "foundation/IState.h"
#include "services/Attribution.h"
#include "services/MenuOfflineReward.h"
#include "services/StoreOpener.h"

using namespace services;

using services::Attribution;

TEST(Attribution, ConnectsAtStartAndOnEveryResumeOnly) {
    engine::Scene scene;
    Attribution* attribution = Attribution::Instance();
    scene.SendApplicationPause(false);  // before Init: nothing to connect
    EXPECT_EQ(attribution->Connections(), 0);
    attribution->Init("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(attribution->Connections(), 1);
    // Only the two false values are resumes, so the count goes from 1 to 3.
    for (bool paused : {true, false, true, false}) scene.SendApplicationPause(paused);
    EXPECT_EQ(attribution->Connections(), 3);
}

TEST(StoreOpener, OpensTheAppsStorePage) {
    services::StoreOpener::openAppInStore("com.studio.other");
    EXPECT_EQ(services::StoreOpener::Opened(), std::vector<std::string>{"market://details?id=com.studio.other"});
}

TEST(OfflineRewardScreen, ShowsOnEnterAndResumeAndGoesOnExit) {
    engine::Scene scene;
    engine::GameObject* root = scene.CreateObject("MenuOfflineReward");
    auto* screen = root->AddComponent<services::MenuOfflineReward>();
    screen->guiMain = scene.CreateObject("panel", &root->transform());
    screen->onEnter();
    EXPECT_TRUE(screen->guiMain->ActiveSelf());
    screen->onSuspend();
    EXPECT_FALSE(screen->guiMain->ActiveSelf());
    screen->onResume();
    EXPECT_TRUE(screen->guiMain->ActiveSelf());
    // The Ref turns false once its object is destroyed, which the raw root pointer could not show.
    // It is read after a tick has followed onExit.
    engine::Ref<engine::GameObject> object(root);
    screen->onExit();
    scene.Tick(1.f / 60);
    EXPECT_FALSE(object);
}
