// Voice messages: which names the client trusts, whose message it is and how long it plays,
// the download, conversion and playback, auto-play one at a time, and when a voice record and
// its cached file go.
#include <gtest/gtest.h>

#include "voice_host.h"

namespace {

// Takes voice messages from arrival to removal. Voice delivers a line, Play puts a request into
// downloads, Complete finishes the request at that index, and Advance moves the clock by which
// playback ends. Indexes follow the order of the requests, so one more Play early in a test shifts
// the later ones. Record asks the manager anew at each call and gives null once the manager has
// dropped the name, so a test that goes on past that point keeps its own shared pointer.
class VoiceRecords : public VoiceHost {
 protected:
  ChatRecordController* Record(const std::string& name) { return mgr().GetRecord(name); }
  // A running total, so a test takes it before and after a step and compares the two.
  size_t Played() const { return adapter->Count("PlayEffect"); }
};

TEST_F(VoiceRecords, OnlyNamesOfTheClientsFormGetARecord) {
  // The NUL row gives its length of 17 because a plain literal would end at the NUL: 12
  // characters, the NUL itself and the 4 of the extension.
  struct Case {
    const char* what;
    std::string name;
    // In tenths of a second: 35 plays for 3.5 s, and 999 is cut to 80, which is 8 s.
    int duration;  // -1: refused
  } cases[] = {
      {"35 tenths", Name(88, 35), 35},
      {"57 tenths", Name(88, 57, 1700000001), 57},
      {"9 tenths", Name(88, 9, 1700000002), 9},
      {"above the recording limit: clamped", Name(88, 999, 1700000003), 80},
      {"no digits after the last underscore", "sound_1700000000_88_.amr", -1},
      {"a path out of the cache", "../x.amr", -1},
      {"a path through the name", "sound_1_../../88_3.amr", -1},
      {"an absolute path", "/tmp/sound_1_88_3.amr", -1},
      {"a NUL", std::string("sound_1_88_3\0.amr", 17), -1},
      {"another extension", "sound_1700000000_88_35.mp3", -1},
      {"an over-long time", "sound_1234567890123_88_35.amr", -1},
      {"an over-long role id", "sound_1_12345678901234567890_35.amr", -1},
      {"an over-long length", "sound_1_88_123456.amr", -1},
      {"empty", "", -1},
  };
  for (const Case& c : cases) {
    Voice(CHANNEL_TYPE::WORLD, c.name);
    ChatRecordController* r = Record(c.name);
    // A refused name leaves no record, so the row ends here before the null pointer is read.
    if (c.duration < 0) {
      EXPECT_EQ(r, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_EQ(r->GetDuration(), c.duration) << c.what;
  }
  // The four accepted rows share one manager with the ten refused ones, so a refused name that
  // still took a place in the cache would show in this count.
  EXPECT_EQ(mgr().GetCacheCount(), 4u);
  EXPECT_TRUE(downloads.empty()) << "nothing is fetched before a play";

  // The length as the name gives it, for any record.
  auto duration = [](std::optional<std::string> name) {
    // CalcDuration does not ask for the full form of the name. It reads the digits after the last
    // underscore and stops at the first other character, so "x_35abc" gives 35; a number too long
    // for an integer still ends at the limit of 80.
    msg_info m;
    m.audio_name = std::move(name);
    return ChatRecordController::CalcDuration(&m);
  };
  EXPECT_EQ(duration("x_35abc"), 35);
  EXPECT_EQ(duration("x_abc"), 0);
  EXPECT_EQ(duration("x_99999999999999999999"), 80);
  EXPECT_EQ(duration(std::nullopt), 0);
  EXPECT_EQ(ChatRecordController::CalcDuration(nullptr), 0);
}

TEST_F(VoiceRecords, APlayDownloadsConvertsAndPlaysForTheLengthWithTheMusicPaused) {
  const std::string name = Name(88, 35);
  Voice(CHANNEL_TYPE::WORLD, name);
  ChatRecordController* r = Record(name);
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->IsRead());
  r->Play();
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(downloads[0].url, ChatRecordMgr::GetSoundURL(name));
  EXPECT_EQ(downloads[0].path, ChatRecordMgr::GetCachePath(name));
  EXPECT_EQ(r->GetDownloadState(), DownloadState::DOWNLOAD);
  r->Play();
  EXPECT_EQ(downloads.size(), 1u) << "a running download is not repeated";
  // The completion runs conversion and playback within the same call, so the checks below need no
  // Advance.
  Complete(0);
  ASSERT_EQ(Conversions(), 1u);
  EXPECT_EQ(ChannelKit::Get().calls().back().arg1, ChatRecordMgr::GetCachePath(name));
  EXPECT_EQ(r->GetDownloadState(), DownloadState::DONE);
  EXPECT_TRUE(r->IsPlaying());
  EXPECT_TRUE(r->IsRead());
  // The count is 1 while the voice sounds and must be back at 0 after it, or the music would stay
  // paused.
  EXPECT_EQ(audio->GetPauseCount(), 1);
  EXPECT_EQ(adapter->Of("PlayEffect").back().path, ChatRecordMgr::GetCachePath(name));
  EXPECT_FALSE(mgr().can_auto_play);
  // The length is 35 tenths: at 3.4 s the message still plays, and 0.2 s later, at 3.6 s, it is
  // over.
  Advance(3.4);
  EXPECT_TRUE(r->IsPlaying());
  Advance(0.2);
  EXPECT_FALSE(r->IsPlaying());
  // IsPlay says that a play is wanted and IsPlaying that it sounds. The end clears both.
  EXPECT_FALSE(r->IsPlay());
  EXPECT_EQ(audio->GetPauseCount(), 0);
  EXPECT_TRUE(mgr().can_auto_play);
  // Downloaded once: the next play starts at once.
  r->Play();
  EXPECT_EQ(downloads.size(), 1u);
  EXPECT_TRUE(r->IsPlaying());
}

// A message is the player's own only if both the role id in the file name and the sender's name
// match. The rows vary the number of digits in the id, then keep the id and change the sender.
TEST_F(VoiceRecords, WhoseMessageItIs) {
  struct Case {
    const char* what;
    int64_t my_id;
    std::string sender;
    bool mine;
  } cases[] = {
      {"an 8-digit id", 12345678, "我", true},
      {"a 7-digit id", 1234567, "我", true},
      {"a 9-digit id", 123456789, "我", true},
      {"the player's id in another sender's name", 12345678, "他", false},
  };
  PlayNow(CHANNEL_TYPE::WORLD);
  int64_t t = 1700000000;
  for (const Case& c : cases) {
    vo_.GetMainRoleVo().role_id = c.my_id;
    // The first and last rows share id and length, so without a new time they would share a name,
    // and the last row would find the record made for the first.
    const std::string name = Name(c.my_id, 20, ++t);
    Voice(CHANNEL_TYPE::WORLD, name, c.sender);
    ChatRecordController* r = Record(name);
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_EQ(r->IsMe(), c.mine) << c.what;
    EXPECT_EQ(r->IsRead(), c.mine) << c.what;
    EXPECT_EQ(r->IsPlay(), !c.mine) << c.what << ": only another's message plays at once";
    mgr().SetCurPlayRecord(std::nullopt);
  }
  // Someone else's id with the player's name as sender is still not the player's.
  vo_.GetMainRoleVo().role_id = 12345678;
  Voice(CHANNEL_TYPE::NEAR, Name(87654321, 20, ++t), "我");
  EXPECT_FALSE(Record(Name(87654321, 20, t))->IsMe());
}

TEST_F(VoiceRecords, ASecondMessageUnderACachedNameMakesNoSecondRecord) {
  const std::string name = Name(88, 20);
  Voice(CHANNEL_TYPE::WORLD, name);
  ChatRecordController* first = Record(name);
  Voice(CHANNEL_TYPE::GUILD, name);
  EXPECT_EQ(Record(name), first);
  // Two lines carry the name, yet the record counts one reference. References beyond it come from
  // holders such as a bubble.
  EXPECT_EQ(first->GetRef(), 1);
  EXPECT_EQ(mgr().GetCacheCount(), 1u);
}

TEST_F(VoiceRecords, AutoPlayTakesOneMessageAtATime) {
  PlayNow(CHANNEL_TYPE::WORLD);
  const std::string a = Name(88, 20, 1), b = Name(88, 30, 2), c = Name(88, 30, 3);
  // The first already plays: the second waits and plays after it.
  Voice(CHANNEL_TYPE::WORLD, a);
  // The first message has to sound already: one that is still downloading does not make the next
  // one wait.
  Complete(0);
  ASSERT_TRUE(Record(a)->IsPlaying());
  Voice(CHANNEL_TYPE::WORLD, b);
  EXPECT_TRUE(Record(b)->IsWaitForPlay());
  EXPECT_EQ(downloads.size(), 1u);
  Voice(CHANNEL_TYPE::NEAR, c);
  EXPECT_FALSE(Record(c)->IsPlay()) << "a channel not set to play at once";
  // 20 tenths are 2 s, so 2.05 s passes the end of the first message. That end takes the second
  // out of the queue and starts its download, which gets index 1.
  Advance(2.05);
  EXPECT_FALSE(Record(a)->IsPlaying());
  ASSERT_EQ(downloads.size(), 2u);
  EXPECT_FALSE(Record(b)->IsWaitForPlay());
  Complete(1);
  EXPECT_TRUE(Record(b)->IsPlaying());
}

TEST_F(VoiceRecords, ALaterStartCutsOffAnEarlierMessageStillDownloading) {
  PlayNow(CHANNEL_TYPE::WORLD);
  const std::string a = Name(88, 50, 1), b = Name(88, 20, 2);
  Voice(CHANNEL_TYPE::WORLD, a);
  Voice(CHANNEL_TYPE::WORLD, b);
  ASSERT_EQ(downloads.size(), 2u) << "nothing plays yet, so the second starts too";
  Complete(0);
  ASSERT_TRUE(Record(a)->IsPlaying());
  int a_ends = 0;
  // Being cut off counts as an end, and listeners must hear of it exactly once.
  Record(a)->addEndListener([&](ChatRecordController*) { ++a_ends; });
  Complete(1);
  EXPECT_TRUE(Record(b)->IsPlaying());
  EXPECT_FALSE(Record(a)->IsPlaying()) << "its sound was cut, so it no longer counts as playing";
  EXPECT_EQ(a_ends, 1);
  // The cut message gives up its pause and the new one takes its own: 2 would leave the music
  // paused later, 0 would let it play over the voice.
  EXPECT_EQ(audio->GetPauseCount(), 1);
  // Only the second message's 2 s have passed, not the first one's 5 s, so a count of 0 shows that
  // the cut released the first pause and not its own timer.
  Advance(2.05);
  EXPECT_FALSE(Record(b)->IsPlaying());
  EXPECT_EQ(audio->GetPauseCount(), 0);
  EXPECT_TRUE(mgr().can_auto_play);
}

TEST_F(VoiceRecords, ChoosingAMessageEmptiesTheQueueForGoodAndLeavesThePlayingOneAlone) {
  PlayNow(CHANNEL_TYPE::WORLD);
  const std::string a = Name(88, 20, 1), b = Name(88, 20, 2), c = Name(88, 20, 3);
  Voice(CHANNEL_TYPE::WORLD, a);
  Complete(0);
  Voice(CHANNEL_TYPE::WORLD, b);
  Voice(CHANNEL_TYPE::WORLD, c);
  ASSERT_EQ(mgr().GetAutoPlayQueue().size(), 2u);
  // Clicking the bubble that plays: nothing restarts.
  const size_t played = Played();
  // Choosing a message empties the queue even when the chosen one is already playing. The Play
  // after it finds the record sounding and starts no second effect.
  mgr().SetCurPlayRecord(a);
  Record(a)->Play();
  EXPECT_EQ(Played(), played);
  EXPECT_TRUE(Record(a)->IsPlaying());
  EXPECT_TRUE(mgr().GetAutoPlayQueue().empty());
  EXPECT_FALSE(Record(b)->IsWaitForPlay());
  Advance(2.05);
  // The one download is that of the first message. Its normal end finds an empty queue and starts
  // nothing.
  EXPECT_EQ(downloads.size(), 1u) << "the messages that waited are never auto-played";
  EXPECT_FALSE(Record(b)->IsPlay());
}

TEST_F(VoiceRecords, AFailedDownloadStaysWantedAndTheNextPlayTriesAgain) {
  const std::string name = Name(88, 20);
  Voice(CHANNEL_TYPE::WORLD, name);
  ChatRecordController* r = Record(name);
  r->Play();
  // The second argument is the size of the file that arrives; 0 makes the download fail.
  Complete(0, 0);
  EXPECT_EQ(r->GetDownloadState(), DownloadState::FAIL);
  // A failure does not clear the wish to play, so IsPlay alone does not mean that a sound is on
  // its way.
  EXPECT_TRUE(r->IsPlay());
  EXPECT_EQ(Conversions(), 0u);
  r->Play();
  ASSERT_EQ(downloads.size(), 2u);
  // A file larger than any voice message is a failure too, and is not kept.
  Complete(1, ChatRecordMgr::kMaxVoiceFileBytes + 1);
  EXPECT_EQ(r->GetDownloadState(), DownloadState::FAIL);
  EXPECT_FALSE(Cached(name));
  EXPECT_EQ(Conversions(), 0u);
}

TEST_F(VoiceRecords, StopDuringADownloadCancelsIt) {
  const std::string name = Name(88, 20);
  Voice(CHANNEL_TYPE::WORLD, name);
  ChatRecordController* r = Record(name);
  int ends = 0;
  r->addEndListener([&](ChatRecordController*) { ++ends; });
  r->Play();
  r->Stop();
  EXPECT_EQ(r->GetDownloadState(), DownloadState::CANCEL);
  EXPECT_EQ(cancels, std::vector<std::string>{ChatRecordMgr::GetSoundURL(name)});
  // The listener is told even though nothing has sounded yet, so whoever waits for the end is
  // released by a cancel too.
  EXPECT_EQ(ends, 1);
  Complete(0);  // a late completion of the cancelled download
  // The late file must not turn the state into DONE, because the Play below has to send a new
  // request.
  EXPECT_EQ(r->GetDownloadState(), DownloadState::CANCEL);
  EXPECT_EQ(Conversions(), 0u);
  r->Play();
  EXPECT_EQ(downloads.size(), 2u) << "a cancelled download starts again";
}

TEST_F(VoiceRecords, AnEvictedMessageAHolderShowsStaysPlayableUntilLetGo) {
  const std::string name = Name(88, 20);
  Voice(CHANNEL_TYPE::WORLD, name);
  // The shared pointer only keeps the object readable after the manager forgets the name. It is
  // the Retain below that keeps the record in use and its file on disk.
  std::shared_ptr<ChatRecordController> held = mgr().GetRecordPtr(name);
  held->Retain();  // as a bubble does
  for (int i = 0; i < 100; ++i) data().AddChannelMsg(ChatData::CreateMsgInfo());      // out of ALL
  EXPECT_NE(Record(name), nullptr) << "its channel still shows it";
  for (int i = 0; i < 100; ++i) Receive(Line(CHANNEL_TYPE::WORLD, "他", "x"));  // out of WORLD
  EXPECT_EQ(Record(name), nullptr);
  held->Play();
  Complete(0);
  EXPECT_TRUE(held->IsPlaying());
  EXPECT_TRUE(Cached(name));
  Advance(2.05);
  // A message of that name again takes up the same record.
  Voice(CHANNEL_TYPE::WORLD, name);
  EXPECT_EQ(Record(name), held.get());
  for (int i = 0; i < 100; ++i) Receive(Line(CHANNEL_TYPE::WORLD, "他", "x"));
  EXPECT_TRUE(Cached(name));
  // The last reference goes here, since the line has been evicted again. The record is marked
  // deleted and its file removed, while the shared pointer still lets the test ask it.
  held->Release();
  EXPECT_TRUE(held->IsDeleted());
  EXPECT_FALSE(Cached(name));
  Complete(0);  // a completion after the record went does nothing
  EXPECT_EQ(Conversions(), 1u);
}

TEST_F(VoiceRecords, DeletingTheManagerRemovesEveryCachedFile) {
  const std::string a = Name(88, 20, 1), b = Name(88, 20, 2);
  Voice(CHANNEL_TYPE::WORLD, a);
  Voice(CHANNEL_TYPE::GUILD, b);
  Record(a)->Play();
  Complete(0);
  Record(b)->Play();
  Complete(1);
  ASSERT_TRUE(Cached(a) && Cached(b));
  // This file lies in the cache folder but belongs to no record, so it shows that removal goes by
  // the records and does not empty the folder.
  const std::string other = ChatRecordMgr::GetCachePath("other.amr");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // manager goes.
  std::ofstream(other) << "x";
  DropChat();
  EXPECT_FALSE(Cached(a));
  EXPECT_FALSE(Cached(b));
  EXPECT_TRUE(std::filesystem::exists(other)) << "nothing else is removed";
}

}  // namespace
