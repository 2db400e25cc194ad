#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <numeric>

#include "frame/Main.h"
#include "frame/SceneController.h"
#include "game/GameScene.h"
#include "host/common/DiskFiles.h"
#include "host/renderer/Renderer.h"
#include "playtest/RouteRunner.h"
#include "screens/SelectScene.h"
#include "screens/StickerScene.h"
#include "screens/TitleScene.h"
#include "stage/StageRegistry.h"
#include "stagehand/Commands.h"

namespace pellimo {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kFramesOfAResult = 120;
constexpr int kFramesOfALook = 120;
constexpr std::size_t kFramesToANaiveSample = 97;
constexpr int kEarlySwitch = 20;
constexpr int kLateSwitch = 200;

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// A number from one of the kernel's files about this process, counting fields from 1.
double processField(const char* file, int field) {
    std::ifstream stream(std::string("/proc/self/") + file);
    std::string word;
    while (field-- > 0) stream >> word;
    return std::stod(word);
}

/// Loading the program and its libraries included.
double millisecondsSinceLaunch() {
    constexpr int kStartTimeField = 22;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double launched = processField("stat", kStartTimeField) / double(sysconf(_SC_CLK_TCK));
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - launched) * 1000;
}

double residentMegabytes() {
    return processField("statm", 2) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

HeadlessOptions benchPhone() {
    HeadlessOptions options;
    options.standIns = true;
    return options;
}

struct Timings {
    /// Paints only a sample of the frames, each from its outlines and with nothing remembered.
    bool naive = false;
    /// Frames longer than this many milliseconds are listed; 0 lists none.
    double slowFrame = 0;
    std::vector<double> frames;
    double worstOfASwitch = 0;

    double sumOfSample() const {
        double sum = 0;
        for (std::size_t i = 0; i < frames.size(); i += kFramesToANaiveSample) sum += frames[i];
        return sum;
    }
};

/// A player whose every frame is painted and timed.
class TimedPlayer : public Player {
public:
    TimedPlayer(Timings& timings, std::string name)
        : Player(benchPhone()), timings_(timings), name_(std::move(name)) {}

private:
    void paint() {
        if (!timings_.naive) {
            host().screenshot();
        } else if (timings_.frames.size() % kFramesToANaiveSample == 0) {
            Renderer fresh;
            host().phone().paint(fresh, 1);
        }
    }

    void record() {
        const double step = millisecondsSince(began_);
        paint();
        const double whole = millisecondsSince(began_);
        timings_.frames.push_back(whole);
        const bool switching = main().sceneController->covered();
        if (switching) timings_.worstOfASwitch = std::max(timings_.worstOfASwitch, whole);
        if (timings_.slowFrame > 0 && whole > timings_.slowFrame) {
            std::cerr << name_ << " frame " << host().frameCount() << (switching ? " (switch): " : ": ")
                      << step << " + " << whole - step << " ms\n";
        }
    }

    Timings& timings_;
    std::string name_;
    Stopwatch::time_point began_;
    Subscription starter_ = beforeFrame.connect([this] { began_ = Stopwatch::now(); });
    Subscription recorder_ = afterFrame.connect([this] { record(); });
};

double measureFirstFrame() {
    Player player(benchPhone());
    player.runFrames();
    player.host().screenshot();
    return millisecondsSinceLaunch();
}

/// Which parts to run: all, or the routes of the files whose names hold one of `only`, and the screens or the
/// round of switches if `only` names them.
struct Selection {
    std::vector<std::string> only;

    bool wants(const std::string& name) const {
        return only.empty() || std::ranges::any_of(only, [&](const std::string& word) {
                   return name.find(word) != name.npos;
               });
    }
    bool wantsPart(const std::string& part) const {
        return only.empty() || std::ranges::count(only, part) > 0;
    }
};

void replayRoutes(Timings& timings, const Selection& selection) {
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(programFolder() / "routes"),
                                             {});
    std::ranges::sort(files);
    for (const auto& file : files) {
        if (!selection.wants(file.stem().string())) continue;
        std::ifstream text(file);
        for (const Route& route : readRoutes(text, file.string())) {
            TimedPlayer player(timings, route.title());
            RouteRunner(player).run(route);
            player.runFrames(kFramesOfAResult);
        }
    }
}

/// Goes through a switch, closing any advert that holds it up.
template <typename Scene>
void arriveAt(Player& player) {
    player.waitFor("the next screen", [&] {
        if (player.main().sceneController->covered()) player.dismissInterruption();
        return player.scene<Scene>() != nullptr;
    });
}

template <typename Scene>
void switchTo(Player& player) {
    player.main().sceneController->toScene<Scene>();
    arriveAt<Scene>(player);
}

