# game_build_faster(<target> [TESTS])
# With GAME_UNITY_BUILD the target's sources compile in batches, each batch one translation unit
# (a source file must still compile alone, as it does in the builds without batches); with
# GAME_UNOPTIMISED_TESTS a TESTS target's own code is compiled without optimisation.
function(game_build_faster target)
    cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
    if(GAME_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
        # GCC takes every file of a batch but the first for a header and would warn of types from
        # their anonymous namespaces in the classes they define; and whether it sees a value as
        # perhaps uninitialised depends on what it inlines, which the batching changes. Both stay
        # on in the builds of single files.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage -Wno-maybe-uninitialized)
        endif()
        # cpp-httplib brings OpenSSL's global names, one of them UI, a namespace of the game: a file
        # that includes it compiles alone.
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            file(STRINGS ${source} httplib REGEX "^#include <httplib.h>")
            if(httplib)
                set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endforeach()
    endif()
    if(GAME_UNOPTIMISED_TESTS AND ARG_TESTS)
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# game_library(<name> [PUBLIC <libraries>...] [PRIVATE <libraries>...] [EXCLUDE <files>...])
# The static library of one unit of the layer table (docs/ARCHITECTURE.md): every .cpp below the
# current folder except those below a subfolder with a CMakeLists.txt of its own (a unit or a
# library of its own) and the EXCLUDE files. A unit of headers only is an interface library.
# PUBLIC names what the unit's headers include, PRIVATE what only its sources include: the test
# command's layer check (scripts/check-layers) holds both lists to the includes.
function(game_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    set(sources "")
    foreach(source IN LISTS found)
        set(keep TRUE)
        foreach(list_file IN LISTS own_lists)
            get_filename_component(folder ${list_file} DIRECTORY)
            string(FIND "${source}" "${folder}/" at)
            if(at EQUAL 0)
                set(keep FALSE)
            endif()
        endforeach()
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${source})
        if(keep AND NOT relative IN_LIST ARG_EXCLUDE)
            list(APPEND sources ${source})
        endif()
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
        game_build_faster(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
    endif()
    file(RELATIVE_PATH unit ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY GAME_UNIT_LIBRARIES "${unit}=${name}")
endfunction()

# game_unit_library(<name>)
# Names the library of the current folder's unit when it is not made by game_library (a tool that
# stands in the layer table), so that the layer check holds its link list too.
function(game_unit_library name)
    file(RELATIVE_PATH unit ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY GAME_UNIT_LIBRARIES "${unit}=${name}")
endfunction()

# game_write_layer_links(<file>)
# Writes every unit library's link lists as the layer check reads them, one line a unit:
# "<unit folder>|<library>|<PUBLIC libraries>|<PRIVATE libraries>", and those of the test programs
# and the test library ("tests/<folder>|<target>||<libraries>"). Call it once all are defined.
function(game_write_layer_links file)
    get_property(entries GLOBAL PROPERTY GAME_UNIT_LIBRARIES)
    set(text "")
    foreach(entry IN LISTS entries)
        string(REPLACE "=" ";" pair "${entry}")
        list(GET pair 0 unit)
        list(GET pair 1 name)
        get_target_property(type ${name} TYPE)
        get_target_property(interface ${name} INTERFACE_LINK_LIBRARIES)
        set(public "")
        foreach(item IN LISTS interface)
            # A static library's PRIVATE libraries reach its users only to be linked.
            if(NOT item MATCHES "^\\$<LINK_ONLY:" AND NOT item MATCHES "-NOTFOUND$")
                list(APPEND public ${item})
            endif()
        endforeach()
        set(private "")
        if(type STREQUAL "EXECUTABLE")
            set(public "")
        endif()
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(all ${name} LINK_LIBRARIES)
            foreach(item IN LISTS all)
                if(NOT item IN_LIST public AND NOT item MATCHES "-NOTFOUND$")
                    list(APPEND private ${item})
                endif()
            endforeach()
        endif()
        list(JOIN public " " public)
        list(JOIN private " " private)
        string(APPEND text "${unit}|${name}|${public}|${private}\n")
    endforeach()
    file(WRITE ${file} "${text}")
endfunction()

# game_tests(<folder> LINKS <libraries>...)
# One GoogleTest executable per mirrored test folder, registered with CTest, linking the test
# support and the libraries it uses.
function(game_tests folder)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target tests_${folder})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE test_support ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
    game_build_faster(${target} TESTS)
    set_property(GLOBAL APPEND PROPERTY GAME_UNIT_LIBRARIES "tests/${folder}=${target}")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                         PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
