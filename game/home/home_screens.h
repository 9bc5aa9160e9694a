#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object_handle.h"

namespace game {

// The home scene's four screens (home, settings, background store, workout)
// and the moves between them: opening one hides the home screen, closing it
// shows the home screen again. And the back key, which closes the screen
// that is open or, on the bare home screen, asks before it quits.
class HomeScreens final {
 public:
  // The back key on the home screen asks first; a second one while this shows quits.
  static constexpr const char* kQuitQuestion = "Press back again to quit";

  HomeScreens(engine::Behaviour& owner, const engine::ObjectHandle& home, const engine::ObjectHandle& settings,
              const engine::ObjectHandle& store, const engine::ObjectHandle& workout);

  // Each with the click sound.
  void open_settings();
  void close_settings();
  void open_store();
  void close_store();
  void open_workout();
  void close_workout();
  // The settings chooser leaves for home (it plays its own click) or, for a
  // locked background, for the store.
  void settings_to_home();
  void settings_to_store();

  void answer_back_key();

 private:
  engine::Engine& engine() const { return owner_.engine(); }

  engine::Behaviour& owner_;
  const engine::ObjectHandle &home_, &settings_, &store_, &workout_;
};

}  // namespace game
