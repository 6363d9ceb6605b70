add_library(brambleroute_music_panel STATIC
    mid_extension.cpp mid_extension.h
    player_bar.cpp player_bar.h
    music_device.h
)
target_include_directories(brambleroute_music_panel PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
