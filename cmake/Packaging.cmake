# Pause WELL as an installed desktop program: its application ID, desktop and
# autostart entries, AppStream metainfo, manual page, copyright, and the Debian
# package (`cpack -G DEB` in the build folder, or scripts/package.sh).
# Included before the sources: the code and the icon use the application ID.

# --- Application ID
# One reverse-DNS ID names the desktop entry, the metainfo and the icon, and the
# program gives it to Qt as its desktop file name. It is the host of
# PAUSEWELL_HOME_PAGE, reversed and without "www.", followed by "PauseWell":
#   https://pausewell.org         -> org.pausewell.PauseWell
#   https://www.example.co.uk/pw/ -> uk.co.example.PauseWell
# so a packager who changes the address gets a matching ID everywhere. Labels are
# lower-cased, "-" becomes "_" and a label that starts with a digit gets a leading
# "_", as reverse-DNS names in AppStream and D-Bus require.
function(pausewell_application_id url out_var)
    if(NOT url MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#@]+)")
        message(FATAL_ERROR "PAUSEWELL_HOME_PAGE \"${url}\" has no host to derive the application ID from")
    endif()
    string(TOLOWER "${CMAKE_MATCH_1}" host)
    string(REGEX REPLACE "^www\\." "" host "${host}")
    string(REPLACE "." ";" labels "${host}")
    list(LENGTH labels count)
    if(count LESS 2)
        message(FATAL_ERROR "PAUSEWELL_HOME_PAGE \"${url}\": a host with a domain is needed for the application ID")
    endif()
    list(REVERSE labels)
    set(parts)
    foreach(label IN LISTS labels)
        string(REPLACE "-" "_" label "${label}")
        if(label MATCHES "^[0-9]")
            string(PREPEND label "_")
        endif()
        list(APPEND parts "${label}")
    endforeach()
    list(JOIN parts "." id)
    set(${out_var} "${id}.PauseWell" PARENT_SCOPE)
endfunction()

pausewell_application_id("${PAUSEWELL_HOME_PAGE}" PAUSEWELL_APP_ID)
string(REGEX MATCH "://([^/:?#@]+)" _ "${PAUSEWELL_HOME_PAGE}")
string(REGEX REPLACE "^www\\." "" PAUSEWELL_HOME_HOST "${CMAKE_MATCH_1}")
message(STATUS "Application ID: ${PAUSEWELL_APP_ID}")

# What Qt's xcb platform puts in WM_CLASS: the instance is the program's file name
# (argv[0]), the class the application name the program sets (platform/Application.cpp).
# Both are "pausewell"; the entries' StartupWMClass names it.
set(PAUSEWELL_WM_CLASS pausewell)

# This version's release date (metainfo, manual page, Debian changelog): update it
# together with the version in project().
set(PAUSEWELL_RELEASE_DATE 2026-12-12)
string(SUBSTRING "${PAUSEWELL_RELEASE_DATE}" 0 4 PAUSEWELL_COPYRIGHT_YEAR)
set(PAUSEWELL_MAINTAINER "The Pause WELL developers <maintainers@${PAUSEWELL_HOME_HOST}>" CACHE STRING
    "Maintainer of the Debian package (name <address>)")

# The installed program takes its libraries from the system: no run path (Qt's
# project set-up would add $ORIGIN, letting files beside it stand in for them).
set(CMAKE_INSTALL_RPATH "")

# --- Files installed beside the program
set(pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(pkg_out ${CMAKE_BINARY_DIR}/packaging)
pausewell_translate_desktop_file(${pkg_src}/pausewell.desktop.in ${pkg_out}/applications/${PAUSEWELL_APP_ID}.desktop)
pausewell_translate_desktop_file(${pkg_src}/pausewell-autostart.desktop.in ${pkg_out}/autostart/${PAUSEWELL_APP_ID}.desktop)
pausewell_translate_desktop_file(${pkg_src}/pausewell.metainfo.xml.in ${pkg_out}/${PAUSEWELL_APP_ID}.metainfo.xml)
configure_file(${pkg_src}/copyright.in ${pkg_out}/copyright @ONLY)
configure_file(${pkg_src}/pausewell.1.in ${pkg_out}/pausewell.1 @ONLY)

# Debian wants the manual page and the changelog compressed, reproducibly (-n: no
# name or time stamp inside).
find_program(PAUSEWELL_GZIP gzip REQUIRED)
execute_process(COMMAND date -u -R -d "${PAUSEWELL_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE PAUSEWELL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${pkg_src}/changelog.in ${pkg_out}/changelog @ONLY)
add_custom_command(
    OUTPUT ${pkg_out}/pausewell.1.gz ${pkg_out}/changelog.gz
    COMMAND ${PAUSEWELL_GZIP} -9 -n -c ${pkg_out}/pausewell.1 > ${pkg_out}/pausewell.1.gz
    COMMAND ${PAUSEWELL_GZIP} -9 -n -c ${pkg_out}/changelog > ${pkg_out}/changelog.gz
    DEPENDS ${pkg_out}/pausewell.1 ${pkg_out}/changelog
    COMMENT "Compressing the manual page and the changelog")
add_custom_target(packaging-files ALL DEPENDS ${pkg_out}/pausewell.1.gz ${pkg_out}/changelog.gz)

install(FILES ${pkg_out}/applications/${PAUSEWELL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg_out}/${PAUSEWELL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg_out}/pausewell.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg_out}/copyright ${pkg_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pausewell)
# Sessions read autostart entries from /etc/xdg/autostart whatever the prefix.
set(PAUSEWELL_AUTOSTART_DIR /etc/xdg/autostart CACHE PATH "Where the autostart entry is installed")
install(FILES ${pkg_out}/autostart/${PAUSEWELL_APP_ID}.desktop DESTINATION ${PAUSEWELL_AUTOSTART_DIR})

# --- The Debian package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pausewell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pause WELL developers")
set(CPACK_PACKAGE_CONTACT "${PAUSEWELL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PAUSEWELL_HOME_PAGE}")
# The autostart entry lives in /etc: install with DESTDIR so absolute paths land
# in the package too.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PAUSEWELL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "hourly reminder to stretch, with a guided routine
Pause WELL reminds people who sit at a computer all day to take a break and
stretch. It is one small always-on-top window in the bottom-right corner of
the screen that comes up with a chime at login and every hour.

From there a routine of six desk stretches, drawn from seventeen, shows each
stretch's instructions and plays a short video of it; or the reminder is put
away until the next hour. It starts at every login; the command
pausewell --no-autostart switches that off for one user.

It keeps no settings. While it runs it holds a lock and a socket in the
user's runtime folder; GStreamer, which plays its sound and video, keeps its
plugin registry cache in ~/.cache/gstreamer-1.0/. It writes a file of its own
only when asked: the per-user autostart entry in ~/.config/autostart/.")
# Libraries come from dpkg-shlibdeps; what the program loads at run time by name
# does not: GStreamer's own libraries (loaded when the first sound plays), the
# GStreamer plugins that decode the videos and play the sound, and the font the
# window is laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgstreamer1.0-0 (>= 1.20), \
libgstreamer-plugins-base1.0-0 (>= 1.20), gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, \
gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-pulseaudio, fonts-liberation")
file(WRITE ${pkg_out}/conffiles "${PAUSEWELL_AUTOSTART_DIR}/${PAUSEWELL_APP_ID}.desktop\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${pkg_out}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
