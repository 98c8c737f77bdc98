# Fails when a printer reads the open database or the configuration through
# the process-wide AhnenDB or Config: print/ is handed both by its callers
# (the windows, ovtool, the benchmarks). Run by CTest as
# `cmake -DSOURCE_DIR=... -P NoGlobals.cmake`.
cmake_minimum_required(VERSION 3.25)
set(faults "")
foreach(folder print)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" reads REGEX "(AhnenDB|Config)->|\\*(AhnenDB|Config)([^A-Za-z_]|$)|\\((AhnenDB|Config)\\)")
    foreach(line IN LISTS reads)
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${source}")
      string(APPEND faults "\n  ${rel}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Globals read where they are handed in:${faults}")
endif()
