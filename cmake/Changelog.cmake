# The package's history is packaging/changelog: its newest entry gives the
# Debian package's version, and every entry becomes a release in the AppStream
# metadata, so that neither can fall behind the other.

# Reads the changelog's entries, newest first, into VERSIONS_OUT (as
# "1.0-4") and DATES_OUT (as "2026-12-16").
function(read_changelog changelog VERSIONS_OUT DATES_OUT)
    file(STRINGS ${changelog} heads REGEX "^[a-z0-9.+-]+ \\([^)]+\\) ")
    file(STRINGS ${changelog} trailers REGEX "^ -- ")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(versions)
    set(dates)
    foreach(head IN LISTS heads)
        string(REGEX REPLACE "^[^(]+\\(([^)]+)\\).*" "\\1" version "${head}")
        list(APPEND versions ${version})
    endforeach()
    foreach(trailer IN LISTS trailers)
        if(NOT trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
            message(FATAL_ERROR "${changelog}: no date in \"${trailer}\"")
        endif()
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND months ${CMAKE_MATCH_2} month)
        math(EXPR month "${month} + 1")
        foreach(part day month)
            string(LENGTH "${${part}}" length)
            if(length EQUAL 1)
                set(${part} "0${${part}}")
            endif()
        endforeach()
        list(APPEND dates "${year}-${month}-${day}")
    endforeach()
    list(LENGTH versions count)
    list(LENGTH dates date_count)
    if(count EQUAL 0 OR NOT count EQUAL date_count)
        message(FATAL_ERROR "${changelog}: ${count} entries but ${date_count} dated trailers")
    endif()
    set(${VERSIONS_OUT} ${versions} PARENT_SCOPE)
    set(${DATES_OUT} ${dates} PARENT_SCOPE)
endfunction()

# Writes the AppStream metadata TEMPLATE to OUTPUT with @APPSTREAM_RELEASES@
# replaced by one <release> element per changelog entry, and sets
# CHANGELOG_VERSION to the newest entry's version.
function(configure_releases changelog template output)
    read_changelog(${changelog} versions dates)
    set(APPSTREAM_RELEASES "")
    foreach(version date IN ZIP_LISTS versions dates)
        string(APPEND APPSTREAM_RELEASES
            "    <release version=\"${version}\" date=\"${date}\"/>\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" APPSTREAM_RELEASES "${APPSTREAM_RELEASES}")
    string(REGEX REPLACE "^    " "" APPSTREAM_RELEASES "${APPSTREAM_RELEASES}")
    configure_file(${template} ${output} @ONLY)
    list(GET versions 0 newest)
    set(CHANGELOG_VERSION ${newest} PARENT_SCOPE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
endfunction()
