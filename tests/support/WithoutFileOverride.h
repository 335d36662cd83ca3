#pragma once
// File permissions that hold even for root: while one lives, the thread's file-system user is
// "nobody" when it was root, so a folder that cannot be written really cannot be (CI often runs as root).
#include <sys/fsuid.h>
#include <sys/types.h>

namespace test_support {

class WithoutFileOverride {
 public:
  WithoutFileOverride() : before_(static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)))) {
    if (before_ == 0) ::setfsuid(kNobody);
  }
  ~WithoutFileOverride() { ::setfsuid(before_); }
  WithoutFileOverride(const WithoutFileOverride&) = delete;
  WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;
  static bool Holds() { return ::setfsuid(static_cast<uid_t>(-1)) != 0; }

 private:
  static constexpr uid_t kNobody = 65534;
  uid_t before_;
};

}  // namespace test_support
