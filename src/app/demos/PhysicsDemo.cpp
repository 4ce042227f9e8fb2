/*
 * Builds a small physics scene in code: a camera, a fixed floor and ramp, a seesaw, and loose
 * shapes placed above the floor to fall. Each shape helper makes an object, gives it a collider
 * and hands a matching outline to Paint, which adds the fill and the rim. The collider and the
 * outline are built separately from the same size, so a change to one must be made to the other or
 * the picture will no longer fit the physics.
 */
#include "app/demos/PhysicsDemo.h"

#include <cmath>

#include "engine/math/Triangulate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace app {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

// A filled outline with a darker rim, in the object's local space.
void Paint(GameObject& object, const std::vector<Vec2>& outline, Color fill) {
    engine::Mesh mesh;
    mesh.vertices = outline;
    // The triangles come back as index triples into the outline; they are flattened into the
    // mesh's single index list.
    for (auto& t : engine::Triangulate(outline)) mesh.triangles.insert(mesh.triangles.end(), t.begin(), t.end());
    auto* body = object.AddComponent<engine::MeshRenderer>();
    body->color = fill;
    body->SetMesh(std::move(mesh));
    auto* rim = object.AddComponent<engine::LineRenderer>();
    rim->points = outline;
    rim->loop = true;
    // The outline is in local space, so the rim has to be as well, or it would not follow the body
    // as it moves and turns.
    rim->useWorldSpace = false;
    rim->width = 0.06f;
    rim->SetColor({fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, 1});
    rim->sortingOrder = 1;
}

std::vector<Vec2> Rectangle(Vec2 size) {
    Vec2 h = size * 0.5f;
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// Gives segments + 1 points, both ends included: 0 to 180 degrees in 16 segments is 17 points,
// 11.25 degrees apart. Segments must not be 0, as the angle is divided by it.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDeg, float toDeg, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * i / segments) * kPi / 180;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return points;
}

// The Rigidbody2D added here is what sets the falling shapes apart from the platforms and the
// post, which have only a collider.
GameObject* Body(engine::Scene& scene, const char* name, Vec2 at, float rotation = 0) {
    GameObject* o = scene.CreateObject(name);
    o->transform().localPosition = at;
    o->transform().localRotation = rotation;
    o->AddComponent<engine::Rigidbody2D>();
    return o;
}

void Box(engine::Scene& scene, Vec2 at, Vec2 size, float rotation, Color color) {
    GameObject* o = Body(scene, "box", at, rotation);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    Paint(*o, Rectangle(size), color);
}

void Ball(engine::Scene& scene, Vec2 at, float radius, Color color) {
    GameObject* o = Body(scene, "ball", at);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    auto outline = Arc({}, radius, 0, 360, 32);
    // A full turn ends where it began, so the last of the 33 points repeats the first; the outline
    // is closed by its users and must not hold it twice.
    outline.pop_back();
    Paint(*o, outline, color);
    // A spoke, so the roll can be seen.
    auto* spoke = o->AddComponent<engine::LineRenderer>();
    spoke->points = {{0, 0}, {radius * 0.8f, 0}};
    spoke->useWorldSpace = false;
    spoke->width = 0.05f;
    spoke->SetColor({1, 1, 1, 0.8f});
    spoke->sortingOrder = 2;
}

void Capsule(engine::Scene& scene, Vec2 at, Vec2 size, float rotation, Color color) {
    GameObject* o = Body(scene, "capsule", at, rotation);
    o->AddComponent<engine::CapsuleCollider2D>()->SetSize(size);
    // The capsule stands upright: size.x is the full width, and half is the distance from the
    // middle to each cap's centre. For 0.5 by 1.4, r is 0.25 and half is 0.45. It needs size.y to
    // be at least size.x, or half turns negative.
    float r = size.x / 2, half = size.y / 2 - r;
    auto outline = Arc({0, half}, r, 0, 180, 16);
    auto bottom = Arc({0, -half}, r, 180, 360, 16);
    // The top cap ends on the left and the bottom one starts there, so joining them draws the left
    // side, and closing the loop draws the right.
    outline.insert(outline.end(), bottom.begin(), bottom.end());
    Paint(*o, outline, color);
}

// A five-pointed star: concave, so the collider splits it into convex pieces.
void Star(engine::Scene& scene, Vec2 at, float radius, Color color) {
    GameObject* o = Body(scene, "star", at, 12);
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, starting straight up. Even ones are tips at the full
        // radius, odd ones notches at 0.45 of it: 0.36 for a radius of 0.8.
        float a = (90 + i * 36) * kPi / 180;
        float r = i % 2 == 0 ? radius : radius * 0.45f;
        outline.push_back(Vec2{std::cos(a), std::sin(a)} * r);
    }
    o->AddComponent<engine::PolygonCollider2D>()->SetPoints(outline);
    Paint(*o, outline, color);
}

void Platform(engine::Scene& scene, Vec2 at, Vec2 size, float rotation) {
    GameObject* o = scene.CreateObject("platform_rect");
    o->tag = "Platform";
    o->transform().localPosition = at;
    o->transform().localRotation = rotation;
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    Paint(*o, Rectangle(size), Color::Hex(0x8d6e63));
}

// A plank on a hinge over a post: the seesaw of the levels, in miniature.
void Seesaw(engine::Scene& scene, Vec2 pivot) {
    GameObject* post = scene.CreateObject("post");
    // The post is 0.9 high and centred 0.45 below the pivot, so its top is level with the pivot.
    post->transform().localPosition = pivot + Vec2{0, -0.45f};
    post->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.9f});
    Paint(*post, Rectangle({0.3f, 0.9f}), Color::Hex(0x6d4c41));

    GameObject* plank = Body(scene, "seesaw", pivot);
    plank->AddComponent<engine::BoxCollider2D>()->SetSize({2.6f, 0.16f});
    Paint(*plank, Rectangle({2.6f, 0.16f}), Color::Hex(0xffb74d));
    auto* hinge = plank->AddComponent<engine::HingeJoint2D>();
    hinge->SetAnchor({0, 0});
}

}  // namespace

void PhysicsDemo::Build(engine::Scene& scene, const CommandLine&) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    camera->backgroundColor = Color::Hex(0xf8f0d0);

    Platform(scene, {0, -4.6f}, {6.2f, 0.5f}, 0);
    Platform(scene, {-1.7f, 0.4f}, {2.6f, 0.25f}, -14);
    // With the pivot at -3.45 the post's foot is at -4.35, just the top of the floor (-4.6 plus
    // half of 0.5). Move one and the other must follow.
    Seesaw(scene, {1.6f, -3.45f});

    Box(scene, {-2.2f, 3.5f}, {0.8f, 0.8f}, 20, Color::Hex(0x4fc3f7));
    Box(scene, {-1.2f, 5.0f}, {1.2f, 0.5f}, -10, Color::Hex(0x81c784));
    Box(scene, {0.9f, 5.4f}, {0.6f, 0.6f}, 45, Color::Hex(0xba68c8));
    Ball(scene, {-0.9f, 2.6f}, 0.4f, Color::Hex(0xe57373));
    Ball(scene, {0.6f, 4.4f}, 0.3f, Color::Hex(0xffd54f));
    Ball(scene, {-2.4f, -1.8f}, 0.5f, Color::Hex(0x4db6ac));
    Capsule(scene, {0.2f, 1.2f}, {0.5f, 1.4f}, 30, Color::Hex(0x7986cb));
    Star(scene, {1.2f, 3.0f}, 0.8f, Color::Hex(0xff8a65));
}

}  // namespace app
