# The music panel's own logic, no Qt: the file-name test and the player bar's
# buttons over the player's interface.
add_library(brambleroute_music_panel STATIC
    mid_extension.cpp mid_extension.h
    player_bar.cpp player_bar.h
)
set_target_properties(brambleroute_music_panel PROPERTIES AUTOMOC OFF AUTOUIC OFF)
# The player's errors have identities; its interface is the music's.
target_link_libraries(brambleroute_music_panel PUBLIC brambleroute_music_protocol)

# The music program behind the bar, driven through QProcess; Qt Core alone.
add_library(brambleroute_music_process STATIC music_process.cpp music_process.h)
set_target_properties(brambleroute_music_process PROPERTIES AUTOMOC OFF AUTOUIC OFF)
target_link_libraries(brambleroute_music_process PUBLIC brambleroute_music_protocol brambleroute_modules Qt6::Core)
