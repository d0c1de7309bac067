/*
 * Decides open or locked from the stage number, then applies the result to the look, the icons and
 * the button.
 */
#include "screens/stagebutton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/RunState.h"

void stagebutton::OnEnable() {
    // With the current stage at 5, buttons 1 to 5 are open and 6 is locked.
    const bool locked = stnumber > RunState::stage;
    lockState = locked ? 1 : 2;
    engine::GameObject* look = gameObject().GetChild(2);
    if (auto* image = look ? look->GetComponent<engine::Image>() : nullptr)
        image->color = locked ? engine::Color::Black() : kOpenColor;
    SetLock();
}

void stagebutton::SetLock() {
    if (lockState != 1 && lockState != 2) return;
    const bool open = lockState == 2;
    if (lockOj) lockOj->SetActive(!open);
    if (numberOj) numberOj->SetActive(open);
    if (auto* button = GetComponent<engine::Button>()) button->interactable = open;
}
