# Warnings and sanitizers for the project's own targets only, never for Qt's headers.
function(tamberlo_project_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor)
    if(TAMBERLO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Long texts are split into adjacent literals on purpose.
        target_compile_options(${target} PRIVATE -Wno-string-concatenation)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

if(TAMBERLO_FUZZ)
    # Coverage for the fuzzers in every library they link, plus the sanitizers that catch faults.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TAMBERLO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# A static library for one subsystem folder.
function(tamberlo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    tamberlo_project_target(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
endfunction()

# Debian's usual hardening for everything built here: a stack protector, fortified C library
# calls (they need an optimised build) and control-flow protection; the program itself is linked
# as a position-independent executable with full RELRO (see the top-level CMakeLists.txt).
# The options are recorded in the binary (-frecord-gcc-switches), where the hardening test reads
# them back. Sanitizer and fuzzing builds bring their own instrumentation and leave all this out.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT TAMBERLO_SANITIZE AND NOT TAMBERLO_FUZZ)
    add_compile_options(-fstack-protector-strong -frecord-gcc-switches
        $<$<NOT:$<BOOL:${WIN32}>>:-fstack-clash-protection>
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
    if(WIN32)
        # The stack protector's runtime linked in, rather than one more DLL to ship; address-space
        # randomisation (64-bit) and no execution from data pages, whatever the linker's defaults.
        link_libraries(-l:libssp.a)
        add_link_options(-Wl,--dynamicbase,--nxcompat,--high-entropy-va)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
        add_compile_options(-fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        add_compile_options(-mbranch-protection=standard)
    endif()
endif()
