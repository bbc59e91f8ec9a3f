# Shared build rules: warnings, sanitizers and one helper per kind of target.

add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false -Wrestrict hits on std::string concatenation at -O3.
    add_compile_options(-Wno-restrict)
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
    foreach(d IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
        # A subfolder with a CMakeLists.txt of its own is its own library.
        foreach(f IN LISTS found)
            file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/${d} ${f})
            string(REGEX MATCH "^[^/]+/" top "${rel}")
            if(top AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/${top}CMakeLists.txt)
                continue()
            endif()
            list(APPEND sources ${f})
        endforeach()
    endforeach()
    add_library(${name} STATIC ${sources})
    # Tools that must know every component class (the data checker) link every library.
    set_property(GLOBAL APPEND PROPERTY MARZELLE_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Threads::Threads)
    target_compile_definitions(${name} PUBLIC MARZELLE_DATA_DIR="${MARZELLE_DATA_DIR}"
                                              MARZELLE_GENERATED_DATA_DIR="${MARZELLE_GENERATED_DATA_DIR}")
endfunction()

# marzelle_all_libraries(OUT)
# Sets OUT to every library made so far, for a program that must know every component class any
# scene may name: the bonus-game libraries register their classes in files of their own, so they
# are linked whole (reels, a library the games share, is linked as usual).
function(marzelle_all_libraries out)
    get_property(all GLOBAL PROPERTY MARZELLE_LIBRARIES)
    set(plain "")
    set(whole "")
    foreach(lib IN LISTS all)
        if(lib MATCHES "^marzelle_minigames_" AND NOT lib STREQUAL "marzelle_minigames_reels")
            list(APPEND whole "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
        else()
            list(APPEND plain ${lib})
        endif()
    endforeach()
    set(${out} ${plain} ${whole} PARENT_SCOPE)
endfunction()

# marzelle_test(NAME SOURCES a.cpp ... DEPS target ... [LABELS l ...])
# One GoogleTest program, its cases registered with CTest one by one.
function(marzelle_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    include(GoogleTest)
    set(props "")
    if(ARG_LABELS)
        set(props PROPERTIES LABELS "${ARG_LABELS}")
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
        set_tests_properties(${name}.shuffled PROPERTIES LABELS "shuffle;${ARG_LABELS}")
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
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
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
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                     $<TARGET_FILE:${name}> -runs=${ARG_RUNS} -max_len=70000 -rss_limit_mb=2048 ${work} ${ARG_CORPUS})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
    file(MAKE_DIRECTORY ${work})
endfunction()

# Writes `out`: a header including every header under src/ that registers a component class, so
# that a program loading any scene knows each class the scene may name.
function(marzelle_component_header out)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h)
    set(includes "")
    foreach(header IN LISTS headers)
        file(STRINGS ${header} registers REGEX "^[ \t]*REGISTER_COMPONENT(_AS)?\\(")
        if(registers)
            file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${header})
            string(APPEND includes "#include \"${rel}\"\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${out}
         CONTENT "#pragma once\n// Generated: every header that registers a component class.\n${includes}")
endfunction()
