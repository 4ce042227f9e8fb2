// Cost of painting the pictures made in code: the drawn-shape fill tiles, every level object's
// picture and every look of the hero, each from an empty texture cache. Together they are what
// a run paints before its first frames.
#include <benchmark/benchmark.h>

#include "drawing/DrawMaterials.h"
#include "engine/render/TextureCache.h"
#include "items/art/LevelArt.h"
#include "prefabs/hero/HeroLooks.h"

namespace {

namespace art = prefabs::art;
namespace hero = prefabs::hero;

// The cache is a local of the loop body, so each pass starts with nothing painted and the shared
// main cache is not touched. Its construction and destruction fall inside the timing along with
// the painting.
void BM_PaintFillTiles(benchmark::State& state) {
    for (auto _ : state) {
        engine::TextureCache cache;
        DrawMaterials::Register(cache);
        benchmark::DoNotOptimize(cache);
    }
}
BENCHMARK(BM_PaintFillTiles)->Unit(benchmark::kMillisecond);

void BM_PaintLevelArt(benchmark::State& state) {
    // Filled before the timed loop, so only the lookups and painting are measured. The list is
    // kept by hand: a picture missing from it is left out of the reported time.
    const char* names[] = {
        art::kDisc,       art::kPlankGrain, art::kStoneDisc,    art::kBoulder,     art::kStick,    art::kCrate,
        art::kCrateCorner, art::kStar,      art::kBag,          art::kBubble,      art::kSpike,    art::kWind,
        art::kHatch,      art::kBalloon,    art::kDynamite,     art::kBlast,       art::kPortal,   art::kBee,
        art::kSpring,     art::kNail,       art::kRocket,       art::kFlame,       art::kRopeLink, art::kCannonBarrel,
        art::kCannonBase, art::kIronBall,   art::kMouse,        art::kQuestion,    art::kTriangle,
    };
    for (auto _ : state) {
        // art::Get takes no cache argument, so the main cache itself has to be emptied on each
        // pass; otherwise later passes would time lookups of pictures already painted. The
        // clearing is timed too.
        engine::TextureCache::Main().Clear();
        for (const char* name : names) benchmark::DoNotOptimize(art::Get(name));
    }
}
BENCHMARK(BM_PaintLevelArt)->Unit(benchmark::kMillisecond);

void BM_PaintHeroLooks(benchmark::State& state) {
    for (auto _ : state) {
        engine::TextureCache::Main().Clear();
        // Torso and cape share one index range, so a pass requests 2 * kBodyCount + kHatCount + 11
        // pictures: four eyes, four mouths and three single ones make the 11.
        for (int i = 0; i < hero::kBodyCount; ++i) {
            benchmark::DoNotOptimize(hero::TorsoPicture(i));
            benchmark::DoNotOptimize(hero::CapePicture(i));
        }
        for (int i = 0; i < hero::kHatCount; ++i) benchmark::DoNotOptimize(hero::HatPicture(i));
        // Eyes and mouths are named one by one, so a new enum value is timed only once it is added
        // here.
        for (auto eyes : {hero::Eyes::Open, hero::Eyes::Happy, hero::Eyes::Shut, hero::Eyes::Crossed})
            benchmark::DoNotOptimize(hero::EyePicture(eyes));
        for (auto mouth : {hero::Mouth::Smile, hero::Mouth::Grin, hero::Mouth::Frown, hero::Mouth::Open})
            benchmark::DoNotOptimize(hero::MouthPicture(mouth));
        benchmark::DoNotOptimize(hero::HeadPicture());
        benchmark::DoNotOptimize(hero::BonePicture());
        benchmark::DoNotOptimize(hero::StainPicture());
    }
}
BENCHMARK(BM_PaintHeroLooks)->Unit(benchmark::kMillisecond);

}  // namespace
