# Photos of the child's creations: the camera button, the photo camera, the print; included from
# game/shell/CMakeLists.txt.
target_sources(mossaria_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PictureSprite.cpp ${CMAKE_CURRENT_LIST_DIR}/TakePictureButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TakePictureManager.cpp)
target_link_libraries(mossaria_game PUBLIC Threads::Threads)

# The photo tests read the saved pictures back with SDL_image.
mossaria_add_test(game_photo_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/photo/TakePictureTest.cpp
                  LIBS mossaria_game PkgConfig::SDL2_IMAGE)
mossaria_add_benchmark(bench_take_picture SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench/TakePictureBench.cpp
                       LIBS mossaria_game)

if(MOSSARIA_TESTS)
  # The demo scene through the driver: a tap on the camera button leaves a 1080 x 1080 PNG in --gallery.
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME e2e_photo_demo COMMAND ${Python3_EXECUTABLE} ${MOSSARIA_SOURCE_DIR}/tests/e2e/photo_demo.py
                                       $<TARGET_FILE:mossaria>)
endif()
