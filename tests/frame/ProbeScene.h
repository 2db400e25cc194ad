#pragma once

#include <gmock/gmock.h>

#include "ads/AdManager.h"
#include "support/GameFixture.h"

namespace pellimo {

/// An empty scene that writes down what is done to it.
template <char Name>
class ProbeScene final : public IFScene {
public:
    ProbeScene(Main& main) : IFScene(main) { note("new"); }

    void _start() override { note("start"); }
    void play_loop() override {}
    void _remove() override { note("remove"); }
    void _delete() override { note("delete"); }
    void _chudan() override { note("chudan"); }
    void _active() override { note("active"); }

private:
    void note(const std::string& call) { main.platform.system.trace(std::string{'#', Name, ' '} + call); }
};

using SceneA = ProbeScene<'A'>;
using SceneB = ProbeScene<'B'>;

/// The game, standing on an empty scene A.
class FrameFixture : public GameFixture {
protected:
    void SetUp() override { startOnProbe(); }

    void startOnProbe() {
        launch();
        main->sceneController->registScence<SceneA>();
        main->sceneController->registScence<SceneB>();
        switchTo<SceneA>();
        takeCalls();
    }

    /// What the probes have noted since the last time, as "A remove, B new".
    std::string takeCalls() {
        std::string calls;
        for (const std::string& line : std::exchange(host->system().traces, {})) {
            if (line.starts_with('#')) calls += (calls.empty() ? "" : ", ") + line.substr(1);
        }
        return calls;
    }

    /// Lets the adverts show, as they do once the server has delivered one.
    void openAdvertGate() { main->adManager->checkOKFlg = true; }
};

}  // namespace pellimo
