#include "engine/platform/PersistSaves.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

void PersistSaves() {
#ifdef __EMSCRIPTEN__
    // The page's script (web/pre.js) runs one sync at a time and folds the calls made meanwhile
    // into one more.
    EM_ASM({
        if (Module.persistSaves) Module.persistSaves();
    });
#endif
}

}  // namespace engine::platform
