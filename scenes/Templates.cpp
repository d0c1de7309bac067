/*
 * Supplies the recipes for two kinds of pooled object. Each function returns a tag paired with a
 * builder that captures nothing, so the builder can run again for every new copy, in whichever
 * scene it is handed. A builder makes the root, switches it off, hangs the picture and other parts
 * on it, adds the component that drives it and returns a reference to the root.
 */
#include "scenes/Templates.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "run/ClearDiaAni.h"
#include "screens/bgMoveImage.h"

using namespace engine;

Prefab DiaTemplate() {
    return {"dia", [](Scene& s) -> GameObject& {
                GameObject& root = s.CreateObject("dia");
                root.SetActive(false);
                root.AddComponent<RectTransform>().size = {96, 96};
                ui::Picture(root, "gem", {SpriteShape::Gem}, {0, 0}, {96, 96},
                            Color::Bytes(80, 220, 255));
                GameObject& label =
                    ui::Label(root, "diaText", "", {0, -70}, {220, 60}, 44, Color::White());
                auto& ani = root.AddComponent<ClearDiaAni>();
                // The component is given the label's Text directly, so it need not search the tree
                // for it.
                ani.textOj = label.GetComponent<Text>();
                return root;
            }};
}

Prefab BgMoveTemplate() {
    return {"bgmove", [](Scene& s) -> GameObject& {
                GameObject& root = s.CreateObject("bgmove");
                root.SetActive(false);
                // The picture is a child so that it spins while the shape rises straight up.
                GameObject& im = s.CreateObject("im", &root);
                auto& r = im.AddComponent<SpriteRenderer>();
                r.sprite = Sprite::Mode(1, SpriteSize::Large);
                r.size = {2.0f, 2.0f};
                // White at 7 percent opacity, so the shape stays faint.
                r.color = {1, 1, 1, 0.07f};
                r.sortingOrder = -10;
                root.AddComponent<bgMoveImage>().im = &im;
                return root;
            }};
}
