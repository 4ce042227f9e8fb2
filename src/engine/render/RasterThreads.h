#pragma once
// Where no GPU draws the window, Mesa's software rasterizer does, with a thread per core by
// default, all of them woken for every frame. A phone-sized picture is drawn as fast by two,
// and the wake-ups of the rest were most of what a still screen cost. GPU drivers ignore this.

namespace engine {

// Two threads per phone screen of pixels (540 x 960), at least two, at most `cores`.
int SoftwareRasterThreads(int width, int height, int cores);
// Asks for that many before the first GL context is made; a count set beforehand (the
// player's own LP_NUM_THREADS) is kept.
void SuggestSoftwareRasterThreads(int width, int height);

}  // namespace engine
