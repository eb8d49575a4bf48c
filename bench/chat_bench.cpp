// Chat: receiving one channel line — decode, the word filter against the shipped list, storing
// it, CHAT_CHANGE — through GameNet over a MessageSink, headless.
#include <benchmark/benchmark.h>

#include "base/log.h"
#include "base/strings.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_ctrl.h"
#include "protocol/chat_msg.h"
#include "runtime/event_types.h"
#include "runtime/main_loop.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"

namespace {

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
    LoadTextModule(text_modules::kChatFilter, CLIENT_SOURCE_DIR "/assets");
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
  for (int i = 0; i < kBatch; ++i) batch += frame;
  for (auto _ : state) {
    rig.sink->InjectBytes(batch);
    rig.net.NetPoll();
    rig.net.Dispatch();
  }
  if (announced != int64_t(state.iterations()) * kBatch) state.SkipWithError("lines lost");
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["chars"] = static_cast<double>(chars);
}
BENCHMARK(BM_ReceiveChannelLine);

}  // namespace
