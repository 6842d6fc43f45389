# Compiler warnings shared by every target of the project.
function(quorbel_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# A library made of every source file in the calling folder.
function(quorbel_folder_library name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  quorbel_target_warnings(${name})
endfunction()

# A module loaded at run time (core/RuntimeModule.h), made of every source file
# in the calling folder: the code that needs a large library most commands
# never use. Only its entry is exported, also when it links one of our
# libraries (which are position independent, as Qt asks).
function(quorbel_runtime_module name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(quorbel_${name} MODULE ${sources})
  target_include_directories(quorbel_${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  set_target_properties(quorbel_${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY "${QUORBEL_BUILD_MODULE_DIR}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(quorbel_${name} PRIVATE -Wl,--exclude-libs,ALL)
  quorbel_target_warnings(quorbel_${name})
  install(TARGETS quorbel_${name} LIBRARY DESTINATION lib/quorbel)
endfunction()

# A GoogleTest executable made of every test file in the calling folder.
function(quorbel_folder_tests name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  target_compile_definitions(${name} PRIVATE
    QUORBEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    QUORBEL_BUILD_DATA_DIR="${QUORBEL_BUILD_DATA_DIR}")
  quorbel_target_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt.
function(quorbel_add_subfolders)
  file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}" AND EXISTS "${folder}/CMakeLists.txt")
      add_subdirectory("${folder}")
    endif()
  endforeach()
endfunction()
