/*
 * Gives each workout station one compile-time table of its keys, prices, stamina costs and scene
 * paths, and looks the table up by station. StationController keeps the returned reference for its
 * whole life, which holds because the tables have static storage and never change. The
 * initialisers are positional, so a field added to or moved in StationConstants must be matched in
 * every table.
 */
#include "game/stations/station.h"

#include "game/state/pref_keys.h"
#include "game/state/template_names.h"

namespace game {

namespace {

// Entry i goes with the power item numbered i + 1: the third adds 0.0022 per held frame, so an
// empty level bar fills in about 455 frames.
constexpr std::array<float, 4> kHoldPowerFill = {0.0015f, 0.0018f, 0.0022f, 0.0025f};

constexpr StationConstants kBiking{
    Station::biking, keys::CycleLevel, keys::FillLevelUi, keys::abc, "xy", keys::handfinger, "handxyz", "Biking",
    false, 0.02f, 0.0016f, 0.0012f, kHoldPowerFill, 0.025f, 0.05f, 0.0025f,
    {Station::dumbbell, Station::walking}, Station::biking,
    "CycleCanvas/SafeArea", "CycleCanvas/SafeArea/emoji_", templates::ScoreImage, "+$0.50", &keys::speed, true};

constexpr StationConstants kWalking{
    Station::walking, keys::WalkingLevel, keys::FillLevelCycle, keys::abcCycle, "xyy", keys::cycleRunnigfinger,
    "handCycleRinning2", "Walking",
    false, 0.02f, 0.0016f, 0.0012f, kHoldPowerFill, 0.025f, 0.05f, 0.0025f,
    {Station::biking, Station::dumbbell}, Station::walking,
    "WalkingTreadmillCanvas/SafeArea", "WalkingTreadmillCanvas/SafeArea/emoji_", templates::ScoreImage, "+$0.50",
    &keys::speedCycle, false};

// The pull-down refill tests the walking screen, not its own: a touch held
// on the walking screen pauses this refill too.
constexpr StationConstants kPullDown{
    Station::pulldown, keys::PullDownLevel, keys::FillLevelPullDown, keys::abcPullDownMachine, "xyy1",
    keys::Pulldownfinger, "handpulldown2", "Pulling",
    false, 0.02f, 0.0016f, 0.0012f, kHoldPowerFill, 0.025f, 0.05f, 0.0025f,
    {Station::biking, Station::dumbbell}, Station::walking,
    "PullDownCanvas/SafeArea", "PullDownCanvas/SafeArea/EmojiParent", templates::ScoreImage, "+$0.50", nullptr, false};

// Costs here are per tap: at 0.025 each, a full stamina bar lasts about 38 taps before it is down
// to 0.05.
constexpr StationConstants kDumbbell{
    Station::dumbbell, keys::DumbellsLevel, keys::FillLevelPlayer, keys::abcPlayer, "xyPlayer", keys::playerfinger,
    "handplayer2", "Dumbbell",
    true, 0.05f, 0.025f, 0.012f, {0.015f, 0.018f, 0.022f, 0.025f}, 0.08f, 0.16f, 0.001f,
    {Station::biking, Station::walking}, Station::dumbbell,
    "DumbbellCanvas/SafeArea", "DumbbellCanvas/SafeArea/emoji_", templates::ScoreImagePlayer, "+$0.16", nullptr, false};

}  // namespace

const StationConstants& constants_of(Station station) {
  switch (station) {
    case Station::biking: return kBiking;
    case Station::walking: return kWalking;
    case Station::pulldown: return kPullDown;
    case Station::dumbbell: return kDumbbell;
  }
  // Reached only with a value outside the enumerators, such as a cast integer.
  return kBiking;
}

}  // namespace game
