#pragma once
// libcurl, opened when the first request needs it rather than when the program starts: it
// brings some thirty libraries of its own (TLS, Kerberos, LDAP...) whose loading would
// otherwise hold back the first frame of every run, most of which never fetch anything.
#include <curl/curl.h>

namespace engine::net {

struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_free) free;

    // Opened and initialised once; nullptr (and one log line) when the library or one of
    // these functions is missing.
    static const CurlLibrary* Get();
};

}  // namespace engine::net
