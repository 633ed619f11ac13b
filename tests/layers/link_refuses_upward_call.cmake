# Builds the planted tree of layer libraries (planted_link/) twice: as it
# is, where every call goes down the order and the link checks pass, and
# with PLANT_UPWARD_CALL, where the roll's link check must fail naming each
# function and variable it reaches up the order for.
#
#   cmake -DROLLWISE_SOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DGENERATOR=... -P link_refuses_upward_call.cmake
function(build_planted name plant result output)
  set(dir ${WORK_DIR}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${ROLLWISE_SOURCE_DIR}/tests/layers/planted_link -B ${dir}
      -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Debug
      -DROLLWISE_SOURCE_DIR=${ROLLWISE_SOURCE_DIR} -DPLANT_UPWARD_CALL=${plant}
    RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the planted tree does not configure:\n${out}")
  endif()
  # Keeps going past the first failing link, so that the roll's check is
  # tried whatever the order of the links.
  if(GENERATOR MATCHES "Ninja")
    set(keep_going -k 0)
  else()
    set(keep_going -k)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir} -- ${keep_going}
    RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${built} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

build_planted(down OFF built out)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "calls down the order do not link:\n${out}")
endif()

build_planted(up ON built out)
if(built EQUAL 0)
  message(FATAL_ERROR "the roll's calls up the order linked:\n${out}")
endif()
foreach(name "SaveGameFile()" "TallyOf(int)" "openGameFileVersion")
  string(REPLACE "(" "\\(" pattern "${name}")
  string(REPLACE ")" "\\)" pattern "${pattern}")
  if(NOT out MATCHES "Roll\\.cpp[^\n]*undefined reference to `${pattern}'")
    message(FATAL_ERROR "the link does not name ${name} as undefined in the roll:\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "planted_game_link_check")
  message(FATAL_ERROR "the failing link is not the roll's check:\n${out}")
endif()
message(STATUS "the link of planted_game refuses its three calls up the order")
