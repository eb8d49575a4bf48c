// Chat: receiving one channel line — decode, the word filter against the shipped list, storing
// it, CHAT_CHANGE — through GameNet over a MessageSink, headless.
#include <benchmark/benchmark.h>

#include "base/log.h"
#include "base/strings.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_list_mainui_view.h"
#include "protocol/chat_msg.h"
#include "runtime/event_types.h"
#include "runtime/main_loop.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "bench_paths.h"

namespace {

// Member order matters: sink is set before net, which takes ownership of the same object, so the
// raw pointer is valid only while net lives. chat is declared last and so is destroyed first,
// while the net, pool and texts it was built over still exist.
struct Rig {
  RuntimeCore core;
  TextTables texts;
  GameVoManager vo;
  ProtocolPool pool;
  MessageSink* sink;
  GameNet net;
  std::unique_ptr<ChatCtrl> chat;
  Rig() : sink(new MessageSink()), net(std::unique_ptr<NetTransport>(sink)) {
    logging::SetConsoleLevel(LogLevel::Php);
    LoadTextModule(text_modules::kChatFilter, bench_paths::AssetsDir());
    vo.GetMainRoleVo().name = "我";
    net.SetGameServerInfo("127.0.0.1", 1);
    net.AsyncConnectGameServer(5);
    net.NetPoll();
    chat = std::make_unique<ChatCtrl>();
  }
};

void BM_ReceiveChannelLine(benchmark::State& state) {
  Rig rig;
  int64_t announced = 0;
  // Counts announcements so that the check after the loop can tell whether every injected line
  // came through to the event.
  ScopedEvent on_change(GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE, [&](const MsgInfoPtr&) { ++announced; }));
  SCChannelChatAck line;
  line.channel_type = CHANNEL_TYPE::WORLD;
  line.name = "路人甲";
  line.content = "大家好{face;03}今晚八点一起去打沙城的兄弟加我，电话13812345678，老地方{point;比奇城;120;88;1}集合，"
                 "带好药水和回城卷，迟到的自己想办法追上来，谁掉装备谁请客吃饭喝酒";
  line.job = 2;
  const size_t chars = Utf8Len(line.content);
  constexpr int kBatch = 1000;
  std::string frame, batch;
  ProtocolPool::EncodeFrame(line, frame);
  // One encoded frame repeated 1000 times; each pass injects the whole batch with a single call,
  // and no encoding is timed.
  for (int i = 0; i < kBatch; ++i) batch += frame;
  for (auto _ : state) {
    rig.sink->InjectBytes(batch);
    rig.net.NetPoll();
    rig.net.Dispatch();
  }
  // Each line must announce itself exactly once: 3 passes of 1000 lines need 3000 announcements,
  // and any other total marks the run as failed.
  if (announced != int64_t(state.iterations()) * kBatch) state.SkipWithError("lines lost");
  // Counts lines, not batches, so the reported rate is lines per second although one pass handles
  // 1000.
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["chars"] = static_cast<double>(chars);
}
BENCHMARK(BM_ReceiveChannelLine);

}  // namespace

// ---- the chat window's message list, headless

namespace {

struct ListRig {
  RuntimeCore core;
  TextTables texts;
  GameVoManager vo;
  ListRig() {
    logging::SetConsoleLevel(LogLevel::Php);
    LoadTextModule(text_modules::kLanguage, bench_paths::AssetsDir());
  }
};

// Ids run from first_id to first_id + n - 1 and are also appended to the text, so no two messages
// of a channel read the same. BenchChannel(100, 1) gives ids 1 to 100.
std::vector<MsgInfoPtr> BenchChannel(int n, int first_id) {
  std::vector<MsgInfoPtr> out;
  for (int i = 0; i < n; ++i) {
    auto m = std::make_shared<msg_info>();
    m->msg_id = first_id + i;
    m->channel_type = CHANNEL_TYPE::WORLD;
    m->name = "路人甲";
    m->content = "大家好{face;03}今晚八点一起去打沙城，老地方集合" + std::to_string(first_id + i);
    m->coolChatHeadId = 3;
    m->coolChatBubbleId = 2;
    out.push_back(m);
  }
  return out;
}

// The first fill of a channel of 100 messages (a locked list builds every render at once).
void BM_ChatListFirstFill(benchmark::State& state) {
  ListRig rig;
  const std::vector<MsgInfoPtr> channel = BenchChannel(100, 1);
  // The list is created and destroyed within each pass, so the figure covers its construction and
  // teardown as well as the fill.
  for (auto _ : state) {
    ChatListMainUIView list;
    list.Create(0, 0, 600, 400);
    auto view = list.TakeView();
    list.SetIsSuoping(true);
    list.SetDataList(channel);
    list.RefreshJumpToBottom();
    benchmark::DoNotOptimize(list.GetCount());
  }
}
BENCHMARK(BM_ChatListFirstFill)->Unit(benchmark::kMicrosecond);

// A full channel of 100 messages that received 3: the feeder moves 3 renders, the refresh
// re-draws those 3 and jumps to the newest.
void BM_ChatListThreeNew(benchmark::State& state) {
  ListRig rig;
  ChatListMainUIView list;
  list.Create(0, 0, 600, 400);
  auto view = list.TakeView();
  list.SetIsSuoping(true);
  std::vector<MsgInfoPtr> channel = BenchChannel(100, 1);
  list.SetDataList(channel);
  // Locked only for the first fill, so that all 100 renders exist before timing starts; the timed
  // refreshes run unlocked.
  list.SetIsSuoping(false);
  int next_id = 101;
  for (auto _ : state) {
    state.PauseTiming();
    // Drops the three oldest messages and appends three new ones, so the channel stays at 100: the
    // first pass turns ids 1 to 100 into 4 to 103. The copying is done with the timer paused.
    std::vector<MsgInfoPtr> fresh(channel.begin() + 3, channel.end());
    for (auto& m : BenchChannel(3, next_id)) fresh.push_back(m);
    next_id += 3;
    channel.swap(fresh);
    state.ResumeTiming();
    // The count must equal the number of messages dropped above, and the move must come before
    // SetDataList. The render that held message 4 is then first, matching the new front of the
    // channel, and only the last three differ from their data.
    list.MoveFrontToLast(3);
    list.SetDataList(channel);
  }
}
BENCHMARK(BM_ChatListThreeNew)->Unit(benchmark::kMicrosecond);

}  // namespace
