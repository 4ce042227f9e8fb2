#pragma once
// How far two Box2D fixtures sink into each other, placed at the given transforms: 0 when they
// only touch or are apart. Shapes resting on each other sink by Box2D's slop at most, so a
// depth beyond a few hundredths of a unit is an overlap someone placed.
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

float FixtureOverlapDepth(const b2Fixture& a, const b2Transform& at, const b2Fixture& b, const b2Transform& bt);
