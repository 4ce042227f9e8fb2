/*
 * Lays out a standing figure as a flat list of collage pieces, without building scene nodes.
 * LookPortrait uses the same joints and sizes as BuildStickman, but where the rig lets a parent
 * node carry the lower bone along, Limb here works out that joint's position and angle itself. The
 * order of the list is the drawing order, so moving a call changes what covers what. The angles
 * come from a default StickPose, so changing those defaults changes this picture as well.
 */
#include "prefabs/hero/LookPortrait.h"

#include <cmath>

#include "engine/render/paint/Painting.h"
#include "prefabs/hero/BodySkin.h"
#include "prefabs/hero/FigureSize.h"
#include "prefabs/hero/HeroLooks.h"
#include "prefabs/hero/StickmanRig.h"

namespace prefabs {

namespace hero {
namespace {

namespace fig = figure;
using engine::CollagePiece;
using engine::Color;
using engine::Vec2;

// The step from a joint to the end of a bone: 0 degrees gives (0, -length), 90 gives (length, 0),
// the same sense as the angles in StickPose.
Vec2 Swing(float degrees, float length) {
    const float r = degrees * engine::kDegToRad;
    return Vec2{std::sin(r), -std::cos(r)} * length;
}

void Add(std::vector<CollagePiece>& pieces, const Picture& picture, Vec2 origin) {
    const engine::Rect& a = picture.area;
    pieces.push_back({picture.texture, origin + a.Center(), {a.width, a.height}});
}

// A bone from `joint`, turned `degrees` from hanging straight down, `length` long.
void Bone(std::vector<CollagePiece>& pieces, Vec2 joint, float degrees, float length, Color tint) {
    const Picture bone = BonePicture();
    // The piece is placed by its middle, hence half the length. The picture is made for a bone of
    // 0.2, so one of 0.3 is drawn 0.1 wider. It lies along x, and the extra 90 degrees makes it
    // hang.
    pieces.push_back({bone.texture,
                      joint + Swing(degrees, length / 2),
                      {bone.area.width + length - kBoneLength, bone.area.height},
                      degrees + 90,
                      tint});
}

void Limb(std::vector<CollagePiece>& pieces, Vec2 joint, float upperDegrees, float lowerDegrees, float upper,
          float lower, Color upperTint, Color lowerTint, bool far) {
    if (far) {
        upperTint = engine::paint::Shade(upperTint, BodySkin::kFarShade);
        lowerTint = engine::paint::Shade(lowerTint, BodySkin::kFarShade);
    }
    Bone(pieces, joint, upperDegrees, upper, upperTint);
    // The lower angle is relative to the upper bone: 22 at the shoulder and -10 at the elbow put
    // the forearm at 12 degrees.
    Bone(pieces, joint + Swing(upperDegrees, upper), upperDegrees + lowerDegrees, lower, lowerTint);
}

}  // namespace

std::vector<CollagePiece> LookPortrait(int body, int hat) {
    const StickPose pose;
    const LimbColors colors = BodyLimbColors(body);
    const Vec2 hip{0, fig::kHip};
    const Vec2 head = hip + Vec2{0, fig::kHeadCentre};
    std::vector<CollagePiece> pieces;
    // Back to front, as the world draws them. A look without a cape or a hat keeps their room,
    // so every look is shown at one scale.
    Add(pieces, CapePicture(body), hip);
    Limb(pieces, {-fig::kHipApart, fig::kHip}, pose.hipBack, pose.kneeBack, fig::kThigh, fig::kShin, colors.thigh,
         colors.shin, true);
    Limb(pieces, {fig::kHipApart, fig::kHip}, pose.hipFront, pose.kneeFront, fig::kThigh, fig::kShin, colors.thigh,
         colors.shin, false);
    Limb(pieces, hip + Vec2{-fig::kShoulderApart, fig::kShoulder}, pose.shoulderBack, pose.elbowBack, fig::kUpperArm,
         fig::kForearm, colors.upperArm, colors.forearm, true);
    Add(pieces, TorsoPicture(body), hip);
    Limb(pieces, hip + Vec2{fig::kShoulderApart, fig::kShoulder}, pose.shoulderFront, pose.elbowFront, fig::kUpperArm,
         fig::kForearm, colors.upperArm, colors.forearm, false);
    Add(pieces, HeadPicture(), head);
    for (int i = 0; i < 2; ++i)
        Add(pieces, EyePicture(Eyes::Open), head + fig::kEyes + Vec2{(i - 0.5f) * fig::kEyeApart, 0});
    Add(pieces, MouthPicture(Mouth::Smile), head + fig::kMouth);
    Add(pieces, HatPicture(hat), head);
    return pieces;
}

}  // namespace hero

}  // namespace prefabs
