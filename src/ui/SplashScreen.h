#pragma once
// The splash that opens the game: the logo fades in and out over the backdrop with its hills
// and the hero, then the current level starts and the splash removes itself.
#include <vector>

#include "engine/sequence/Sequence.h"
#include "engine/ui/Collage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ui {

class SplashScreen : public engine::Component {
public:
    static constexpr float LEVEL_START_SECONDS = 3.5f;  // from its first frame to the level
    // Makes the splash on its own canvas above every screen.
    static SplashScreen* Create(engine::Scene& scene);

    void Start() override;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> logo, sublogo;
    std::vector<engine::Ref<engine::Graphic>> art;  // fades out with the backdrop
    // Goes quicker than the rest: its overlapping parts show through each other while fading.
    engine::Ref<engine::Collage> hero;
    static constexpr float HERO_FADE_SECONDS = 0.3f;

private:
    engine::Sequence Run();
};

}  // namespace ui
