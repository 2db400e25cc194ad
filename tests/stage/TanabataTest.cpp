#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "host/headless/HeadlessHost.h"
#include "playtest/Player.h"
#include "playtest/RouteRunner.h"
#include "pop/ItemGetPop.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// The peach grows as it comes down the river, so the one that bursts must be found where it really is, and at
// its size: far up the river early in its pass, near the bridge late in it.
TEST(StageTanabata, ThePeachBurstsWhereItIsTappedAndAtItsSize) {
    for (const int frame : {40, 170}) {
        SCOPED_TRACE(frame);
        Player player;
        GameScene& game = player.enterStage("TANABATA");
        ComicStage& stage = dynamic_cast<ComicStage&>(*game.stage());
        MovieClip& peach = stage.clip("_momoMC");
        MovieClip& inner = peach.clip("_in");
        MovieClip& bursting = stage.clip("_momoUmareruMC");
        player.waitFor("the peach", [&] { return peach.currentFrame() == frame; });
        const Point seen = inner.localToGlobal({0, 0});
        const double size = inner.localToGlobal({100, 0}).x - seen.x;

        player.tap(peach);
        player.waitFor("the burst", [&] { return bursting.visible(); });

        const Point burst = bursting.localToGlobal({0, 0});
        EXPECT_NEAR(burst.x, seen.x, 8);
        EXPECT_NEAR(burst.y, seen.y, 8);
        EXPECT_NEAR(bursting.localToGlobal({100, 0}).x - burst.x, size, 3);
    }
}

// Someone who looks, and taps later where the heart was, still gets it: the bun's heart can be taken for
// four seconds from when it comes up, and the river heart drifts slowly enough under its hit box for a
// tap a second late, all the way down to the bridge, where the bridge's own heart is on top.
TEST(StageTanabata, AHeartIsStillTakenByATapMadeAfterItWasSeen) {
    constexpr int kSecond = 24;
    constexpr int kWindow = kSecond * 4;
    {
        Player player;
        ComicStage& stage = dynamic_cast<ComicStage&>(*player.enterStage("TANABATA").stage());
        MovieClip& boy = stage.clip("_hiFirstMC");
        MovieClip& bun = stage.clip("_hiHeadHitAreaMC");
        player.waitFor("the boy at rest", [&] { return boy.visible(); });
        player.tap(bun);
        player.waitFor("the heart out of his bun", [&] { return boy.currentFrame() == 13; });
        const Point seen = player.pointOn(bun).value();
        player.runFrames(kWindow - 2);
        player.tap(seen);
        player.runFrames(2);
        // The heart is gone from over his bun, and its glow with it.
        EXPECT_FALSE(boy.clip("heart").visible());
        EXPECT_FALSE(boy.clip("_halo").visible());
        EXPECT_FALSE(bun.visible());
    }
    // The heart rises well above the bun: a tap on it as it was drawn a second before takes it, wherever
    // it then stood in its rise, its float and its fall.
    for (const int frame : {14, 24, 34}) {
        SCOPED_TRACE(frame);
        Player player;
        ComicStage& stage = dynamic_cast<ComicStage&>(*player.enterStage("TANABATA").stage());
        MovieClip& boy = stage.clip("_hiFirstMC");
        MovieClip& heart = boy.clip("heart");
        player.waitFor("the boy at rest", [&] { return boy.visible(); });
        player.tap(stage.clip("_hiHeadHitAreaMC"));
        player.waitFor("the heart out of his bun", [&] { return boy.currentFrame() == frame; });
        const Point seen = heart.stageBounds().centre();
        player.runFrames(kSecond);
        player.tap(seen);
        player.runFrames(2);
        EXPECT_FALSE(heart.visible());
    }
    for (const int frame : {30, 90, 130}) {
        SCOPED_TRACE(frame);
        Player player;
        ComicStage& stage = dynamic_cast<ComicStage&>(*player.enterStage("TANABATA").stage());
        MovieClip& heart = stage.clip("_heartKawaMC");
        player.waitFor("the river heart", [&] { return heart.currentFrame() == frame; });
        const Point seen = player.pointOn(heart).value();
        player.runFrames(kSecond);
        player.tap(seen);
        player.runFrames(2);
        EXPECT_FALSE(heart.visible());
        EXPECT_GT(heart.currentFrame(), frame);
    }
}

