#include "scenes/GameScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "run/ObjectPooler.h"
#include "run/SEmanager.h"
#include "run/SoundLibrary.h"
#include "scenes/PlayerBox.h"
#include "scenes/Templates.h"
#include "screens/score1.h"
#include "screens/textKo.h"

using namespace engine;
namespace ui = engine::ui;

namespace {

const Color kPanel = Color::Bytes(22, 26, 51, 235);
const Color kAccent = Color::Bytes(209, 0, 255);

// A text whose content follows the run state (the counter texts pick their value by name).
GameObject& Counter(GameObject& parent, const char* name, Vector2 pos, Vector2 size, float font,
                    Color color = Color::White(), TextAlign align = TextAlign::Center) {
    GameObject& o = ui::Label(parent, name, "", pos, size, font, color, align);
    o.AddComponent<score1>();
    return o;
}

// A text authored in both languages.
GameObject& Words(GameObject& parent, const char* name, const char* en, const char* kor,
                  Vector2 pos, Vector2 size, float font) {
    GameObject& o = ui::Label(parent, name, en, pos, size, font);
    auto& words = o.AddComponent<textKo>();
    words.textEn01 = en;
    words.textKor01 = kor;
    return o;
}

// A button whose label is authored in both languages.
GameObject& WordsButton(GameObject& parent, const char* name, const char* en, const char* kor,
                        Vector2 pos, Vector2 size,
                        const ui::ButtonStyle& style = ui::ButtonStyle::Primary()) {
    GameObject& b = ui::MakeButton(parent, name, en, pos, size, style);
    if (GameObject* label = b.FindChild(std::string(name) + "Label")) {
        auto& words = label->AddComponent<textKo>();
        words.textEn01 = en;
        words.textKor01 = kor;
    }
    return b;
}

Button& ButtonOf(GameObject& o) {
    return *o.GetComponent<Button>();
}

void Show(Button& b, const char* label, GameObject& target, bool shown) {
    b.AddListener(label, [&target, shown] { target.SetActive(shown); });
}

GameObject& World(Scene& s, GameManager& gm) {
    GameObject& rig = s.CreateObject("mainCam");
    rig.transform().SetLocalPosition(GameManager::kCameraStart);
    GameObject& eye = s.CreateObject("Main Camera", &rig);
    // The rig stands where the run flow puts it; the view looks 11.5 units above it so the box
    // stands in the lower third with the next lines above.
    eye.transform().SetLocalPosition({0, 11.5f, 10});
    eye.AddComponent<Camera>().orthographicSize = 6.0f;
    gm.mainCam = &rig;

    GameObject& first = s.CreateObject("firstline");
    first.SetTag("firstline");
    first.transform().SetLocalPosition({0, -2.8f, 0});
    auto& ground = first.AddComponent<BoxCollider2D>(Vector2{7.0f, 0.4f});
    ground.SetOneWay(true);
    auto& look = first.AddComponent<SpriteRenderer>();
    look.sprite = {SpriteShape::Bar};
    look.size = {7.0f, 0.4f};
    look.color = Color::Bytes(90, 96, 150);

    GameObject& box = BuildPlayerBox(s);
    gm.boxMove = &box;
    gm.box2 = box.GetChild(0);
    gm.box4 = box.GetChild(1);
    gm.box9 = box.GetChild(2);
    gm.box16 = box.GetChild(3);
    gm.boxTail = box.GetChild(4);
    return box;
}

void Wallet(GameObject& canvas, InstanceManager& im) {
    GameObject& wallet =
        ui::Panel(canvas, "wallet", {236, 592}, {220, 76}, kPanel, {SpriteShape::RoundRect});
    ui::Picture(wallet, "ImageDia", {SpriteShape::Gem}, {-70, 0}, {56, 56},
                Color::Bytes(80, 220, 255));
    Counter(wallet, "TextDia", {24, 0}, {130, 60}, 40, Color::White(), TextAlign::Left);
    // Flights end on the wallet, above every place a reward starts from.
    for (const char* name : {"target01", "target03", "target04"}) {
        GameObject& t = canvas.scene().CreateObject(name, &canvas);
        t.AddComponent<RectTransform>().size = {1, 1};
        t.transform().SetLocalPosition({166, 592, 0});
    }
    im.target01 = canvas.FindChild("target01");
    im.target03 = canvas.FindChild("target03");
    im.target04 = canvas.FindChild("target04");
}

void PlayDisplays(GameObject& canvas, GameManager& gm) {
    GameObject& endless = ui::Panel(canvas, "endlessScore", {0, 440}, {600, 220}, Color::Clear());
    Counter(endless, "TextFloor", {0, 20}, {600, 150}, 120);
    Counter(endless, "TextBest", {0, -80}, {600, 60}, 40, Color::Bytes(200, 200, 230));
    gm.endlessScore = &endless;

    GameObject& stage = ui::Panel(canvas, "stageUI", {0, 440}, {600, 220}, Color::Clear());
    Counter(stage, "TextStageLine", {0, 20}, {600, 150}, 110);
    Counter(stage, "TextStage", {0, -80}, {600, 60}, 40, Color::Bytes(200, 200, 230));
    Counter(stage, "TextStageTop", {-200, 150}, {300, 50}, 32, Color::Bytes(200, 200, 230));
    gm.stageUI = &stage;

    GameObject& count = ui::Panel(canvas, "countText", {0, 40}, {600, 400}, Color::Clear());
    Counter(count, "TextCount2", {0, 60}, {400, 260}, 220, kAccent);
    Counter(count, "TextCount3", {0, -140}, {600, 70}, 48);
    gm.countText = &count;

    GameObject& red =
        ui::Picture(canvas, "subRed", {SpriteShape::Circle}, {140, 620}, {28, 28}, Color::Red());
    gm.subRed = &red;

    GameObject& item1 = Words(canvas, "TextItem01", "The fitting piece is shown larger",
                              "맞는 조각이 크게 보입니다", {0, -420}, {640, 60}, 36);
    GameObject& item2 = Counter(canvas, "TextItem02", {0, -420}, {300, 70}, 56, kAccent);
    gm.TextItem01 = &item1;
    gm.TextItem02 = &item2;

    for (GameObject* o : {&endless, &stage, &count, &red, &item1, &item2}) o->SetActive(false);
}

GameObject& HomePanel(GameObject& canvas, GameManager& gm, GameObject& stageModes) {
    GameObject& home = ui::Panel(canvas, "startPanel", {0, 0}, {720, 1280}, Color::Clear());
    ui::Label(home, "title", "Plinkrow", {0, 400}, {680, 140}, 110, Color::White());
    ui::Picture(home, "titleShape", Sprite::Mode(1, SpriteSize::Large), {0, 210}, {200, 200},
                Color{kAccent.r, kAccent.g, kAccent.b, 0.9f});
    Button& endless =
        ButtonOf(WordsButton(home, "ButtonEndless", "ENDLESS", "무한 모드", {0, -50}, {460, 120}));
    Show(endless, "startPanel.SetActive(false)", home, false);
    endless.Bind("SetState(1)", gm, &GameManager::SetState, 1);
    Button& stage = ButtonOf(WordsButton(home, "ButtonStage", "STAGE", "스테이지", {0, -190},
                                         {460, 120}, ui::ButtonStyle::Secondary()));
    Show(stage, "startPanel.SetActive(false)", home, false);
    Show(stage, "stagegamemodePanel.SetActive(true)", stageModes, true);
    return home;
}

GameObject& StageModes(GameObject& canvas, GameManager& gm) {
    GameObject& modes = ui::Panel(canvas, "stagegamemodePanel", {0, 0}, {720, 1280}, kPanel);
    Words(modes, "title", "STAGE", "스테이지", {0, 480}, {600, 100}, 80);
    gm.stagegamemodePanel = &modes;
    return modes;
}

// Shows the home screen again after a run's end panel (bound after the panel's own calls).
void BackHome(Button& b, GameManager& gm, GameObject& home, GameObject& panel) {
    Show(b, "panel.SetActive(false)", panel, false);
    b.Bind("GoHome()", gm, &GameManager::GoHome);
    Show(b, "startPanel.SetActive(true)", home, true);
}

void EndPanels(GameObject& canvas, GameManager& gm, GameObject& home, GameObject& stageModes) {
    // Continue offer.
    GameObject& conti =
        ui::Panel(canvas, "contiPanel", {0, 0}, {600, 560}, kPanel, {SpriteShape::RoundRect});
    Words(conti, "title", "CONTINUE?", "이어하기?", {0, 190}, {560, 90}, 64);
    Counter(conti, "TextContiCount", {0, 110}, {300, 50}, 36, Color::Bytes(200, 200, 230));
    GameObject& pay = ui::MakeButton(conti, "ButtonContiPay", "", {-130, -20}, {220, 110});
    ui::Picture(pay, "gem", {SpriteShape::Gem}, {-50, 0}, {48, 48}, Color::White());
    Counter(pay, "TextContiDia", {30, 0}, {110, 60}, 44);
    ui::MakeButton(conti, "ButtonContiAds", "AD", {130, -20}, {220, 110},
                   ui::ButtonStyle::Secondary());
    Button& no = ButtonOf(WordsButton(conti, "ButtonContiNo", "NO THANKS", "괜찮아요", {0, -190},
                                      {360, 96}, ui::ButtonStyle::Secondary()));
    Show(no, "contiPanel.SetActive(false)", conti, false);
    gm.contiPanel = &conti;

    // Endless game over: the controls stand on their own, the run's bonus beside them.
    GameObject& homeBtn = ui::MakeButton(canvas, "goverButton", "HOME", {0, -330}, {420, 110});
    GameObject& bonus = ui::MakeButton(canvas, "goverBonusButton", "", {0, -180}, {420, 110},
                                       ui::ButtonStyle::Secondary());
    Words(bonus, "label", "BONUS", "보너스", {-70, 0}, {200, 60}, 40);
    Counter(bonus, "TextBonusCount", {100, 0}, {140, 60}, 44);
    GameObject& ads = ui::MakeButton(canvas, "goverAdsButton", "", {0, -40}, {420, 110},
                                     ui::ButtonStyle::Secondary());
    Words(ads, "label", "AD x2", "광고 x2", {-70, 0}, {200, 60}, 40);
    Counter(ads, "TextDiaAds", {100, 0}, {140, 60}, 44);
    Button& goHome = ButtonOf(homeBtn);
    Show(goHome, "goverBonusButton.SetActive(false)", bonus, false);
    Show(goHome, "goverAdsButton.SetActive(false)", ads, false);
    BackHome(goHome, gm, home, homeBtn);
    gm.goverButton = &homeBtn;
    gm.goverBonusButton = &bonus;
    gm.goverAdsButton = &ads;

    // Stage clear.
    GameObject& clear =
        ui::Panel(canvas, "stClearPanel", {0, -60}, {600, 700}, kPanel, {SpriteShape::RoundRect});
    Words(clear, "title", "STAGE CLEAR", "스테이지 클리어", {0, 270}, {560, 90}, 64);
    GameObject& clearBonus = ui::MakeButton(clear, "stClearBonusButton", "", {0, 120}, {420, 100},
                                            ui::ButtonStyle::Secondary());
    Counter(clearBonus, "stClearTextBonusCount", {0, 0}, {300, 60}, 44);
    GameObject& clearAds = ui::MakeButton(clear, "stClearAdsButton", "", {0, 0}, {420, 100},
                                          ui::ButtonStyle::Secondary());
    Counter(clearAds, "stClearTextDiaAds", {0, 0}, {300, 60}, 44);
    Button& next =
        ButtonOf(WordsButton(clear, "ButtonNextStage", "NEXT", "다음", {0, -140}, {420, 110}));
    Show(next, "stClearPanel.SetActive(false)", clear, false);
    next.Bind("NextStage()", gm, &GameManager::NextStage);
    BackHome(ButtonOf(WordsButton(clear, "ButtonStageHome", "HOME", "홈", {0, -270}, {420, 96},
                                  ui::ButtonStyle::Secondary())),
             gm, home, clear);
    gm.stClearPanel = &clear;
    gm.stClearAdsButton = &clearAds;

    // Stage game over.
    GameObject& over = ui::Panel(canvas, "stGameOverPanel", {0, -60}, {600, 600}, kPanel,
                                 {SpriteShape::RoundRect});
    Words(over, "title", "GAME OVER", "게임 오버", {0, 220}, {560, 90}, 64);
    GameObject& overAds = WordsButton(over, "stGoverAdsButton", "AD BONUS", "광고 보너스", {0, 80},
                                      {420, 100}, ui::ButtonStyle::Secondary());
    Button& retry =
        ButtonOf(WordsButton(over, "ButtonStageRetry", "RETRY", "다시 하기", {0, -60}, {420, 110}));
    Show(retry, "stGameOverPanel.SetActive(false)", over, false);
    retry.Bind("CheckTuto()", gm, &GameManager::CheckTuto);
    BackHome(ButtonOf(WordsButton(over, "ButtonStageOverHome", "HOME", "홈", {0, -200}, {420, 96},
                                  ui::ButtonStyle::Secondary())),
             gm, home, over);
    gm.stGameOverPanel = &over;
    gm.stGoverAdsButton = &overAds;

    // The stage tutorial shown to a player who has cleared no stage yet.
    GameObject& tuto =
        ui::Panel(canvas, "tutoPanel", {0, 0}, {640, 760}, kPanel, {SpriteShape::RoundRect});
    Words(tuto, "tutoText", "Fill every cell of your box.\nOverlaps and black pieces fail.",
          "상자의 모든 칸을 채우세요.\n겹치거나 검은 조각은 실패입니다.", {0, 120}, {580, 300}, 40);
    GameObject& tutoButton =
        WordsButton(canvas, "tutoPanelbutton", "START", "시작", {0, -240}, {420, 110});
    Button& startStage = ButtonOf(tutoButton);
    Show(startStage, "tutoPanel.SetActive(false)", tuto, false);
    Show(startStage, "tutoPanelbutton.SetActive(false)", tutoButton, false);
    startStage.Bind("SetState(21)", gm, &GameManager::SetState, 21);
    gm.tutoPanel = &tuto;
    gm.tutoPanelbutton = &tutoButton;

    Button& back = ButtonOf(WordsButton(stageModes, "ButtonBack", "BACK", "뒤로", {0, -520},
                                        {300, 96}, ui::ButtonStyle::Secondary()));
    Show(back, "stagegamemodePanel.SetActive(false)", stageModes, false);
    Show(back, "startPanel.SetActive(true)", home, true);

    for (GameObject* o :
         {&conti, &homeBtn, &bonus, &ads, &clear, &over, &tuto, &tutoButton, &stageModes})
        o->SetActive(false);
}

void Services(Scene& s) {
    GameObject& pool = s.CreateObject("ObjectPooler");
    auto& pooler = pool.AddComponent<ObjectPooler>();
    pooler.itemsToPool.push_back({DiaTemplate(), 10, true});
    pooler.itemsToPool.push_back({BgMoveTemplate(), GameManager::kBgMoves, false});

    GameObject& sound = s.CreateObject("SEmanager");
    sound.AddComponent<AudioSource>();
    auto& se = sound.AddComponent<SEmanager>();
    se.panelSE = SoundLibrary::Clip("panelSE");
    se.buttonSE = SoundLibrary::Clip("buttonSE");
    se.jumpSE = SoundLibrary::Clip("jumpSE");
    se.boxTouchSE = SoundLibrary::Clip("boxTouchSE");
    se.boxDeadSE = SoundLibrary::Clip("boxDeadSE");
    se.boxClearSE = SoundLibrary::Clip("boxClearSE");
    se.diaSE = SoundLibrary::Clip("diaSE");
    se.lineLaserSE = SoundLibrary::Clip("lineLaserSE");
    se.matchboxSE = SoundLibrary::Clip("matchboxSE");
    se.itmesOnSE = SoundLibrary::Clip("itmesOnSE");
    se.bonuslineSE = SoundLibrary::Clip("bonuslineSE");
    se.doublebonusSE = SoundLibrary::Clip("doublebonusSE");
}

}  // namespace

void BuildGameScene(Scene& s) {
    Services(s);
    GameObject& managerObject = s.CreateObject("GameManager");
    auto& gm = managerObject.AddComponent<GameManager>();
    gm.tesselimageL01 = Sprite::Mode(1, SpriteSize::Large);
    World(s, gm);

    GameObject& canvas = ui::CanvasRoot(s, "Canvas");
    GameObject& touch = ui::MakeButton(canvas, "touchButton", "", {0, 0}, {720, 1280},
                                       ui::ButtonStyle::Invisible());
    ButtonOf(touch).Bind("BoxMoveUp()", gm, &GameManager::BoxMoveUp);
    ButtonOf(touch).hotkey = Key::Space;
    PlayDisplays(canvas, gm);
    GameObject& stageModes = StageModes(canvas, gm);
    GameObject& home = HomePanel(canvas, gm, stageModes);
    EndPanels(canvas, gm, home, stageModes);

    GameObject& rewards = s.CreateObject("InstanceManager");
    Wallet(canvas, rewards.AddComponent<InstanceManager>());
}
