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
  const char* xdg;      // nullptr: unset
  const char* home;     // nullptr: unset
  const char* account;  // the account's home folder, nullptr none
  std::string folder;
};

// Never the working folder: without the two variables, the account's home, else a folder of
// the user's own in /tmp.
TEST(StorageFolder, FollowsXdgThenHomeThenTheAccountThenAPrivateTempFolder) {
  const FolderCase cases[] = {
      {"/data/x", "/home/ana", "/home/ana", "/data/x/reinos"},
      {"/data/x/", "/home/ana", nullptr, "/data/x//reinos"},
      {"", "/home/ana", nullptr, "/home/ana/.local/share/reinos"},
      {"relative/data", "/home/ana", nullptr, "/home/ana/.local/share/reinos"},
      {nullptr, "/home/ana", "/home/otra", "/home/ana/.local/share/reinos"},
      {nullptr, "", "/home/cuenta", "/home/cuenta/.local/share/reinos"},
      {nullptr, "home/ana", "/home/cuenta", "/home/cuenta/.local/share/reinos"},
      {"relative", nullptr, "/home/cuenta", "/home/cuenta/.local/share/reinos"},
      {nullptr, nullptr, "/home/cuenta", "/home/cuenta/.local/share/reinos"},
      {nullptr, nullptr, nullptr, "/tmp/reinos-1000"},
      {nullptr, nullptr, "", "/tmp/reinos-1000"},
      {nullptr, nullptr, "relative", "/tmp/reinos-1000"},
      {nullptr, nullptr, "/", "/tmp/reinos-1000"},
  };
  for (const FolderCase& c : cases) {
    EXPECT_EQ(platform::SdlPlatform::storageFolderFor(c.xdg, c.home, c.account, 1000), c.folder)
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
        << " HOME=" << (c.home ? c.home : "(unset)")
        << " account=" << (c.account ? c.account : "(none)");
  }
}

// The environment is what the game reads: with neither variable it is never the working folder.
TEST(StorageFolder, ReadsTheEnvironmentAndNeverPicksTheWorkingFolder) {
  {
    EnvVar xdg("XDG_DATA_HOME", "/data/x");
    EXPECT_EQ(platform::SdlPlatform::storageFolder(), "/data/x/reinos");
  }
  EnvVar xdg("XDG_DATA_HOME", nullptr);
  EnvVar home("HOME", nullptr);
  const std::string folder = platform::SdlPlatform::storageFolder();
  EXPECT_EQ(folder.front(), '/') << folder;
  EXPECT_EQ(folder.find("reinos-data"), std::string::npos) << folder;
}

}  // namespace