// The heart out of the boy's bun rises, floats and sinks back. On every frame on which it shows, it lies
// inside the bun's tap area, and a tap on it as it is drawn takes it, on its first and last frames too;
// while it floats, a ring swelling out from it asks for that tap.
TEST(StageTanabata, TheBunsHeartIsTakenWhereverItIsSeen) {
    std::vector<std::pair<int, Point>> seen;
    int beckoned = 0;
    {
        Player player;
        ComicStage& stage = dynamic_cast<ComicStage&>(*player.enterStage("TANABATA").stage());
        MovieClip& boy = stage.clip("_hiFirstMC");
        MovieClip& heart = boy.clip("heart");
        const MovieClip& area = stage.clip("_hiHeadHitAreaMC");
        player.waitFor("the boy at rest", [&] { return boy.visible(); });
        player.tap(area);
        player.waitFor("the heart out of his bun", [&] { return heart.present(); });
        const Rect tappable = area.stageBounds();
        while (heart.present()) {
            const Rect drawn = heart.stageBounds().grown(-6);
            EXPECT_TRUE(tappable.contains({drawn.x, drawn.y}) &&
                        tappable.contains({drawn.right(), drawn.bottom()}))
                << "on frame " << boy.currentFrame();
            // Up out of the bun, it asks for the tap that takes it: a ring swells out from round it.
            const MovieClip& ring = boy.clip("_beckon");
            if (ring.shown()) {
                ++beckoned;
                EXPECT_TRUE(ring.stageBounds().grown(-10).contains(heart.stageBounds().centre()))
                    << "on frame " << boy.currentFrame();
            }
            seen.emplace_back(boy.currentFrame(), heart.stageBounds().centre());
            player.runFrames();
        }
    }
    ASSERT_GT(seen.size(), 2u);
    // The ring is there for all but the rise and the last blinks.
    EXPECT_GT(beckoned, static_cast<int>(seen.size()) * 3 / 4);
    for (const auto& [frame, where] : {seen.front(), seen[seen.size() / 2], seen.back()}) {
        SCOPED_TRACE(frame);
        Player player;
        ComicStage& stage = dynamic_cast<ComicStage&>(*player.enterStage("TANABATA").stage());
        MovieClip& boy = stage.clip("_hiFirstMC");
        player.waitFor("the boy at rest", [&] { return boy.visible(); });
        player.tap(stage.clip("_hiHeadHitAreaMC"));
        player.waitFor("that frame", [&] { return boy.currentFrame() == frame; });
        player.tap(where);
        player.runFrames(2);
        EXPECT_FALSE(stage.clip("_hiHeadHitAreaMC").visible());
    }
}

// A heart dropped on him while his bun is open is not left unseen until the bun's heart has had its time:
// the heart sinks back, the bun shuts, and the dropped heart is in his hands within a second.
TEST(StageTanabata, AHeartDroppedWhileHisBunIsOpenIsSoonInHisHands) {
    for (const int frame : {6, 20, 60}) {
        SCOPED_TRACE(frame);
        Player player;
        GameScene& game = player.enterStage("TANABATA");
        ComicStage& stage = dynamic_cast<ComicStage&>(*game.stage());
        MovieClip& boy = stage.clip("_hiFirstMC");
        player.waitFor("the boy at rest", [&] { return boy.visible(); });
        player.tap(stage.clip("_heartKumoHitAreaMC"));
        player.waitFor("the cloud heart in the bar", [&] {
            const ItemGetPop* popup = player.shown<ItemGetPop>();
            if (popup && popup->stat == PopUp::STAT_OPENED) player.tap(popup->clip("_in.okBtn"));
            return game.isIdle() && game.slotOf(3) != nullptr;
        });
        player.tap(stage.clip("_hiHeadHitAreaMC"));
        player.waitFor("the bun open", [&] { return boy.currentFrame() == frame; });
        player.drag(game.slotOf(3)->localToGlobal({}), stage.clip("_hiHitAreaMC").stageBounds().centre());
        player.runFrames(24);
        EXPECT_TRUE(stage.clip("_hiHaveHeartMC").visible() || stage.clip("_hiHaveHeartDefMC").visible());
        EXPECT_FALSE(boy.visible());
    }
}

