// Writes the shipped default game configuration in the binary record format:
// config_record IN.json OUT.bin. Refuses a source that does not read as a configuration as it
// stands, so a typo fails the build instead of shipping a default value.
#include <fstream>
#include <iostream>
#include <sstream>

#include "foundation/RecordJson.h"
#include "services/GameConfig.h"
#include "services/RecordFiles.h"

using namespace foundation;
using namespace services;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: config_record IN.json OUT.bin\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = ParseRecord<services::GameConfig>(text.str());
    if (!in || !parsed.record || !parsed.problem.empty()) {
        std::cerr << argv[1] << ": " << (in ? parsed.problem : "cannot be read") << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << services::RecordFiles::Encode(*parsed.record);
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
