/*
 * Dresses the hero in one body look: the torso picture, an optional cape and the colours of four
 * limbs. Parts that are null are skipped, so a partly built figure can be dressed too.
 */
#include "prefabs/hero/BodySkin.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/render/paint/Painting.h"
#include "prefabs/hero/HeroLooks.h"
#include "prefabs/hero/StickmanRig.h"

namespace prefabs {

namespace hero {
void BodySkin::SetFrame(int body) {
    if (body < 0 || body >= kBodyCount) {
        engine::Log(engine::LogLevel::Error, "No hero body " + std::to_string(body) + ": wearing body 0");
        body = 0;
    }
    // Stored after the range check, so an index such as -1 is remembered as 0.
    frame_ = body;
    if (torso) ShowPicture(*torso, TorsoPicture(body));
    if (cape) {
        Picture picture = CapePicture(body);
        ShowPicture(*cape, picture);
        // A body whose cape picture has no texture hides the cape, and a later body with one shows
        // it again.
        cape->SetEnabled(static_cast<bool>(picture.texture));
    }
    const LimbColors colors = BodyLimbColors(body);
    // The colours are taken by value, so shading a far limb leaves the shared colours intact for
    // its near partner.
    auto dress = [](Limb& limb, engine::Color upper, engine::Color lower) {
        if (limb.far) {
            upper = engine::paint::Shade(upper, kFarShade);
            lower = engine::paint::Shade(lower, kFarShade);
        }
        if (limb.upper) limb.upper->color = upper;
        if (limb.lower) limb.lower->color = lower;
    };
    dress(armBack, colors.upperArm, colors.forearm);
    dress(armFront, colors.upperArm, colors.forearm);
    dress(legBack, colors.thigh, colors.shin);
    dress(legFront, colors.thigh, colors.shin);
}

}  // namespace hero

}  // namespace prefabs
