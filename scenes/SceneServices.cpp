// The scene's services: the object pool with its templates, the sound service.

#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "run/GameManager.h"
#include "run/ObjectPooler.h"
#include "run/SEmanager.h"
#include "run/SoundLibrary.h"
#include "scenes/GameScreens.h"
#include "scenes/LineTemplates.h"
#include "scenes/SceneKit.h"
#include "scenes/Templates.h"

using namespace engine;
using namespace kit;

void SceneServices(Scene& s) {
    GameObject& pool = s.CreateObject("ObjectPooler");
    auto& pooler = pool.AddComponent<ObjectPooler>();
    pooler.itemsToPool.push_back({DiaTemplate(), 10, true});
    pooler.itemsToPool.push_back({BgMoveTemplate(), GameManager::kBgMoves, false});
    // Lines alive at once: the three ahead plus those whose bars still run below; a long stage
    // level spawns more at once and the pool grows for it. From floor 36 on nearly every line
    // has 9 or 16 slots, and a player who jumps as soon as the box lands keeps up to 13 of one
    // kind standing, so those are all made up front: growing the pool mid-run is a burst of
    // allocation.
    for (int slots : {2, 4, 9, 16})
        pooler.itemsToPool.push_back({LineTemplate(slots), slots >= 9 ? 14 : 10, true});
    pooler.itemsToPool.push_back({BaseLineTemplate(), 10, true});
    pooler.itemsToPool.push_back({ContinueLineTemplate(), 2, true});
    pooler.itemsToPool.push_back({ContactEffectTemplate(), 10, true});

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
