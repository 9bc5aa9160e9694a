#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace game {

// What every dollar reward pays, whichever offer's video earned it.
inline constexpr int kDollarsPerVideo = 100;

// The five rewards a video can pay, one per offer.
enum class Reward { store_dollars, free_reward, double_money, background, dollars_offer };

// What each live offer's reward does. An offer's controller registers it when
// it is created and keeps the registration; the registration withdraws it when
// the controller goes. The reward dispatch asks here instead of looking
// controllers up by name, so the advert layer never reaches into the offers'.
class RewardOffers final {
  struct Entry {
    std::uint64_t id;
    Reward reward;
    const engine::Behaviour* owner;
    std::function<void()> pay;
  };
  using Entries = std::vector<Entry>;

 public:
  // Withdraws its offer when destroyed (or reassigned). Safe to outlive the
  // offers it was made by: a run's context may go before its controllers.
  class Registration final {
   public:
    Registration() = default;
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { withdraw(); }

    void withdraw();

   private:
    friend class RewardOffers;
    Registration(std::weak_ptr<Entries> entries, std::uint64_t id) : entries_(std::move(entries)), id_(id) {}

    std::weak_ptr<Entries> entries_;
    std::uint64_t id_ = 0;
  };

  // `pay` is the after-video operation of `owner`, a controller of the scene.
  [[nodiscard]] Registration add(Reward reward, const engine::Behaviour& owner, std::function<void()> pay);

  // The after-video operation that pays `reward` now: that of the first
  // registered controller that is shown, else of the first not yet destroyed;
  // empty when the offer has no controller in this scene.
  std::function<void()> payer(Reward reward) const;

 private:
  std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
  std::uint64_t next_id_ = 1;
};

// Registers with the run's offers.
inline RewardOffers::Registration offer_reward(engine::Engine& engine, Reward reward, const engine::Behaviour& owner,
                                               std::function<void()> pay) {
  return engine.context().get<RewardOffers>().add(reward, owner, std::move(pay));
}

}  // namespace game
