#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "frame/MyClickManager.h"
#include "frame/PopUp.h"
#include "frame/Tables.h"
#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "game/STAGE_BASE.h"
#include "platform/display/TextField.h"
#include "save/Pro.h"
#include "support/FakeNative.h"
#include "support/GameFixture.h"

namespace pellimo {

/// A stage that does only what a test tells it to, and writes down what the scene does to it.
class ProbeStage final : public STAGE_BASE {
public:
    explicit ProbeStage(Main& main) : STAGE_BASE(main, "PROBE") {}

    void _start() override {
        pushAnimMC(actor);
        main.myClickManager->addEventListener(target, [this] { buttonFlg = 1; });
    }
    void play_loop() override {
        mcMove();
        ++steps;
        taps += std::exchange(buttonFlg, 0);
    }
    bool hitCheck(const ItemMC& item) override { return target.hitTestPoint(item.position()); }
    void callBackItemGet(int no) override { confirmedItems.push_back(no); }
    bool goToStartGame() override { return startEnds; }
    void magireButtonCallBack() override { ++extraPresses; }

    using STAGE_BASE::getItem;
    using STAGE_BASE::getNoPopItem;
    using STAGE_BASE::gotoResult;
    using STAGE_BASE::startBtnEnabled;
    using STAGE_BASE::startShakeScreen;
    using STAGE_BASE::stopShakeScreen;
    using STAGE_BASE::tileNowNo;
    using STAGE_BASE::zikoAnim;

    MovieClip& actor = clip("_actor");
    /// Takes taps and items on every tile.
    MovieClip& target = clip("_target");
    int steps = 0;
    int taps = 0;
    int extraPresses = 0;
    bool startEnds = false;
    std::vector<int> confirmedItems;
};

class ProbeGameScene final : public GameScene {
public:
    ProbeGameScene(Main& main)
        : GameScene(main, [](Main& main, std::string_view) { return std::make_shared<ProbeStage>(main); }) {}
};

/// The real game screen and its art, with a probe in place of whichever stage the table names.
class PlayFixture : public GameFixture {
protected:
    static constexpr Point kOnTarget{320, 400};

    void SetUp() override { launchWith({}); }

    void launchWith(HeadlessOptions options) {
        options.artFolder = art();
        fakes = {};
        options.equip = [this](Phone& phone) { fakes.installIn(phone.platform().native); };
        boot(options);
        launch();
        main->sceneController->registScence<ProbeGameScene>();
    }

    /// Begins a play after the tutorial, and stops as the loading cover has gone.
    void enter(std::string_view tag) {
        select(tag);
        enterSelected();
    }
    /// Chooses the row of the stage table that the next play follows.
    void select(std::string_view tag) {
        if (main->pro->getTutorialFlg()) {
            main->pro->setStageSelectNo(1);
            main->pro->tutorialEnd();
        }
        int stageNo = main->_tables->getStageNum();
        while (stageNo > 1 && main->_tables->getStageTag(stageNo) != tag) --stageNo;
        main->pro->setStageSelectNo(stageNo);
    }
    void enterSelected() {
        game = &switchTo<ProbeGameScene>();
        stage = static_cast<ProbeStage*>(game->stage());
    }
    /// The same, up to the end of the title call.
    void play(std::string_view tag) {
        enter(tag);
        waitUntilIdle();
    }
    void waitUntilIdle() {
        ASSERT_TRUE(host->runUntil([&] { return game->isIdle(); }, 120));
    }

    template <typename T>
    T& popup(const Container* within = nullptr) const {
        for (const auto& child : (within ? *within : game->clip("popDummy")).children()) {
            if (auto* found = dynamic_cast<T*>(child.get())) return *found;
        }
        throw std::logic_error("no such popup");
    }
    /// Waits for the popup to be open, or closed, and at rest.
    template <typename T>
    T& await(PopUp::Stat stat = PopUp::Stat::STAT_OPENED, const Container* within = nullptr) {
        T& found = popup<T>(within);
        if (!host->runUntil([&] { return found.stat == stat && !found.isPlaying(); }, 120)) {
            throw std::runtime_error("the popup does not get there");
        }
        return found;
    }

    /// Taps the origin of a button, which is its middle.
    void press(const Container& owner, std::string_view path) {
        host->runFrames(3);
        host->tap(owner.clip(path).localToGlobal({}));
    }
    void press(std::string_view path) { press(*game, path); }

    FakeNative fakes;
    GameScene* game = nullptr;
    ProbeStage* stage = nullptr;

private:
    /// The game's art, with plain shapes for what the stages bring.
    static const std::filesystem::path& art() {
        static const TemporaryFolder folder;
        if (!std::filesystem::is_empty(folder.path())) return folder.path();
        const auto real = programFolder() / "art";
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            if (entry.path().filename() == "stages") continue;
            std::filesystem::copy(entry, folder.path() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
        std::ofstream(folder.path() / "probe.yaml") << R"(
STAGE_PROBE:
  children:
    - {box: [-100, -75, 740, 1270], fill: bfe6f7}
    - {box: [640, -75, 240, 1270], fill: ff0000}
    - {box: [880, -75, 1140, 1270], fill: 00ff00}
    - {name: _actor, frames: 1000, children: [{name: _resting, frames: 9, scripts: {1: stop}, children: []}]}
    - {name: _target, hit: [0, 300, 1920, 200]}
    - {name: _rests, frames: 6, labels: {turn: 6}, scripts: {last: stop}, children: []}
    - {name: _loops, frames: 6, children: []}
"BMP_ZOO_{no}": {from: item, children: [{draw: icon-star, scale: 4}]}
"ClearMC_{ending}": {from: resultPicture}
"STAGE_BMP_{tag}": {from: photo, children: [{box: [0, 0, 480, 360], fill: bfe6f7}]}
"ZOO_STICKER_{no}": {from: sticker, children: [{draw: icon-star, scale: 7}]}
)";
        return folder.path();
    }
};

}  // namespace pellimo
