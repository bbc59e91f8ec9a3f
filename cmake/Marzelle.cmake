# Shared build rules: warnings, sanitizers and one helper per kind of target.

add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false -Wrestrict hits on std::string concatenation at -O3.
    add_compile_options(-Wno-restrict)
    # And at -O3 (the release build) it takes engaged std::optional values for uninitialized ones.
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()
if(NOT MARZELLE_FUZZ)
    add_compile_options(-Werror)
else()
    # The fuzz build is clang's: every library gets coverage for libFuzzer.
    # clang 14's function-type check cannot compile coroutines ("Cannot represent a difference
    # across sections"), so that one check of UBSan is left out.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(MARZELLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(MARZELLE_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# Adds every direct subfolder of DIR that has a CMakeLists.txt, in name order.
function(marzelle_add_subdirectories dir)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}
           AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
            add_subdirectory(${dir}/${child})
        endif()
    endforeach()
endfunction()

# marzelle_library(NAME [DIRS d1 d2 ...] [DEPS target ...])
# A static library from every .cpp under the current folder (or the given DIRS, recursively).
# Its headers are included as "<folder under src>/Header.h", from src/.
function(marzelle_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;SOURCES" ${ARGN})
    if(NOT ARG_DIRS)
        set(ARG_DIRS .)
    endif()
    set(sources ${ARG_SOURCES})
    set(headers "")
    foreach(d IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp
             ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h)
        # A subfolder with a CMakeLists.txt of its own is its own library.
        foreach(f IN LISTS found)
            file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/${d} ${f})
            string(REGEX MATCH "^[^/]+/" top "${rel}")
            if(top AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/${top}CMakeLists.txt)
                continue()
            endif()
            if(f MATCHES "\\.h$")
                list(APPEND headers ${f})
            else()
                list(APPEND sources ${f})
            endif()
        endforeach()
    endforeach()
    add_library(${name} STATIC ${sources})
    # Tools that must know every component class (the data checker) link every library.
    set_property(GLOBAL APPEND PROPERTY MARZELLE_LIBRARIES ${name})
    marzelle_component_classes(${name} ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Threads::Threads)
    target_compile_definitions(${name} PUBLIC MARZELLE_DATA_DIR="${MARZELLE_DATA_DIR}"
                                              MARZELLE_GENERATED_DATA_DIR="${MARZELLE_GENERATED_DATA_DIR}")
endfunction()

# A library's component classes are registered by one function of its own, in ComponentClasses.cpp
# beside its CMakeLists.txt, which every program calls at start-up for each library it links
# (RegisterLinkedComponentClasses in src/LinkedComponentClasses.h, written for each program by
# marzelle_program_components): a class registered only by a static object in a static library
# exists only where the linker happens to keep its file.
# A REGISTER_COMPONENT beside a class names it too; each such name must be in the library's list.
function(marzelle_component_classes name)
    set(declared "")
    foreach(f IN LISTS ARGN)
        file(STRINGS ${f} lines REGEX "^[ \t]*REGISTER_COMPONENT(_AS)?\\(")
        foreach(line IN LISTS lines)
            if(line MATCHES "REGISTER_COMPONENT_AS\\([^,]+, *\"([^\"]+)\"")
                list(APPEND declared "${CMAKE_MATCH_1}")
            elseif(line MATCHES "REGISTER_COMPONENT\\( *([A-Za-z0-9_]+)")
                list(APPEND declared "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endforeach()
    set(listed "")
    set(list_file ${CMAKE_CURRENT_SOURCE_DIR}/ComponentClasses.cpp)
    if(EXISTS ${list_file})
        file(STRINGS ${list_file} lines REGEX "Register<")
        foreach(line IN LISTS lines)
            if(line MATCHES "Register<[^>]+>\\(\"([^\"]+)\"\\)")
                list(APPEND listed "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endif()
    foreach(class IN LISTS declared)
        if(NOT class IN_LIST listed)
            message(FATAL_ERROR "component class ${class} of ${name} is not in ${list_file}: a class "
                                "registered only by a static object exists only where the linker keeps its file")
        endif()
    endforeach()
    if(NOT EXISTS ${list_file})
        return()
    endif()
    # The registration function the library's ComponentClasses.h declares.
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/ComponentClasses.h declaration REGEX "void Register[A-Za-z0-9_]+\\(\\)")
    if(NOT declaration MATCHES "void (Register[A-Za-z0-9_]+)\\(\\)")
        message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/ComponentClasses.h declares no registration function")
    endif()
    file(RELATIVE_PATH header ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/ComponentClasses.h)
    set_property(TARGET ${name} PROPERTY MARZELLE_COMPONENT_HEADER ${header})
    set_property(TARGET ${name} PROPERTY MARZELLE_COMPONENT_FUNCTION ${CMAKE_MATCH_1})
endfunction()

# Every target TARGET links, directly or through other targets, into OUT.
function(marzelle_linked_targets target out)
    set(seen "")
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo current)
        foreach(kind LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(libs ${current} ${kind})
            if(NOT libs)
                continue()
            endif()
            foreach(lib IN LISTS libs)
                # $<LINK_ONLY:x> and $<LINK_LIBRARY:feature,x> name x.
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
                string(REGEX REPLACE "^\\$<LINK_LIBRARY:[^,]*,(.*)>$" "\\1" lib "${lib}")
                if(TARGET ${lib} AND NOT lib IN_LIST seen)
                    get_target_property(aliased ${lib} ALIASED_TARGET)
                    if(aliased)
                        set(lib ${aliased})
                    endif()
                    list(APPEND seen ${lib})
                    get_target_property(type ${lib} TYPE)
                    if(NOT type STREQUAL "INTERFACE_LIBRARY" OR kind STREQUAL "INTERFACE_LINK_LIBRARIES")
                        list(APPEND todo ${lib})
                    endif()
                endif()
            endforeach()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The program TARGET registers the component classes of every library it links: its
# RegisterLinkedComponentClasses (src/LinkedComponentClasses.h) is written for it once the folder
# that makes it has added all its links.
function(marzelle_program_components target)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL marzelle_write_program_components ${target})")
endfunction()

