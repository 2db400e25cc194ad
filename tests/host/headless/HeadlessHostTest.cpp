/*
 * Checks the headless host itself: its clock with timers and frames, its two layers, its
 * screenshots and its scripted network. Time passes only in advance and runFrames, which fire what
 * falls due on the way, so callbacks log exact moments. The layers have separate frame events, so
 * one can be stopped without the other.
 */
#include "host/headless/HeadlessHost.h"

#include <gmock/gmock.h>

#include "platform/display/Bitmap.h"

namespace pellimo {
namespace {

using testing::ElementsAre;

TEST(HeadlessHost, TimersFireAtTheirOwnMomentsBetweenFramesThatDoNotDrift) {
    HeadlessHost host;
    std::vector<std::string> log;
    // Makes a callback that logs its name and the time. The name is copied, since the parameter is
    // gone by the time the callback runs.
    const auto note = [&](const char* what) {
        return [&, what] { log.push_back(what + std::to_string(host.clock().sinceStart())); };
    };
    const Subscription frames = host.display().enterFrame.connect(note("frame@"));
    for (const Milliseconds delay : {1, 50, 83}) host.platform().timers.post(delay, note("timer@"));
    host.advance(130);
    // At 24 frames a second the frames are due at 41.67, 83.33 and 125 ms, rounded to 42, 83 and
    // 125. At 83 the timer comes before the frame.
    EXPECT_THAT(log, ElementsAre("timer@1", "frame@42", "timer@50", "timer@83", "frame@83", "frame@125"));

    // Three frames have already run, so this makes 14,400. Adding up steps of 42 ms would end at
    // 604,800 instead.
    host.runFrames(24 * 600 - 3);
    EXPECT_EQ(host.clock().sinceStart(), 600'000);
}

TEST(HeadlessHost, TimeAndTheSystemLayerGoOnWhileTheAppIsSuspended) {
    HeadlessHost host;
    int systemFrames = 0;
    int ticks = 0;
    const Subscription app = host.display().enterFrame.connect([] { ADD_FAILURE(); });
    const Subscription system = host.systemLayer().enterFrame.connect([&] { ++systemFrames; });
    const Subscription timer = host.platform().timers.every(100, [&] { ++ticks; });
    const std::int64_t before = host.clock().epochSeconds();
    // A frame rate of 0 suspends the app's display, and its listener fails the test if it is still
    // called.
    host.display().setFrameRate(0);
    host.advance(2000);
    // Two seconds at 24 frames a second.
    EXPECT_EQ(systemFrames, 48);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(host.clock().epochSeconds(), before + 2);
}

TEST(HeadlessHost, AScreenshotShowsTheSystemLayerOverTheAppInTheSameCoordinates) {
    HeadlessHost host({.screen = {400, 600}});
    host.display().showAll({100, 100});
    host.display().root().add<Bitmap>(BitmapData::draw({100, 100}, Color::rgb(0xff0000), Container()));
    host.systemLayer().root().add<Bitmap>(BitmapData::draw({50, 50}, Color::rgb(0x0000ff), Container()));
    // The app's 100 units fill the width at a scale of 4, which leaves 100 pixels free above. At
    // half size the scale is 2 and the picture starts at y = 50, so (95, 145) is unit 47.5 both
    // ways, inside the blue square, and (105, 155) is unit 52.5, just outside it.
    const Image& picture = host.screenshot(0.5);
    EXPECT_EQ(picture.bounds(), (Rect{0, 0, 200, 300}));
    EXPECT_EQ(picture.pixel(95, 45), 0xff000000);
    EXPECT_EQ(picture.pixel(95, 145), 0xff0000ff);
    EXPECT_EQ(picture.pixel(105, 155), 0xffff0000);
}

TEST(HeadlessHost, RequestsAreAnsweredByTheNewestRuleThatFitsAndFailWithoutOne) {
    HeadlessHost host;
    // This rule fits the slow and the stuck request as well, but the rules added later win.
    host.http().answer("/api/", "general");
    host.http().answer("/api/slow", "late", 500);
    host.http().hang("/api/stuck");
    std::vector<std::string> log;
    std::vector<Subscription> pending;
    for (const char* url : {"/api/slow", "/api/stuck", "/api/any", "/other", "/api/dropped"}) {
        pending.push_back(host.platform().http.send(
            {url}, [&](const HttpResponse& reply) { log.push_back(reply.ok() ? reply.body : "failed"); }));
    }
    // Ends the last request. It fits the general rule and would otherwise log a second "general".
    pending.pop_back();
    // No reply may come from within send, not even for an address without a rule.
    EXPECT_THAT(log, testing::IsEmpty());
    host.advance(60'000);
    // Requests are numbered from 0 in the order of sending, so 1 is the stuck one. It has had no
    // reply after a minute.
    host.http().complete(1, ScriptedHttp::reply("at last"));
    EXPECT_THAT(log, ElementsAre("general", "failed", "late", "at last"));
}

}  // namespace
}  // namespace pellimo
