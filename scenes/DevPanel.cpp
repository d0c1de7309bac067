// The developer panel: one row a reset, all rows from one table.

#include "scenes/DevPanel.h"

#include "config/DevMode.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "scenes/SceneKit.h"
#include "screens/dev.h"

using namespace engine;
using namespace kit;

namespace {

// One control of the panel: `name` is the object's name, `label` and `kor` its English and Korean
// words, `call` the text given to Bind with the handler, and `op` the dev method that a press
// runs.
struct DevRow {
    const char* name;
    const char* label;
    const char* kor;
    const char* call;
    void (dev::*op)();
};
constexpr DevRow kRows[] = {
    {"ButtonResetDia", "WALLET TO 0", "지갑 0으로", "ResetDia()", &dev::ResetDia},
    {"ButtonDiaAdd", "+1000 DIAMONDS", "다이아 +1000", "DiaAdd()", &dev::DiaAdd},
    {"ButtonResetStageMode", "RESET STAGES", "스테이지 초기화", "ResetStageMode()",
     &dev::ResetStageMode},
    {"ButtonResetEndMode", "RESET ENDLESS", "무한 모드 초기화", "ResetEndMode()",
     &dev::ResetEndMode},
    {"ButtonStLock", "OPEN ALL STAGES", "스테이지 모두 열기", "StLockButton()", &dev::StLockButton},
    {"ButtonEndLock", "OPEN ALL ENDLESS", "무한 모드 모두 열기", "EndLockButton()",
     &dev::EndLockButton},
    {"ButtonResetDayBonus", "RESET DAILY BONUS", "출석 보너스 초기화", "ResetDayBouns()",
     &dev::ResetDayBouns},
    {"ButtonResetItemDes", "RESET ITEM TUTORIAL", "아이템 설명 초기화", "ResetItemDes()",
     &dev::ResetItemDes},
};

}  // namespace

void DevPanel(GameObject& canvas, GameManager& gm) {
    if (!config::devPanel) return;
    GameObject& panel = Veil(canvas, "devPanel");
    // The rows stand on the card, which eases open.
    GameObject& card =
        ui::Panel(panel, "devCard", {0, -20}, {640, 1120}, kPanel, {SpriteShape::RoundRect});
    Words(card, "title", "DEVELOPER", "개발자", {0, 490}, {560, 80}, 56);
    GameObject& note = Words(
        card, "note", "Progress resets show after the next load (a new run or launch).",
        "진행 초기화는 다음 불러오기(새 판 또는 재시작) 후에 보입니다.", {0, 415}, {580, 70}, 26);
    note.GetComponent<Text>()->color = Color::Bytes(200, 200, 230);
    // A single dev component serves all the rows; each row's `op` is called on it, so it has to
    // exist before the loop binds them.
    auto& tools = panel.AddComponent<dev>();
    ui::ButtonStyle style = ui::ButtonStyle::Secondary();
    style.fontSize = 36;
    // Rows step down by 104 with a height of 92, which leaves gaps of 12. The eighth row stands at
    // 320 - 7 * 104 = -408, and its lower edge at -454 just meets the top of the close control at
    // -500. A ninth row would land on that control, so the step or the card has to change with the
    // table.
    float y = 320;
    for (const DevRow& row : kRows) {
        GameObject& b = WordsButton(card, row.name, row.label, row.kor, {0, y}, {560, 92}, style);
        ButtonOf(b).Bind(row.call, tools, row.op);
        y -= 104;
    }
    Button& close =
        ButtonOf(WordsButton(card, "ButtonDevClose", "CLOSE", "닫기", {0, -500}, {300, 92}));
    Show(close, "devPanel.SetActive(false)", panel, false);

    // The opening control lives on the home screen, so that screen has to be built first. With no
    // home screen the panel is still built, but gets no control to open it.
    if (gm.prompts.startPanel) {
        // Under the home screen's own controls, out of a player's way.
        ui::ButtonStyle small = ui::ButtonStyle::Secondary();
        small.fontSize = 32;
        Button& open = ButtonOf(WordsButton(*gm.prompts.startPanel, "ButtonDev", "DEV", "개발",
                                            {0, -540}, {180, 64}, small));
        Show(open, "devPanel.SetActive(true)", panel, true);
    }
    panel.SetActive(false);
}
