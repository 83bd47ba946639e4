# Every .ts file of the program is checked by a test (translations_complete):
# lupdate is run over the sources into a copy of each, and the copy must have
# no unfinished, vanished or obsolete entry, so a text added to the sources
# without its translation fails the suite. Call after qt_add_translations /
# qt_add_lupdate, in the same folder, with the same target.
function(karvelin_translations_checked target)
  set_property(GLOBAL APPEND PROPERTY KARVELIN_LUPDATE_PROJECTS
               ${CMAKE_CURRENT_BINARY_DIR}/.lupdate/${target}_project.cmake)
endfunction()
