# The layer check itself: a small clean tree passes, and each include put
# into it against the table fails the check, which names the file, the line
# and the two units. The trees are written here, in WORK_DIR. Run by CTest
# as `cmake -DCHECK=<Layers.cmake> -DWORK_DIR=<scratch> -P LayersTest.cmake`.
cmake_minimum_required(VERSION 3.25)

set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${WORK_DIR}")

function(put path text)
  file(WRITE "${tree}/${path}" "${text}\n")
endfunction()

# One header per unit, each including what its row allows, in the forms the
# check must let pass.
put(core/C.h "#pragma once\n#include <string>\n#include <vector>")
put(db/D.h "#pragma once\n#include \"core/C.h\"\n#include \"sqlite3.h\"")
# A bare name from the same folder, a path through ./, and one through ../
# that comes back into the own folder.
put(db/D.cpp "#include \"D.h\"\n#include \"./D.h\"\n#include \"../db/D.h\"\n  #  include <core/C.h>")
put(analysis/A.h "#include \"db/D.h\"")
put(archive/Ar.h "#include \"db/D.h\"")
put(exchange/gedcom/G.h "#include \"db/D.h\"")
put(exchange/foko/F.h "#include \"db/D.h\"\n#include \"core/C.h\"")
put(exchange/text/T.h "#include \"db/D.h\"")
put(print/P.h "#include \"db/D.h\"")
put(html/H.h "#include \"print/P.h\"")
put(graphic/Gr.h "#include \"print/P.h\"")
put(render/Re.h "#include <QtGui/QPainter>\n#include \"graphic/Gr.h\"\n#include \"html/H.h\"")
# Comments name what the folder may not include: a line that starts with //
# is no include.
put(ui/widgets/W.h "#include \"render/Re.h\"\n// #include \"ui/desk/Dk.h\"\n  //#include \"ui/base/B.h\"")
put(ui/base/B.h "#include \"ui/widgets/W.h\"")
put(ui/person/Pe.h "#include \"ui/base/B.h\"\n#include \"analysis/A.h\"\n#include \"html/H.h\"")
put(ui/person/Pe.cpp "#include \"Pe.h\"\n#include \"../widgets/W.h\"\n#include \"Pe.moc\"")
put(ui/search/S.h "#include \"ui/base/B.h\"\n#include \"exchange/gedcom/G.h\"")
put(ui/print/Pr.h "#include \"ui/widgets/W.h\"\n#include \"print/P.h\"")
put(ui/desk/Dk.h "#include \"ui/base/B.h\"\n#include \"archive/Ar.h\"")
put(app/main.cpp "#include \"ui/desk/Dk.h\"\n#include \"ui/person/Pe.h\"")
put(cli/Main.cpp "#include \"render/Re.h\"\n#include \"exchange/text/T.h\"")
put(bench/Bench.cpp "#include \"ui/search/S.h\"")
put(fuzz/Fuzz.cpp "#include \"exchange/gedcom/G.h\"")
put(tests/core/CoreSupport.h "#include \"core/C.h\"\n#include <gtest/gtest.h>")
put(tests/db/DbSupport.h "#include \"db/D.h\"\n#include \"tests/core/CoreSupport.h\"")
put(tests/html/HtmlTest.cpp "#include \"html/H.h\"\n#include \"print/P.h\"\n#include \"tests/db/DbSupport.h\"")
put(tests/integration/RunTest.cpp "#include \"archive/Ar.h\"\n#include \"html/H.h\"\n#include \"tests/db/DbSupport.h\"")
put(tests/ui/support/Env.h "#include \"ui/desk/Dk.h\"\n#include \"tests/db/DbSupport.h\"")
put(tests/ui/person/PeTest.cpp "#include \"ui/person/Pe.h\"\n#include \"ui/desk/Dk.h\"\n#include \"ui/search/S.h\"\n#include \"tests/ui/support/Env.h\"")
put(tests/ui/desk/DeskTest.cpp "#include \"ui/person/Pe.h\"\n#include \"ui/search/S.h\"")
# Data beside the tests is no source.
put(tests/data/sample.ged "0 HEAD")

