#pragma once
// The languages the player's system prefers, most preferred first, as ISO 639 codes ("en",
// "fr"); empty when the system names none.
#include <string>
#include <vector>

namespace engine::platform {

std::vector<std::string> PreferredLanguages();

}  // namespace engine::platform
