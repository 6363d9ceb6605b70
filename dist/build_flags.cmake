# The flags every file of the package is built with, set before any target:
# Debian's (hardening among them), and what makes two builds of the same
# source give the same files wherever their build folders are.

# dpkg-buildflags with every hardening feature, immediate binding included.
# A build for the sanitizers turns them off: fortified calls would hide what
# the sanitizers look for.
find_program(BRAMBLEROUTE_DPKG_BUILDFLAGS dpkg-buildflags)
if(BRAMBLEROUTE_DPKG_BUILDFLAGS)
    set(debian_flags_default ON)
else()
    set(debian_flags_default OFF)
endif()
option(BRAMBLEROUTE_DEBIAN_FLAGS "Build with Debian's flags (dpkg-buildflags)" ${debian_flags_default})
if(BRAMBLEROUTE_DEBIAN_FLAGS)
    if(NOT BRAMBLEROUTE_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "BRAMBLEROUTE_DEBIAN_FLAGS needs dpkg-buildflags (package dpkg-dev)")
    endif()
    foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
        # Run from the source folder, which its -ffile-prefix-map names.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${BRAMBLEROUTE_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE debian_${kind}
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${debian_CXXFLAGS} ${debian_CPPFLAGS}")
    foreach(kind EXE SHARED MODULE)
        string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${debian_LDFLAGS}")
    endforeach()
endif()

# The folders' paths out of the files (debug information, the build id made
# from it, the generated sources' names). GCC tries the last map first, so the
# build folder, which may lie inside the source folder, comes last.
string(APPEND CMAKE_CXX_FLAGS " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")

# rcc stamps every file it packs with the file's date, and the build writes
# most of them afresh. Its date comes from SOURCE_DATE_EPOCH when the build's
# environment sets it, as Debian's tools do, else from the changelog's last entry.
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/debian/changelog trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s
    OUTPUT_VARIABLE BRAMBLEROUTE_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_target_property(qt_rcc Qt6::rcc LOCATION)
set(rcc_dated ${CMAKE_BINARY_DIR}/tools/rcc-dated)
file(CONFIGURE OUTPUT ${rcc_dated}.in CONTENT
    "#!/bin/sh\nSOURCE_DATE_EPOCH=\${SOURCE_DATE_EPOCH:-@BRAMBLEROUTE_SOURCE_DATE@}\nexport SOURCE_DATE_EPOCH\nexec @qt_rcc@ \"$@\"\n" @ONLY)
file(COPY_FILE ${rcc_dated}.in ${rcc_dated} ONLY_IF_DIFFERENT)
file(CHMOD ${rcc_dated} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
get_target_property(rcc_configurations Qt6::rcc IMPORTED_CONFIGURATIONS)
set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION ${rcc_dated})
foreach(configuration IN LISTS rcc_configurations)
    set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION_${configuration} ${rcc_dated})
endforeach()
