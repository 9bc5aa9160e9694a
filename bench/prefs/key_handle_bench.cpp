// Reads and unchanged writes through key handles: what the controllers do
// dozens of times a frame with the keys they name. The same benchmarks by
// key text are in prefs_bench.cpp.
#include <benchmark/benchmark.h>

#include "bench/prefs/store_access.h"

namespace {

using engine::PrefKey;

const bench::StoreKeys<PrefKey> kHandles{
    {PrefKey{"CycleLevel"}, PrefKey{"DumbellsLevel"}, PrefKey{"WalkingLevel"}, PrefKey{"PullDownLevel"},
     PrefKey{"StaminaPoint"}, PrefKey{"currentItem"}, PrefKey{"currentColor"}, PrefKey{"Inres_adsshow"}},
    {PrefKey{"Money"}, PrefKey{"FillLevelUi"}, PrefKey{"FillLevelPlayer"}, PrefKey{"FillLevelCycle"},
     PrefKey{"speed"}, PrefKey{"speedCycle"}, PrefKey{"Timer"}, PrefKey{"TimerDouble"}},
    {PrefKey{"ThePlayerIs"}, PrefKey{"CycleNo"}, PrefKey{"abc"}, PrefKey{"abcPlayer"}, PrefKey{"abcCycle"},
     PrefKey{"currentCycle"}, PrefKey{"abccc"}, PrefKey{"lastpower"}},
    PrefKey{"handfinger"}};

// BM_HandleReadInt ... BM_HandleWriteChangedFloat.
const bool kRegistered = (bench::register_store_access("BM_Handle", kHandles), true);

}  // namespace
