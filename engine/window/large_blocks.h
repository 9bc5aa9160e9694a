#pragma once

namespace engine {

// Large blocks of memory (pictures, surfaces, turned copies) get pages of
// their own from the system and give them back when freed. Left to itself,
// the C library moves its threshold up to the largest block freed and then
// carves such blocks out of the heap, where a screen's pictures, once let
// go, leave holes that stay resident. Call once, before drawing starts.
void give_large_blocks_back();

}  // namespace engine
