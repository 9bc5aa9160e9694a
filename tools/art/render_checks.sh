#!/bin/sh
# Draws the generated pictures through SDL2_image (nanosvg, as the game does):
# a contact sheet per group and four assembled rigs into BUILD (default
# build-art), and the committed sample sheet docs/art/sample.png.
#   sh tools/art/render_checks.sh [BUILD]
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build-art}
mkdir -p "$BUILD"
cd "$ROOT"
g++ -std=c++20 -O2 tools/art/contact_sheet.cpp -o "$BUILD/contact_sheet" \
    $(pkg-config --cflags --libs SDL2_image SDL2_ttf sdl2)
SHEET="$BUILD/contact_sheet"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
FONT_ARG=""
[ -f "$FONT" ] && FONT_ARG="--font $FONT"
export SDL_VIDEODRIVER=offscreen

P=assets/pictures
for group in btn icon badge bar panel plate hud ribbon card legs walk arms bikearms torso face \
             eyes mouth portrait emoji bike treadmill pulldown dumbbell power notice bg; do
    # shellcheck disable=SC2086
    "$SHEET" sheet "$BUILD/sheet_$group.png" 160 8 $FONT_ARG $P/${group}_*.svg
done
for rig in "dumbbell_effort 7" "pulldown_rest 4" "biking_pedal_2 1" "walking_walk_2 5"; do
    set -- $rig
    # shellcheck disable=SC2086
    "$SHEET" rig "$BUILD/rig_$1_t$2.png" tools/content/rigs.json "$1" "$2" $FONT_ARG
done

# shellcheck disable=SC2086
"$SHEET" sheet docs/art/sample.png 200 8 $FONT_ARG \
    "$BUILD/rig_dumbbell_effort_t7.png" "$BUILD/rig_pulldown_rest_t4.png" \
    "$BUILD/rig_biking_pedal_2_t1.png" "$BUILD/rig_walking_walk_2_t5.png" \
    $P/home_hero.svg $P/title_art.svg $P/bg_0.svg $P/bg_2.svg \
    $P/portrait_andrew.svg $P/portrait_charlie.svg $P/portrait_ronald.svg \
    $P/emoji_1.svg $P/emoji_2.svg $P/emoji_3.svg $P/emoji_4.svg $P/stardust.svg \
    $P/arms_t1_upper_l.svg $P/arms_t4_upper_l.svg $P/arms_t7_upper_l.svg \
    $P/torso_t1_shirt.svg $P/torso_t7_shirt.svg $P/legs_t1_thigh_l.svg $P/legs_t7_thigh_l.svg \
    $P/finger.svg \
    $P/bike_3_icon.svg $P/treadmill_4_icon.svg $P/pulldown_2_icon.svg $P/dumbbell_4.svg \
    $P/power_1.svg $P/power_2.svg $P/power_3.svg $P/power_4.svg \
    $P/btn_play.svg $P/btn_store.svg $P/btn_sound_on.svg $P/btn_music_off.svg \
    $P/btn_leaderboard.svg $P/btn_achievements.svg $P/btn_free_reward.svg $P/btn_ad.svg \
    $P/coin_pile.svg $P/icon_stamina.svg $P/icon_lock.svg $P/icon_tick.svg \
    $P/badge_biking.svg $P/badge_character.svg $P/notice_no_stamina.svg $P/score_popup.svg \
    $P/panel_medium.svg $P/ribbon_orange.svg $P/bar_h_fill_lime.svg $P/select_ring.svg
echo "sheets and rigs in $BUILD; sample in docs/art/sample.png"
