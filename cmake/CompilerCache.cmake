# A compiler cache, where the machine has one, serves every file that did not change to any build
# tree of any clone: it hashes the paths below the project relative to the project's folder, and
# not the folder a build runs in. The sloppiness lets it cache the files that use a precompiled
# header, which is made anew in every build tree.
find_program(TQ_CCACHE ccache)
if(TQ_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${TQ_CCACHE})
endif()