set(failures "")

function(run_check out_rc out_text)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -P "${CHECK}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_rc} "${rc}" PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

run_check(rc text)
if(NOT rc EQUAL 0)
  list(APPEND failures "the clean tree fails:\n${text}")
endif()

# A case: the file put into the clean tree, and the one line the check must
# print for it. Each file opens with a comment and a blank line, so that the
# line counted is checked as well.
function(layer_case path text expected)
  put("${path}" "// a file of the case\n\n${text}")
  run_check(rc out)
  file(REMOVE "${tree}/${path}")
  string(REGEX MATCHALL "[^\n]*(not allowed|has no row)[^\n]*" faults "${out}")
  list(LENGTH faults count)
  if(rc EQUAL 0)
    list(APPEND failures "${path}: passed, but should fail with\n  ${expected}")
  elseif(NOT count EQUAL 1 OR NOT faults STREQUAL expected)
    list(APPEND failures "${path}: expected\n  ${expected}\ngot\n${out}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Every form of the include directive.
layer_case(db/Angle.h "#include <print/P.h>"
  "db/Angle.h:3: #include <print/P.h> (db -> print not allowed)")
layer_case(db/Indented.h "  #include \"print/P.h\""
  "db/Indented.h:3: #include \"print/P.h\" (db -> print not allowed)")
layer_case(db/Spaced.h "# include  \"print/P.h\""
  "db/Spaced.h:3: # include  \"print/P.h\" (db -> print not allowed)")
layer_case(db/Tabs.h "\t#\tinclude\t<print/P.h>"
  "db/Tabs.h:3: #\tinclude\t<print/P.h> (db -> print not allowed)")
layer_case(db/Up.cpp "#include \"../ui/widgets/W.h\""
  "db/Up.cpp:3: #include \"../ui/widgets/W.h\" (db -> ui/widgets not allowed)")
layer_case(core/Mixed.cpp "#include \"./../db/./D.h\""
  "core/Mixed.cpp:3: #include \"./../db/./D.h\" (core -> db not allowed)")
layer_case(ui/widgets/Up.cpp "#include \"../desk/Dk.h\""
  "ui/widgets/Up.cpp:3: #include \"../desk/Dk.h\" (ui/widgets -> ui/desk not allowed)")
# The line is counted past other directives and blank lines.
layer_case(db/Late.cpp "#include \"D.h\"\n\n#include <vector>\n#include \"core/C.h\"\n\n#include \"html/H.h\""
  "db/Late.cpp:8: #include \"html/H.h\" (db -> html not allowed)")

# Edges against the table.
layer_case(core/Up.h "#include \"db/D.h\""
  "core/Up.h:3: #include \"db/D.h\" (core -> db not allowed)")
layer_case(db/Up.h "#include \"print/P.h\""
  "db/Up.h:3: #include \"print/P.h\" (db -> print not allowed)")
layer_case(exchange/foko/Sideways.cpp "#include \"exchange/gedcom/G.h\""
  "exchange/foko/Sideways.cpp:3: #include \"exchange/gedcom/G.h\" (exchange/foko -> exchange/gedcom not allowed)")
layer_case(html/Up.cpp "#include \"graphic/Gr.h\""
  "html/Up.cpp:3: #include \"graphic/Gr.h\" (html -> graphic not allowed)")
layer_case(analysis/Up.cpp "#include \"render/Re.h\""
  "analysis/Up.cpp:3: #include \"render/Re.h\" (analysis -> render not allowed)")
layer_case(render/Up.cpp "#include \"ui/widgets/W.h\""
  "render/Up.cpp:3: #include \"ui/widgets/W.h\" (render -> ui/widgets not allowed)")
layer_case(ui/widgets/Up.h "#include \"ui/base/B.h\""
  "ui/widgets/Up.h:3: #include \"ui/base/B.h\" (ui/widgets -> ui/base not allowed)")
layer_case(ui/widgets/Top.h "#include \"ui/desk/Dk.h\""
  "ui/widgets/Top.h:3: #include \"ui/desk/Dk.h\" (ui/widgets -> ui/desk not allowed)")
layer_case(ui/base/Up.h "#include \"ui/person/Pe.h\""
  "ui/base/Up.h:3: #include \"ui/person/Pe.h\" (ui/base -> ui/person not allowed)")
layer_case(ui/base/Top.h "#include \"ui/desk/Dk.h\""
  "ui/base/Top.h:3: #include \"ui/desk/Dk.h\" (ui/base -> ui/desk not allowed)")
layer_case(ui/person/Sideways.cpp "#include \"ui/search/S.h\""
  "ui/person/Sideways.cpp:3: #include \"ui/search/S.h\" (ui/person -> ui/search not allowed)")
layer_case(ui/print/Up.cpp "#include \"ui/desk/Dk.h\""
  "ui/print/Up.cpp:3: #include \"ui/desk/Dk.h\" (ui/print -> ui/desk not allowed)")
layer_case(ui/desk/Feature.cpp "#include \"ui/person/Pe.h\""
  "ui/desk/Feature.cpp:3: #include \"ui/person/Pe.h\" (ui/desk -> ui/person not allowed)")
layer_case(cli/Window.cpp "#include \"ui/widgets/W.h\""
  "cli/Window.cpp:3: #include \"ui/widgets/W.h\" (cli -> ui/widgets not allowed)")

# Tests: no higher than the unit they test, test support only of the units below.
layer_case(tests/core/UpTest.cpp "#include \"db/D.h\""
  "tests/core/UpTest.cpp:3: #include \"db/D.h\" (tests/core -> db not allowed)")
put(tests/graphic/GrSupport.h "#include \"graphic/Gr.h\"")
layer_case(tests/html/SupportTest.cpp "#include \"tests/graphic/GrSupport.h\""
  "tests/html/SupportTest.cpp:3: #include \"tests/graphic/GrSupport.h\" (tests/html -> tests/graphic not allowed)")
layer_case(tests/integration/WindowTest.cpp "#include \"ui/widgets/W.h\""
  "tests/integration/WindowTest.cpp:3: #include \"ui/widgets/W.h\" (tests/integration -> ui/widgets not allowed)")
# Window tests run the windows of several features together, but nothing
# of the benches or the fuzzers.
layer_case(tests/ui/person/BenchTest.cpp "#include \"bench/Bench.cpp\""
  "tests/ui/person/BenchTest.cpp:3: #include \"bench/Bench.cpp\" (tests/ui/person -> bench not allowed)")
layer_case(tests/ui/support/Fuzz.h "#include \"fuzz/Fuzz.cpp\""
  "tests/ui/support/Fuzz.h:3: #include \"fuzz/Fuzz.cpp\" (tests/ui/support -> fuzz not allowed)")

# A folder without a row.
layer_case(newthing/N.cpp "#include \"core/C.h\""
  "newthing/N.cpp: newthing/ has no row in the layer table")
layer_case(ui/newsub/N.h "#include \"ui/base/B.h\""
  "ui/newsub/N.h: ui/newsub/ has no row in the layer table")
layer_case(exchange/Loose.h "#include \"core/C.h\""
  "exchange/Loose.h: exchange/ has no row in the layer table")
layer_case(tests/newthing/NTest.cpp "#include \"core/C.h\""
  "tests/newthing/NTest.cpp: tests/newthing/ has no row in the layer table")

if(failures)
  string(JOIN "\n\n" report ${failures})
  message(FATAL_ERROR "The layer check is wrong:\n\n${report}")
endif()
