# moc's depfile does not list a source newly added to a folder's glob, so a new
# file with Q_OBJECT would not be seen: a changed source list forces moc to run.
function(lv_autogen_fontes name fontes)
  set(_lista "${CMAKE_CURRENT_BINARY_DIR}/${name}_fontes.txt")
  string(REPLACE ";" "\n" _conteudo "${fontes}")
  set(_anterior "")
  if(EXISTS "${_lista}")
    file(READ "${_lista}" _anterior)
  endif()
  if(NOT _anterior STREQUAL _conteudo)
    file(WRITE "${_lista}" "${_conteudo}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
  endif()
endfunction()

# One static library per folder; sources are every .cpp/.h below the CMakeLists,
# sub-folders included (main.cpp of app/ belongs to the executable).
function(lv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _src EXCLUDE REGEX ".*/main\\.cpp$")
  if(NOT _src)
    set(_src ${CMAKE_SOURCE_DIR}/cmake/vazio.cpp)
  endif()
  add_library(${name} STATIC ${_src})
  lv_autogen_fontes(${name} "${_src}")
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/.. ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network)
  # One precompiled header for every library: each one is over a hundred megabytes.
  if(name STREQUAL "lv_platform")
    target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
  else()
    target_precompile_headers(${name} REUSE_FROM lv_platform)
  endif()
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# Test code is compiled without optimisation: the code under test comes optimised
# from the libraries, and a clean build on two cores spends a third less time on
# the test files. Every test target shares one precompiled header, so all of them
# must agree on the level.
function(lv_sem_otimizacao name)
  target_compile_options(${name} PRIVATE -O0)
endfunction()

# One test executable per subsystem folder (with the sub-folders named in SUBDIRS);
# every test runs in a process of its own, in a fresh temporary current folder
# (see tests/common/test_main.cpp).
function(lv_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  # Test folders are included from tests/CMakeLists.txt, so every test executable
  # has the same build folder and Qt's test macros agree: one precompiled header serves all.
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
  foreach(_sub ${ARG_SUBDIRS})
    file(GLOB _src_sub CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${_sub}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/${_sub}/*.h)
    list(APPEND _src ${_src_sub})
  endforeach()
  add_executable(${name} ${_src})
  lv_autogen_fontes(${name} "${_src}")
  target_link_libraries(${name} PRIVATE lv_testcommon ${ARG_DEPS} GTest::gtest GTest::gmock Qt6::Test)
  lv_sem_otimizacao(${name})
  if(NOT TARGET lv_pch_testes)
    # The first test executable builds the tests' precompiled header; the others reuse it.
    set_property(GLOBAL PROPERTY LV_PCH_TESTES ${name})
    add_custom_target(lv_pch_testes)
    target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_test.h)
  else()
    get_property(_dono GLOBAL PROPERTY LV_PCH_TESTES)
    target_precompile_headers(${name} REUSE_FROM ${_dono})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LV_SOURCE_DIR=${CMAKE_SOURCE_DIR};LV_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()
