#pragma once
#include <string>

namespace Zentrik::Utilities {

// One pooled template: its name in the template library and how many copies to make ahead.
struct PoolInfo {
    std::string name;
    int total = 0;
};

}  // namespace Zentrik::Utilities
