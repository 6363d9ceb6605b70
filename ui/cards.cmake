add_library(brambleroute_cards STATIC
    card_text.cpp card_text.h
    card_window.cpp card_window.h
    center_on_main_form.cpp center_on_main_form.h
    high_score_list.cpp high_score_list.h
    high_score_rows.cpp high_score_rows.h
    name_edit.cpp name_edit.h
    unit2.cpp unit2.h unit2.ui
    unit3.cpp unit3.h unit3.ui
    unit4.cpp unit4.h unit4.ui
    unit5.cpp unit5.h unit5.ui
    yes_no_keys.cpp yes_no_keys.h
)
# Only the table type of the scores is used here, not its store.
target_link_libraries(brambleroute_cards PUBLIC brambleroute_score_table brambleroute_widgets brambleroute_pictures Qt6::Widgets)
if(BRAMBLEROUTE_PCH)
    target_precompile_headers(brambleroute_cards REUSE_FROM brambleroute_widgets)
endif()
