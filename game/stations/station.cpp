/*
 * Holds the tuning table of each workout station and hands out the right one by enum value. Three
 * stations work by holding, with small amounts per frame; the dumbbell works by taps, with larger
 * amounts per lift. StationController reads these values for its costs, gains, popups and saved
 * keys, so balance changes belong here and not in the step code.
 */
#include "game/stations/station.h"

#include "game/state/pref_keys.h"
#include "game/state/scene_paths.h"
#include "game/state/template_names.h"

namespace game {

namespace {

// Indexed by power item, in the order of kPowerCopies. Filling a level bar from 0 takes about 667
// held frames at 0.0015 and 400 at 0.0025, against 834 at 0.0012 with no power.
constexpr std::array<float, 4> kHoldPowerFill = {0.0015f, 0.0018f, 0.0022f, 0.0025f};

constexpr StationConstants kBiking{
    .station = Station::biking,
    .level_key = keys::BikingLevel,
    .fill_key = keys::BikingFill,
    .marker_key = keys::BikingLevelledUp,
    .marker_value = "xy",
    .finger_key = keys::BikingExercised,
    .finger_value = "handxyz",
    .station_word = "Biking",
    .taps = false,
    .empty_at = 0.02f,
    .stamina_cost = 0.0016f,
    .fill_no_power = 0.0012f,
    .fill_with_power = kHoldPowerFill,
    .money = 0.025f,
    .money_double = 0.05f,
    .refill = 0.0025f,
    .refill_other_screens = {Station::dumbbell, Station::walking},
    .refill_own_screen = Station::biking,
    .no_stamina_parent = scene_paths::kBikingArea,
    .emoji_parent = scene_paths::kBikingEmojiParent,
    .score_template = templates::ScoreImage,
    .score_double_label = "+$0.50",
    .speed_key = &keys::BikingAnimationSpeed,
    .level_up_needs_no_selection = true,
};

// The marker value must not be empty: hold_level_at_one tests for emptiness, and would put the
// level back to 1 on the next frame.
constexpr StationConstants kWalking{
    .station = Station::walking,
    .level_key = keys::WalkingLevel,
    .fill_key = keys::WalkingFill,
    .marker_key = keys::WalkingLevelledUp,
    .marker_value = "xyy",
    .finger_key = keys::WalkingExercised,
    .finger_value = "handCycleRinning2",
    .station_word = "Walking",
    .taps = false,
    .empty_at = 0.02f,
    .stamina_cost = 0.0016f,
    .fill_no_power = 0.0012f,
    .fill_with_power = kHoldPowerFill,
    .money = 0.025f,
    .money_double = 0.05f,
    .refill = 0.0025f,
    .refill_other_screens = {Station::biking, Station::dumbbell},
    .refill_own_screen = Station::walking,
    .no_stamina_parent = scene_paths::kWalkingArea,
    .emoji_parent = scene_paths::kWalkingEmojiParent,
    .score_template = templates::ScoreImage,
    .score_double_label = "+$0.50",
    .speed_key = &keys::WalkingAnimationSpeed,
    .level_up_needs_no_selection = false,
};

// The pull-down refill tests the walking screen, not its own: a touch held
// on the walking screen pauses this refill too.
constexpr StationConstants kPullDown{
    .station = Station::pulldown,
    .level_key = keys::PullDownLevel,
    .fill_key = keys::PullDownFill,
    .marker_key = keys::PullDownLevelledUp,
    .marker_value = "xyy1",
    .finger_key = keys::PullDownExercised,
    .finger_value = "handpulldown2",
    .station_word = "Pulling",
    .taps = false,
    .empty_at = 0.02f,
    .stamina_cost = 0.0016f,
    .fill_no_power = 0.0012f,
    .fill_with_power = kHoldPowerFill,
    .money = 0.025f,
    .money_double = 0.05f,
    .refill = 0.0025f,
    .refill_other_screens = {Station::biking, Station::dumbbell},
    .refill_own_screen = Station::walking,
    .no_stamina_parent = scene_paths::kPullDownArea,
    .emoji_parent = scene_paths::kPullDownEmojiParent,
    .score_template = templates::ScoreImage,
    .score_double_label = "+$0.50",
    .speed_key = nullptr,
    .level_up_needs_no_selection = false,
};

constexpr StationConstants kDumbbell{
    .station = Station::dumbbell,
    .level_key = keys::DumbbellLevel,
    .fill_key = keys::DumbbellFill,
    .marker_key = keys::DumbbellLevelledUp,
    .marker_value = "xyPlayer",
    .finger_key = keys::DumbbellsLifted,
    .finger_value = "handplayer2",
    .station_word = "Dumbbell",
    .taps = true,
    .empty_at = 0.05f,
    .stamina_cost = 0.025f,
    .fill_no_power = 0.012f,
    .fill_with_power = {0.015f, 0.018f, 0.022f, 0.025f},
    .money = 0.08f,
    .money_double = 0.16f,
    .refill = 0.001f,
    .refill_other_screens = {Station::biking, Station::walking},
    .refill_own_screen = Station::dumbbell,
    .no_stamina_parent = scene_paths::kDumbbellArea,
    .emoji_parent = scene_paths::kDumbbellEmojiParent,
    .score_template = templates::ScoreImagePlayer,
    .score_double_label = "+$0.16",
    .speed_key = nullptr,
    .level_up_needs_no_selection = false,
};

}  // namespace

// The tables have static lifetime, so callers may keep the reference. With no default case, a
// compiler can warn about an unhandled station; the last return serves only values outside the
// enum.
const StationConstants& constants_of(Station station) {
  switch (station) {
    case Station::biking: return kBiking;
    case Station::walking: return kWalking;
    case Station::pulldown: return kPullDown;
    case Station::dumbbell: return kDumbbell;
  }
  return kBiking;
}

}  // namespace game
