// Masking a chat line against the word list, and looking texts up in the text tables.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "base/strings.h"
#include "config/text/filter_words.h"
#include "config/text/text_modules.h"
#include "config/text/text_reader.h"
#include "config/text/text_tables.h"
#include "bench_paths.h"

namespace {

std::vector<std::string> ShippedChatList() {
  TextReadResult r = ReadTextFile(std::string(bench_paths::AssetsDir()) + "/scripts/config/config_chatfilter.json");
  return r.root ? r.root->Texts() : std::vector<std::string>{};
}

// 100 characters of ordinary chat; `dirty` puts three listed words into it.
std::string ChatLine(bool dirty) {
  std::string line = dirty ? "兄弟们今晚八点一起打世界首领，别用外挂，谁用谁是傻逼，有人加微信拉群吗？" : "兄弟们今晚八点一起打世界首领，记得带好药水，打完一起去帮会领奖励，有空的话再刷两遍副本吧。";
  while (Utf8Len(line) < 100) line += "大家加油冲鸭";
  std::string cut;
  size_t n = 0;
  Utf8ForEach(line, [&](std::string_view ch) {
    if (n++ < 100) cut.append(ch);
  });
  return cut;
}

void BM_MaskChatLine(benchmark::State& state) {
  FilterWordList list(ShippedChatList());
  std::string line = ChatLine(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(list.Mask(line));
  state.SetLabel(std::to_string(list.size()) + " entries");
}
BENCHMARK(BM_MaskChatLine)->Arg(0)->Arg(1);

// The same line against a list the size of a full operator list (150 000 entries), to show the
// cost does not grow with the list.
void BM_MaskChatLineLargeList(benchmark::State& state) {
  std::vector<std::string> words = ShippedChatList();
  std::mt19937 rng(1);
  while (words.size() < 150000) {
    std::string w;
    int len = 2 + static_cast<int>(rng() % 3);
    for (int i = 0; i < len; ++i) {
      uint32_t cp = 0x4E00 + rng() % 0x5000;
      w += static_cast<char>(0xE0 | (cp >> 12));
      w += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      w += static_cast<char>(0x80 | (cp & 0x3F));
    }
    words.push_back(std::move(w));
  }
  FilterWordList list(std::move(words));
  std::string line = ChatLine(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(list.Mask(line));
}
BENCHMARK(BM_MaskChatLineLargeList)->Arg(0)->Arg(1);

void BM_LanguageText(benchmark::State& state) {
  setenv("CLIENT_ASSETS_DIR", bench_paths::AssetsDir(), 0);
  TextTables tables;
  LoadTextModule(text_modules::kLanguage);
  for (auto _ : state) benchmark::DoNotOptimize(Language::Instance->Format("Common", "MapLoading", "王城"));
}
BENCHMARK(BM_LanguageText);

void BM_LoadShippedTextTables(benchmark::State& state) {
  setenv("CLIENT_ASSETS_DIR", bench_paths::AssetsDir(), 0);
  for (auto _ : state) {
    TextTables tables;
    benchmark::DoNotOptimize(LoadAllTextModules());
  }
}
BENCHMARK(BM_LoadShippedTextTables)->Unit(benchmark::kMillisecond);

}  // namespace
