#include "engine/runtime/session.h"

#include "engine/runtime/commit_clock.h"

namespace engine {

Session::Session(Log& log, const Content& content, Options options)
    : log_(log), options_(std::move(options)), database_(options_.data_dir, log) {
  database_.load_into(store_);
  engine_ = std::make_unique<Engine>(log_, content);
  engine_->set_prefs(&store_);
  engine_->set_audio_device(options_.audio);
  engine_->random().reseed(options_.seed);
  engine_->clock().advance(options_.clock_offset_seconds);
  database_.set_notice_handler([this](const std::string& text) { engine_->platform().show_notice(text); });
  // A scene load never leaves a half-saved frame behind.
  engine_->before_scene_load = [this] { database_.flush(store_); };
  if (options_.connect) options_.connect(*engine_);
}

Session::~Session() {
  database_.flush(store_);
  engine_->shut_down();
  database_.flush(store_);  // what tearing down wrote
  database_.back_up(&store_);
  database_.set_notice_handler(nullptr);
}

void Session::start() { engine_->load_scene_now(0); }

void Session::step_frame() {
  engine_->step_frame();
  for (auto& work : options_.between_frames) work(Engine::kFrameSeconds);
  engine_->platform().advance_notice(Engine::kFrameSeconds);
  if (engine_->take_save_request()) {
    database_.flush(store_);
    return;
  }
  // Wall time, not game time: a run at thousands of times real speed saves
  // as often as a player's game, and a kill loses as much wall time.
  if (database_.boundary_needs_clock(store_)) database_.frame_boundary(store_, commit_clock_seconds());
}

void Session::flush() { database_.flush(store_); }

}  // namespace engine
