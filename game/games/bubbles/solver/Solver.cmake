# The robot child's solver for the bubble game; included from app/CMakeLists.txt.
target_sources(mossaria_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BubblesSolver.cpp)
