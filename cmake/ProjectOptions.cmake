# Warnings and sanitizers for the project's own targets only, never for Qt's headers.
function(tamberlo_project_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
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
