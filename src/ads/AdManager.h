#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pellimo {

class AD_NG;
class Ad;
class Appjisha;
class BitmapData;
class InterAdMC;
class Main;
class Zengamen;

/// Why an interstitial is shown.
enum class InterReason { None = 0, Idle = 1, Resume = 2, SceneChangeUnderCover = 3, SceneChange = 4 };

/// Owns every advert that is a page of the app server: the slots, and the three overlays (the static
/// interstitial, the house advert and the app wall). It keeps at most one overlay on display and the
/// slots out of sight meanwhile, holds the state that the interstitial policy reads, and suspends and
/// resumes the app around a video.
class AdManager {
public:
    using InterCallback = std::function<void(bool video, InterReason reason)>;
    using Picture = std::shared_ptr<const BitmapData>;

    AdManager(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo);
    ~AdManager();

    /// These two switch an overlay on; later calls do nothing.
    void useJishaZengamen(double alpha = 0.6);
    void useJishaWall(Picture backdrop, Picture closeButton, Picture title);
    /// Creates `interAdMC`.
    void useInterAdMC(InterCallback start, InterCallback end);

    // Each of these makes a slot that lives as long as the manager. Colours are RRGGBB.
    Ad& addFotter();
    Ad& addRectangle(int width = 600);
    Ad& addInFeed(int all_width = 420, int icon_width = 100, const std::string& bgcolor = "FFFFFF",
                  const std::string& textcolor = "000000");
    Ad& addNativeWide(int width = 150, const std::string& bgcolor = "000000",
                      const std::string& textcolor = "FFFFFF");
    Ad& addIcon(int width = 100, const std::string& bgcolor = "000000");

    /// The review-mode gate: whether the server has delivered a real advert to a slot in this run.
    bool sinsaCheck() const { return checkOKFlg; }
    std::int64_t getLastInterSec() const;
    /// Restarts the spacing between scene-change interstitials, and the idle count.
    void restartSpacing();

    bool _is_disp_jishaZengamen() const;
    bool _is_disp_jishaWall() const;
    bool _is_disp_interAdMC() const;
    /// Any of the three.
    bool isOverlayDisplayed() const;

    void _start_jishaZengamen();
    void _stop_jishaZengamen();
    void _start_jishaWall();
    void _stop_jishaWall();
    /// Whether the static interstitial is displayed afterwards.
    bool _start_interAdMC();
    /// Leaves the slots paused.
    void _stop_interAdMC();

    // Pause, resume, reload where due, and stop every slot. While the app is suspended nothing reloads:
    // the next resume, or the stop that a long absence brings, does it.
    void _adChudanAll();
    void _adActiveAll();
    void _adReloadAll();
    void _adStopAll();

    void warapCallInterFunctionStart(bool video, InterReason reason);
    void wrapCallInterFunctionEnd();

    // The video adverts tell of a video's start, of a click on it, and of its end.
    void _videoStart();
    void _videoLeft();
    void _videoEnd();

    std::unique_ptr<AD_NG> adNG;
    std::shared_ptr<InterAdMC> interAdMC;

    bool checkOKFlg = false;
    /// The advertising identifier, sent with every slot page.
    std::string ad_id;
    /// Starts of the house advert since the launch or the last long absence.
    int zengamenCnt = 0;
    /// In seconds since the epoch: where the spacing between scene-change interstitials is measured from.
    std::int64_t lastCMTime = 0;
    /// The switches of the idle and the resume interstitial.
    bool houchiOn = true;
    bool chudanFukkiOn = true;
    /// Frames without a touch: how many bring the idle interstitial (0: never), and how many have passed.
    int houchiFPSCntMax = 0;
    int houchiFPSCntNow = 0;
    /// Of the interstitial that started last.
    bool interFlg = false;
    InterReason interKubun = InterReason::None;
    /// The next resume brings neither an interstitial nor the long-absence reset.
    bool fukki_no_ad = false;
    /// A video plays on iOS, and the app must not resume under it.
    bool auto_active_ng = false;

private:
    std::string slotUrl(const std::string& kind, const std::string& extraKeys) const;
    Ad& addSlot(const std::string& kind, const std::string& extraKeys, int width, int height);
    void createZengamen();
    void reloadPostponed();

    Main& main;
    std::string domain;
    int appID;
    std::string appPrefix;
    std::string vNo;
    int airVer;

    std::vector<std::unique_ptr<Ad>> adArr;
    InterCallback callInterFunctionStart;
    InterCallback callInterFunctionEnd;
    /// A click on a video has taken the player out of the app, and only the system may resume it.
    bool videoLeftFlg = false;
    /// A reload of every slot was asked for while the app was suspended.
    bool reloadOnResume = false;

    std::shared_ptr<Zengamen> jishaZengamen;
    bool useJishaZengamenFlg = false;
    double jishaZengamenHaikei_alpha = 0;

    std::shared_ptr<Appjisha> jishaWall;
    bool useJishaWallFlg = false;
    Picture wallhaikei;
    Picture wallcolse_btn;
    Picture walltitle;
};

}  // namespace pellimo
