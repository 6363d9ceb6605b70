# The end-of-game sequence: plain C++ over the rules' BoardView and the table.
add_library(brambleroute_endgame STATIC
    ${CMAKE_CURRENT_LIST_DIR}/end_of_game.cpp
    ${CMAKE_CURRENT_LIST_DIR}/end_of_game.h
)
target_include_directories(brambleroute_endgame PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(brambleroute_endgame PUBLIC brambleroute_game)
