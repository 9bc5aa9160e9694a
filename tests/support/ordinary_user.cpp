/*
 * Runs the current test again in a child process without root's rights, by way of a temporary copy
 * of the test program, and gives the caller the child's exit status. The child isn't root, so its
 * own call returns here and the test body runs there.
 */
#include "tests/support/ordinary_user.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

namespace test_support {

UserRun rerun_as_ordinary_user(int& status) {
  if (::geteuid() != 0) return UserRun::here;
  const char* setpriv = nullptr;
  for (const char* candidate : {"/usr/bin/setpriv", "/bin/setpriv", "/usr/sbin/setpriv"})
    if (::access(candidate, X_OK) == 0) setpriv = candidate;
  char exe[PATH_MAX] = {};
  const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (setpriv == nullptr || length <= 0) return UserRun::unavailable;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Needs a running test: outside one, current_test_info() returns null.
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  // The build tree may lie where that user cannot reach (under /root): the
  // child runs a copy of this program from a folder anyone can read.
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "gymtap-user-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return UserRun::unavailable;
  const fs::path folder = pattern;
  const fs::path copy = folder / "test";
  std::error_code ec;
  fs::copy_file(std::string(exe, static_cast<std::size_t>(length)), copy, ec);
  // mkdtemp makes the folder with mode 0700, which would shut the other user out.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec, ec);
  // Flushed so that earlier output comes before the child's.
  std::fflush(stdout);
  const pid_t child = ec ? -1 : ::fork();
  if (child == 0) {
    if (::chdir("/") != 0) ::_exit(127);
    ::execl(setpriv, setpriv, "--reuid=65534", "--regid=65534", "--clear-groups", copy.c_str(), filter.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int raw = 0;
  const bool waited = child > 0 && ::waitpid(child, &raw, 0) == child;
  fs::remove_all(folder, ec);
  if (!waited) return UserRun::unavailable;
  // A child killed by a signal gives 128 plus its number, so signal 11 gives 139.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return UserRun::done;
}

}  // namespace test_support
