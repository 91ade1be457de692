# Test files are compiled a batch at a time: most of a test file's compile is the headers of
# GoogleTest, Qt and the standard library, which a batch parses once for all its files. A batch is
# a generated file that includes its tests by their path below the tests' folder (an include
# directory of the test programs), never by an absolute path, so that a compiler cache serves it
# to any clone of the project. A test file that includes its own moc output is compiled alone. A
# helper that two test files of one batch both define needs a name of its own or a shared header.
set(TQ_TEST_BATCH_SIZE 8 CACHE STRING "Test files compiled together in one batch")

function(tq_write_test_batch target index content out_list)
    set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}_${index}.cpp)
    # Rewritten only when its list changes, so that a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
    set(${out_list} ${${out_list}} ${batch} PARENT_SCOPE)
endfunction()

# Adds the test files to `target`, in batches.
function(tq_add_test_sources target)
    set(sources)
    set(content "")
    set(count 0)
    set(index 0)
    foreach(test_file IN LISTS ARGN)
        file(READ ${test_file} text)
        if(text MATCHES "#include \"[^\"]*\\.moc\"")
            list(APPEND sources ${test_file})
            continue()
        endif()
        file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${test_file})
        string(APPEND content "#include \"${path}\"\n")
        math(EXPR count "${count} + 1")
        if(count EQUAL TQ_TEST_BATCH_SIZE)
            tq_write_test_batch(${target} ${index} "${content}" sources)
            set(content "")
            set(count 0)
            math(EXPR index "${index} + 1")
        endif()
    endforeach()
    if(count GREATER 0)
        tq_write_test_batch(${target} ${index} "${content}" sources)
    endif()
    target_sources(${target} PRIVATE ${sources})
endfunction()
