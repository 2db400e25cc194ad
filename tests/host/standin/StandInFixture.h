#pragma once

#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "frame/Tables.h"
#include "game/GameScene.h"
#include "pop/HintPop.h"
#include "pop/KaihoPop.h"
#include "pop/MenuPop.h"
#include "save/Pro.h"
#include "support/GameFixture.h"

namespace pellimo {

/// The whole game on a phone with the real stand-ins, played by taps.
class StandInFixture : public GameFixture {
protected:
    static constexpr int kStageNo = 2;

    /// Long enough for any popup to open or close.
    void settle() { host->runFrames(48); }

    /// The phone's own sheet of that name, or null when it is not up.
    MovieClip* sheet(std::string_view name) const {
        return dynamic_cast<MovieClip*>(host->systemLayer().root().find(name));
    }

    /// Taps the origin of a button, which is its middle.
    void press(const Container* owner, std::string_view button) {
        if (!owner) throw std::logic_error("nothing is up that has the button " + std::string(button));
        host->runFrames(3);
        host->tap(owner->clip(button).localToGlobal({}));
    }

    /// The first object of that class that the game shows, or null.
    template <typename T>
    T* shown(DisplayObject* within = nullptr) const {
        DisplayObject& object = within ? *within : *main;
        if (!object.shown()) return nullptr;
        if (auto* found = dynamic_cast<T*>(&object)) return found;
        if (const auto* container = object.asContainer()) {
            for (const auto& child : container->children())
                if (T* found = shown<T>(child.get())) return found;
        }
        return nullptr;
    }

    /// Starts the game and agrees to what iOS asks at the first launch.
    void startAndAgree() {
        launch();
        for (const auto* dialog : {"PhoneConsent", "PhoneNotifications"}) {
            host->runFrames(3);
            if (sheet(dialog)) press(sheet(dialog), "_in.allow");
        }
        finishSwitch();
    }

    GameScene& enterStage() {
        main->pro->setStageSelectNo(1);
        main->pro->tutorialEnd();
        main->pro->setStageSelectNo(kStageNo);
        GameScene& game = switchTo<GameScene>();
        if (!host->runUntil([&] { return game.isIdle(); }))
            throw std::runtime_error("the stage does not start");
        return game;
    }

    /// From the stage to the question whether to watch a video.
    void askForHint() {
        press(scene<GameScene>(), "headerMC.menuBtn");
        settle();
        press(shown<MenuPop>(), "_in.hintBtn");
        settle();
        press(shown<HintPop>(), "_in._hint1Btn");
        settle();
    }

    bool hintUnlocked() const {
        return main->pro->getHintKaihoFlg(main->_tables->getSaveKanriNo(kStageNo), 1);
    }
};

}  // namespace pellimo
