# The choice dialogs and the about box, with what they hand back to the calculator.
add_library(vistamat_dialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CAboutDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/COptionsDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CScreenSizeDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CSlideMountDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChoiceDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChoiceValues.cpp
)
target_include_directories(vistamat_dialogs PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vistamat_dialogs
  PUBLIC vistamat_framework vistamat_calc
  PRIVATE vistamat_templates vistamat_warnings)
