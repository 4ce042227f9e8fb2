#pragma once
// Vibration feedback for touches and hits.

namespace foundation {

enum class UIFeedbackType : int {
    Selection = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Warning = 5,
    Error = 6,
};

class HapticFeedback {
public:
    // Desktops have no vibration motor: nothing happens here.
    static void Generate(UIFeedbackType /*type*/) {}
};

}  // namespace foundation
