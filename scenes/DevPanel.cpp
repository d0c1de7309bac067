// The developer panel: one row a reset, all rows from one table.

#include "scenes/DevPanel.h"

#include "config/DevMode.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/SceneKit.h"
#include "screens/dev.h"

using namespace engine;
using namespace kit;

namespace {

struct DevRow {
    const char* name;
    const char* label;
    const char* call;
    void (dev::*op)();
};
constexpr DevRow kRows[] = {
    {"ButtonResetDia", "WALLET TO 0", "ResetDia()", &dev::ResetDia},
    {"ButtonDiaAdd", "+1000 DIAMONDS", "DiaAdd()", &dev::DiaAdd},
    {"ButtonResetStageMode", "RESET STAGES", "ResetStageMode()", &dev::ResetStageMode},
    {"ButtonResetEndMode", "RESET ENDLESS", "ResetEndMode()", &dev::ResetEndMode},
    {"ButtonStLock", "OPEN ALL STAGES", "StLockButton()", &dev::StLockButton},
    {"ButtonEndLock", "OPEN ALL ENDLESS", "EndLockButton()", &dev::EndLockButton},
    {"ButtonResetDayBonus", "RESET DAILY BONUS", "ResetDayBouns()", &dev::ResetDayBouns},
    {"ButtonResetItemDes", "RESET ITEM TUTORIAL", "ResetItemDes()", &dev::ResetItemDes},
};

}  // namespace

void DevPanel(GameObject& canvas, GameManager& gm) {
    if (!config::devPanel) return;
    GameObject& panel =
        ui::Panel(canvas, "devPanel", {0, -20}, {640, 1120}, kPanel, {SpriteShape::RoundRect});
    ui::Label(panel, "title", "DEVELOPER", {0, 490}, {560, 80}, 56);
    ui::Label(panel, "note", "Progress resets show after the next load (a new run or launch).",
              {0, 415}, {580, 70}, 26, Color::Bytes(200, 200, 230));
    auto& tools = panel.AddComponent<dev>();
    ui::ButtonStyle style = ui::ButtonStyle::Secondary();
    style.fontSize = 36;
    float y = 320;
    for (const DevRow& row : kRows) {
        GameObject& b = ui::MakeButton(panel, row.name, row.label, {0, y}, {560, 92}, style);
        ButtonOf(b).Bind(row.call, tools, row.op);
        y -= 104;
    }
    Button& close =
        ButtonOf(ui::MakeButton(panel, "ButtonDevClose", "CLOSE", {0, -500}, {300, 92}));
    Show(close, "devPanel.SetActive(false)", panel, false);

    if (gm.prompts.startPanel) {
        // Under the home screen's own controls, out of a player's way.
        ui::ButtonStyle small = ui::ButtonStyle::Secondary();
        small.fontSize = 32;
        Button& open = ButtonOf(ui::MakeButton(*gm.prompts.startPanel, "ButtonDev", "DEV",
                                               {0, -592}, {180, 64}, small));
        Show(open, "devPanel.SetActive(true)", panel, true);
    }
    panel.SetActive(false);
}
