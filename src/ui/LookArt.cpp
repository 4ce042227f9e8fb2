/*
 * Keeps one painter for the whole program; the static inside Current is made on first use,
 * whichever caller comes first.
 */
#include "ui/LookArt.h"

namespace ui {

namespace looks {
namespace {
Painter& Current() {
    static Painter painter;
    return painter;
}
}  // namespace

void Use(Painter painter) { Current() = std::move(painter); }

std::vector<engine::CollagePiece> Portrait(int body, int hat) {
    return Current() ? Current()(body, hat) : std::vector<engine::CollagePiece>{};
}

}  // namespace looks

}  // namespace ui
