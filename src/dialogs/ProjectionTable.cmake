# The projection table window with its exports and the printed set-up sheet.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
add_library(vistamat_projection_table STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CProjectionTableDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProjectionTableText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetupSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableExport.cpp
)
target_include_directories(vistamat_projection_table PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vistamat_projection_table
  PUBLIC vistamat_calc vistamat_preview vistamat_framework Qt6::Widgets Qt6::PrintSupport
  PRIVATE vistamat_warnings)
