# Every text of the windows goes through Qt's translation: lupdate reads these
# sources (the pictures' words and the desktop files' texts among them) into
# translations/*.ts, lrelease makes the .qm files, and the program carries
# them under :/i18n.
set(catalogue_sources)
foreach(pattern *.cpp *.h *.ui)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
    list(APPEND catalogue_sources ${found})
endforeach()
list(APPEND catalogue_sources ${CMAKE_SOURCE_DIR}/assets/pictures/card_words.h ${CMAKE_SOURCE_DIR}/dist/desktop_words.h
    ${CMAKE_SOURCE_DIR}/errors/error_texts.cpp)

set(catalogue_ts_files)
foreach(language IN LISTS BRAMBLEROUTE_LANGUAGES)
    set(ts ${CMAKE_SOURCE_DIR}/translations/brambleroute_${language}.ts)
    set_source_files_properties(${ts} PROPERTIES OUTPUT_LOCATION ${BRAMBLEROUTE_CATALOGUE_DIR})
    list(APPEND catalogue_ts_files ${ts})
endforeach()

# Without line numbers, so a change of the code moves nothing in the catalogues.
qt_add_translations(brambleroute_mainwindow
    TS_FILES ${catalogue_ts_files}
    SOURCES ${catalogue_sources}
    INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/assets/pictures
    LUPDATE_OPTIONS -locations none -no-obsolete
    QM_FILES_OUTPUT_VARIABLE catalogue_qm_files)
qt_add_resources(brambleroute_mainwindow brambleroute_catalogues
    PREFIX /i18n
    BASE ${BRAMBLEROUTE_CATALOGUE_DIR}
    FILES ${catalogue_qm_files})

# The same sources as a list for lupdate, for the test that every text of
# theirs has its translation in every catalogue.
list(JOIN catalogue_sources "\n" catalogue_source_lines)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/catalogue_sources.lst CONTENT "${catalogue_source_lines}\n" @ONLY)
