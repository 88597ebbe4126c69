# Runs cmake on small projects that use the helpers. Called by CTest in script mode with
# HELPERS, WORK, GENERATOR, CXX and QT_DIR set.

set(_failures 0)

function(write_project dir languages body)
    file(REMOVE_RECURSE "${dir}")
    file(MAKE_DIRECTORY "${dir}")
    file(WRITE "${dir}/CMakeLists.txt"
        "cmake_minimum_required(VERSION 3.22)\nproject(fixture LANGUAGES ${languages})\n"
        "include(\"${HELPERS}\")\n${body}\n")
endfunction()

function(configure dir result output)
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${dir}" -B "${dir}/build" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${CXX}" "-DQt6_DIR=${QT_DIR}"
        RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
    set(${result} ${_rc} PARENT_SCOPE)
    set(${output} "${_out}${_err}" PARENT_SCOPE)
endfunction()

function(fail text)
    message(SEND_ERROR "${text}")
endfunction()

# A misuse: configuring must stop, and the message must say what is wrong.
function(expect_refusal name body expected)
    set(dir "${WORK}/${name}")
    write_project("${dir}" NONE "${body}")
    foreach(_file IN LISTS ARGN)
        file(WRITE "${dir}/${_file}" "// fixture\n")
    endforeach()
    configure("${dir}" rc output)
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
    if(rc EQUAL 0)
        fail("${name}: configured without complaint")
    elseif(NOT flat MATCHES "${expected}")
        fail("${name}: the message does not say '${expected}':\n${output}")
    else()
        message(STATUS "${name}: refused as expected")
    endif()
endfunction()

expect_refusal(library_without_deps_keyword
    "qy_add_library(fixture Qt6::Core)"
    "unexpected arguments 'Qt6::Core'; the libraries it uses follow DEPS"
    a.cpp)
expect_refusal(two_libraries_of_one_name
    "qy_add_library(fixture)\nqy_add_library(fixture)"
    "a target of that name exists already"
    a.cpp)
expect_refusal(two_libraries_in_one_folder
    "qy_add_library(lower)\nqy_add_library(upper)"
    "builds lower already; a second library goes into a subfolder of its own"
    a.cpp)
expect_refusal(program_without_main
    "qy_add_program(tool)"
    "has no main.cpp")
expect_refusal(tests_without_deps_keyword
    "qy_add_tests(fixture fixture)"
    "unexpected arguments 'fixture'; the libraries under test follow DEPS"
    test_a.cpp)
expect_refusal(test_folder_without_tests
    "qy_add_tests(fixture DEPS fixture)"
    "holds no test_\\*.cpp"
    helpers_fixture.h)
expect_refusal(separate_test_that_does_not_exist
    "qy_add_tests(fixture DEPS fixture SEPARATE test_b)"
    "SEPARATE names test_b, which is not a test_\\*.cpp"
    test_a.cpp)
expect_refusal(stray_file_in_test_folder
    "qy_add_tests(fixture DEPS fixture)"
    "helper.cpp is neither a test \\(test_\\*.cpp\\) nor a shared fixture"
    test_a.cpp helper.cpp)

# A folder whose library holds only resources: the resources are compiled, and a program that
# uses the library finds them.
set(dir "${WORK}/resources_only")
write_project("${dir}" CXX
    "set(CMAKE_AUTORCC ON)\nfind_package(Qt6 REQUIRED COMPONENTS Core)\nadd_subdirectory(res)\nadd_subdirectory(prog)")
file(MAKE_DIRECTORY "${dir}/res" "${dir}/prog")
file(WRITE "${dir}/res/CMakeLists.txt" "qy_add_library(res DEPS Qt6::Core)\n")
file(WRITE "${dir}/res/res.qrc"
    "<RCC><qresource prefix=\"/\"><file>hello.txt</file></qresource></RCC>\n")
file(WRITE "${dir}/res/hello.txt" "hello from a resource")
file(WRITE "${dir}/prog/CMakeLists.txt" "qy_add_program(prog DEPS res Qt6::Core)\n")
file(WRITE "${dir}/prog/main.cpp" [=[
#include <QFile>
int main()
{
    Q_INIT_RESOURCE(res);
    QFile file(QStringLiteral(":/hello.txt"));
    return file.open(QIODevice::ReadOnly) && file.readAll() == "hello from a resource" ? 0 : 3;
}
]=])
configure("${dir}" rc output)
if(NOT rc EQUAL 0)
    fail("resources_only: configuring failed:\n${output}")
