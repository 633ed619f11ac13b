# The engine's layer libraries, made from the one layer order (layers.txt).
#
#   rollwise_layer_libraries(ORDER_FILE SRC_DIR PREFIX APART_FOLDER...)
#
# Every folder of the order but the APART ones becomes the static library
# PREFIX_<folder>, of the .cpp files under SRC_DIR/<folder> outside ui/
# folders, that links the libraries of the lines before its own and none
# other. A static library's own link resolves nothing, so each also gets
# PREFIX_<folder>_link_check: a program that links the whole library with
# only the libraries it may use. A call from a folder to a function or a
# variable that only a folder above it (or beside it) defines is then an
# undefined reference, and the build fails, whatever declaration the call
# was compiled against. The names of the libraries, lowest first, are left
# in PREFIX_LIBRARIES, those of their checks in PREFIX_LINK_CHECKS.
set(ROLLWISE_LINK_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/LinkCheckMain.cpp)

function(rollwise_layer_libraries order_file src_dir prefix)
  set(apart ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${order_file})
  file(STRINGS ${order_file} lines)
  set(below)    # the libraries of the lines before this one
  set(ordered)  # every folder of the order
  set(checks)
  add_library(${prefix}_link_check_main OBJECT ${ROLLWISE_LINK_CHECK_MAIN})
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    if(NOT line MATCHES "^[^:]*:(.*)$")
      continue()
    endif()
    string(REGEX MATCHALL "[^ \t]+" folders "${CMAKE_MATCH_1}")
    list(APPEND ordered ${folders})
    set(this_line)
    foreach(folder IN LISTS folders)
      if(folder IN_LIST apart)
        continue()
      endif()
      set(library ${prefix}_${folder})
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${src_dir}/${folder}/*.cpp)
      list(FILTER sources EXCLUDE REGEX "/ui/")
      if(NOT sources)
        add_library(${library} INTERFACE)
        target_include_directories(${library} INTERFACE ${src_dir})
        target_link_libraries(${library} INTERFACE ${below})
      else()
        # Compiled as objects that wait for no other library, so that every
        # layer compiles at once; only the archives wait for the layers below.
        add_library(${library}_objects OBJECT ${sources})
        target_include_directories(${library}_objects PUBLIC ${src_dir})
        add_library(${library} STATIC $<TARGET_OBJECTS:${library}_objects>)
        target_include_directories(${library} PUBLIC ${src_dir})
        target_link_libraries(${library} PUBLIC ${below})
        add_executable(${library}_link_check $<TARGET_OBJECTS:${prefix}_link_check_main>)
        target_link_libraries(${library}_link_check PRIVATE
          -Wl,--whole-archive ${library} -Wl,--no-whole-archive)
        # Never run, so written without its debugging information: a fifth
        # of the time.
        target_link_options(${library}_link_check PRIVATE -Wl,--strip-debug)
        list(APPEND checks ${library}_link_check)
      endif()
      list(APPEND this_line ${library})
    endforeach()
    list(APPEND below ${this_line})
  endforeach()

  # A folder of src/ that the order leaves out would be built into nothing.
  file(GLOB top_folders LIST_DIRECTORIES true RELATIVE ${src_dir} ${src_dir}/*)
  foreach(folder IN LISTS top_folders)
    if(IS_DIRECTORY ${src_dir}/${folder} AND NOT folder IN_LIST ordered)
      message(FATAL_ERROR "src/${folder} is on no line of ${order_file}")
    endif()
  endforeach()
  set(${prefix}_LIBRARIES ${below} PARENT_SCOPE)
  set(${prefix}_LINK_CHECKS ${checks} PARENT_SCOPE)
endfunction()
