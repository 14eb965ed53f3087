# Installing the lesson as a desktop program.

# The screens of the README and the package's icon are made on the headless backend, with the tests.
if(CONTINENTS_TESTS)
  add_subdirectory(tools/screens)
endif()
