/*
 * Creates the footer's numbered page dots, spaces them between the left and right buttons and
 * switches their animation. Page numbers start at 1 and dot n is kept at index n - 1, so `dots_`
 * must be empty when `setPageDot` is called.
 */
#include "screens/FooterMC.h"

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

constexpr double kDotY = -122;

}  // namespace

void FooterMC::setPageDot(int count, const std::function<void(int)>& onPageDot) {
    for (int pageNo = 1; pageNo <= count; ++pageNo) {
        auto& dot = art_.add<MovieClip>(main_.platform.library, "PageDotMC");
        dots_.push_back(&dot);
        dot.setName("_pageMC" + std::to_string(pageNo));
        dot.textField("_suziMC.suziTxt").setText(std::to_string(pageNo));
        dot.setVisible(true);
        // Needs the dot to be in `dots_` already.
        dotAnimEnd(pageNo);
        main_.buttonManager->addEventListenerDownUp(
            dot, [onPageDot, pageNo] { onPageDot(pageNo); }, ButtonManager::kPressScale, pageNo);
    }
    spreadDots();
}

void FooterMC::spreadDots() {
    const double left = getLeftBtn().x() + getLeftBtn().width() / 2;
    const double right = getRightBtn().x() - getRightBtn().width() / 2;
    const double count = double(dots_.size());
    double edge = left;
    for (auto* dot : dots_) {
        const double width = dot->width();
        // With edges at 100 and 500 and three dots 40 wide, each gap is (400 - 120) / 4 = 70,
        // which puts the centres at 190, 300 and 410.
        edge += (right - left - count * width) / (count + 1);
        dot->setPosition({edge + width / 2, kDotY});
        edge += width;
    }
}

void FooterMC::dotAnimStart(int pageNo) {
    // `at` throws for a page without a dot, 0 included.
    auto& dot = *dots_.at(pageNo - 1);
    dot.clip("_suziMC").setVisible(true);
    dot.gotoAndPlay("ANIM_START");
}

void FooterMC::dotAnimEnd(int pageNo) {
    auto& dot = *dots_.at(pageNo - 1);
    dot.clip("_suziMC").setVisible(false);
    dot.gotoAndStop("ANIM_END");
}

}  // namespace pellimo
