/*
 * Creates the drawing objects in the given scene and wires them together by pointer. The
 * controller gets the prefab, the container and the warning line, so the last two are made before
 * it. The touch controller is created and returned with nothing assigned to it here.
 */
#include "drawing/DrawingSetup.h"

#include "drawing/DrawObjectPrefab.h"
#include "drawing/LineStyles.h"
#include "drawing/StrokeController.h"
#include "drawing/StrokeWarningLine.h"
#include "drawing/StyledLine.h"
#include "drawing/TouchController.h"
#include "engine/render/LineRenderer.h"

namespace drawing {

namespace {

StrokeWarningLine* BuildWarning(engine::Scene& scene) {
    auto* warning = scene.CreateObject("DrawWarning")->AddComponent<StrokeWarningLine>();
    engine::GameObject* lineObject = scene.CreateObject("WarningLine", &warning->transform());
    LineStyle style = LineStyles::Warning();
    // Rim and line are two renderers on one object, told apart by the pointers stored below. Order
    // 12 puts the rim under the line's 13.
    auto* rim = lineObject->AddComponent<engine::LineRenderer>();
    ApplyLineRim(*rim, style);
    rim->sortingOrder = DrawSorting::kWarningRim;
    auto* line = lineObject->AddComponent<engine::LineRenderer>();
    ApplyLineStyle(*line, style);
    line->sortingOrder = DrawSorting::kWarning;
    warning->_linerenderer = line;
    warning->_rim = rim;
    // Starts hidden; switching the object covers line and rim together.
    lineObject->SetActive(false);
    return warning;
}

}  // namespace

DrawingObjects BuildDrawing(engine::Scene& scene) {
    DrawingObjects made;
    made.container = scene.CreateObject("DrawObjectContainer");
    made.warning = BuildWarning(scene);
    made.touch = scene.CreateObject("TouchController")->AddComponent<TouchController>();
    made.controller = scene.CreateObject("DrawController")->AddComponent<StrokeController>();
    made.controller->_objDrawPrefab = DrawObjectPrefab();
    made.controller->_tfDrawObjectContainer = made.container;
    made.controller->_warningClass = made.warning;
    return made;
}

}  // namespace drawing
