#include <vector>

#include "DisplayFixture.h"
#include "engine/ui/RectTransform.h"
#include "ui/GemAmount.h"
#include "ui/GemBarAnimation.h"

using namespace progress;
using namespace ui;

using progress::CurrencyEnum::Type;

namespace {
class GemBarAnimationTest : public DisplayFixture {
protected:
    GemBarAnimationTest() {
        engine::GameObject* object = scene.CreateObject("GemBar");
        rect = object->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {10, 40};
        gems = object->AddComponent<GemAmount>();
        gems->_txtAmount = NewLabel("Amount");
        bar = object->AddComponent<GemBarAnimation>();
        bar->gemAmount = gems;
        scene.time.fixedDeltaTime = kStep;
        Step();  // first frame: resting place taken
    }
    // One frame of exactly one physics step.
    void Step() { scene.Tick(kStep); }
    // Heights over the next `steps` physics steps.
    std::vector<float> Heights(int steps) {
        std::vector<float> heights;
        for (int i = 0; i < steps; ++i) {
            Step();
            heights.push_back(rect->anchoredPosition.y);
        }
        return heights;
    }

    static constexpr float kStep = 0.02f;  // 10 units at 500 units per second
    engine::RectTransform* rect = nullptr;
    GemAmount* gems = nullptr;
    GemBarAnimation* bar = nullptr;
};
}  // namespace

TEST_F(GemBarAnimationTest, RisesOnceCountingTheGemsOnceAndSettlesBack) {
    EXPECT_EQ(bar->stayPosition, (engine::Vec2{10, 40}));
    EXPECT_EQ(bar->jumpPosition, (engine::Vec2{10, 65}));
    EXPECT_EQ(Heights(2), (std::vector<float>{40, 40}));  // resting until asked

    SetCurrency(Type::Gems, 500);
    bar->jump = true;
    EXPECT_EQ(Heights(1), (std::vector<float>{50}));
    EXPECT_EQ(gems->currentGem, 500);
    SetCurrency(Type::Gems, 900);  // arrives while rising: not counted by this hop
    EXPECT_EQ(Heights(6), (std::vector<float>{60, 65, 55, 45, 40, 40}));
    EXPECT_FALSE(bar->jump);
    EXPECT_EQ(gems->currentGem, 500);
    EXPECT_EQ(rect->anchoredPosition.x, 10);

    bar->jump = true;  // the next hop counts again
    Heights(1);
    EXPECT_EQ(gems->currentGem, 900);
}
