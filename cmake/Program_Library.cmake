# The program's libraries, one or two a folder. Each includes the headers of
# its own folder and of the layers below it from the source root
# ("vcl/Edit.h", "arithmetic/StandardUnit.h"), and hands that include folder
# on to whatever links it.
#
#   program_library(name [INTERFACE] [SOURCES file...] [LINKS target...])
#
# LINKS are public, as the headers of most libraries name their types; a
# PRIVATE among them makes the rest private, as in target_link_libraries.
get_filename_component(PROGRAM_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

function(program_library name)
    cmake_parse_arguments(PARSE_ARGV 1 library "INTERFACE" "" "SOURCES;LINKS")
    if(library_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "program_library(${name}): unknown ${library_UNPARSED_ARGUMENTS}")
    endif()
    if(library_INTERFACE)
        set(scope INTERFACE)
        add_library(${name} INTERFACE)
    else()
        set(scope PUBLIC)
        add_library(${name} STATIC ${library_SOURCES})
    endif()
    target_include_directories(${name} ${scope} ${PROGRAM_SOURCE_ROOT})
    if(library_LINKS)
        target_link_libraries(${name} ${scope} ${library_LINKS})
    endif()
endfunction()