// The date card is the caption of the two walking in. It has gone back up into the stars by the time they
// are at rest and things can be tapped, so that nobody takes it for something to tap.
TEST(StageTanabata, TheDateCardHasGoneWhenThingsCanBeTapped) {
    Player player;
    ComicStage& stage = dynamic_cast<ComicStage&>(*player.enterStage("TANABATA").stage());
    const MovieClip& card = stage.clip("_dispTodayMC");
    const MovieClip& boy = stage.clip("_hiFirstMC");
    player.waitFor("the date card", [&] { return card.visible(); });
    player.waitFor("the boy at rest", [&] { return boy.visible(); });
    EXPECT_FALSE(card.visible());
}

// The peach floats under the bridge, and bursts where it is, behind the bridge still. The baby's cry stands
// out on his left over the river, so that wherever the peach was tapped, up the river or by the bridge, her
// charmed face shows in the held picture.
TEST(StageTanabata, ThePeachBurstsBehindTheBridgeAndTheCryLeavesHerFaceClear) {
    // Her face as she stands charmed at her end of the bridge.
    const Rect herFace{467, 572, 126, 116};
    for (const int frame : {40, 120, 200}) {
        SCOPED_TRACE(frame);
        Player player;
        GameScene& game = player.enterStage("TANABATA");
        ComicStage& stage = dynamic_cast<ComicStage&>(*game.stage());
        MovieClip& peach = stage.clip("_momoMC");
        const MovieClip& bursting = stage.clip("_momoUmareruMC");
        player.waitFor("the peach", [&] { return peach.currentFrame() == frame; });
        player.tap(peach.clip("_in").localToGlobal({0, 0}));
        player.waitFor("the end", [&] { return game.endTag() != EndTag::None; });

        const auto& layers = bursting.parent()->children();
        const auto depth = [&](const MovieClip& clip) {
            return std::find_if(layers.begin(), layers.end(),
                                [&](const auto& each) { return each.get() == &clip; }) -
                   layers.begin();
        };
        EXPECT_LT(depth(bursting), depth(stage.clip("_bridgeMC")));
        EXPECT_LT(depth(stage.clip("_momotarouMC")), depth(stage.clip("_bridgeMC")));

        const MovieClip& cry = stage.clip("_momotarouMC._baby._cry");
        ASSERT_TRUE(cry.shown());
        EXPECT_FALSE(cry.stageBounds().intersects(herFace));
    }
}

// Once the peach has slid under the rail of the bridge, a tap on the bridge above it is not a tap on the
// peach; while it floats in view, a tap just beside it still takes it.
TEST(StageTanabata, APeachUnderTheBridgeIsNotTappedThroughIt) {
    for (const auto& [frame, bursts] : {std::pair{150, true}, std::pair{222, false}}) {
        SCOPED_TRACE(frame);
        Player player;
        GameScene& game = player.enterStage("TANABATA");
        ComicStage& stage = dynamic_cast<ComicStage&>(*game.stage());
        MovieClip& peach = stage.clip("_momoMC");
        player.waitFor("the peach", [&] { return peach.currentFrame() == frame; });
        // Above the peach and right of the bridge's heart: on neither of them as drawn.
        player.tap(peach.clip("_in").localToGlobal({30, -56}));
        player.runFrames(2);
        EXPECT_EQ(stage.clip("_momoUmareruMC").visible(), bursts);
        EXPECT_EQ(game.endTag() == EndTag::None && stage.isIdle(), !bursts);
    }
}

