/*
 * Opens libcurl at run time and fills a table of function pointers that the rest of the network
 * code calls through. The first call to Get builds one static object, which loads the library,
 * looks up each function and runs curl's global initialisation. Later calls return the same
 * result, so a failed load is remembered and not tried again.
 */
#ifndef __EMSCRIPTEN__
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <string>

#include "engine/platform/Log.h"

namespace engine::net {
namespace {

constexpr const char* kSoname = "libcurl.so.4";

// F is deduced from the table's field, so the untyped dlsym result is cast to that function's own
// signature.
template <class F>
bool Find(void* library, const char* name, F& to) {
    to = reinterpret_cast<F>(dlsym(library, name));
    if (!to) Log(LogLevel::Error, std::string("web requests: ") + kSoname + " has no " + name);
    return to != nullptr;
}

struct Loaded {
    CurlLibrary api{};
    bool ok = false;

    Loaded() {
        // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the
        // load and not a later call; RTLD_LOCAL keeps its symbols from being used to resolve those
        // of libraries loaded later.
        void* library = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            Log(LogLevel::Error, std::string("web requests: ") + (why ? why : kSoname) + "; every request fails");
            return;
        }
        CurlLibrary& c = api;
        // The && chain stops at the first missing function, so one log line is written and the
        // fields after it stay null. Get hands out the table only when ok is true.
        ok = Find(library, "curl_easy_init", c.easy_init) && Find(library, "curl_easy_setopt", c.easy_setopt) &&
             Find(library, "curl_easy_getinfo", c.easy_getinfo) && Find(library, "curl_easy_cleanup", c.easy_cleanup) &&
             Find(library, "curl_easy_strerror", c.easy_strerror) && Find(library, "curl_multi_init", c.multi_init) &&
             Find(library, "curl_multi_add_handle", c.multi_add_handle) &&
             Find(library, "curl_multi_remove_handle", c.multi_remove_handle) &&
             Find(library, "curl_multi_perform", c.multi_perform) &&
             Find(library, "curl_multi_info_read", c.multi_info_read) &&
             Find(library, "curl_multi_cleanup", c.multi_cleanup) &&
             Find(library, "curl_slist_append", c.slist_append) &&
             Find(library, "curl_slist_free_all", c.slist_free_all) && Find(library, "curl_url", c.url) &&
             Find(library, "curl_url_set", c.url_set) && Find(library, "curl_url_get", c.url_get) &&
             Find(library, "curl_url_cleanup", c.url_cleanup) && Find(library, "curl_free", c.free);
        decltype(&curl_global_init) globalInit = nullptr;
        // Global initialisation comes last, once every pointer is found. ok therefore also implies
        // that globalCleanup_ is set, which the destructor relies on.
        ok = ok && Find(library, "curl_global_init", globalInit) &&
             Find(library, "curl_global_cleanup", globalCleanup_) && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        // The library stays open for the life of the program: the handles made with it do.
    }
    ~Loaded() {
        if (ok) globalCleanup_();
    }

private:
    decltype(&curl_global_cleanup) globalCleanup_ = nullptr;
};

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static Loaded loaded;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace engine::net
#endif
