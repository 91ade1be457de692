# The layer check on a planted tree: it names every file whose include points up, and only those.
# cmake -DCHECK=<layer_check.cmake> -DTREE=<empty folder> -P <this file>
cmake_minimum_required(VERSION 3.25)

# Each planted file, its includes, and whether the check must name it.
set(files
    "storage/record.cpp|#include \"notes/search.h\"|up"
    "notes/search.cpp|#include \"notes/gui/search_tab.h\"|up"
    "base/seams.h|#include <QtWidgets/QWidget>|up"
    "notes/gui/search_tab.cpp|#include \"references/gui/style_page.h\"\n#include \"notes/gui/search_tab.h\"\n#include <QtWidgets/QWidget>|"
    "platform/key_preview.cpp|#include \"storage/record.h\"\n  #  include <QtWidgets/QWidget>|"
    "app/export_all.cpp|#include \"exchange/bibtex_export.h\"\n#include <string>|"
    "main.cpp|#include \"app/gui/program_main.h\"|")

file(REMOVE_RECURSE "${TREE}")
set(expected "")
foreach(entry IN LISTS files)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 text)
    list(GET parts 2 mark)
    string(REPLACE "\\n" "\n" text "${text}")
    file(WRITE "${TREE}/${path}" "${text}\n")
    if(mark STREQUAL "up")
        list(APPEND expected "${path}")
    endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${TREE} -P "${CHECK}"
    RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the check let upward includes pass")
endif()
string(REGEX MATCHALL "[a-z_/]+\\.(cpp|h): includes [^\n]+" named "${output}")
list(LENGTH named named_count)
list(LENGTH expected expected_count)
if(NOT named_count EQUAL expected_count)
    message(FATAL_ERROR "expected ${expected_count} faults, the check named:\n${output}")
endif()
foreach(path IN LISTS expected)
    if(NOT output MATCHES "(^|\n)${path}: includes ")
        message(FATAL_ERROR "the check did not name ${path}:\n${output}")
    endif()
endforeach()
