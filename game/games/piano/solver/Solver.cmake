# The robot child's solver for the piano games; included from app/CMakeLists.txt (it plays through the app's
# robot, so it sits in the app library).
target_sources(mossaria_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PianoSolver.cpp)
