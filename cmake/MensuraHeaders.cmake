# Every library is reached through an include root of its own in the build tree, which holds links
# to its headers and nothing else. A target therefore sees its own headers and those of the
# libraries it links, and no others: a window source that includes a desktop adapter, or a
# settings source that includes a window, does not compile, in any build type. Headers are still
# included by their path from the top of the tree ("platform/qt/system_clock.h").
#
#   mensura_headers(<target> [<header>...])
#
# The headers are the ones given, or else the .h files among the target's sources, named
# relative to the current source folder.
function(mensura_headers target)
    set(headers ${ARGN})
    if(NOT headers)
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.h$")
        set(headers ${sources})
    endif()
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    # Made anew at each configure, so that a header taken off the list is no longer reachable.
    file(REMOVE_RECURSE ${root})
    foreach(header IN LISTS headers)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
            NORMALIZE OUTPUT_VARIABLE source)
        if(NOT EXISTS ${source})
            message(FATAL_ERROR "${target}: no header ${source}")
        endif()
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE relative)
        set(link ${root}/${relative})
        cmake_path(GET link PARENT_PATH folder)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${source} ${link} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
