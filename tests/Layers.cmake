# Fails when a source file includes from a folder its layer may not use.
# Run by CTest as `cmake -DSOURCE_DIR=<tree> -P Layers.cmake`.
#
# Every include form counts: quotes or angle brackets, blanks or tabs before
# and after "#" and after "include", paths with ./ and ../ (taken from the
# including file's folder). A line that starts with // is a comment. Includes
# of files that are not in the tree (Qt, the standard library, sqlite3.h)
# do not count. A folder with .h or .cpp files that has no row fails too, so
# that a new folder is given its place.
cmake_minimum_required(VERSION 3.25)

# The layers. A unit is a top folder; exchange/<format> and ui/<sub> are
# units of their own. Each row: units -> the units they may include; a unit
# may always include itself. Names in capitals are groups, defined before
# their use; * is every unit outside tests/.
set(layer_table [=[
CORE_LIBRARY = core db analysis archive exchange/gedcom exchange/foko exchange/text print html graphic
UI_FEATURES  = ui/person ui/search ui/trees ui/graphic ui/print ui/html ui/exchange ui/database ui/analysis ui/tools

core             ->
db               -> core
analysis archive -> core db
exchange/gedcom exchange/foko exchange/text -> core db   # one format's folder never includes another's
print            -> core db
html             -> core db print                     # the person text renderer, the print settings' attribute lists
graphic          -> core db print                     # draws through print's canvas
render           -> core db print graphic html        # print's canvas, the graphic's pictures and the HTML thumbnails, on Qt
ui/widgets       -> core db print render
ui/base          -> ui/widgets core db print render
UI_FEATURES      -> ui/base ui/widgets CORE_LIBRARY render   # never another feature, never ui/desk
ui/desk          -> ui/base ui/widgets CORE_LIBRARY render   # reaches the features through the registries only
app              -> *
cli              -> CORE_LIBRARY render
dist             -> cli app                           # the manual pages and the completion read the programs' usage texts
bench fuzz       -> *                                 # they measure and fuzz everything

# Tests: tests/<unit> may include what <unit> may include, <unit> itself,
# and the test support beside each of those (tests/db/DbTestSupport.h from
# tests/html). A row of a test folder adds to that.
UI_FEATURE_TESTS = tests/ui/person tests/ui/search tests/ui/trees tests/ui/graphic tests/ui/print tests/ui/html tests/ui/exchange tests/ui/database tests/ui/analysis tests/ui/tools

tests/integration -> CORE_LIBRARY                     # runs that span several subsystems
tests/ui/support  -> ui/desk UI_FEATURES ui/base ui/widgets CORE_LIBRARY render   # the main window every window test opens, with every feature's windows
UI_FEATURE_TESTS  -> ui/desk UI_FEATURES tests/ui/support   # windows are tested together (a view opened from a list, a hit dropped on a print window): faults live between them
tests/ui/widgets tests/ui/base -> tests/ui/support
tests/ui/desk     -> * tests/ui/support               # its menus open every feature's windows
tests/dist        -> core                             # reads the files it checks, in temporary folders
]=])

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Layers.cmake: -DSOURCE_DIR=<tree> fehlt")
endif()

# --- the table -------------------------------------------------------------

