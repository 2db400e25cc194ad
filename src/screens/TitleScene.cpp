/*
 * Wraps the title clip as a scene: it steps the clip on every frame of its loop and handles the
 * music and adverts around it. Leaving through `_remove` does not stop the music, while `_taiki`
 * does.
 */
#include "screens/TitleScene.h"

#include "ads/Ad.h"
#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "screens/TitleMC.h"
#include "sound/SoundMaster.h"

namespace pellimo {

TitleScene::TitleScene(Main& main) : IFScene(main), _titleMC(add<TitleMC>(main)) {
    _titleMC.setName("_titleMC");
    // Already now, since the loading cover opens before the scene starts.
    _titleMC.titleTutorialSet();
}

void TitleScene::_start() {
    startLoop();
    // Once the count has left zero, starting the title again does not start this advert.
    if (main.adManager->zengamenCnt == 0) main.adManager->_start_jishaZengamen();
    main.ad_fotter->_reload_sec_over();
    main.ad_rectan_600->_reload_sec_over();
    main.soundMaster->playBGM("BGM_MAIN");
}

void TitleScene::play_loop() {
    _titleMC._loop();
}

void TitleScene::_remove() {
    stopLoop();
    main.myClickManager->removeEventListenerAll(*this);
    main.adManager->_adStopAll();
    Tutility::_stopAllClips(*this);
}

void TitleScene::_taiki() {
    stopLoop();
    main.adManager->_adStopAll();
    main.soundMaster->stopBGM();
}

}  // namespace pellimo
