/*
 * Computes where a UI object lies from its parent's rectangle. Resolve finds the size from anchors
 * and sizeDelta and hangs it on the point from PivotPosition; ChildPose adds local rotation and
 * scale as a matrix, leaving the rectangle itself unturned.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Rect RectTransform::Resolve(const Rect& parent) const {
    Vec2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vec2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    Vec2 size = hi - lo + sizeDelta;
    Vec2 p = PivotPosition(parent);
    return {p.x - size.x * pivot.x, p.y - size.y * pivot.y, size.x, size.y};
}

Vec2 RectTransform::PivotPosition(const Rect& parent) const {
    Vec2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vec2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    return Vec2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y} + anchoredPosition;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot sits in the middle, so uneven insets shift it by half their difference. Left 30
    // and right 10 in a parent 200 wide give width 160 and pivot 110, so the object spans 30 to
    // 190.
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

void RectTransform::Anchor(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

UIPose ChildPose(const UIPose& parent, const GameObject& child) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    UIPose pose{rt ? rt->Resolve(parent.rect) : parent.rect, parent.toCanvas};
    const Transform& t = child.transform();
    if (t.localRotation != 0 || t.localScale != Vec2{1, 1}) {
        Vec2 pivot = rt ? rt->PivotPosition(parent.rect) : parent.rect.Center();
        Affine aroundPivot = Affine::Make(pivot, t.localRotation, t.localScale) * Affine::Make(-pivot, 0, {1, 1});
        // The parent's matrix comes first in the product, so turns and scales add up down the
        // hierarchy.
        pose.toCanvas = parent.toCanvas * aroundPivot;
    }
    return pose;
}

}  // namespace engine
