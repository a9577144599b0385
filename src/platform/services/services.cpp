// Defaults for the service bundle: in-memory storage and the packaged content folder.
#include "platform/services/services.h"

namespace wz {

Services::Services()
    : prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory())),
      resources(Resources::locate()),
      audio(std::make_unique<NullAudio>()),
      ads(std::make_unique<AdNetwork>()) {}

Services::~Services() = default;

}  // namespace wz
