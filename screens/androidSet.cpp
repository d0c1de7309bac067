#include "screens/androidSet.h"

#include "platform/services/AppControl.h"
#include "platform/services/BackKey.h"
#include "platform/services/Services.h"

void androidSet::Update() {
    // The back key stands for the phone's on every platform (Escape on a desktop), so the panel
    // answers it everywhere.
    if (AppOver && services::Services::Back().WasPressedThisFrame()) AppOver->SetActive(true);
}

void androidSet::AppExit() {
    services::Services::App().Quit();
}
