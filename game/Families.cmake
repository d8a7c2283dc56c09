# Game families plug in from their own folders. A family folder game/games/<family>/ (or, in test builds, a
# test family under game/tests/<family>/) holds a family.cmake that calls mossaria_family(); nothing central
# names a family. A part several families share (the card model) plugs in the same way from its folder
# under game/games/commons/. By convention, inside the folder:
#   *.cpp          the family's game code, built into mossaria_game
#   solver/*.cpp   the robot child's solver, built into mossaria_app
#   tests/*.cpp    its tests, one executable game_<family>_tests
#   scenes/        its scene files, when it keeps them in its folder (generated ones go to assets/scenes)
#
# mossaria_family(<family>
#   REGISTER <function>  HEADER <header>          the component registration, void(Engine::ComponentRegistry&)
#   [SOLVER <function>  SOLVER_HEADER <header>]   the solvers' registration, void(Mossaria::SolverRegistry&)
#   [ASSET_CHECK <function>  [ASSET_CHECK_HEADER <header>]]
#                                                 adds the family's checks to --check-assets, void(); called
#                                                 once per start-up (the header defaults to HEADER)
#   [TEST_LIBS <libraries>]                       what the tests link beyond mossaria_game (mossaria_app)
#   [TEST_DEPENDS <targets>])                     targets the tests need built first (the generated sounds)
# Functions are fully qualified; headers are given from the source root.
function(mossaria_family name)
  cmake_parse_arguments(ARG "" "REGISTER;HEADER;SOLVER;SOLVER_HEADER;ASSET_CHECK;ASSET_CHECK_HEADER"
                        "TEST_LIBS;TEST_DEPENDS" ${ARGN})
  set(dir ${CMAKE_CURRENT_LIST_DIR})
  if(NOT ARG_REGISTER OR NOT ARG_HEADER)
    message(FATAL_ERROR "${dir}/family.cmake: mossaria_family(${name}) needs REGISTER and HEADER")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  target_sources(mossaria_game PRIVATE ${sources})

  set(scenes "")
  if(IS_DIRECTORY ${dir}/scenes)
    set(scenes ${dir}/scenes)
  endif()
  set_property(GLOBAL APPEND PROPERTY MOSSARIA_FAMILY_HEADERS "#include \"${ARG_HEADER}\"")
  set(check "nullptr")
  if(ARG_ASSET_CHECK)
    set(check "&${ARG_ASSET_CHECK}")
    if(ARG_ASSET_CHECK_HEADER)
      set_property(GLOBAL APPEND PROPERTY MOSSARIA_FAMILY_HEADERS "#include \"${ARG_ASSET_CHECK_HEADER}\"")
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY MOSSARIA_FAMILY_ENTRIES
               "        {\"${name}\", &${ARG_REGISTER}, \"${scenes}\", ${check}},")

  if(ARG_SOLVER)
    file(GLOB solver_sources CONFIGURE_DEPENDS ${dir}/solver/*.cpp)
    set_property(GLOBAL APPEND PROPERTY MOSSARIA_FAMILY_SOLVER_SOURCES ${solver_sources})
    set_property(GLOBAL APPEND PROPERTY MOSSARIA_FAMILY_SOLVER_HEADERS "#include \"${ARG_SOLVER_HEADER}\"")
    set_property(GLOBAL APPEND PROPERTY MOSSARIA_FAMILY_SOLVERS ${ARG_SOLVER})
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(tests AND MOSSARIA_TESTS)
    mossaria_add_test(game_${name}_tests SOURCES ${tests} LIBS mossaria_game ${ARG_TEST_LIBS})
    foreach(target ${ARG_TEST_DEPENDS})
      if(TARGET ${target})
        add_dependencies(game_${name}_tests ${target})
      endif()
    endforeach()
  endif()
endfunction()

# Includes every family folder's family.cmake, then writes the list of families the game registers.
function(mossaria_add_families)
  file(GLOB families CONFIGURE_DEPENDS ${MOSSARIA_SOURCE_DIR}/game/games/commons/*/family.cmake
       ${MOSSARIA_SOURCE_DIR}/game/games/*/family.cmake)
  if(MOSSARIA_TESTS)
    file(GLOB test_families CONFIGURE_DEPENDS ${MOSSARIA_SOURCE_DIR}/game/tests/*/family.cmake)
    list(APPEND families ${test_families})
  endif()
  foreach(family ${families})
    include(${family})
  endforeach()
  get_property(headers GLOBAL PROPERTY MOSSARIA_FAMILY_HEADERS)
  get_property(entries GLOBAL PROPERTY MOSSARIA_FAMILY_ENTRIES)
  list(JOIN headers "\n" headers)
  list(JOIN entries "\n" entries)
  # Rewritten only when it changes, so a configure run rebuilds nothing.
  file(CONFIGURE OUTPUT ${MOSSARIA_GENERATED_DIR}/families/FamilyList.cpp CONTENT [==[
// Written by CMake from the family.cmake of each game family folder (game/Families.cmake); not edited.
#include "game/Families.h"
@headers@

namespace Quillfin {

const std::vector<GameFamily>& GameFamilies() {
    static const std::vector<GameFamily> families{
@entries@
    };
    return families;
}

}  // namespace Quillfin
]==] @ONLY)
  target_sources(mossaria_game PRIVATE ${MOSSARIA_GENERATED_DIR}/families/FamilyList.cpp)
endfunction()

# Adds the families' solvers to `target` (the app library) with the list that registers them.
function(mossaria_add_family_solvers target)
  get_property(sources GLOBAL PROPERTY MOSSARIA_FAMILY_SOLVER_SOURCES)
  get_property(headers GLOBAL PROPERTY MOSSARIA_FAMILY_SOLVER_HEADERS)
  get_property(solvers GLOBAL PROPERTY MOSSARIA_FAMILY_SOLVERS)
  list(JOIN headers "\n" headers)
  set(calls "")
  foreach(solver ${solvers})
    string(APPEND calls "    ${solver}(registry);\n")
  endforeach()
  file(CONFIGURE OUTPUT ${MOSSARIA_GENERATED_DIR}/families/SolverList.cpp CONTENT [==[
// Written by CMake from the family.cmake of each game family folder (game/Families.cmake); not edited.
#include "app/autoplay/SolverRegistry.h"
@headers@

namespace Mossaria {

void RegisterFamilySolvers([[maybe_unused]] SolverRegistry& registry) {
@calls@}

}  // namespace Mossaria
]==] @ONLY)
  target_sources(${target} PRIVATE ${sources} ${MOSSARIA_GENERATED_DIR}/families/SolverList.cpp)
endfunction()
