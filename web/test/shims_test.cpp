// The web's stand-ins for what its standard library lacks (src/engine/platform/web), checked
// in the web build itself: run by shims.test.mjs under node; the exit code is the failures.
#include <charconv>
#include <coroutine>
#include <cstdio>
#include <cstring>
#include <uuid/uuid.h>

namespace {
int failures = 0;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::printf("FAIL %s\n", what);
    ++failures;
}

// The shortest text that reads back to the same float, as the level writer stores floats.
void FloatsRoundTrip() {
    struct { float value; const char* text; } cases[] = {
        {0.24f, "0.24"}, {1.f, "1"}, {-0.5f, "-0.5"}, {0.1f, "0.1"}, {3.14159274f, "3.1415927"},
        {1e-7f, "1e-07"}, {123456792.f, "1.2345679e+08"}};
    for (auto c : cases) {
        char text[32];
        auto written = std::to_chars(text, text + sizeof text, c.value);
        *written.ptr = 0;
        Check(std::strcmp(text, c.text) == 0, c.text);
        float back = 0;
        std::from_chars(text, written.ptr, back);
        Check(back == c.value, c.text);
    }
    char small[2];
    Check(std::to_chars(small, small + 2, 0.24f).ec == std::errc::value_too_large, "no room");
}

// from_chars reads a plain decimal number and says where it stopped.
void NumbersParse() {
    struct { const char* text; bool ok; double value; int used; } cases[] = {
        {"1.5e3", true, 1500, 5}, {"2.5rest", true, 2.5, 3}, {"-4", true, -4, 2}, {"0x10", true, 0, 1},
        {" 1", false, 0, 0}, {"+1", false, 0, 0}, {"abc", false, 0, 0}, {"", false, 0, 0}};
    for (auto c : cases) {
        double value = -99;
        auto read = std::from_chars(c.text, c.text + std::strlen(c.text), value);
        bool ok = read.ec == std::errc{};
        Check(ok == c.ok, c.text);
        if (ok) Check(value == c.value && read.ptr - c.text == c.used, c.text);
        else Check(value == -99, c.text);  // untouched on failure
    }
}

struct Task {
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
};
std::coroutine_handle<> parked;
struct Park {
    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<> h) { parked = h; }
    void await_resume() {}
};
Task Steps(int& step) {
    step = 1;
    co_await Park{};
    step = 2;
}

void CoroutinesResume() {
    int step = 0;
    Steps(step);
    Check(step == 1, "coroutine parks");
    parked.resume();
    Check(step == 2, "coroutine resumes");
}

void IdsAreVersion4() {
    uuid_t a, b;
    uuid_generate_random(a);
    uuid_generate_random(b);
    char text[37];
    uuid_unparse_lower(a, text);
    Check(std::strlen(text) == 36 && text[14] == '4' && std::strchr("89ab", text[19]), text);
    Check(std::memcmp(a, b, sizeof a) != 0, "two ids differ");
}
}  // namespace

int main() {
    FloatsRoundTrip();
    NumbersParse();
    CoroutinesResume();
    IdsAreVersion4();
    std::printf("web shims: %d failures\n", failures);
    return failures;
}