// Called over with nothing in his hands, she wonders where her bouquet is in a thought that keeps clear of
// the river, so that the peach or the heart floating by at any point of its pass is never taken for part of
// it, nor sits against it in the held picture.
TEST(StageTanabata, HerThoughtOfTheBouquetKeepsClearOfTheRiver) {
    Player player;
    GameScene& game = player.enterStage("TANABATA");
    ComicStage& stage = dynamic_cast<ComicStage&>(*game.stage());
    const MovieClip& peach = stage.clip("_momoMC");
    const MovieClip& inner = peach.clip("_in");
    player.waitFor("a pass of the peach", [&] { return peach.currentFrame() == 2; });
    Rect pass;
    while (peach.currentFrame() != 1) {
        pass = pass.united(inner.stageBounds());
        player.runFrames();
    }
    player.tap(stage.clip("_orihimeHitAreaMC"));
    player.waitFor("the end", [&] { return game.endTag() != EndTag::None; });
    const MovieClip& thought = stage.clip("_orihimeBadTeburaMC._thought");
    ASSERT_TRUE(thought.shown());
    EXPECT_FALSE(thought.stageBounds().intersects(pass));
}

// The wind that takes his hearts blows over his head and round his legs; none of its lines crosses his face,
// which shows his dismay.
TEST(StageTanabata, TheWindThatTakesHisHeartsKeepsOffHisFace) {
    // His face as he stands facing her, a step from his place, and as he starts back in the gust.
    const Rect hisFace{77, 600, 126, 132};
    Player player;
    int gusts = 0;
    const auto watch = player.afterFrame.connect([&] {
        const GameScene* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        const MovieClip& boy = game->stage()->clip("_hiBadKazeMC");
        if (!boy.visible()) return;
        for (const auto& child : boy.children()) {
            if (!child->name().starts_with("_gust") || !child->present()) continue;
            ++gusts;
            EXPECT_FALSE(child->stageBounds().intersects(hisFace))
                << child->name() << " on frame " << boy.currentFrame();
        }
    });
    RouteRunner(player).run(
        routeIn("stage TANABATA retry\ntap _heartKumoHitAreaMC\ndrop 3 _hiHitAreaMC\n"
                "tap _orihimeHitAreaMC\nexpect BAD4 3\n"));
    EXPECT_GT(gusts, 0);
}

// What he holds is the hearts he was given, of their colours and in the order given, in every picture of him
// holding them: at rest, taking one, going to meet her, in the wind, startled by the baby, left alone by her,
// and on the next morning.
TEST(StageTanabata, HeHoldsTheHeartsHeWasGivenInTheOrderGiven) {
    const char* const holders[] = {"_hiHaveHeartDefMC",        "_hiHaveHeartMC",
                                   "_hiBadBikkuriHeartMC.def", "_hiBadBikkuriHeartMC.teku",
                                   "_heartBadKazeMC",          "_hiBadMomoBikkuriHeartMC.bikkuri",
                                   "_hiBadMomoGaanHeartMC",    "_hiBadNextDayMC"};
    const struct {
        const char* route;
        std::string given;
        std::vector<std::string> atTheEnd;
    } plays[] = {
        {"tap _heartKumoHitAreaMC\ndrop 3 _hiHitAreaMC\ntap _heartHashiHitAreaMC\ndrop 1 _hiHitAreaMC\n"
         "tap _orihimeHitAreaMC\nexpect BAD4 3\n",
         "cloud bridge",
         {"_hiBadBikkuriHeartMC.def", "_hiBadBikkuriHeartMC.teku", "_heartBadKazeMC"}},
        {"tap _hiHeadHitAreaMC\nwait 16\ntap _hiHeadHitAreaMC\ndrop 4 _hiHitAreaMC\ntap _heartKumoHitAreaMC\n"
         "drop 3 _hiHitAreaMC\ntap _heartHashiHitAreaMC\ndrop 1 _hiHitAreaMC\ntap _moonHitAreaMC\nexpect BAD "
         "4\n",
         "bun cloud bridge",
         {"_hiBadNextDayMC"}},
        {"until _heartKawaMC frame 30\ntap _heartKawaMC\ndrop 2 _hiHitAreaMC\ntap _heartHashiHitAreaMC\n"
         "drop 1 _hiHitAreaMC\nuntil _momoMC frame 60\ntap _momoMC\nexpect BAD4 2\n",
         "river bridge",
         {"_hiBadMomoBikkuriHeartMC.bikkuri", "_hiBadMomoGaanHeartMC"}},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.given);
        Player player;
        std::map<std::string, std::string> lastSeen;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            if (!game || !game->stage()) return;
            for (const char* path : holders) {
                const MovieClip& holder = game->stage()->clip(path);
                if (!holder.shown()) continue;
                std::string held;
                for (const char* slot : {"heart1", "heart2", "heart3"}) {
                    const MovieClip& heart = holder.clip(slot);
                    if (!heart.visible()) continue;
                    for (const char* kind : {"bridge", "river", "cloud", "bun"}) {
                        if (heart.clip(kind).visible()) held += std::string(held.empty() ? "" : " ") + kind;
                    }
                }
                // The hearts in his hands so far are the first of those given, in their order.
                EXPECT_TRUE(!held.empty() && play.given.starts_with(held))
                    << path << " shows \"" << held << '"';
                lastSeen[path] = held;
            }
        });
        RouteRunner(player).run(routeIn(std::string("stage TANABATA\n") + play.route));
        EXPECT_EQ(lastSeen["_hiHaveHeartDefMC"], play.given);
        for (const std::string& path : play.atTheEnd) EXPECT_EQ(lastSeen[path], play.given) << path;
    }
}

