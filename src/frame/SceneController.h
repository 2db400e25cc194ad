#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frame/SceneClass.h"
#include "platform/Clock.h"
#include "platform/Lifetime.h"
#include "platform/Signal.h"

namespace pellimo {

class IFScene;
class Loading;
class Main;
enum class VideoResult;

/// Keeps the one running scene and switches to the next: it lays the loading cover over everything, swaps
/// the scenes behind it, waits for the frame rate to recover, shows an interstitial if one was asked for,
/// and starts the new scene as the cover leaves.
class SceneController {
public:
    /// Told of each switch as it begins; it may call `showInterSceneChange`.
    using ChangePolicy = std::function<void(std::optional<SceneClass> previous, SceneClass next)>;

    SceneController(Main& main, ChangePolicy callChangeFunction);
    ~SceneController();

    template <typename T>
    void registScence() {
        sceneArr.push_back({SceneClass::of<T>(), [](Main& main) { return std::make_shared<T>(main); }});
    }

    /// Begins a switch; `T` need not be complete. A class that was not registered throws at the swap.
    template <typename T>
    void toScene() {
        toScene(SceneClass::of<T>());
    }
    void toScene(SceneClass next);

    /// The frame-rate gate: a switch ends only once this percentage of the nominal frames has come within
    /// this many seconds, or after ten seconds. The one-time values serve the next switch only.
    void set_fps_ok_per(double percent = 80) { def_fps_ok_per = percent / 100; }
    void set_fps_ok_sec(double seconds = 0.5) { def_fps_ok_sec = seconds; }
    void onetime_set_fps_ok_per(double percent = 80) { onetime_fps_ok_per = percent / 100; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { onetime_fps_ok_sec = seconds; }

    /// Asks for an interstitial during the switch that is beginning.
    void showInterSceneChange();

    /// The app's suspend and resume, passed on to a scene that has started.
    void _chudan();
    void _active();

    /// The scene that runs or is being switched to; null from the start of a switch until its swap.
    IFScene* scene() const { return targetScene.get(); }
    /// Whether that scene has had its `_start`.
    bool started() const { return is_start; }
    /// Whether the loading cover is on display; it stays for a few frames after the scene's start.
    bool covered() const;

private:
    struct Registration {
        SceneClass sceneClass;
        std::function<std::shared_ptr<IFScene>(Main&)> create;
    };

    void beginSwitch();
    void startGate();
    /// Whether an interstitial could be shown, and so may be asked for.
    bool cm_hairimasu_check() const;
    void switchStep();
    void swapScenes();
    void deletePreviousScene();
    void createTargetScene();
    void testGate();
    bool advertIsUp() const;
    bool waitForInterstitial();
    /// Asks for the video interstitial; false for a player who is to see no adverts.
    bool cm_disp_start();
    void announceInterstitial(bool video);
    void _interMovieEndFunction(VideoResult result);
    void release();
    void tellScene(void (IFScene::*operation)());

    Main& main;
    ChangePolicy callChangeFunction;
    std::vector<Registration> sceneArr;
    std::shared_ptr<Loading> loading;

    std::optional<SceneClass> targetClass;
    std::optional<SceneClass> beforeClass;
    std::shared_ptr<IFScene> targetScene;
    std::shared_ptr<IFScene> beforeScene;
    std::weak_ptr<IFScene> chudanScene;
    bool is_start = false;
    bool firstLoadFlg = false;
    Subscription switchStep_;
    Lifetime lifetime_;

    bool showInterFlg = false;
    /// The interstitial of this switch has not been attempted yet.
    bool cm_disp_checkFlg = false;
    enum class InterstitialWait { NotBegun, Counting, Due };
    InterstitialWait inter_hairu_flg = InterstitialWait::NotBegun;
    int inter_hairu_cnt = 0;

    int fpsCnt = 0;
    Milliseconds gateDeadline_ = 0;
    Milliseconds fpsCheckTime = 0;
    bool fps_ok_flg = false;
    double def_fps_ok_per = 0.8;
    double def_fps_ok_sec = 0.5;
    double onetime_fps_ok_per = 0;
    double onetime_fps_ok_sec = 0;
    double use_fps_ok_per = 0;
    double use_fps_ok_sec = 0;
};

}  // namespace pellimo
