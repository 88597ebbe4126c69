# Installs this build into a throw-away prefix, as a user installs it (the prefix chosen at
# install time, not the configured one), and checks the install manifest against what landed
# there. Called by CTest in script mode with BUILD (the build folder) and WORK set.
cmake_minimum_required(VERSION 3.22)

set(prefix "${WORK}/prefix")
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "installing failed:\n${out}${err}")
endif()

# A library that two install components share is listed once for each.
file(STRINGS "${BUILD}/install_manifest.txt" listed)
list(REMOVE_DUPLICATES listed)
list(SORT listed)
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${prefix}/*")
list(SORT installed)

set(unlisted ${installed})
list(REMOVE_ITEM unlisted ${listed})
set(missing ${listed})
list(REMOVE_ITEM missing ${installed})
if(unlisted)
    string(REPLACE ";" "\n  " unlisted "${unlisted}")
    message(SEND_ERROR "installed but not in the manifest, so left behind on removal:\n  ${unlisted}")
endif()
if(missing)
    string(REPLACE ";" "\n  " missing "${missing}")
    message(SEND_ERROR "in the manifest but not installed:\n  ${missing}")
endif()

# What the desktop finds, with its programs named by the prefix of this install.
foreach(_file bin/QuilloryOrganizer bin/thumbnail-extension bin/preview-extension
        share/applications/quillory-organizer.desktop
        share/icons/hicolor/scalable/apps/quillory-organizer.svg
        share/thumbnailers/quillory-organizer.thumbnailer
        share/mime/packages/quillory-organizer-designs.xml
        share/quilloryorganizer/documents/Acknowledgements.html)
    if(NOT "${prefix}/${_file}" IN_LIST listed)
        message(SEND_ERROR "${_file} is not in the manifest")
    endif()
endforeach()
foreach(_entry applications/quillory-organizer.desktop thumbnailers/quillory-organizer.thumbnailer)
    file(STRINGS "${prefix}/share/${_entry}" _exec REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=\"?" "" _program "${_exec}")
    string(FIND "${_program}" "${prefix}/bin/" _at)
    if(NOT _at EQUAL 0)
        message(SEND_ERROR "${_entry} does not start the installed program: ${_exec}")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
