// Cost of painting the pictures made in code: the drawn-shape fill tiles, every level object's
// picture and every look of the hero, each from an empty texture cache. Together they are what
// a run paints before its first frames.
#include <benchmark/benchmark.h>

#include "drawing/DrawMaterials.h"
#include "engine/render/TextureCache.h"
#include "items/art/LevelArt.h"
#include "prefabs/hero/HeroLooks.h"

using namespace drawing;
using namespace items;
using namespace prefabs;

namespace {

namespace art = items::art;
namespace hero = prefabs::hero;

void BM_PaintFillTiles(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh local cache per iteration leaves Register nothing to reuse; building and
        // destroying it falls inside the timed loop.
        engine::TextureCache cache;
        DrawMaterials::Register(cache);
        benchmark::DoNotOptimize(cache);
    }
}
BENCHMARK(BM_PaintFillTiles)->Unit(benchmark::kMillisecond);

void BM_PaintLevelArt(benchmark::State& state) {
    for (auto _ : state) {
        // Get takes no cache argument, so the shared cache is emptied instead. Without this,
        // iterations after the first would find the pictures already painted and time little more
        // than lookups. The clearing itself is timed too.
        engine::TextureCache::Main().Clear();
        for (const char* name : items::art::kStandalone) benchmark::DoNotOptimize(items::art::Get(name));
    }
}
BENCHMARK(BM_PaintLevelArt)->Unit(benchmark::kMillisecond);

void BM_PaintHeroLooks(benchmark::State& state) {
    for (auto _ : state) {
        engine::TextureCache::Main().Clear();
        // Torso and cape share one index range, so each body index paints a pair; hats have their
        // own count.
        for (int i = 0; i < prefabs::hero::kBodyCount; ++i) {
            benchmark::DoNotOptimize(prefabs::hero::TorsoPicture(i));
            benchmark::DoNotOptimize(prefabs::hero::CapePicture(i));
        }
        for (int i = 0; i < prefabs::hero::kHatCount; ++i) benchmark::DoNotOptimize(prefabs::hero::HatPicture(i));
        // Eyes and mouths are listed by hand, so a new enumerator is not timed until it is added
        // here, whereas the loops above follow their counts.
        for (auto eyes : {prefabs::hero::Eyes::Open, prefabs::hero::Eyes::Happy, prefabs::hero::Eyes::Shut,
                          prefabs::hero::Eyes::Crossed})
            benchmark::DoNotOptimize(prefabs::hero::EyePicture(eyes));
        for (auto mouth : {prefabs::hero::Mouth::Smile, prefabs::hero::Mouth::Grin, prefabs::hero::Mouth::Frown,
                           prefabs::hero::Mouth::Open})
            benchmark::DoNotOptimize(prefabs::hero::MouthPicture(mouth));
        benchmark::DoNotOptimize(prefabs::hero::HeadPicture());
        benchmark::DoNotOptimize(prefabs::hero::BonePicture());
        benchmark::DoNotOptimize(prefabs::hero::StainPicture());
    }
}
// One iteration paints the whole set, 2 * kBodyCount + kHatCount + 11 pictures, so the time
// reported is for all of them together.
BENCHMARK(BM_PaintHeroLooks)->Unit(benchmark::kMillisecond);

}  // namespace
