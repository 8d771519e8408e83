# The program in the user's language: one Qt Linguist file per language in
# src/resources/translations, compiled by lrelease into the program (:/i18n), and
# the desktop entries' and metainfo's texts taken from the same files.
# Debian's qt6-l10n-tools has lupdate and lrelease but not their CMake package
# (that comes with the much larger qt6-tools-dev), so they are called directly.
set(PAUSEWELL_LANGUAGES de fr es it pt_BR nl pl cs)
set(PAUSEWELL_TS_DIR ${PROJECT_SOURCE_DIR}/src/resources/translations)

set(qt_bin_hint ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
find_program(PAUSEWELL_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_bin_hint} NO_DEFAULT_PATH)
find_program(PAUSEWELL_LRELEASE NAMES lrelease lrelease-qt6)
find_program(PAUSEWELL_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${qt_bin_hint} NO_DEFAULT_PATH)
find_program(PAUSEWELL_LUPDATE NAMES lupdate lupdate-qt6)
if(NOT PAUSEWELL_LRELEASE)
    message(FATAL_ERROR "lrelease not found: it compiles the translations (Debian: apt-get install qt6-l10n-tools)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PAUSEWELL_TS_FILES)
set(qm_files)
set(qm_dir ${CMAKE_BINARY_DIR}/translations)
foreach(language IN LISTS PAUSEWELL_LANGUAGES)
    set(ts ${PAUSEWELL_TS_DIR}/pausewell_${language}.ts)
    set(qm ${qm_dir}/pausewell_${language}.qm)
    # Unfinished entries stay out: the program shows English rather than a draft.
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
        COMMAND ${PAUSEWELL_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the ${language} translation"
        VERBATIM)
    list(APPEND PAUSEWELL_TS_FILES ${ts})
    list(APPEND qm_files ${qm})
endforeach()
add_custom_target(pausewell_qm DEPENDS ${qm_files})

# Compiled into the given library, where platform/Translations.cpp looks for them.
function(pausewell_add_translations target)
    add_dependencies(${target} pausewell_qm)
    qt_add_resources(${target} pausewell_translations PREFIX /i18n BASE ${qm_dir}
        FILES ${qm_files})
endfunction()

# The desktop entries' and metainfo's English texts, as a file lupdate reads, so
# the translators find them in the same .ts files as the program's.
set(PAUSEWELL_DESKTOP_L10N ${PROJECT_SOURCE_DIR}/cmake/desktop_l10n.py)
set(PAUSEWELL_DESKTOP_SOURCES ${PROJECT_SOURCE_DIR}/packaging/pausewell.desktop.in
    ${PROJECT_SOURCE_DIR}/packaging/pausewell-autostart.desktop.in
    ${PROJECT_SOURCE_DIR}/packaging/pausewell.metainfo.xml.in)
set(desktop_texts ${CMAKE_BINARY_DIR}/translations/DesktopTexts.cpp)

# Brings the .ts files up to date with the sources: `cmake --build build --target
# update_translations`, then translate what is new (entries marked unfinished).
if(PAUSEWELL_LUPDATE)
    add_custom_target(update_translations
        COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
        COMMAND ${Python3_EXECUTABLE} ${PAUSEWELL_DESKTOP_L10N} extract ${desktop_texts}
            ${PAUSEWELL_DESKTOP_SOURCES}
        COMMAND ${PAUSEWELL_LUPDATE} -silent -locations none -no-obsolete
            ${PROJECT_SOURCE_DIR}/src ${desktop_texts} -ts ${PAUSEWELL_TS_FILES}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endif()

# A file configured from packaging/<name>.in, with every translated key or element
# added from the .ts files.
function(pausewell_translate_desktop_file in out)
    configure_file(${in} ${out}.en @ONLY)
    add_custom_command(OUTPUT ${out}
        COMMAND ${Python3_EXECUTABLE} ${PAUSEWELL_DESKTOP_L10N} merge ${out}.en ${out}
            ${PAUSEWELL_TS_FILES}
        DEPENDS ${out}.en ${PAUSEWELL_TS_FILES} ${PAUSEWELL_DESKTOP_L10N}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "${out}" name)
    add_custom_target(l10n_${name} ALL DEPENDS ${out})
endfunction()
