/*
 * Turns a stage's tag into a new object of its class, so that callers need none of the stage
 * headers. One constant table pairs the tags with factory functions; create searches it and tags
 * lists it, so the two cannot disagree. A new stage needs its include and one line in the table.
 */
#include "stage/StageRegistry.h"

#include <stdexcept>
#include <string>

#include "stage/STAGE_BIRTHDAY.h"
#include "stage/STAGE_BOUKEN.h"
#include "stage/STAGE_CHUSEN.h"
#include "stage/STAGE_DARUMASAN.h"
#include "stage/STAGE_DRINK.h"
#include "stage/STAGE_GAME.h"
#include "stage/STAGE_GOLF.h"
#include "stage/STAGE_KABUTOMUSHI.h"
#include "stage/STAGE_KARASU.h"
#include "stage/STAGE_KAZOKU.h"
#include "stage/STAGE_KEBYOU.h"
#include "stage/STAGE_KESYOU.h"
#include "stage/STAGE_KONDATE.h"
#include "stage/STAGE_NAKI.h"
#include "stage/STAGE_NIMOTSU.h"
#include "stage/STAGE_ONESYO.h"
#include "stage/STAGE_SANTA.h"
#include "stage/STAGE_SENTO.h"
#include "stage/STAGE_SUBERI.h"
#include "stage/STAGE_SUNABA.h"
#include "stage/STAGE_SUPERMARKET.h"
#include "stage/STAGE_SYUKUDAI.h"
#include "stage/STAGE_TANABATA.h"
#include "stage/STAGE_TOIRE.h"
#include "stage/STAGE_TV.h"
#include "stage/STAGE_YUKIDARUMA.h"
#include "stage/STAGE_ZIGOKU.h"
#include "stage/STAGE_ZITENSYA.h"
#include "stage/STAGE_ZOMBIE.h"
#include "stage/STAGE_ZOO.h"

namespace pellimo::StageRegistry {
namespace {

// A plain function pointer and a view of a string literal, which is what lets the table be
// constexpr.
struct Entry {
    std::string_view tag;
    std::shared_ptr<ComicStage> (*create)(Main&);
};

// Gives every stage class a factory of the same signature, so that its address fits Entry::create.
// Stage must derive from ComicStage and be constructible from Main&. The shared_ptr is converted
// to the base on return but still destroys the object as a Stage.
template <typename Stage>
std::shared_ptr<ComicStage> make(Main& main) {
    return std::make_shared<Stage>(main);
}

/// One line for each stage, in the order of the stage table.
constexpr Entry kStages[] = {
    {"TV", make<STAGE_TV>},                    // 1
    {"KARASU", make<STAGE_KARASU>},            // 2
    {"ZOO", make<STAGE_ZOO>},                  // 3
    {"SENTO", make<STAGE_SENTO>},              // 4
    {"SUPERMARKET", make<STAGE_SUPERMARKET>},  // 5
    {"CHUSEN", make<STAGE_CHUSEN>},            // 6
    {"NAKI", make<STAGE_NAKI>},                // 7
    {"BIRTHDAY", make<STAGE_BIRTHDAY>},        // 8
    {"SUNABA", make<STAGE_SUNABA>},            // 9
    {"ZITENSYA", make<STAGE_ZITENSYA>},        // 10
    {"KESYOU", make<STAGE_KESYOU>},            // 11
    {"DARUMASAN", make<STAGE_DARUMASAN>},      // 12
    {"GOLF", make<STAGE_GOLF>},                // 13
    {"ZOMBIE", make<STAGE_ZOMBIE>},            // 14
    {"ONESYO", make<STAGE_ONESYO>},            // 15
    {"KONDATE", make<STAGE_KONDATE>},          // 16
    {"ZIGOKU", make<STAGE_ZIGOKU>},            // 17
    {"NIMOTSU", make<STAGE_NIMOTSU>},          // 18
    {"GAME", make<STAGE_GAME>},                // 19
    {"KABUTOMUSHI", make<STAGE_KABUTOMUSHI>},  // 20
    {"KEBYOU", make<STAGE_KEBYOU>},            // 21
    {"DRINK", make<STAGE_DRINK>},              // 22
    {"YUKIDARUMA", make<STAGE_YUKIDARUMA>},    // 23
    {"TOIRE", make<STAGE_TOIRE>},              // 24
    {"SANTA", make<STAGE_SANTA>},              // 25
    {"SYUKUDAI", make<STAGE_SYUKUDAI>},        // 26
    {"BOUKEN", make<STAGE_BOUKEN>},            // 27
    {"SUBERI", make<STAGE_SUBERI>},            // 28
    {"TANABATA", make<STAGE_TANABATA>},        // 29
    {"KAZOKU", make<STAGE_KAZOKU>},            // 30
};

}  // namespace

// Compares in table order and case-sensitively: "ZOO" matches the third entry, while "zoo" or an
// empty tag falls through to the throw. If a tag stood there twice, the first would win.
std::shared_ptr<ComicStage> create(Main& main, std::string_view tag) {
    for (const Entry& entry : kStages) {
        if (entry.tag == tag) return entry.create(main);
    }
    // The view is copied into a std::string to be joined to the message.
    throw std::invalid_argument("no stage is called " + std::string(tag));
}

// Builds a new vector in table order on each call. The views point at literals, so they stay valid
// after the vector is gone.
std::vector<std::string_view> tags() {
    std::vector<std::string_view> all;
    for (const Entry& entry : kStages) all.push_back(entry.tag);
    return all;
}

}  // namespace pellimo::StageRegistry
