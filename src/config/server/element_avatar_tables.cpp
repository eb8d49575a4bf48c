/*
 * Defines the two globals and fills them. Registration reads each module into a wrapper struct,
 * and the callback moves the table inside into a new shared const object that the global then
 * holds.
 */
#include "config/server/element_avatar_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<ElementAvatarTable> ElementAvatarConfig{ServerModule(server_path::kElementAvatarConfig)};
TableGlobal<WordrobeTable> WordrobeConfig{ServerModule(server_path::kWordrobeConfig)};

namespace {

// The member shares the global's name, so in the callback f.ElementAvatarConfig is the table just
// read and the bare name is the global.
struct ElementAvatarFile {
  ElementAvatarTable ElementAvatarConfig;
  FIELDS(ElementAvatarConfig)
};
struct WordrobeFile {
  WordrobeTable WordrobeConfig;
  FIELDS(WordrobeConfig)
};

}  // namespace

void RegisterElementAvatarTables(ModuleRegistry& registry) {
  RegisterGlobals<ElementAvatarFile>(registry, ServerModule(server_path::kElementAvatarConfig),
                                     [](const std::string&, ElementAvatarFile&& f) {
                                       ElementAvatarConfig =
                                           std::make_shared<const ElementAvatarTable>(std::move(f.ElementAvatarConfig));
                                     });
  RegisterGlobals<WordrobeFile>(registry, ServerModule(server_path::kWordrobeConfig), [](const std::string&, WordrobeFile&& f) {
    WordrobeConfig = std::make_shared<const WordrobeTable>(std::move(f.WordrobeConfig));
  });
}
