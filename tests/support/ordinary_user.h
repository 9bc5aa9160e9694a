#pragma once

namespace test_support {

// Tests run as root in CI, and root writes through any file mode. A test
// that needs an ordinary user's permission checks starts with
//
//   int status = 0;
//   switch (test_support::rerun_as_ordinary_user(status)) {
//     case test_support::UserRun::unavailable: GTEST_SKIP() << "...";
//     case test_support::UserRun::done: EXPECT_EQ(status, 0); return;
//     case test_support::UserRun::here: break;
//   }
//
// As root, it runs this same test again in a child process as user and group
// 65534 with no other groups (`setpriv --reuid=65534 --regid=65534
// --clear-groups`) and hands back its exit status; as any other user the test
// runs where it is.
enum class UserRun { here, done, unavailable };

UserRun rerun_as_ordinary_user(int& status);

}  // namespace test_support
