// <uuid/uuid.h> for the web build, which has no libuuid: the two calls the game makes, a random
// (version 4) id and its lower-case text, from the browser's random source.
#pragma once
#include <unistd.h>
#include <cstdio>

typedef unsigned char uuid_t[16];

inline void uuid_generate_random(uuid_t out) {
    getentropy(out, 16);
    out[6] = (out[6] & 0x0f) | 0x40;  // version 4
    out[8] = (out[8] & 0x3f) | 0x80;  // RFC 4122 variant
}

inline void uuid_unparse_lower(const uuid_t in, char* out) {
    std::snprintf(out, 37, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", in[0], in[1], in[2],
                  in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10], in[11], in[12], in[13], in[14], in[15]);
}
