# The game controller contract, its state hooks, and the end-of-game panels of the long-lived user
# interface (those sit with the shell's UI code); included from game/CMakeLists.txt.
target_sources(mossaria_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DestroyAfterAnimation.cpp ${CMAKE_CURRENT_LIST_DIR}/FrameworkRegistration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameController.cpp ${CMAKE_CURRENT_LIST_DIR}/GameControllerWithScore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotifyGameControllerAfterAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotifyGameCharacterAfterAnimation.cpp ${CMAKE_CURRENT_LIST_DIR}/TapGameController.cpp ${CMAKE_CURRENT_LIST_DIR}/TapPiece.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../shell/BlinkButton.cpp ${CMAKE_CURRENT_LIST_DIR}/../../shell/LongLivedPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../shell/PanelAudio.cpp ${CMAKE_CURRENT_LIST_DIR}/../../shell/PopUp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../shell/QuitPanel.cpp ${CMAKE_CURRENT_LIST_DIR}/../../shell/URL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../shell/UIControllerCongrats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../shell/UIControllerPanels.cpp ${CMAKE_CURRENT_LIST_DIR}/../../shell/UIHandlerPanels.cpp)

file(GLOB _game_framework_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests/Framework*.cpp)
if(_game_framework_tests)
  mossaria_add_test(game_framework_tests SOURCES ${_game_framework_tests} LIBS mossaria_game)
endif()

# The sample game won by injected taps, with screenshots (window, Xvfb or headless).
add_executable(end_game_demo ${CMAKE_CURRENT_LIST_DIR}/demo/EndGameDemo.cpp)
target_link_libraries(end_game_demo PRIVATE mossaria_app mossaria_warnings)
