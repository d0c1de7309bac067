#include "scenes/StartScene.h"

#include "platform/engine/Scene.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/SceneKit.h"
#include "screens/quorvale.h"
#include "screens/warning.h"

using namespace engine;
using namespace kit;

void BuildStartScene(Scene& s) {
    // The game manager, which sets the language of the game's texts, comes with the next scene;
    // like the warning, this scene asks the device.
    const bool ko = services::Services::Language().LanguageCode() == "ko";
    auto& opening = s.CreateObject("quorvale").AddComponent<quorvale>();
    GameObject& canvas = ui::CanvasRoot(s, "Canvas");

    GameObject& logo = ui::Label(canvas, "logo", "quorvale", {0, 40}, {680, 180}, 132, kAccent);
    GameObject& hint = ui::Label(canvas, "scbutton", ko ? "터치하면 넘어갑니다" : "touch to skip",
                                 {0, -110}, {500, 60}, 34, Color::Bytes(150, 150, 190));

    // The notice: the warning and a "Touch" prompt, hidden until the logo has gone.
    GameObject& tex = ui::Panel(canvas, "tex", {0, 0}, {720, 1280}, Color::Clear());
    GameObject& notice = ui::Label(tex, "warningText", "", {0, 80}, {600, 260}, 48);
    notice.AddComponent<warning>();
    ui::Label(tex, "TouchText", ko ? "터치" : "Touch", {0, -160}, {400, 80}, 56, kAccent);
    tex.SetActive(false);

    // Last, so it is on top: the whole screen is the touch.
    GameObject& touch = ui::MakeButton(canvas, "ButtonTouch", "", {0, 0}, {720, 1280},
                                       ui::ButtonStyle::Invisible());
    ButtonOf(touch).Bind("quorvale.Touch()", opening, &quorvale::Touch);

    opening.logo = &logo;
    opening.tex = &tex;
    opening.scbutton = &hint;
}
