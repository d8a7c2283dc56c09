# The robot child's solver for the feeding games; included from app/CMakeLists.txt.
target_sources(mossaria_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FeedAnimalsSolver.cpp)