function(marzelle_write_program_components target)
    marzelle_linked_targets(${target} libs)
    set(includes "")
    set(calls "")
    foreach(lib IN LISTS libs)
        get_target_property(header ${lib} MARZELLE_COMPONENT_HEADER)
        if(header)
            get_target_property(function ${lib} MARZELLE_COMPONENT_FUNCTION)
            string(APPEND includes "#include \"${header}\"\n")
            string(APPEND calls "    ComponentClasses::${function}();\n")
        endif()
    endforeach()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_components.cpp)
    file(CONFIGURE OUTPUT ${out} CONTENT
         "// Written by the build: the component classes of every library ${target} links.\n#include \"LinkedComponentClasses.h\"\n${includes}\nvoid RegisterLinkedComponentClasses() {\n${calls}}\n")
    target_sources(${target} PRIVATE ${out})
endfunction()

# marzelle_all_libraries(OUT)
# Sets OUT to every library made so far, for a program that must know every component class any
# scene may name.
function(marzelle_all_libraries out)
    get_property(all GLOBAL PROPERTY MARZELLE_LIBRARIES)
    set(${out} ${all} PARENT_SCOPE)
endfunction()

# marzelle_test(NAME SOURCES a.cpp ... DEPS target ... [LABELS l ...])
# One GoogleTest program, its cases registered with CTest one by one.
function(marzelle_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
    # Its main registers the component classes of every library the program links.
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
    marzelle_program_components(${name})
    include(GoogleTest)
    # Every case has a time limit, so that a hang fails its test instead of stalling the run; cases
    # with child programs or servers on loopback (e2e, window) get more.
    set(case_limit 300)
    set(program_limit 1800)
    if("e2e" IN_LIST ARG_LABELS OR "window" IN_LIST ARG_LABELS)
        set(case_limit 1200)
        set(program_limit 3600)
    endif()
    set(props PROPERTIES TIMEOUT ${case_limit})
    if(ARG_LABELS)
        list(APPEND props LABELS "${ARG_LABELS}")
    endif()
    # A tsan program often reruns cases of a normal one; a prefix keeps the CTest names apart.
    set(prefix "")
    if("tsan" IN_LIST ARG_LABELS)
        set(prefix TEST_PREFIX "tsan.")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${prefix} ${props})
    # The whole program once more, in one process with its cases in a random order: no case may
    # lean on state another case left behind. The seed is in the output of a failing run.
    if(NOT "tsan" IN_LIST ARG_LABELS)
        add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=0)
        set_tests_properties(${name}.shuffled PROPERTIES LABELS "shuffle;${ARG_LABELS}" TIMEOUT ${program_limit})
    endif()
    if("tsan" IN_LIST ARG_LABELS)
        add_dependencies(marzelle_tsan_tests ${name})
    elseif(MARZELLE_TSAN)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()

# marzelle_bench(NAME SOURCES a.cpp ... DEPS target ...)
function(marzelle_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench/BenchMain.cpp)
    marzelle_program_components(${name})
    set_property(GLOBAL APPEND PROPERTY MARZELLE_BENCHES ${name})
endfunction()

# marzelle_fuzzer(NAME SOURCES a.cpp ... DEPS target ... CORPUS dir [RUNS n])
# A libFuzzer program, run by CTest for a bounded number of runs over its checked-in seed corpus.
function(marzelle_fuzzer name)
    cmake_parse_arguments(ARG "" "CORPUS;RUNS" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_RUNS)
        set(ARG_RUNS 20000)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/FuzzInit.cpp)
    marzelle_program_components(${name})
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                     $<TARGET_FILE:${name}> -runs=${ARG_RUNS} -max_len=70000 -rss_limit_mb=2048 ${work} ${ARG_CORPUS})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
    file(MAKE_DIRECTORY ${work})
endfunction()

# Gives every test of the current folder that has no time limit of its own the default one, so
# that no hang stalls a run: called at the end of each CMakeLists.txt that adds tests by hand.
function(marzelle_default_test_timeouts)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} TIMEOUT limit)
        if(NOT limit)
            set_tests_properties(${test} PROPERTIES TIMEOUT 600)
        endif()
    endforeach()
endfunction()
