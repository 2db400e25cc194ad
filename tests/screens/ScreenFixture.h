/*
 * Adds to GameFixture what the screen tests share: finding objects on the current scene by path or
 * by class, tapping them and letting 64 frames pass, and writing progress directly into the game's
 * state.
 */
#pragma once

#include <gmock/gmock.h>

#include "frame/Tables.h"
#include "platform/display/TextField.h"
#include "save/Pro.h"
#include "support/GameFixture.h"

namespace pellimo {

/// The game, with short cuts to the progress that the screens show.
class ScreenFixture : public GameFixture {
protected:
    /// Long enough for any popup, page turn or check pass to end.
    void settle() { host->runFrames(64); }

    MovieClip& screen() const { return *main->sceneController->scene(); }
    MovieClip& part(std::string_view path) const { return screen().clip(path); }
    std::string text(std::string_view path) const { return screen().textField(path).text(); }

    void tapAndSettle(const DisplayObject& object) {
        tap(object);
        settle();
    }

    /// The screen's one object of that class.
    template <typename T>
    T& only() const {
        T* found = search<T>(screen());
        if (!found) throw std::logic_error("the screen has no such object");
        return *found;
    }

    // Selects each stage before ending it, as setEndFlg takes no stage number. The last stage
    // stays selected afterwards.
    void clearStages(int first, int last) {
        for (int stageNo = first; stageNo <= last; ++stageNo) {
            main->pro->setStageSelectNo(stageNo);
            main->pro->setEndFlg("CLEAR");
        }
    }

    void winSticker(int stickerNo) {
        const int stageNo = main->_tables->getStickerStageNo(stickerNo);
        // Turns the sticker's number into its place within its stage by counting back while the
        // stage stays the same. Sticker 3 shares stage 2 with sticker 2 but not with sticker 1, so
        // it becomes number 2 there.
        int localNo = 1;
        while (main->_tables->getStickerStageNo(stickerNo - localNo) == stageNo) ++localNo;
        main->pro->stickerArrReset();
        main->pro->setStageSelectNo(stageNo);
        main->pro->setStickerStatGameScene(localNo);
        main->pro->setEndFlg("BAD");
    }

private:
    // Goes depth first and tests an object before its children, so the first match in child order
    // wins.
    template <typename T>
    static T* search(DisplayObject& object) {
        if (auto* found = dynamic_cast<T*>(&object)) return found;
        if (const auto* container = object.asContainer())
            for (const auto& child : container->children())
                if (T* found = search<T>(*child)) return found;
        return nullptr;
    }
};

}  // namespace pellimo
