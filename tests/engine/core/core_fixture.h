#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/engine/core/test_behaviours.h"
#include "tests/engine/core/test_content.h"

namespace engine::test_support {

// Content is written in the test body, then start() makes the engine and
// loads scene 0. Members are declared so the engine goes first.
class CoreTest : public ::testing::Test {
 protected:
  CoreTest() { log.set_stderr_level(LogLevel::error); }

  // An object with a Tracer on it, journalled under its own name.
  Node traced(std::string name, std::vector<std::pair<std::string, FieldValue>> fields = {}) {
    Node node(std::move(name));
    node.with(content.type("Tracer"), std::move(fields));
    return node;
  }

  void make_engine() {
    engine = std::make_unique<Engine>(log, content);
    engine->context().get<JournalLink>().journal = &journal;
  }
  void start(int scene = 0) {
    make_engine();
    engine->load_scene_now(scene);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step_frame();
  }
  // Runs frames until the frame counter reads `frame`.
  void run_to(std::uint64_t frame) {
    while (engine->frame_count() < frame) engine->step_frame();
  }

  // By full path from a root, hidden objects included; throws when missing so
  // the test fails instead of crashing.
  SceneObject& node(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view root_name = path.substr(0, slash);
    for (SceneObject* root : engine->roots()) {
      if (root->name() != root_name) continue;
      SceneObject* found = slash == std::string_view::npos ? root : root->find_descendant(path.substr(slash + 1));
      if (found != nullptr) return *found;
    }
    throw std::runtime_error("test scene has no object " + std::string(path));
  }
  template <class T = Tracer>
  T& behaviour(std::string_view path) const {
    T* b = node(path).behaviour<T>();
    if (b == nullptr) throw std::runtime_error("no such behaviour on " + std::string(path));
    return *b;
  }

  Log log;
  TestContent content;
  Journal journal;
  std::unique_ptr<Engine> engine;
};

}  // namespace engine::test_support
