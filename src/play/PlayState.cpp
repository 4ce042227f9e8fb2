#include "play/PlayState.h"

namespace play {

namespace {
PlayState* current = nullptr;
// Stands in while no session runs; written only by code under test that has no session.
PlayState& Blank() {
    static PlayState blank;
    return blank;
}
}  // namespace

const PlayState& PlayState::Current() { return current ? *current : Blank(); }
PlayState& PlayState::Edit() { return current ? *current : Blank(); }
void PlayState::Use(PlayState* state) {
    current = state;
    if (!state) Blank() = PlayState{};
}

}  // namespace play
