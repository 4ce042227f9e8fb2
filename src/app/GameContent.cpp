#include "app/GameContent.h"

#include "app/CommandLine.h"
#include "core/CameraScale.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

void GameContent::Build(engine::Scene& scene, const CommandLine&) {
    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    camera->backgroundColor = {248 / 255.f, 240 / 255.f, 208 / 255.f, 1};
    cameraObject->AddComponent<CameraScale>();
}
