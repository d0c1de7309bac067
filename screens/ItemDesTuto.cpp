/*
 * Moves through the tutorial by switching only what differs from the step before. The pages
 * therefore come out right when the steps are taken in order: steps 1 to 8 show pages 1, 2, 3, 3,
 * 3, 3, 2 and 1. The arrows do not depend on that order, since all seven are set anew at each
 * step.
 */
#include "screens/ItemDesTuto.h"

#include "run/Visibility.h"

void ItemDesTuto::OnEnable() {
    ShowStep(1);
}

void ItemDesTuto::SetTuto(int step) {
    ShowStep(step);
}

void ItemDesTuto::NextTuto() {
    if (shownStep < kSteps) ShowStep(shownStep + 1);
}

void ItemDesTuto::ShowStep(int step) {
    if (step < 1 || step > kSteps) return;
    switch (step) {
        case 1:
            SetShown(tuto01, true);
            SetShown(titleline, true);
            SetShown(bonusline, false);
            SetShown(bonuslineImageMask, false);
            break;
        case 2:
            SetShown(tuto01, false);
            SetShown(tuto02, true);
            break;
        case 3:
            SetShown(tuto02, false);
            SetShown(tuto03, true);
            break;
        case 7:
            SetShown(tuto03, false);
            SetShown(tuto02, true);
            break;
        case 8:
            SetShown(tuto02, false);
            SetShown(tuto01, true);
            SetShown(titleline, false);
            SetShown(bonusline, true);
            SetShown(bonuslineImageMask, true);
            break;
        default:  // 4 to 6 stay on the third page
            break;
    }
    // Step 8 makes all seven comparisons false, so no arrow is left beside the bonus line.
    SetArrows(step == 1, step == 2, step == 3, step == 4, step == 5, step == 6, step == 7);
    shownStep = step;
}

void ItemDesTuto::SetArrows(bool a1, bool a2, bool a3, bool a4, bool a5, bool a6, bool a7) {
    const bool shown[kArrows + 1] = {false, a1, a2, a3, a4, a5, a6, a7};
    for (int k = 1; k <= kArrows; ++k) SetShown(arrow[k], shown[k]);
}
