#pragma once
// Work done aside from the frame: on a thread where there are threads; in the browser, which
// has none here, when its result is first asked for.
#include <future>
#include <utility>

namespace engine::platform {

template <class Work>
auto RunAside(Work&& work) {
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, std::forward<Work>(work));
#else
    return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

}  // namespace engine::platform
