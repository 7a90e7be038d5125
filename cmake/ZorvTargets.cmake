# Helpers shared by the source and test trees.

# Sources of one folder of src/: every .cpp/.h below it. With EXCLUDE_GUI the
# gui/ subfolders are left out (they belong to the gui library).
function(zorv_collect_sources out folder)
    cmake_parse_arguments(ARG "EXCLUDE_GUI;ONLY_GUI" "" "" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
        "${folder}/*.cpp" "${folder}/*.h")
    if(ARG_EXCLUDE_GUI)
        list(FILTER found EXCLUDE REGEX "/gui/")
    endif()
    if(ARG_ONLY_GUI)
        list(FILTER found INCLUDE REGEX "/gui/")
    endif()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The core library must never pull in Qt Gui or Widgets: headless code has to
# build a model, schedule it and write files without a display.
function(zorv_forbid_gui target)
    get_target_property(libs ${target} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
        if(lib MATCHES "Qt6?::(Gui|Widgets|Charts|Svg|PrintSupport)|zorv_gui")
            message(FATAL_ERROR "${target} must not link ${lib}")
        endif()
    endforeach()
endfunction()

# Compiles the target's sources in batches of <batch> files (a unity build):
# the Qt, gtest and model headers are then parsed and their inline code
# generated once a batch instead of once a file. A source with the property
# SKIP_UNITY_BUILD_INCLUSION (names of its own that clash with another
# file's) is compiled alone. New sources join the batches by themselves.
function(zorv_unity_build target batch)
    if(ZORV_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
        # GCC takes every file included into a batch for a header and then
        # warns of a test fixture in an anonymous namespace as if a header
        # held it.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
endfunction()
