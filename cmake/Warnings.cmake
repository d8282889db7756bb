# The warnings that the program, its tests, benchmarks and fuzz targets are
# built with; CI makes them errors (WARNINGS_AS_ERRORS). -Wconversion is not
# among them: Qt's int sizes and indexes against the standard library's
# size_t would want a cast on most lines that touch a widget.
set(PROJECT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual)
add_compile_options(${PROJECT_WARNINGS})
if(WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
