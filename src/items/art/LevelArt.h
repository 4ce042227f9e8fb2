#pragma once
// The level objects' pictures, painted in code in a flat style and registered in the texture
// cache on first use. Most are white or light so that a sprite's colour can tint them.
#include <string>

#include "engine/render/Texture.h"

namespace items {

namespace art {

// Texture names.
inline constexpr const char* kDisc = "Level_Disc";              // white disc, tinted per use
inline constexpr const char* kPlankGrain = "Level_PlankGrain";  // seams of a plank strip (tile)
inline constexpr const char* kStoneDisc = "Level_StoneDisc";
inline constexpr const char* kBoulder = "Level_Boulder";
inline constexpr const char* kStick = "Level_Stick";
inline constexpr const char* kCrate = "Level_Crate";  // a crate panel (tile)
inline constexpr const char* kCrateCorner = "Level_CrateCorner";
inline constexpr const char* kStar = "Level_Star";
inline constexpr const char* kBag = "Level_Bag";
inline constexpr const char* kBubble = "Level_Bubble";
inline constexpr const char* kSpike = "Level_Spike";  // one spike (tile)
inline constexpr const char* kWind = "Level_Wind";    // an upward chevron (tile)
inline constexpr const char* kHatch = "Level_Hatch";  // warning stripes (tile)
inline constexpr const char* kBalloon = "Level_Balloon";
inline constexpr const char* kDynamite = "Level_Dynamite";
inline constexpr const char* kBlast = "Level_Blast";
inline constexpr const char* kPortal = "Level_Portal";
inline constexpr const char* kBee = "Level_Bee";
inline constexpr const char* kSpring = "Level_Spring";
inline constexpr const char* kNail = "Level_Nail";
inline constexpr const char* kRocket = "Level_Rocket";
inline constexpr const char* kFlame = "Level_Flame";
inline constexpr const char* kRopeLink = "Level_RopeLink";
inline constexpr const char* kCannonBarrel = "Level_CannonBarrel";
inline constexpr const char* kCannonBase = "Level_CannonBase";
inline constexpr const char* kIronBall = "Level_IronBall";
inline constexpr const char* kMouse = "Level_Mouse";  // surprised
inline constexpr const char* kMouseAsleep = "Level_MouseAsleep";
inline constexpr const char* kMouseRun = "Level_MouseRun";
inline constexpr const char* kMouseCheer = "Level_MouseCheer";
inline constexpr const char* kQuestion = "Level_Question";
inline constexpr const char* kTriangle = "Level_Triangle";
inline constexpr const char* kPop = "Level_Pop";  // a balloon bursting
inline constexpr const char* kBeeWings = "Level_BeeWings";
inline constexpr const char* kStreak = "Level_Streak";  // one gust line of the wind
inline constexpr const char* kFuseSpark = "Level_FuseSpark";
inline constexpr const char* kPortalSwirl = "Level_PortalSwirl";  // turns inside a teleport ring

// Every picture above that stands alone (the mouse's other moods and the effects' parts go with
// these), in the order a contact sheet or the paint benchmark walks them.
inline constexpr const char* kStandalone[] = {
    kDisc,     kPlankGrain,   kStoneDisc,  kBoulder,  kStick, kCrate,    kCrateCorner, kStar,   kBag,  kBubble, kSpike,
    kWind,     kHatch,        kBalloon,    kDynamite, kBlast, kPortal,   kBee,         kSpring, kNail, kRocket, kFlame,
    kRopeLink, kCannonBarrel, kCannonBase, kIronBall, kMouse, kQuestion, kTriangle,
};

// The texture of that name, painted and registered in TextureCache::Main() the first time.
// An unknown name gives an empty texture (a flat rectangle) and one log line.
engine::Texture Get(const std::string& name);

}  // namespace art

}  // namespace items
