# The main window and start-up, as a library so tests and benchmarks build the
# same window the executable shows.
add_library(brambleroute_mainwindow STATIC
    app.cpp app.h
    first_paint.cpp first_paint.h
    forms.cpp forms.h
    glyph_button.cpp glyph_button.h
    jpeg_image.cpp jpeg_image.h
    language.cpp language.h
    main_pictures.cpp main_pictures.h
    main_window_logic.cpp main_window_logic.h
    media_player_bar.cpp media_player_bar.h
    menu_tags.h
    open_dialog.cpp open_dialog.h
    panel_accessible.cpp panel_accessible.h
    unit1.cpp unit1.h unit1.ui
    unit1_end_of_game.cpp unit1_end_of_game.h
    unit1_music.cpp
    unit1_screen_reader.cpp
)
target_link_libraries(brambleroute_mainwindow PUBLIC
    brambleroute_widgets brambleroute_cards brambleroute_game brambleroute_audio brambleroute_music_process brambleroute_music_panel
    brambleroute_scores brambleroute_endgame brambleroute_pictures JPEG::JPEG Qt6::Widgets)
if(BRAMBLEROUTE_PCH)
    target_precompile_headers(brambleroute_mainwindow REUSE_FROM brambleroute_widgets)
endif()

add_executable(brambleroute main.cpp)
# main.cpp declares no Qt class, so it needs no moc of its own.
set_target_properties(brambleroute PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} AUTOMOC OFF AUTOUIC OFF)
target_link_libraries(brambleroute PRIVATE brambleroute_mainwindow)
# Loaded and started at run time from next to the program.
add_dependencies(brambleroute brambleroute_sound brambleroute_music_player)
