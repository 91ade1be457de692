# The manual as the install leaves it beside the program: a PDF that a PDF reader reads, holding
# the manual's title and every chapter title of its Markdown source.
# cmake -DBUILD_DIR=<build tree> -DPREFIX=<empty folder> -DMANUAL=<handbuch.md> -P <this file>

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

# Line breaks and runs of blanks as one blank, so that a title the PDF wraps is still found.
function(one_line text out)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE install_errors)
if(NOT installed EQUAL 0)
    fail("cmake --install failed: ${install_errors}")
endif()

set(pdf "${PREFIX}/handbuch.pdf")
if(NOT EXISTS "${pdf}")
    fail("no handbuch.pdf beside the installed program")
endif()
file(READ "${pdf}" signature LIMIT 5 HEX)
if(NOT signature STREQUAL "255044462d")  # "%PDF-"
    fail("handbuch.pdf does not begin as a PDF: '${signature}'")
endif()

find_program(PDFTOTEXT pdftotext REQUIRED)
execute_process(COMMAND "${PDFTOTEXT}" -enc UTF-8 "${pdf}" -
    RESULT_VARIABLE read OUTPUT_VARIABLE text ERROR_VARIABLE read_errors)
if(NOT read EQUAL 0)
    fail("pdftotext cannot read handbuch.pdf: ${read_errors}")
endif()
one_line("${text}" text)

file(STRINGS "${MANUAL}" headings REGEX "^##? ")
list(LENGTH headings heading_count)
if(heading_count LESS 2)
    fail("${MANUAL} has no chapters")
endif()
foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^##? " "" title "${heading}")
    one_line("${title}" title)
    string(FIND "${text}" "${title}" found)
    if(found EQUAL -1)
        fail("handbuch.pdf lacks the heading '${title}'")
    endif()
endforeach()
message(STATUS "handbuch.pdf holds all ${heading_count} headings")
