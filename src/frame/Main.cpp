/*
 * Builds the whole game in its constructor, one group of objects after another, and ends by asking
 * for the title screen. Afterwards it links the parts: system events go to mainShori and the
 * services, scene changes are checked for an advert, and the endings of the house adverts wake the
 * other adverts again. The groups depend on each other, so the order of the start-up calls
 * matters.
 */
#include "frame/Main.h"

#include <charconv>
#include <stdexcept>

#include "ads/AdManager.h"
#include "ads/InterAdMC.h"
#include "ads/VideoRewardMax.h"
#include "ads/VideoRewardMaxAdvert.h"
#include "frame/BitmapDataMaster.h"
#include "frame/ButtonManager.h"
#include "frame/MainShori.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/StatesManager.h"
#include "frame/Tables.h"
#include "frame/TextManager.h"
#include "game/GameScene.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/display/Display.h"
#include "platform/timeline/Library.h"
#include "save/DataIkouPop.h"
#include "save/Pro.h"
#include "save/SaveStores.h"
#include "save/StorageErrorPanel.h"
#include "screens/SelectScene.h"
#include "screens/StickerScene.h"
#include "screens/TitleScene.h"
#include "services/MyDB.h"
#include "services/MyFireBase.h"
#include "services/MyOptIn.h"
#include "services/MyShare.h"
#include "services/MyTenjin.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr int kIdleAdvertSeconds = 60;
constexpr int kClearsBeforeAdverts = 3;
constexpr int kAdvertSpacingSeconds = 120;
constexpr int kAdvertSpacingAfterClearSeconds = 60;

// The entire text must be a number that fits an int. "12" gives 12 and "-5" gives -5, while "12a",
// " 12" and an empty text throw.
int numberSetting(const Settings& settings, const std::string& key) {
    const std::string& text = settings.text(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::runtime_error("the setting " + key + " must be a whole number");
    }
    return value;
}

// No switch to or from the title or sticker screen may carry an advert, nor may the way from
// selection into a game. The way back from a game to the selection may, and so may a switch from
// one game to the next.
bool mayCarryAdvert(SceneClass previous, SceneClass next) {
    const auto advertFree = [](SceneClass scene) {
        return scene.is<TitleScene>() || scene.is<StickerScene>();
    };
    return !advertFree(previous) && !advertFree(next) &&
           !(previous.is<SelectScene>() && next.is<GameScene>());
}

}  // namespace

// Only reads settings. If one of them makes this throw, the destructor does not run, which is
// harmless because nothing is on the display yet.
Main::Main(Platform& platform, Unstarted)
    : platform(platform),
      domain(platform.settings.text("domain")),
      appID(numberSetting(platform.settings, "app_id")),
      push_domain(platform.settings.text("push_domain")),
      push_client_id(platform.settings.text("push_client_id")),
      INIT_KEY_FOR_IOS(platform.settings.text("init_key_ios")),
      INIT_KEY_FOR_ANDROID(platform.settings.text("init_key_android")) {}

// Delegating makes the destructor run, and so tidies the display, also when start-up throws.
Main::Main(Platform& platform) : Main(platform, Unstarted{}) {
    // Whoever constructs the game owns it: the display gets a pointer that owns nothing.
    platform.display.root().addChild(std::shared_ptr<Main>(std::shared_ptr<void>(), this));

    // Each step uses what earlier ones made: openSave sets the save data that the sound setting
    // and myDB read, and the advertising id callback of startServices needs the objects from
    // startAdverts. The scenes come last because callSceneChange uses both pro and adManager.
    loadTables();
    createTools();
    mainShori->_constract();
    openSave();
    listenToSystem();
    startAdverts();
    startServices();

    pro->createPlayData();
    pro->addToPlayData();
    applySoundSetting();
    myDB->_install(*so);
    startScenes();
}

Main::~Main() {
    // Everything that was on display dies here, while the managers that it uses still exist.
    platform.display.releaseRetired();
    // The display's pointer does not own this object, so it has to be taken out here or it would
    // dangle.
    removeFromParent();
    removeChildren();
}

void Main::loadTables() {
    textManager = std::make_unique<TextManager>(platform.files);
    for (const char* file : {Tables::kStageFile, Tables::kHintFile, Tables::kStickerFile})
        textManager->addFile(file);
    _tables = std::make_unique<Tables>(textManager->getLoadText(Tables::kStageFile),
                                       textManager->getLoadText(Tables::kHintFile),
                                       textManager->getLoadText(Tables::kStickerFile));
}

void Main::createTools() {
    mainShori = std::make_unique<MainShori>(*this);
    myClickManager = std::make_unique<MyClickManager>(*this);
    buttonManager = std::make_unique<ButtonManager>(*this);
    bitmapDataMaster = std::make_unique<BitmapDataMaster>(*this);
    soundMaster = std::make_unique<SoundMaster>(*this);
}

void Main::openSave() {
    // The panel comes first because the stores are constructed with a reference to it.
    storageErrorPanel = std::make_unique<StorageErrorPanel>(*this);
    saveStores = std::make_unique<SaveStores>(platform, *storageErrorPanel, AppServer{domain, appID});
    // A pointer to a store obtained from saveStores; the play data and the sound setting go
    // through it.
    so = &saveStores->getLocal(appPrefix);
    pro = std::make_unique<Pro>(*this);
    stm = std::make_unique<StatesManager>(saveStores->getLocal(StatesManager::kStoreName));
    dataIkouPop = std::make_unique<DataIkouPop>(*this);
}