/// Onwards, or back from a screen that opens on its last page, as the stage select does after the last stage.
/// A popup that comes up on the way, such as the notice for a player who has cleared every stage, is closed.
template <typename Scene>
void turnPages(Player& player, int count) {
    player.runFrames(kFramesOfALook);
    const DisplayObject* onwards = Player::search(*player.scene<Scene>(), "_rightBtn");
    const std::string arrow = onwards && onwards->visible() ? "_rightBtn" : "_leftBtn";
    while (count-- > 0) {
        player.waitFor(arrow, [&] {
            if (player.reachable(arrow)) return true;
            player.dismissInterruption();
            return false;
        });
        player.tapWhenReady(arrow);
    }
    player.runFrames(kFramesOfALook);
}

/// With every sticker won, which is the most that these screens ever have to draw.
void browseScreens(Timings& timings) {
    TimedPlayer player(timings, "screens");
    player.winEverything();
    arriveAt<TitleScene>(player);
    player.tapWhenReady("close_btn");
    player.runFrames(kFramesOfALook);
    switchTo<StickerScene>(player);
    turnPages<StickerScene>(player, 2);
    switchTo<SelectScene>(player);
    turnPages<SelectScene>(player, 2);
}

/// Straight after a switch the figure would mostly tell what the last few screens have left in the caches.
double megabytesAtRest(Player& player) {
    player.runFrames(2 * kFramesOfALook);
    return residentMegabytes();
}

/// The round is as long as the wait for the first reading, so both are taken on the same screen.
double measureGrowth(Timings& timings) {
    TimedPlayer player(timings, "round");
    player.winEverything();
    const auto tags = StageRegistry::tags();
    double early = 0;
    for (int count = 1; count <= kLateSwitch; ++count) {
        const int place = count % kEarlySwitch;
        if (place == 1) {
            switchTo<TitleScene>(player);
        } else if (place == 2) {
            switchTo<StickerScene>(player);
        } else if (place % 4 == 0) {
            switchTo<SelectScene>(player);
        } else {
            player.requestStage(tags[std::size_t(place - 3 - place / 4) % tags.size()]);
            arriveAt<GameScene>(player);
        }
        if (count == kEarlySwitch) early = megabytesAtRest(player);
    }
    return megabytesAtRest(player) - early;
}

void runBench(double slowFrame, const Selection& selection) {
    const double firstFrame = measureFirstFrame();
    Timings play{.slowFrame = slowFrame};
    replayRoutes(play, selection);
    if (selection.wantsPart("screens")) browseScreens(play);
    Timings switches{.slowFrame = slowFrame};
    const double growth = selection.wantsPart("round") ? measureGrowth(switches) : 0;
    const double peak = peakMegabytes();
    // The game is deterministic, so these are the same frames again.
    Timings naive{.naive = true};
    replayRoutes(naive, selection);
    if (selection.wantsPart("screens")) browseScreens(naive);
    if (play.frames.empty()) play.frames = switches.frames;
    if (play.frames.empty()) throw std::runtime_error("Nothing was chosen to measure");

    std::vector<double> frames = play.frames;
    std::ranges::sort(frames);
    const std::pair<const char*, double> rows[] = {
        {"frame_mean_ms", std::reduce(frames.begin(), frames.end()) / double(frames.size())},
        {"frame_p99_ms", frames[frames.size() * 99 / 100]},
        {"naive_ratio", naive.sumOfSample() / play.sumOfSample()},
        {"first_frame_ms", firstFrame},
        {"switch_worst_ms", std::max(play.worstOfASwitch, switches.worstOfASwitch)},
        {"peak_rss_mb", peak},
        {"rss_growth_mb", growth},
    };
    if (slowFrame > 0) {
        const auto slow = std::ranges::count_if(frames, [&](double frame) { return frame > slowFrame; });
        std::cerr << slow << " of " << frames.size() << " frames are slow\n";
    }
    for (const auto& [name, value] : rows)
        std::cout << name << ' ' << std::fixed << std::setprecision(1) << value << '\n';
}

}  // namespace

void addBenchCommand(CLI::App& program) {
    auto listSlowFrames = std::make_shared<bool>(false);
    auto slowFrame = std::make_shared<double>(20);
    auto selection = std::make_shared<Selection>();
    CLI::App& command =
        *program.add_subcommand("bench", "Measure speed and memory over the routes and the screens");
    command.add_flag("--slow-frames", *listSlowFrames, "List each slow frame, as step + paint");
    command.add_option("--slower-than", *slowFrame, "What a slow frame takes, in milliseconds")
        ->capture_default_str();
    command.add_option("--only", selection->only,
                       "Run only the routes whose file names hold one of these words, and the screens or the "
                       "round of switches when named so");
    command.callback(
        [listSlowFrames, slowFrame, selection] { runBench(*listSlowFrames ? *slowFrame : 0, *selection); });
}

}  // namespace pellimo
