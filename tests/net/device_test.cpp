#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/log.h"
#include "platform/device/platform_adapter.h"
#include "support/net_temp_dir.h"

namespace {
class DeviceStoreTest : public ::testing::Test {
 protected:
  DeviceStoreTest() { logging::StartCapture(); Open(); }
  ~DeviceStoreTest() override { store_.reset(); logging::StopCapture(); }
  void Open() { store_.reset(); store_ = std::make_unique<DeviceStore>(dir_.path()); }
  void Write(const std::string& rel, const std::string& text) {
    auto p = std::filesystem::path(PlatformAdapter::GetCachePath() + rel);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  TempDir dir_;
  std::unique_ptr<DeviceStore> store_;
};
}  // namespace

TEST_F(DeviceStoreTest, DataCacheAndShareValuesSurviveReopening) {
  ASSERT_TRUE(store_->ok());
  auto* cache = NativeAdapter::getInstance();
  EXPECT_EQ(cache->getDataCache("IS_RECONNECT_ING"), "");
  EXPECT_TRUE(cache->setDataCache("IS_RECONNECT_ING", "true"));
  EXPECT_TRUE(cache->setDataCache("PRVE_SRVER_ID", 12));
  EXPECT_TRUE(cache->setDataCache("PRVE_ACCOUNT_NAME", "玩家"));
  EXPECT_TRUE(cache->setDataCache("PRVE_ACCOUNT_NAME", "玩家2"));  // overwrite
  EXPECT_TRUE(PlatformAdapter::SaveShareValue("acc_last_select_role", int64_t{900001}));
  EXPECT_TRUE(PlatformAdapter::SaveShareValue("acc_last_login_line", "1"));
  EXPECT_TRUE(PlatformAdapter::SaveShareValue("flag", true));
  EXPECT_TRUE(PlatformAdapter::SaveShareValue("ratio", 0.5));
  const std::string id = PlatformAdapter::GetPhoneDeviceId();
  EXPECT_EQ(id.size(), 32u);

  Open();
  EXPECT_EQ(cache->getDataCache("IS_RECONNECT_ING"), "true");
  EXPECT_EQ(cache->getDataCache("PRVE_SRVER_ID"), "12");
  EXPECT_EQ(cache->getDataCache("PRVE_ACCOUNT_NAME"), "玩家2");
  EXPECT_EQ(PlatformAdapter::GetShareValueByKey("acc_last_select_role"), ShareValue(int64_t{900001}));
  EXPECT_EQ(PlatformAdapter::GetShareValueByKey("acc_last_login_line"), ShareValue(std::string("1")));
  EXPECT_EQ(PlatformAdapter::GetShareValueByKey("flag"), ShareValue(true));
  EXPECT_EQ(PlatformAdapter::GetShareValueByKey("ratio"), ShareValue(0.5));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(PlatformAdapter::GetShareValueByKey("never_saved")));
  EXPECT_EQ(PlatformAdapter::GetPhoneDeviceId(), id);
}

TEST_F(DeviceStoreTest, CacheFileOperationsStayInsideTheCacheFolder) {
  const std::string cache = PlatformAdapter::GetCachePath();
  ASSERT_FALSE(cache.empty());
  EXPECT_EQ(cache.back(), '/');
  Write("rec.amr", "voice");
  EXPECT_TRUE(PlatformAdapter::MoveFile(cache + "rec.amr", cache + "sound/a.amr"));  // makes sound/
  EXPECT_TRUE(std::filesystem::exists(cache + "sound/a.amr"));
  EXPECT_TRUE(PlatformAdapter::RemoveFile("sound/a.amr"));
  EXPECT_FALSE(std::filesystem::exists(cache + "sound/a.amr"));
  EXPECT_FALSE(PlatformAdapter::RemoveFile("sound/a.amr"));  // already gone

  std::ofstream(dir_.path() + "/outside.txt") << "keep";
  const std::string refused[] = {
      "../outside.txt", "sound/../../outside.txt", dir_.path() + "/outside.txt", "/etc/passwd",
      std::string("a\0b", 3), "sound\\..\\x", "sound//a", "./a", "",
  };
  for (const auto& p : refused) {
    logging::ClearCaptured();
    EXPECT_FALSE(PlatformAdapter::RemoveFile(p)) << p;
    EXPECT_TRUE(logging::CapturedContains("refused path")) << p;
  }
  EXPECT_FALSE(PlatformAdapter::MoveFile("x", "../x"));
  EXPECT_TRUE(std::filesystem::exists(dir_.path() + "/outside.txt"));
}

// A process killed in the middle of a run of writes leaves a readable store that holds every
// write that had returned before the kill.
TEST_F(DeviceStoreTest, KilledWriterLeavesEveryCommittedValue) {
  store_.reset();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    DeviceStore child(dir_.path());
    for (int i = 0; i < 100000; ++i) {
      const std::string v = std::string(200, 'x') + std::to_string(i);
      if (!child.SetData("key" + std::to_string(i % 50), v)) _exit(2);
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
  }
  close(fds[1]);
  int last = -1, got = 0;
  while (got < 120 && read(fds[0], &last, sizeof last) == sizeof last) ++got;
  kill(pid, SIGKILL);
  // Writes acknowledged after our last read may also have landed; drain them.
  int more;
  while (read(fds[0], &more, sizeof more) == sizeof more) last = more;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_GE(last, 119);

  Open();
  ASSERT_TRUE(store_->ok());
  // Each of the 50 keys holds the last value acknowledged for it (or a newer one that landed
  // before the kill without being acknowledged).
  for (int k = 0; k < 50; ++k) {
    int expect = last - ((last - k) % 50 + 50) % 50;
    auto v = store_->GetData("key" + std::to_string(k));
    ASSERT_TRUE(v.has_value()) << k;
    const int stored = std::stoi(v->substr(200));
    EXPECT_GE(stored, expect) << k;
    EXPECT_EQ(stored % 50, k);
  }
}
