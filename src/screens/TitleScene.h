#pragma once

#include "frame/IFScene.h"

namespace pellimo {

class TitleMC;

/// The first scene of every run, and the one that a long absence returns to. It starts the music and the
/// run's house advert, and leaves the rest to its title clip.
class TitleScene final : public IFScene {
public:
    explicit TitleScene(Main& main);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override {}
    void _taiki() override;
    void _chudan() override { stopLoop(); }
    void _active() override { startLoop(); }

private:
    TitleMC& _titleMC;
};

}  // namespace pellimo
