#include <fstream>
#include <iostream>
#include <sstream>

#include "app/modes.h"
#include "engine/headless/script_runner.h"
#include "engine/prefs/prefs_json.h"

namespace app {

int run_headless(const LaunchContext& launch) {
  const auto& file = *launch.options.script;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "gymtap: cannot read the script " << file.string() << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  engine::Script script;
  script.file = file.string();
  if (auto problem = engine::parse_script(text.str(), script)) {
    std::cerr << file.string() << ":" << problem->line << ": " << problem->message << "\n";
    return 1;
  }

  engine::ScriptRunner::Hooks hooks;
  hooks.launch = [&launch] {
    engine::Session::Options options;
    options.data_dir = launch.data_dir;
    options.seed = launch.options.seed;
    auto session = std::make_unique<engine::Session>(launch.log, launch.content, std::move(options));
    session->start();
    return session;
  };
  engine::ScriptRunner runner(std::move(hooks), std::cout, std::cerr);
  const int code = runner.run(script);
  if (launch.options.dump_prefs && runner.session() != nullptr) {
    runner.session()->flush();
    std::cout << engine::prefs_to_json(runner.session()->prefs()) << "\n";
  }
  return code;
}

}  // namespace app
