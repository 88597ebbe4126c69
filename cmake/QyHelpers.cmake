# Arguments that cmake_parse_arguments could not place are a misuse, never silently dropped.
macro(qy_refuse_extra_arguments function name what)
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${function}(${name}) in ${CMAKE_CURRENT_SOURCE_DIR}: unexpected "
            "arguments '${ARG_UNPARSED_ARGUMENTS}'; ${what} follow DEPS")
    endif()
endmacro()

# How many source files one compiler run reads (a unity build), and the runner of the folders'
# test programs.
if(NOT DEFINED QY_UNITY_BATCH)
    set(QY_UNITY_BATCH 8)
endif()
set(QY_TEST_MAIN_SOURCE "${CMAKE_CURRENT_LIST_DIR}/../tests/support/main/TestMain.cpp")

# One library per subsystem folder, static unless QY_SHARED_LIBS. Sources are globbed so that
# several people can add files to a folder without editing a shared list; CONFIGURE_DEPENDS
# picks up new files.
# A subfolder with a CMakeLists.txt of its own is another library (a layer above or below this
# one) and is left out of this folder's sources; other subfolders belong to this library.
# A .qrc is compiled into the library too, also when it is the folder's only source; code that
# uses its files calls Q_INIT_RESOURCE(<qrc name>) once, so that the linker keeps them.
# A folder's main.cpp is not part of its library: qy_add_program builds it into a program.
function(qy_add_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    qy_refuse_extra_arguments(qy_add_library ${name} "the libraries it uses")
    if(TARGET ${name})
        message(FATAL_ERROR "qy_add_library(${name}) in ${CMAKE_CURRENT_SOURCE_DIR}: a target of "
            "that name exists already")
    endif()
    get_directory_property(_built QY_LIBRARY)
    if(_built)
        message(FATAL_ERROR "qy_add_library(${name}) in ${CMAKE_CURRENT_SOURCE_DIR}: the folder "
            "builds ${_built} already; a second library goes into a subfolder of its own")
    endif()
    set_directory_properties(PROPERTIES QY_LIBRARY ${name})
    set_property(GLOBAL APPEND PROPERTY QY_LIBRARIES ${name})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
    list(REMOVE_ITEM _sources "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
    file(GLOB_RECURSE _own_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(_list IN LISTS _own_lists)
        get_filename_component(_other "${_list}" DIRECTORY)
        list(FILTER _sources EXCLUDE REGEX "^${_other}/")
    endforeach()
    set(_has_cpp FALSE)
    foreach(_s IN LISTS _sources)
        if(_s MATCHES "\\.(cpp|qrc)$")
            set(_has_cpp TRUE)
        endif()
    endforeach()
    if(_has_cpp)
        if(QY_SHARED_LIBS)
            add_library(${name} SHARED ${_sources})
            # Every symbol is visible on Linux: no export macro, and so the same compile
            # command (and compiler cache entry) as the static library.
            # Installed side by side: each finds the others beside itself.
            set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "" INSTALL_RPATH "$ORIGIN")
            install(TARGETS ${name} LIBRARY DESTINATION "${QY_INSTALL_LIBDIR}")
        else()
            add_library(${name} STATIC ${_sources})
        endif()
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        # Most of a file's compile time is reading Qt's headers: in the test build a few files
        # share one read. A static library is built file by file: a program takes from it only
        # the objects it uses, and an object of several files brought the code of all of them
        # (the thumbnail helper loaded the widget, network and D-Bus libraries at every start).
        if(QY_SHARED_LIBS)
            set_target_properties(${name} PROPERTIES UNITY_BUILD ON
                UNITY_BUILD_BATCH_SIZE ${QY_UNITY_BATCH})
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# qy_install_libraries_of(<component> <target>...): installs with the install component the
# libraries of the folders that the targets load at run time, directly or through one another:
# with QY_SHARED_LIBS their shared libraries (a static library is part of the program already).
# The component installed alone then runs.
function(qy_install_libraries_of component)
    if(NOT QY_SHARED_LIBS)
        return()
    endif()
    get_property(_ours GLOBAL PROPERTY QY_LIBRARIES)
    set(_found "")
    set(_todo ${ARGN})
    while(_todo)
        list(POP_FRONT _todo _current)
        get_target_property(_type ${_current} TYPE)
        if(_type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(_deps ${_current} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(_deps ${_current} LINK_LIBRARIES)
        endif()
        foreach(_dep IN LISTS _deps)
            if(_dep IN_LIST _ours AND NOT _dep IN_LIST _found)
                list(APPEND _found ${_dep})
                list(APPEND _todo ${_dep})
            endif()
        endforeach()
    endwhile()
    set(_shared "")
    foreach(_library IN LISTS _found)
        get_target_property(_type ${_library} TYPE)
        if(_type STREQUAL "SHARED_LIBRARY")
            list(APPEND _shared ${_library})
        endif()
    endforeach()
    if(_shared)
        install(TARGETS ${_shared} LIBRARY DESTINATION "${QY_INSTALL_LIBDIR}"
            COMPONENT ${component})
    endif()
endfunction()

# qy_install_desktop_file(<template> DESTINATION <dir> [COMPONENT <component>]): installs a
# desktop file (a menu entry, a thumbnailer) made from <template> with its last suffix (".in")
# dropped, into <dir> below the prefix. Such a file names the installed programs by their full
# path: @QY_INSTALLED_BINDIR@ in the template stands for their folder, the other @VARIABLE@s for
# the caller's variables. The file is made in the build folder for the configured prefix and
# installed by an ordinary rule, so that install_manifest.txt lists it and it goes when the
# installation is removed; as `cmake --install --prefix` may choose another prefix, the
# installed copy is then written again for the prefix of that install (DESTDIR stays out of the
# programs' path).
function(qy_install_desktop_file template)
    cmake_parse_arguments(ARG "" "DESTINATION;COMPONENT" "" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_DESTINATION)
        message(FATAL_ERROR "qy_install_desktop_file(${template}) in ${CMAKE_CURRENT_SOURCE_DIR}: "
            "DESTINATION <dir> [COMPONENT <component>] follow the template")
    endif()
    include(GNUInstallDirs)
    get_filename_component(_name "${template}" NAME_WLE)
    set(_made "${CMAKE_CURRENT_BINARY_DIR}/${_name}")
    # Everything but the programs' folder first, which only the install knows for certain.
    set(QY_INSTALLED_BINDIR "@QY_INSTALLED_BINDIR@")
    configure_file("${template}" "${_made}.in" @ONLY)
    set(QY_INSTALLED_BINDIR "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
    configure_file("${_made}.in" "${_made}" @ONLY)
    set(_component "")
    if(ARG_COMPONENT)
        set(_component COMPONENT ${ARG_COMPONENT})
    endif()
    install(FILES "${_made}" DESTINATION "${ARG_DESTINATION}" ${_component})
    install(CODE "
        set(QY_INSTALLED_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        configure_file(\"${_made}.in\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ARG_DESTINATION}/${_name}\" @ONLY)
    " ${_component})
endfunction()

# The folder's main.cpp as a program of the given name, linked with the given libraries.
function(qy_add_program name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    qy_refuse_extra_arguments(qy_add_program ${name} "the libraries it uses")
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
        message(FATAL_ERROR "qy_add_program(${name}) in ${CMAKE_CURRENT_SOURCE_DIR}: the folder "
            "has no main.cpp")
    endif()
    add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# Every tests/<folder>/test_*.cpp is one Qt Test case registered with CTest as
# <label>_test_foo and labelled with the folder's name.
# The test files that end with QY_TEST_MAIN (its GUILESS/APPLESS forms, or QY_TEST_MAIN_FUNCTION
# in place of main(); support/main/TestMain.h)
# are built together into one program per folder, <label>_tests, compiled a few files at a time
# (a unity build: Qt's headers are read once for several tests) and linked once; CTest runs each
# in a process of its own (`<label>_tests test_foo`). A test file with a main() of its own, or one
# named after SEPARATE (it brings resources the others must not see), is a program of its own.
# qy_test_target() tells which target builds a given test, for per-test settings.
# The other .cpp and .h files of the folder are its shared fixtures (*_fixture*, builders*); any
# other source file there, or a folder without tests, stops the configuration with a message
# instead of being left out unseen. The rule is written down in tests/README.md.
function(qy_add_tests label)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;SEPARATE" ${ARGN})
    qy_refuse_extra_arguments(qy_add_tests ${label} "the libraries under test")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp")
    file(GLOB _extra CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_fixture*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/*_fixture*.h" "${CMAKE_CURRENT_SOURCE_DIR}/builders*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/builders*.h")
    if(NOT _tests)
        message(FATAL_ERROR "qy_add_tests(${label}): ${CMAKE_CURRENT_SOURCE_DIR} holds no "
            "test_*.cpp")
    endif()
    file(GLOB _all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    foreach(_f IN LISTS _all)
        if(NOT _f IN_LIST _tests AND NOT _f IN_LIST _extra)
            message(FATAL_ERROR "qy_add_tests(${label}): ${_f} is neither a test (test_*.cpp) "
                "nor a shared fixture (*_fixture*.cpp/.h, builders*.cpp/.h); see tests/README.md")
        endif()
    endforeach()
    foreach(_s IN LISTS ARG_SEPARATE)
        if(NOT "${CMAKE_CURRENT_SOURCE_DIR}/${_s}.cpp" IN_LIST _tests)
            message(FATAL_ERROR "qy_add_tests(${label}): SEPARATE names ${_s}, which is not a "
                "test_*.cpp of ${CMAKE_CURRENT_SOURCE_DIR}")
        endif()
    endforeach()
    # Shared fixtures and builders are compiled once per folder, not once per test.
    set(_fixtures "")
    set(_extra_cpp ${_extra})
    list(FILTER _extra_cpp INCLUDE REGEX "\\.cpp$")
    if(_extra_cpp)
        set(_fixtures "${label}_test_fixtures")
        add_library(${_fixtures} STATIC ${_extra})
        target_link_libraries(${_fixtures} PUBLIC ${ARG_DEPS} qy_test_support Qt6::Test)
    endif()
    set(_together "")
    foreach(_t IN LISTS _tests)
        get_filename_component(_base "${_t}" NAME_WE)
        set(_name "${label}_${_base}")
        file(STRINGS "${_t}" _registers REGEX "^QY_TEST_(GUILESS_|APPLESS_)?MAIN(_FUNCTION)?\\(")
        if(_registers AND NOT _base IN_LIST ARG_SEPARATE)
            list(APPEND _together "${_t}")
            add_test(NAME ${_name} COMMAND ${label}_tests ${_base})
            set_property(DIRECTORY PROPERTY "QY_TEST_TARGET_${_base}" ${label}_tests)
            # `ninja <label>_test_foo` still builds what that test needs.
            add_custom_target(${_name} DEPENDS ${label}_tests)
        else()
            add_executable(${_name} "${_t}")
            target_link_libraries(${_name} PRIVATE ${_fixtures} ${ARG_DEPS} qy_test_support
                Qt6::Test)
            if(_registers)
                target_sources(${_name} PRIVATE "${QY_TEST_MAIN_SOURCE}")
                target_compile_definitions(${_name} PRIVATE QY_TEST_LABEL="${label}")
                add_test(NAME ${_name} COMMAND ${_name} ${_base})
            else()
                add_test(NAME ${_name} COMMAND ${_name})
            endif()
            set_property(DIRECTORY PROPERTY "QY_TEST_TARGET_${_base}" ${_name})
        endif()
        set_tests_properties(${_name} PROPERTIES LABELS "${label}" TIMEOUT ${ARG_TIMEOUT}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QY_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    endforeach()
    if(_together)
        add_executable(${label}_tests ${_together} "${QY_TEST_MAIN_SOURCE}")
        target_link_libraries(${label}_tests PRIVATE ${_fixtures} ${ARG_DEPS} qy_test_support
            Qt6::Test)
        target_compile_definitions(${label}_tests PRIVATE QY_TEST_LABEL="${label}")
        set_target_properties(${label}_tests PROPERTIES UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${QY_UNITY_BATCH})
    endif()
endfunction()

# The target that builds tests/<folder>/<test>.cpp of the calling folder: its folder's program
# or its own.
function(qy_test_target out test)
    get_property(_target DIRECTORY PROPERTY "QY_TEST_TARGET_${test}")
    if(NOT _target)
        message(FATAL_ERROR "qy_test_target: ${CMAKE_CURRENT_SOURCE_DIR} has no test ${test}")
    endif()
    set(${out} ${_target} PARENT_SCOPE)
endfunction()
