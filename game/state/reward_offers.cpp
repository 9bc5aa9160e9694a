/*
 * Keeps a list of reward payments and picks which one answers for a reward. Adding an offer
 * returns a registration that holds the entry's id and a weak pointer to the list, so withdrawing
 * erases by id and does nothing once the list is gone. Choosing a payer only returns the function;
 * the caller runs it.
 */
#include "game/state/reward_offers.h"

#include <algorithm>
#include <utility>

namespace game {

RewardOffers::Registration::Registration(Registration&& other) noexcept
    : entries_(std::move(other.entries_)), id_(std::exchange(other.id_, 0)) {
  other.entries_.reset();
}

RewardOffers::Registration& RewardOffers::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    // The offer held so far must go first: once entries_ and id_ are overwritten, nothing could
    // erase it.
    withdraw();
    entries_ = std::move(other.entries_);
    other.entries_.reset();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void RewardOffers::Registration::withdraw() {
  if (const std::shared_ptr<Entries> entries = entries_.lock())
    std::erase_if(*entries, [id = id_](const Entry& entry) { return entry.id == id; });
  entries_.reset();
  id_ = 0;
}

RewardOffers::Registration RewardOffers::add(Reward reward, const engine::Behaviour& owner, std::function<void()> pay) {
  const std::uint64_t id = next_id_++;
  entries_->push_back(Entry{id, reward, &owner, std::move(pay)});
  return Registration(entries_, id);
}

std::function<void()> RewardOffers::payer(Reward reward) const {
  const Entry* hidden = nullptr;
  for (const Entry& entry : *entries_) {
    // A controller destroyed this frame stays registered until it is freed; it pays nothing.
    if (entry.reward != reward || entry.owner->object().destroyed()) continue;
    if (entry.owner->shown()) return entry.pay;
    // With A and B hidden and C shown, C pays; without C, A does.
    if (hidden == nullptr) hidden = &entry;
  }
  return hidden != nullptr ? hidden->pay : std::function<void()>();
}

}  // namespace game