else()
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${dir}/build"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        fail("resources_only: building failed:\n${out}${err}")
    else()
        execute_process(COMMAND "${dir}/build/prog/prog" RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            fail("resources_only: the program did not find its resource (exit ${rc})")
        else()
            message(STATUS "resources_only: built and found its resource")
        endif()
    endif()
endif()

# A program's install component installed alone runs: the shared libraries it loads, directly
# or through another, come with it, and no library it does not load.
set(dir "${WORK}/component_install")
write_project("${dir}" CXX [=[
set(QY_SHARED_LIBS ON)
set(QY_INSTALL_LIBDIR lib/fixture)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/fixture")
foreach(_folder low high other prog)
    add_subdirectory(${_folder})
endforeach()
install(TARGETS prog RUNTIME DESTINATION bin COMPONENT tool)
qy_install_libraries_of(tool prog)
]=])
foreach(_folder low high other prog)
    file(MAKE_DIRECTORY "${dir}/${_folder}")
endforeach()
file(WRITE "${dir}/low/CMakeLists.txt" "qy_add_library(low)\n")
file(WRITE "${dir}/low/low.cpp" "int low() { return 7; }\n")
file(WRITE "${dir}/high/CMakeLists.txt" "qy_add_library(high DEPS low)\n")
file(WRITE "${dir}/high/high.cpp" "int low();\nint high() { return low() + 1; }\n")
file(WRITE "${dir}/other/CMakeLists.txt" "qy_add_library(other)\n")
file(WRITE "${dir}/other/other.cpp" "int other() { return 1; }\n")
file(WRITE "${dir}/prog/CMakeLists.txt" "qy_add_program(prog DEPS high)\n")
file(WRITE "${dir}/prog/main.cpp" "int high();\nint main() { return high() == 8 ? 0 : 3; }\n")
configure("${dir}" rc output)
if(NOT rc EQUAL 0)
    fail("component_install: configuring failed:\n${output}")
else()
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${dir}/build"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(prefix "${dir}/prefix")
    file(REMOVE_RECURSE "${prefix}")
    if(rc EQUAL 0)
        execute_process(COMMAND "${CMAKE_COMMAND}" --install "${dir}/build" --component tool
            --prefix "${prefix}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    endif()
    if(NOT rc EQUAL 0)
        fail("component_install: building or installing failed:\n${out}${err}")
    else()
        file(GLOB installed RELATIVE "${prefix}" "${prefix}/*/*" "${prefix}/*/*/*")
        list(SORT installed)
        set(expected bin/prog lib/fixture lib/fixture/libhigh.so lib/fixture/liblow.so)
        execute_process(COMMAND "${prefix}/bin/prog" RESULT_VARIABLE rc)
        if(NOT installed STREQUAL expected)
            fail("component_install: installed '${installed}', not '${expected}'")
        elseif(NOT rc EQUAL 0)
            fail("component_install: the installed program did not run (exit ${rc})")
        else()
            message(STATUS "component_install: the program and its libraries alone, and it runs")
        endif()
    endif()
endif()

# A desktop file names the installed programs by the prefix of the install, whichever prefix
# `cmake --install` chose and wherever DESTDIR stages it, and the install manifest lists it.
set(dir "${WORK}/desktop_file")
write_project("${dir}" NONE [=[
set(OTHER "kept")
qy_install_desktop_file("${CMAKE_CURRENT_SOURCE_DIR}/tool.desktop.in"
    DESTINATION share/applications COMPONENT menu)
]=])
file(WRITE "${dir}/tool.desktop.in" "Exec=@QY_INSTALLED_BINDIR@/tool @OTHER@\n")
configure("${dir}" rc output)
if(NOT rc EQUAL 0)
    fail("desktop_file: configuring failed:\n${output}")
else()
    set(stage "${dir}/stage")
    set(prefix "/opt/chosen")
    file(REMOVE_RECURSE "${stage}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${stage}"
        "${CMAKE_COMMAND}" --install "${dir}/build" --component menu --prefix "${prefix}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(installed "${stage}${prefix}/share/applications/tool.desktop")
    if(NOT rc EQUAL 0 OR NOT EXISTS "${installed}")
        fail("desktop_file: installing failed:\n${out}${err}")
    else()
        file(READ "${installed}" content)
        file(STRINGS "${dir}/build/install_manifest_menu.txt" listed)
        if(NOT content STREQUAL "Exec=${prefix}/bin/tool kept\n")
            fail("desktop_file: the installed file reads '${content}'")
        elseif(NOT listed STREQUAL "${prefix}/share/applications/tool.desktop")
            fail("desktop_file: the manifest lists '${listed}'")
        else()
            message(STATUS "desktop_file: names the chosen prefix and is in the manifest")
        endif()
    endif()
endif()
