/*
 * Starts the run-state watch, then ties the scene names to their builder functions, which are
 * passed without being called.
 */
#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "run/RunStateWatch.h"
#include "scenes/DemoScene.h"
#include "scenes/GameScene.h"
#include "scenes/StartScene.h"

void RegisterScenes(engine::Engine& target) {
    WatchRunState();
    target.RegisterScene("start", BuildStartScene);
    target.RegisterScene("game", BuildGameScene);
    target.RegisterScene("demo", BuildDemoScene);
}
