#pragma once
// Which solver plays which game: families register theirs by game id.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry {
public:
    /// Makes a fresh solver for one play.
    using Factory = std::function<std::unique_ptr<Solver>()>;

    /// Adds or replaces the solver of `gameId`.
    void Add(const std::string& gameId, Factory factory) { _factories[gameId] = std::move(factory); }
    /// A new solver for the game, or null when none is registered.
    std::unique_ptr<Solver> Make(const std::string& gameId) const;
    bool Has(const std::string& gameId) const { return _factories.count(gameId) != 0; }
    /// The game ids with a solver, sorted.
    std::vector<std::string> Games() const;

private:
    std::map<std::string, Factory> _factories;
};

/// Every game family's solvers.
void RegisterSolvers(SolverRegistry& registry);
/// The solvers each family folder declares (the list is written by the build, see game/Families.cmake).
void RegisterFamilySolvers(SolverRegistry& registry);

}  // namespace Mossaria
