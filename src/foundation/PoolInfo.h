#pragma once
#include <string>

// One pooled template: its name in the template library and how many copies to make ahead.
namespace foundation {

struct PoolInfo {
    std::string name;
    int total = 0;
};

}  // namespace foundation
