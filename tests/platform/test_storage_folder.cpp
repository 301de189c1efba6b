// Where the window backend keeps saves: the user's XDG data folder, with safe fallbacks.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace {

// Sets or clears an environment variable for one test and puts the old value back after.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct FolderCase {
  const char* xdg;   // nullptr: unset
  const char* home;  // nullptr: unset
  std::string folder;
};

TEST(StorageFolder, FollowsXdgThenHomeThenTheWorkingFolder) {
  const FolderCase cases[] = {
      {"/data/x", "/home/ana", "/data/x/reinos"},
      {"/data/x/", "/home/ana", "/data/x//reinos"},
      {"", "/home/ana", "/home/ana/.local/share/reinos"},
      {"relative/data", "/home/ana", "/home/ana/.local/share/reinos"},
      {nullptr, "/home/ana", "/home/ana/.local/share/reinos"},
      {nullptr, "", "./reinos-data"},
      {nullptr, "home/ana", "./reinos-data"},
      {"relative", nullptr, "./reinos-data"},
      {nullptr, nullptr, "./reinos-data"},
  };
  for (const FolderCase& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(platform::SdlPlatform::storageFolder(), c.folder)
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
        << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
