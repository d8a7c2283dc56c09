# The monkey (mossaria --monkey N); included from app/CMakeLists.txt.
target_sources(mossaria_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Monkey.cpp)

if(MOSSARIA_TESTS)
  # A short run over every scene with a fixed seed; the full-length runs are documented in the README.
  add_test(NAME cli_monkey_short COMMAND mossaria --headless --seed 16 --monkey 3000
                                    --profile ${CMAKE_BINARY_DIR}/test-profiles/monkey
                                    --gallery ${CMAKE_BINARY_DIR}/test-profiles/monkey-gallery)
  set_tests_properties(cli_monkey_short PROPERTIES PASS_REGULAR_EXPRESSION "monkey: no failure"
                       FAIL_REGULAR_EXPRESSION "FAILED" ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 600)
endif()
