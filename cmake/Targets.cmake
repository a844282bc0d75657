# Builds `headers` once, as a target whose result other targets share through roruze_sources().
function(roruze_precompiled name)
    set(empty "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${empty}" CONTENT "")
    add_library(${name} OBJECT "${empty}")
    target_link_libraries(${name} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(RORUZE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
roruze_precompiled(common_headers ${RORUZE_COMMON_HEADERS})

# Gives `target` every source below `folder`, except a main.cpp.
function(roruze_sources target folder precompiled)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC fmt::fmt glm::glm)
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# The library roruze_<folder>, which stands on the libraries that follow.
function(roruze_library folder)
    add_library(roruze_${folder} STATIC)
    roruze_sources(roruze_${folder} "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" common_headers)
    target_include_directories(roruze_${folder} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(roruze_${folder} PUBLIC ${ARGN})
endfunction()

# The program `name`: <folder>/main.cpp on top of the folder's library. It is built after the shipped data,
# unless WITHOUT_DATA follows.
function(roruze_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE roruze_${folder} CLI11::CLI11)
    if(NOT "${ARGN}" STREQUAL "WITHOUT_DATA")
        add_dependencies(${name} shipped_data)
    endif()
endfunction()
