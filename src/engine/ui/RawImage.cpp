#include "engine/ui/RawImage.h"

#include "engine/ui/UIPainter.h"

namespace engine {

void RawImage::Draw(UIPainter& painter, const UIPose& pose) {
    if (!texture) return;  // nothing to show yet: no flat fill standing in for it
    painter.DrawRect(texture, pose, pose.rect, color, uvRect);
}

}  // namespace engine
