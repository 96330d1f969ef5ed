# A Windows build made on Linux runs its tests under Wine: ctest starts every test program
# through scripts/wine-run.sh, in the build's own Wine prefix, with the folders of the Qt and
# MinGW run-time libraries on the Windows PATH. The same settings serve the packaging and the
# smoke run of the zip (build/windows/wine-env.sh).
find_program(KELVANE_WINE wine)
if(NOT KELVANE_WINE)
    message(STATUS "Wine not found: the Windows tests cannot run here")
    return()
endif()

set(_runtime_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${_dll}
                    OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
        message(FATAL_ERROR "The MinGW run-time library ${_dll} was not found")
    endif()
    get_filename_component(_dir "${_path}" REALPATH)
    get_filename_component(_dir "${_dir}" DIRECTORY)
    list(APPEND _runtime_dirs "${_dir}")
endforeach()
list(REMOVE_DUPLICATES _runtime_dirs)
string(JOIN ":" KELVANE_WINDOWS_RUNTIME_DIRS ${_runtime_dirs})

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/wine-env.sh" CONTENT
"# Written by CMake (cmake/wine.cmake): what running this build's programs under Wine needs.
KELVANE_WINE_PREFIX='${CMAKE_BINARY_DIR}/wine-prefix'
KELVANE_RUNTIME_DIRS='${KELVANE_WINDOWS_RUNTIME_DIRS}'
KELVANE_QT_PLUGINS='${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}'
KELVANE_SIM_BIN='${KELVANE_SIM_DIR}'
KELVANE_OBJDUMP='${CMAKE_OBJDUMP}'
KELVANE_STRIP='${CMAKE_STRIP}'
" @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/scripts/wine-run.sh;${CMAKE_BINARY_DIR};--qtest")
