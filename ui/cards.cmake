add_library(brambleroute_cards STATIC
    unit2.cpp unit2.h
    unit3.cpp unit3.h
    unit4.cpp unit4.h
    unit5.cpp unit5.h
)
target_include_directories(brambleroute_cards PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(brambleroute_cards PUBLIC brambleroute_widgets Qt6::Widgets)
