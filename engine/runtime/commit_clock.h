#pragma once

namespace engine {

// The monotonic clock the store's commits count, in seconds. Read every frame
// that changed something, so the coarse clock where the system has one: it
// costs a fifth of the precise one, and its few milliseconds of resolution
// are nothing beside a quarter of a second between commits.
double commit_clock_seconds();

}  // namespace engine
