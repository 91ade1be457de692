# A compiler cache, where the machine has one, serves every file that did not change to any build
# tree of any clone: it hashes the paths below the project relative to the project's folder, and
# not the folder a build runs in.
find_program(TQ_CCACHE ccache)
if(TQ_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${TQ_CCACHE})
endif()