// Once he holds the bouquet out to her, a twinkle dances by her: she is the one to tap now. It is not there
// before, while he has nothing for her.
TEST(StageTanabata, SheTwinklesOnceHeHoldsTheBouquetOut) {
    Player player;
    int before = 0;
    int after = 0;
    const auto watch = player.afterFrame.connect([&] {
        const GameScene* game = player.scene<GameScene>();
        const auto* stage = game ? dynamic_cast<const ComicStage*>(game->stage()) : nullptr;
        if (!stage || !stage->isIdle()) return;
        const MovieClip& twinkle = stage->clip("_orihimeTekutekuMC._wish._beckon");
        if (stage->clip("_hiFirstMC").visible()) {
            ++before;
            EXPECT_FALSE(twinkle.shown());
        } else if (stage->clip("_hiHaveHanabataMC").visible()) {
            ++after;
            EXPECT_TRUE(twinkle.shown());
            EXPECT_TRUE(twinkle.stageBounds().intersects(stage->clip("_orihimeHitAreaMC").stageBounds()));
        }
    });
    RouteRunner(player).run(
        routeIn("stage TANABATA\ntap _heartHashiHitAreaMC\ntap _heartKumoHitAreaMC\n"
                "tap _hiHeadHitAreaMC\nwait 16\ntap _hiHeadHitAreaMC\n"
                "until _heartKawaMC frame 30\ntap _heartKawaMC\ndrop 5 _hiHitAreaMC\n"
                "wait 48\ntap _orihimeHitAreaMC\nexpect CLEAR 5\n"));
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 24);
}

// The sticker of the next morning: he cries with the bouquet he never gave held down at his side, so that
// none of it comes over his crying mouth.
TEST(StageTanabata, TheNextMorningStickerKeepsHisMouthClearOfTheBouquet) {
    HeadlessHost host;
    ArtLibrary& library = host.library();
    MovieClip sticker(library, "TANABATA_STICKER_4");
    const auto& declared = library.index().declarations();
    const auto bouquet = std::find_if(declared.begin(), declared.end(), [](const auto& declaration) {
        return declaration.kind == ArtIndex::kDrawing && declaration.name == "bouquet" &&
               declaration.file->folder.ends_with("tanabata");
    });
    ASSERT_NE(bouquet, declared.end());
    const std::uint64_t bouquetId = library.index().drawing(*bouquet)->id();

    // His mouth, open as he cries, in the middle of his face at the bottom.
    const Rect mouth{-74, 72, 32, 30};
    DrawList list;
    sticker.draw(list, Matrix{});
    int pieces = 0;
    for (const DrawList::Item& item : list.items()) {
        if (!item.graphic || item.graphic->id() != bouquetId) continue;
        ++pieces;
        const Rect held = item.matrix.apply(item.graphic->bounds());
        EXPECT_FALSE(held.intersects(mouth)) << "the bouquet spans " << held.x << ", " << held.y << " to "
                                             << held.right() << ", " << held.bottom();
    }
    EXPECT_EQ(pieces, 1);
}

}  // namespace
}  // namespace pellimo
