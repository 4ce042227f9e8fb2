#pragma once
// The splash that opens the game: the logo fades in and out over the backdrop, then the
// current level starts and the splash removes itself.
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class SplashScreen : public engine::Component {
public:
    static constexpr float LEVEL_START_SECONDS = 3.5f;  // from its first frame to the level
    // Makes the splash on its own canvas above every screen.
    static SplashScreen* Create(engine::Scene& scene);

    void Start() override;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> logo, sublogo;

private:
    engine::Sequence Run();
};
