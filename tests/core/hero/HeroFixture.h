#pragma once
// A play session for the hero, with the hero fixture levels; the hero's touch cues are counted.
#include <map>
#include <string>

#include "core/StickmanController.h"
#include "locale_audio/SoundCues.h"
#include "progress/GameDataController.h"
#include "support/DropOnto.h"
#include "support/SessionFixture.h"

class HeroFixture : public SessionFixture {
protected:
    HeroFixture() : SessionFixture("hero") {
        // Each touch cues a random pick of its list first; that pick names the touch.
        locale_audio::sound::Use({[this](const std::string& cue, bool) {
                                      static const std::map<std::string, std::string> touches = {
                                          {"listStickSeed", "seed"},
                                          {"listwaterseed", "water seed"},
                                          {"listStickSound", "hit"},
                                          {"listwatercollides", "water hit"}};
                                      if (auto touch = touches.find(cue); touch != touches.end())
                                          ++sounds[touch->second];
                                  },
                                  {}});
        UntilScreensAreMade();
    }
    ~HeroFixture() override { locale_audio::sound::Use({}); }

    // Plays `level` in the mode asked for until its load is done.
    void Play(int level, bool destructive = false) {
        PlayUntilLoaded(level, destructive);
        ASSERT_EQ(game->GameStatus(), core::GameController::STATUS_PLAYING);
        ASSERT_NE(Hero(), nullptr);
    }

    core::StickmanController* Hero() const {
        return loader->_LevelNubbo ? loader->_LevelNubbo->GetComponentInChildren<core::StickmanController>(true)
                                   : nullptr;
    }

    // Runs until the level has ended, at most `seconds`.
    void UntilEnded(double seconds) {
        for (int i = 0; i < std::lround(seconds / kFrame) && game->GameStatus() != core::GameController::STATUS_ENDED;
             ++i)
            Frame();
    }

    // A square stroke of side `side` with its lower left corner at `at`, drawn and let go.
    void DrawSquare(engine::Vec2 at, float side) { Stroke(Square(at, side)); }

    // `other` dropped on the hero's head until physics reports the touch.
    void Touch(engine::GameObject* other) {
        ASSERT_TRUE(testsupport::DropOnto(*other, *Hero()->capsuleCollider2, [this] { Frame(); }));
    }
    engine::GameObject* Thing(const std::string& name, const std::string& tag) {
        engine::GameObject* thing = scene.CreateObject(name);
        thing->tag = tag;
        return thing;
    }

    size_t Marks() const { return progress::GameDataController::GetListSplatters().size(); }

    std::map<std::string, int> sounds;
};