# The tokens of text with groups replaced by their members.
function(layer_tokens text out)
  string(REGEX MATCHALL "[^ \t]+" tokens "${text}")
  set(result "")
  foreach(token IN LISTS tokens)
    if(DEFINED layer_group_${token})
      list(APPEND result ${layer_group_${token}})
    else()
      list(APPEND result "${token}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(layer_units "")
string(REPLACE "\n" ";" table_rows "${layer_table}")
foreach(row IN LISTS table_rows)
  string(REGEX REPLACE "#.*" "" row "${row}")
  string(STRIP "${row}" row)
  if(row STREQUAL "")
    continue()
  elseif(row MATCHES "^([A-Z_]+) *= *(.*)$")
    layer_tokens("${CMAKE_MATCH_2}" members)
    set(layer_group_${CMAKE_MATCH_1} "${members}")
  elseif(row MATCHES "^(.*)->(.*)$")
    layer_tokens("${CMAKE_MATCH_1}" left)
    layer_tokens("${CMAKE_MATCH_2}" right)
    foreach(unit IN LISTS left)
      if(DEFINED layer_row_${unit})
        message(FATAL_ERROR "Layer table: ${unit} has two rows")
      endif()
      set(layer_row_${unit} "${right}")
      list(APPEND layer_units "${unit}")
    endforeach()
  else()
    message(FATAL_ERROR "Layer table: unreadable row \"${row}\"")
  endif()
endforeach()

set(source_units "${layer_units}")
list(FILTER source_units EXCLUDE REGEX "^tests/")
foreach(unit IN LISTS layer_units)
  list(TRANSFORM layer_row_${unit} REPLACE "^\\*$" "${source_units}")
  foreach(target IN LISTS layer_row_${unit})
    if(NOT DEFINED layer_row_${target})
      message(FATAL_ERROR "Layer table: ${unit} -> ${target}, but ${target} has no row")
    endif()
  endforeach()
endforeach()

# What a unit may include, into layer_allowed_<unit>; false when the unit
# has no row.
function(layer_allow unit out)
  set(allowed "")
  set(known FALSE)
  if(DEFINED layer_row_${unit})
    list(APPEND allowed ${layer_row_${unit}})
    set(known TRUE)
  endif()
  if(unit MATCHES "^tests/(.*)$")
    set(tested "${CMAKE_MATCH_1}")
    if(DEFINED layer_row_${tested} AND NOT tested MATCHES "^tests/")
      list(APPEND allowed "${tested}" ${layer_row_${tested}})
      set(known TRUE)
    endif()
    set(support "")
    foreach(target IN LISTS allowed)
      if(NOT target MATCHES "^tests/")
        list(APPEND support "tests/${target}")
      endif()
    endforeach()
    list(APPEND allowed ${support})
  endif()
  list(APPEND allowed "${unit}")
  set(layer_allowed_${unit} "${allowed}" PARENT_SCOPE)
  set(${out} ${known} PARENT_SCOPE)
endfunction()

# --- the tree --------------------------------------------------------------

# The unit of a file given relative to the tree: its top folder, the
# subfolder too under exchange/ and ui/, all behind tests/ for a test.
function(layer_unit_of path out)
  set(prefix "")
  if(path MATCHES "^tests/(.*)$")
    set(prefix "tests/")
    set(path "${CMAKE_MATCH_1}")
  endif()
  cmake_path(GET path PARENT_PATH folder)
  if(folder STREQUAL "")
    string(REGEX REPLACE "/$" "" unit "${prefix}")
    if(unit STREQUAL "")
      set(unit ".")
    endif()
  else()
    string(REPLACE "/" ";" parts "${folder}")
    list(GET parts 0 unit)
    list(LENGTH parts depth)
    if(depth GREATER 1 AND unit MATCHES "^(exchange|ui)$")
      list(GET parts 1 sub)
      set(unit "${unit}/${sub}")
    endif()
    set(unit "${prefix}${unit}")
  endif()
  set(${out} "${unit}" PARENT_SCOPE)
endfunction()

# The file an include names, relative to the tree, or empty when it names
# none in the tree.
function(layer_resolve folder bracket path out)
  set(${out} "" PARENT_SCOPE)
  if(IS_ABSOLUTE "${path}")
    return()
  endif()
  set(candidates "")
  if(path MATCHES "^\\.\\.?/")
    set(candidates "${folder}/${path}")
  elseif(bracket STREQUAL "\"")
    set(candidates "${folder}/${path}" "${path}")
  else()
    set(candidates "${path}")
  endif()
  foreach(candidate IN LISTS candidates)
    string(REGEX REPLACE "^/" "" candidate "${candidate}")
    cmake_path(NORMAL_PATH candidate)
    if(candidate MATCHES "^\\.\\.(/|$)")
      continue()
    endif()
    if(EXISTS "${SOURCE_DIR}/${candidate}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${candidate}")
      set(${out} "${candidate}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The sources: every .h and .cpp outside hidden folders and build trees.
set(sources "")
file(GLOB tops RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(top IN LISTS tops)
  if(top MATCHES "^\\." OR EXISTS "${SOURCE_DIR}/${top}/CMakeCache.txt")
    continue()
  endif()
  if(IS_DIRECTORY "${SOURCE_DIR}/${top}")
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.cpp")
    list(FILTER found EXCLUDE REGEX "/\\.")
    list(APPEND sources ${found})
  elseif(top MATCHES "\\.(h|cpp)$")
    list(APPEND sources "${top}")
  endif()
endforeach()
list(SORT sources)

set(faults "")
set(unknown_units "")
foreach(source IN LISTS sources)
  layer_unit_of("${source}" unit)
  if(NOT DEFINED layer_allowed_${unit})
    layer_allow("${unit}" known)
    if(NOT known)
      list(APPEND unknown_units "${unit}")
      list(APPEND faults "${source}: ${unit}/ has no row in the layer table")
    endif()
  endif()
  if(unit IN_LIST unknown_units)
    continue()
  endif()

  file(READ "${SOURCE_DIR}/${source}" text)
  # A newline in front, so that every directive starts with one.
  set(text "\n${text}")
  string(REGEX MATCHALL "\n[ \t]*#[ \t]*include[ \t]*[<\"][^<>\";\n]*[>\"]" directives "${text}")
  if(NOT directives)
    continue()
  endif()
  cmake_path(GET source PARENT_PATH folder)
  set(rest "${text}")
  set(passed 0)  # newlines before rest, the one put in front included
  foreach(directive IN LISTS directives)
    # Each directive starts with the newline that ends the line before it.
    string(FIND "${rest}" "${directive}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(REGEX REPLACE "[^\n]" "" newlines "${before}")
    string(LENGTH "${newlines}" count)
    math(EXPR passed "${passed} + ${count} + 1")
    set(line ${passed})
    string(LENGTH "${directive}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)

    string(REGEX MATCH "([<\"])([^<>\"]*)[>\"]$" _ "${directive}")
    layer_resolve("${folder}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" target)
    if(target STREQUAL "")
      continue()
    endif()
    layer_unit_of("${target}" target_unit)
    if(NOT target_unit IN_LIST layer_allowed_${unit})
      string(STRIP "${directive}" shown)
      list(APPEND faults "${source}:${line}: ${shown} (${unit} -> ${target_unit} not allowed)")
    endif()
  endforeach()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} include(s) or folder(s) against the layer table")
endif()
list(LENGTH sources count)
message(STATUS "Layers: ${count} files, every include within the table")
