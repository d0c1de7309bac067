#pragma once

#include <filesystem>

namespace services {

class AdService;
class AppControl;
class BackKey;
class Clock;
class DeviceLanguage;
class GameServices;
class MainThreadQueue;
class ScreenCapture;
class ShareSheet;
class StoreOpener;

/// The one place game code reaches the platform services. The app sets the real implementations
/// at start, tests set fakes; the pointers are not owned and must outlive their use.
///
/// A service that was never set is a null one: the first use logs one line, then every call does
/// nothing and no callback ever comes (no adverts load, sign-in never answers). Its plain answers
/// are fixed: language "en", date 2000-01-01 00:00:00. The back key and the event queue have
/// built-in instances instead. Main thread only.
class Services {
  public:
    static AdService& Adverts();
    static GameServices& Games();
    static ShareSheet& Share();
    static StoreOpener& Store();
    static DeviceLanguage& Language();
    static Clock& LocalClock();
    static AppControl& App();
    /// What the screen shows; the null one captures nothing.
    static ScreenCapture& Capture();
    /// The app's folder for temporary files that may be removed between launches (the share
    /// picture). Set by the app; the null default is "plinkrow-cache" in the system's temporary
    /// folder. Not created here.
    static std::filesystem::path TemporaryCacheFolder();

    /// The back key the window presses and the engine advances each frame.
    static BackKey& Back();

    /// The queue every service delivers its events through; the engine calls its DrainEvents()
    /// at the start of every frame.
    static MainThreadQueue& Events();

    /// Each setter installs `service`; nullptr goes back to the null one (the built-in instance
    /// for the back key).
    static void SetAdverts(AdService* service);
    static void SetGames(GameServices* service);
    static void SetShare(ShareSheet* service);
    static void SetStore(StoreOpener* service);
    static void SetLanguage(DeviceLanguage* service);
    static void SetLocalClock(Clock* service);
    static void SetApp(AppControl* service);
    static void SetCapture(ScreenCapture* service);
    /// An empty path goes back to the default.
    static void SetTemporaryCacheFolder(std::filesystem::path folder);
    static void SetBack(BackKey* backKey);

    /// Every service back to its null one and the event queue emptied (tests call it in their
    /// tear-down).
    static void Reset();
};

}  // namespace services
