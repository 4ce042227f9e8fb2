#pragma once
// A debugging aid: a press places a point marker; Backspace clears the markers (the engine has
// one pointer, so a key stands in for the right button); "e" joins the markers into a line.
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace drawing {

class DrawLines : public engine::Component {
public:
    static constexpr const char* kMarkerTag = "PointMarker";
    static constexpr const char* kClearKey = "Backspace";
    static constexpr const char* kJoinKey = "E";

    engine::Prefab lineGeneratorPrefab;  // carries a LineRenderer
    engine::Prefab linePointPrefab;      // a marker tagged "PointMarker"

    // Makes a line object and sets its first position.
    void StartDraw(engine::Vec2 startPosition);

protected:
    void Update() override;

private:
    void JoinMarkers();

    bool _startDraw = false;  // nothing sets it
    engine::Ref<engine::GameObject> _currentDrawObject;
};

}  // namespace drawing
