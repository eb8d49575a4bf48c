/*
 * Loads the card-book fund, the turn-back fund and the heaven gift, each from its own module into
 * its own global. RegisterInvestTables gives the registry one wrapper struct and one publishing
 * function per path. The tables are taken as parsed, with no checks on their contents here, so
 * readers must allow for empty lists as well as for a null global.
 */
#include "config/server/invest_tables.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

TableGlobal<ImageInvestTable> ImageInvestConfig{ServerModule(server_path::kImageInvestConfig)};
TableGlobal<InvestmentPlanTable> InvestmentPlanCfg{ServerModule(server_path::kInvestmentPlanCfg)};
TableGlobal<HeavenGoodGiftTable> HeavenGoodGiftConfig{ServerModule(server_path::kHeavenGoodGiftConfig)};

namespace {

// Wraps the table one level deep, since the module's top level holds a named global and the
// table's fields sit beneath it.
struct ImageInvestFile {
  ImageInvestTable ImageInvestConfig;
  FIELDS(ImageInvestConfig)
};
struct InvestmentPlanFile {
  InvestmentPlanTable InvestmentPlanCfg;
  FIELDS(InvestmentPlanCfg)
};
struct HeavenGoodGiftFile {
  HeavenGoodGiftTable HeavenGoodGiftConfig;
  FIELDS(HeavenGoodGiftConfig)
};

}  // namespace

void RegisterInvestTables(ModuleRegistry& registry) {
  RegisterGlobals<ImageInvestFile>(registry, ServerModule(server_path::kImageInvestConfig), [](const std::string&, ImageInvestFile&& f) {
    // The table is moved rather than copied, which is fine because f is not used afterwards.
    // Holding it as const keeps readers from changing shared data.
    ImageInvestConfig = std::make_shared<const ImageInvestTable>(std::move(f.ImageInvestConfig));
  });
  RegisterGlobals<InvestmentPlanFile>(registry, ServerModule(server_path::kInvestmentPlanCfg),
                                      [](const std::string&, InvestmentPlanFile&& f) {
                                        InvestmentPlanCfg = std::make_shared<const InvestmentPlanTable>(std::move(f.InvestmentPlanCfg));
                                      });
  RegisterGlobals<HeavenGoodGiftFile>(registry, ServerModule(server_path::kHeavenGoodGiftConfig),
                                      [](const std::string&, HeavenGoodGiftFile&& f) {
                                        HeavenGoodGiftConfig = std::make_shared<const HeavenGoodGiftTable>(std::move(f.HeavenGoodGiftConfig));
                                      });
}
