# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix threading variant, which
# Qt's std::thread and std::mutex users need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAMBERLO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAMBERLO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAMBERLO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAMBERLO_MINGW_TRIPLET}-windres)

# Headers and libraries come from the MinGW sysroot (and from Qt's prefix, which the caller adds);
# programs such as moc and rcc come from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TAMBERLO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
