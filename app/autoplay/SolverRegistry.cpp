/*
 * Finds a game's factory by id and calls it for a fresh solver, or gives null; ids list in sorted
 * order because the map keeps them so.
 */
#include "app/autoplay/SolverRegistry.h"

namespace Mossaria {

std::unique_ptr<Solver> SolverRegistry::Make(const std::string& gameId) const {
    auto it = _factories.find(gameId);
    return it == _factories.end() ? nullptr : it->second();
}

std::vector<std::string> SolverRegistry::Games() const {
    std::vector<std::string> games;
    for (const auto& [id, factory] : _factories)
        games.push_back(id);
    return games;
}

void RegisterSolvers(SolverRegistry& registry) {
    RegisterFamilySolvers(registry);
}

}  // namespace Mossaria
