/*
 * Fetches strings by table and entry from the current localisation service. Both lookups go
 * through ReadyService, so a missing service and one still loading give the same answer, no value,
 * and the caller decides what to show instead. The service is looked up at each call and no
 * pointer to it is kept.
 */
#include "game/shell/LocalizationHelper.h"

#include "engine/platform/Localization.h"

namespace Quillfin::Utils {

namespace {

// The service loads its tables before the first frame, so a lookup never waits; before that it has nothing.
const Engine::Localization* ReadyService() {
    const Engine::Localization* service = Engine::Localization::Current();
    return service && service->IsReady() ? service : nullptr;
}

}  // namespace

std::optional<std::string> LocalizationHelper::GetLocalizedString(std::string_view tableReference,
                                                                  std::string_view tableEntryReference) {
    const Engine::Localization* service = ReadyService();
    if (!service) return std::nullopt;
    return service->GetLocalizedString(std::string(tableReference), std::string(tableEntryReference));
}

// Differs from the plain lookup only in the service method it calls.
std::optional<std::string> LocalizationHelper::GetLocalizedSmartString(std::string_view tableReference,
                                                                       std::string_view tableEntryReference) {
    const Engine::Localization* service = ReadyService();
    if (!service) return std::nullopt;
    return service->GetLocalizedSmartString(std::string(tableReference), std::string(tableEntryReference));
}

}  // namespace Quillfin::Utils
