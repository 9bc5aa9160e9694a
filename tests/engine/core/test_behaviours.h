#pragma once

// Behaviours for the engine core tests. Each writes what the engine did to it
// into a journal the test owns, so the test can assert on order.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour_type.h"
#include "engine/core/engine.h"
#include "engine/core/single_instance.h"

namespace engine::test_support {

// "Label.event" lines in the order things happened. Method calls add the
// frame: "Label.Ping@180".
class Journal final {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

  // Every line but frame steps: most order checks are about the life cycle.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& l : lines_)
      if (!l.ends_with(".update")) out.push_back(l);
    return out;
  }
  std::vector<std::string> with(std::string_view fragment) const {
    std::vector<std::string> out;
    for (const auto& l : lines_)
      if (l.find(fragment) != std::string::npos) out.push_back(l);
    return out;
  }
  std::size_t count(std::string_view line) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
  }
  bool has(std::string_view line) const { return count(line) > 0; }
  // Position of the first such line, or npos.
  std::size_t index_of(std::string_view line) const {
    auto it = std::find(lines_.begin(), lines_.end(), line);
    return it == lines_.end() ? std::string::npos : static_cast<std::size_t>(it - lines_.begin());
  }

  // Extra work a test wants done when one labelled behaviour reaches one
  // event ("Door.awake"), after the line is written.
  void on(std::string key, std::function<void(Behaviour&)> hook) { hooks_[std::move(key)] = std::move(hook); }
  void fire(const std::string& key, Behaviour& b) {
    auto it = hooks_.find(key);
    if (it == hooks_.end()) return;
    auto hook = it->second;  // the hook may replace itself
    hook(b);
  }

 private:
  std::vector<std::string> lines_;
  std::map<std::string, std::function<void(Behaviour&)>> hooks_;
};

// How behaviours reach the test's journal: through the engine's context.
struct JournalLink {
  Journal* journal = nullptr;
};

class Journaled : public Behaviour {
 public:
  std::string tag;  // from content; the object's name when empty

  std::string label() const { return tag.empty() ? object().name() : tag; }

  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }

 protected:
  void note(const std::string& event, bool with_frame = false) {
    Journal* journal = engine().context().get<JournalLink>().journal;
    if (journal == nullptr) return;
    const std::string key = label() + "." + event;
    journal->add(with_frame ? key + "@" + std::to_string(engine().frame_count()) : key);
    journal->fire(key, *this);
  }
};

// The plain test behaviour: journals its life cycle and two callable methods.
class Tracer final : public Journaled {
 public:
  ObjectHandle target;
  int pings = 0;

  static void describe(TypeBuilder<Tracer>& type) {
    type.text("tag", &Tracer::tag).object("target", &Tracer::target).method("Ping", &Tracer::ping).method("Pong", &Tracer::pong);
  }
  void ping() {
    ++pings;
    note("Ping", true);
  }
  void pong() { note("Pong", true); }
};

// A controller that must exist once: it keeps itself across scene loads, and
// a second copy arriving with a later scene removes itself in awake.
class Keeper final : public Journaled {
 public:
  static void describe(TypeBuilder<Keeper>& type) { type.text("tag", &Keeper::tag); }
  void awake() override {
    if (engine().find_behaviour<Keeper>() != this) {
      note("duplicate");
      engine().destroy(&object());
      return;
    }
    engine().keep_across_loads(object());
    note("awake");
  }
};

// Held once per run through SingleInstance: `claim` keeps the first copy,
// `take_over` (when `newest` is set) lets each new copy replace it.
class OneOnly final : public Journaled {
 public:
  static void describe(TypeBuilder<OneOnly>& type) { type.text("tag", &OneOnly::tag).flag("newest", &OneOnly::newest); }
  void awake() override {
    if (newest) {
      SingleInstance<OneOnly>::take_over(*this);
    } else if (!SingleInstance<OneOnly>::claim(*this)) {
      note("duplicate");
      engine().destroy(&object());
      return;
    } else {
      engine().keep_across_loads(object());
    }
    note("awake");
  }
  bool newest = false;
};

}  // namespace engine::test_support
