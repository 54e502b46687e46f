# Flags common to every target, and the one way in which targets are declared.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# GCC 12 reports overlaps that cannot happen inside std::string's own concatenation.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

option(GORVEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(GORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # With the sanitizers on, GCC 12 sees unset values inside std::regex and std::function.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()

# With clang: everything is built for coverage-guided fuzzing, and only the harnesses get a fuzzer's main.
option(GORVEL_FUZZ "Build the fuzz harnesses, under the address and undefined-behaviour sanitizers" OFF)
if(GORVEL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(GORVEL_CCACHE ccache)
if(GORVEL_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${GORVEL_CCACHE})
endif()
find_program(GORVEL_MOLD mold)
if(GORVEL_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Collects the C++ sources below the given folders.
function(gorvel_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets a target and its users include the current folder as "<name>/...", and nothing beside it.
# A target that does not link another therefore cannot see its headers.
function(gorvel_export_headers target name)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
