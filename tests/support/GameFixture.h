#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "frame/IFScene.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "host/headless/HeadlessHost.h"

namespace pellimo {

/// The real game on the headless host, with an empty save and no network unless a test says otherwise.
class GameFixture : public testing::Test {
protected:
    /// Sets up a phone and no game yet, for a test that prepares files or replies first.
    HeadlessHost& boot(const HeadlessOptions& options = {}) {
        main.reset();
        host = std::make_unique<HeadlessHost>(options);
        return *host;
    }

    /// Starts the game and runs no frame. A game that was running is killed first; its files stay.
    Main& launch() {
        if (!host) boot();
        main.reset();
        host->display().setFrameRate(Display::kNominalFrameRate);
        main = std::make_unique<Main>(host->platform());
        return *main;
    }

    /// Starts the game and waits for the title screen.
    Main& start() {
        launch();
        finishSwitch();
        return *main;
    }

    /// Runs frames until the scene has started and the loading cover is gone.
    void finishSwitch() {
        const SceneController& scenes = *main->sceneController;
        if (!host->runUntil([&] { return scenes.started() && !scenes.covered(); })) {
            throw std::runtime_error("the scene switch does not end");
        }
    }

    /// The current scene if it is a `T`, or null.
    template <typename T>
    T* scene() const {
        return dynamic_cast<T*>(main->sceneController->scene());
    }

    template <typename T>
    T& switchTo() {
        main->sceneController->toScene<T>();
        finishSwitch();
        return dynamic_cast<T&>(*main->sceneController->scene());
    }

    /// Taps the middle of the object, after a pause that no button takes for a double tap.
    void tap(const DisplayObject& object) {
        host->runFrames(3);
        host->tap(object.stageBounds().centre());
    }

    /// How often the library sound has been started.
    int timesPlayed(std::string_view name) const {
        return int(std::ranges::count(host->speaker().played(), name, &PlayedSound::name));
    }

    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Main> main;
};

}  // namespace pellimo
