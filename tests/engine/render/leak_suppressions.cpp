// Read by LeakSanitizer when the tests run under -DGYMTAP_SANITIZE=ON.
//
// SDL_image 2.6.3 does not free nanosvg's parse result when an SVG has no size
// (IMG_LoadSizedSVG_RW returns early): 16 bytes once per broken picture, which
// the picture cache never retries.
//
// Under a real X server SDL starts D-Bus (screen saver, input methods), and
// libdbus keeps one buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:engine::PictureCache::source\n"
         "leak:engine::PictureCache::rasterise_noted\n"
         "leak:libdbus-1.so\n";
}