void Main::listenToSystem() {
    System& system = platform.system;
    // The handlers capture this object, and the subscriptions are kept in a member so that they
    // last beyond this method.
    systemEvents_.push_back(system.activate.connect([this] { onActivate(); }));
    systemEvents_.push_back(system.deactivate.connect([this] { mainShori->_chudan(); }));
    systemEvents_.push_back(system.exiting.connect([this] { mainShori->_exit(); }));
}

void Main::startAdverts() {
    Library& library = platform.library;
    adManager = std::make_unique<AdManager>(*this, domain, appID, appPrefix, vNo);
    adManager->useJishaZengamen();
    adManager->useJishaWall(library.createBitmap("JishaHaikei"), library.createBitmap("JishaCloseBtn"),
                            library.createBitmap("JishaTitle"));

    adManager->useInterAdMC(std::bind_front(&Main::callInterStart, this),
                            std::bind_front(&Main::callInterEnd, this));
    // interAdMC is reached through adManager only after useInterAdMC has been called.
    adManager->interAdMC->setHouchiDispSec(kIdleAdvertSeconds);
    adManager->interAdMC->setHouchiOn(true);
    adManager->interAdMC->setChudanFukkiOn(true);

    ad_fotter = &adManager->addFotter();
    ad_rectan_600 = &adManager->addRectangle(600);
    ad_icon = &adManager->addIcon(100, "00FF00");
    ad_feed = &adManager->addInFeed(420, 100, "224422", "000000");
    ad_wide = &adManager->addNativeWide(150, "000000", "FFFFFF");

    // Every device that is not iOS gets the Android bridge.
    if (platform.system.device().isIos()) {
        videoRewards = std::make_unique<VideoRewardMax>(*this);
    } else {
        videoRewards = std::make_unique<VideoRewardMaxAdvert>(*this);
    }
}

void Main::startServices() {
    myOptIn = std::make_unique<MyOptIn>(*this);
    // The callback uses adManager, videoRewards and myOptIn itself, so all three are assigned
    // before the id is asked for.
    myOptIn->getIDFA([this](const std::string& id) { onAdvertisingId(id); });
    myTenjin = std::make_unique<MyTenjin>(*this);
    myFireBase = std::make_unique<MyFireBase>(*this);
    myShare = std::make_unique<MyShare>(*this);
    myDB = std::make_unique<MyDB>(*this);
}

void Main::applySoundSetting() {
    soundMaster->muteSet();
    // The flag means that sound is off: a stored 1 silences music and effects, and any other
    // number turns both on.
    soundFlg = so->data["soundFlg"].toInt() == 1;
    soundFlg ? soundMaster->volOffBGM() : soundMaster->volOnBGM();
    soundFlg ? soundMaster->volOffSE() : soundMaster->volOnSE();
}

void Main::startScenes() {
    sceneController = std::make_unique<SceneController>(*this, std::bind_front(&Main::callSceneChange, this));
    sceneController->set_fps_ok_per(80);
    sceneController->set_fps_ok_sec(1);
    sceneController->registScence<TitleScene>();
    sceneController->registScence<SelectScene>();
    sceneController->registScence<GameScene>();
    sceneController->registScence<StickerScene>();

    // The title screen should not keep the player waiting.
    sceneController->onetime_set_fps_ok_per(60);
    sceneController->onetime_set_fps_ok_sec(0.1);
    sceneController->toScene<TitleScene>();
}

void Main::_start() {
    stm->_init();
}

// Records and saves the choice but does not change the volume; applySoundSetting does that from
// the saved value at start-up.
void Main::setSoundNg(bool off) {
    soundFlg = off;
    so->data["soundFlg"] = off ? 1 : 0;
    so->flush();
}

void Main::callSceneChange(std::optional<SceneClass> previous, SceneClass next) {
    // The first scene has no predecessor and so never brings an advert. A return here leaves the
    // clear flag as it was, for a later switch to use.
    if (!previous || !pro->checkInterConditions(kClearsBeforeAdverts) || !mayCarryAdvert(*previous, next))
        return;

    // The flag has to be read before it is reset. If the last advert was 90 seconds ago, a switch
    // after a clear shows one, since 90 reaches 60, but another switch does not, since 90 is below
    // 120. The reset happens in both cases, so a clear shortens the spacing for one check only.
    const int spacing = pro->getInterClearFlg() ? kAdvertSpacingAfterClearSeconds : kAdvertSpacingSeconds;
    pro->resetInterClearFlg();
    if (adManager->getLastInterSec() >= spacing) sceneController->showInterSceneChange();
}

void Main::call_zengamen_stop() {
    adManager->_adActiveAll();
}

void Main::call_zengamen_ng() {
    adManager->_adActiveAll();
}

void Main::call_appJisha_stop() {
    adManager->_adActiveAll();
}

void Main::onAdvertisingId(const std::string& id) {
    // The adverts are reloaded only for an id that differs from the one they have; the video kit
    // and myOptIn are told each time.
    if (id != adManager->ad_id) {
        adManager->ad_id = id;
        adManager->_adReloadAll();
    }
    videoRewards->setIDFA(id);
    myOptIn->pushDisplay();
}

void Main::onActivate() {
    // An activation that does not follow a suspension is ignored. The services below are made
    // later in start-up than this handler is connected, so they must exist by the time the flag is
    // set.
    if (!chudanFlg) return;
    mainShori->_active();
    myOptIn->onActivate();
    myTenjin->onActivate();
    myFireBase->onActivate();
}

}  // namespace pellimo
