#pragma once

namespace engine {
class BehaviourRegistry;
}

// Templates the game copies by a name written in its code or kept in its
// saved keys. Each is listed once, with its file, so that a missing one stops
// the start with the file's name instead of failing the first time it shows.
namespace game::templates {

inline constexpr const char* NoStamina = "NoStamina";
inline constexpr const char* NoInternet = "NoInternet";
inline constexpr const char* ScoreImage = "ScoreImage";
inline constexpr const char* ScoreImagePlayer = "ScoreImagePlayer";
inline constexpr const char* ScoreCaptionImage = "ScoreCaptionImage";
inline constexpr const char* StarDust = "StarDust";
inline constexpr const char* BuyPopup = "BuyPopup";
inline constexpr const char* NoEnoughCoin = "NoEnoughCoin";
inline constexpr const char* NotPower = "NotPower";
inline constexpr const char* NewItemBurst = "NewItemBurst";  // a purchase's sparkle on the station
inline constexpr const char* FirstBike = "Cycle-1";  // the bike every character starts on
inline constexpr const char* EmojiPrefix = "Emoji-";  // "Emoji-1" ... "Emoji-4"

// Tells the content loader every name above, and the names built from
// prefixes: the machines a player can own, the power items, the emoji.
void require_named_templates(engine::BehaviourRegistry& registry);

}  // namespace game::templates
