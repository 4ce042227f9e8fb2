#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to its shaped progress.
// Every curve starts at 0 and ends at 1; Back and Elastic overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,  // keep last: tests walk every curve up to it
};

// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
