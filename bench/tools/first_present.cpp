// Preloaded into a program (LD_PRELOAD) to tell when its first frame reached the screen: on the
// first SDL_RenderPresent it writes the monotonic clock, in seconds, to the file named by
// FIRST_PRESENT_FILE. The same clock as the bench's own, so the figure is start to first frame.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool told = false;
    real(renderer);
    if (told) return;
    told = true;
    const char* path = std::getenv("FIRST_PRESENT_FILE");
    if (!path) return;
    if (std::FILE* file = std::fopen(path, "w")) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(file, "%.6f\n", std::chrono::duration<double>(now).count());
        std::fclose(file);
    }
}
