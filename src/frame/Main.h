#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/SceneClass.h"
#include "platform/Platform.h"
#include "platform/display/Container.h"

namespace pellimo {

class Ad;
class AdManager;
class BitmapDataMaster;
class ButtonManager;
class DataIkouPop;
class MainShori;
class MyClickManager;
class MyDB;
class MyFireBase;
class MyOptIn;
class MyShare;
class MySqlLite;
class MyTenjin;
class Pro;
class SaveStores;
class SceneController;
class SoundMaster;
class StatesManager;
class StorageErrorPanel;
class Tables;
class TextManager;
class VideoRewardBase;
enum class InterReason;

/// The game. It owns every shared manager, and is the container of the scenes and of whatever covers them.
///
/// Constructing it is the whole start-up: it puts itself on the platform's display and begins the switch
/// to the title screen, or throws when a packaged table is unsound. Destroy it before the platform.
class Main final : public Container {
public:
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    static constexpr int displayHeightMax = 1270;

    explicit Main(Platform& platform);
    ~Main() override;

    /// Whether the player has switched the sound off. Setting it stores the choice and changes no volume.
    bool soundNg() const { return soundFlg; }
    void setSoundNg(bool off);

    /// The first scene of the run is about to be created.
    void _start();
    /// Decides whether a switch between two scenes may carry an interstitial advert.
    void callSceneChange(std::optional<SceneClass> previous, SceneClass next);

    /// An interstitial starts or ends, or the house advert's page is shown; the game has nothing to do then.
    void callInterStart(bool /*video*/, InterReason) {}
    void callInterEnd(bool /*video*/, InterReason) {}
    void call_zengamen_ok() {}
    /// The house full-screen advert has closed or failed, or the app wall has closed.
    void call_zengamen_stop();
    void call_zengamen_ng();
    void call_appJisha_stop();

    Platform& platform;

    /// The visible area, in design units, centred on the design stage.
    int displayWidth = stageWidth;
    int displayHeight = stageHeight;
    /// The nominal frame rate, by which every wait in seconds is multiplied.
    int fps = 24;
    /// The app is suspended.
    bool chudanFlg = false;

    const std::string appName = "Pellimo。";
    const std::string appPrefix = "nupo";
    /// The version number; empty when the application descriptor has none.
    std::string vNo;
    /// The app server, as `host[:port]`, and the app's id there.
    const std::string domain;
    const int appID;
    const std::string push_domain;
    const std::string push_app_id = "qv-" + appPrefix;
    const std::string push_client_id;
    /// The application keys of the native extensions.
    const std::string INIT_KEY_FOR_IOS;
    const std::string INIT_KEY_FOR_ANDROID;

    // Made during start-up and never replaced. They die from the last to the first, after everything on
    // display, so each may use those above it to the end.
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<ButtonManager> buttonManager;
    std::unique_ptr<TextManager> textManager;
    std::unique_ptr<Tables> _tables;
    std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
    std::unique_ptr<SoundMaster> soundMaster;
    std::unique_ptr<MainShori> mainShori;
    std::unique_ptr<StorageErrorPanel> storageErrorPanel;
    std::unique_ptr<SaveStores> saveStores;
    /// The main save store.
    MySqlLite* so = nullptr;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<StatesManager> stm;
    std::unique_ptr<DataIkouPop> dataIkouPop;
    std::unique_ptr<AdManager> adManager;
    /// The advert manager owns these five.
    Ad* ad_fotter = nullptr;
    Ad* ad_rectan_600 = nullptr;
    Ad* ad_icon = nullptr;
    Ad* ad_feed = nullptr;
    Ad* ad_wide = nullptr;
    std::unique_ptr<VideoRewardBase> videoRewards;
    std::unique_ptr<MyOptIn> myOptIn;
    std::unique_ptr<MyTenjin> myTenjin;
    std::unique_ptr<MyFireBase> myFireBase;
    std::unique_ptr<MyShare> myShare;
    std::unique_ptr<MyDB> myDB;
    std::unique_ptr<SceneController> sceneController;

private:
    struct Unstarted {};
    Main(Platform& platform, Unstarted);

    void loadTables();
    void createTools();
    void openSave();
    void listenToSystem();
    void startAdverts();
    void startServices();
    void applySoundSetting();
    void startScenes();
    void onAdvertisingId(const std::string& id);
    void onActivate();

    bool soundFlg = false;
    std::vector<Subscription> systemEvents_;
};

}  // namespace pellimo
